#pragma once
// Small files made for these tests, kept beside them.
#include <filesystem>

namespace Engine::Testing {

inline std::filesystem::path TestData(const char* name) {
    return std::filesystem::path(MENDWICK_TESTS_DIR) / "platform" / "data" / name;
}

}  // namespace Engine::Testing
