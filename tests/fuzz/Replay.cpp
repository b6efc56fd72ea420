// The replay program of the normal builds: runs every fuzz target on each file of its corpus folder,
// tests/fuzz/corpus/<target>/, so that the corpus stays a regression test where libFuzzer is not built.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "FuzzTarget.h"

namespace FuzzTesting {

namespace {
std::vector<std::pair<std::string, Target>>& Targets() {
    static std::vector<std::pair<std::string, Target>> targets;
    return targets;
}
}  // namespace

bool Register(const char* name, Target target) {
    Targets().emplace_back(name, target);
    return true;
}

}  // namespace FuzzTesting

/// usage: fuzz_replay CORPUS_ROOT [TARGET]
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_ROOT [TARGET]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    int files = 0;
    for (const auto& [name, target] : FuzzTesting::Targets()) {
        if (argc > 2 && name != argv[2]) continue;
        std::vector<std::filesystem::path> inputs;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(root / name, error))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        if (inputs.empty()) {
            std::fprintf(stderr, "%s: no corpus in %s\n", name.c_str(), (root / name).c_str());
            return 1;
        }
        std::sort(inputs.begin(), inputs.end());
        for (const auto& path : inputs) {
            std::ifstream in(path, std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            target(FuzzTesting::Input(bytes.data(), bytes.size()));
            ++files;
        }
        std::printf("%s: %zu inputs\n", name.c_str(), inputs.size());
    }
    return files > 0 ? 0 : 1;
}
