#include "core/files/Files.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "platform/Files.h"

namespace Dravik {
namespace {

/// The folder itself when it exists, else its nearest existing ancestor; empty when there is none.
std::string NearestExistingFolder(std::string_view folder) {
    std::string path(folder);
    std::error_code error;
    while (!std::filesystem::is_directory(path, error) && path.find('/') != std::string::npos) {
        const size_t slash = path.rfind('/');
        path.resize(slash == 0 ? 1 : slash);  // "/a" is cut to the root, not to nothing
        if (path == "/") break;
    }
    return !path.empty() && std::filesystem::is_directory(path, error) ? path : std::string();
}

}  // namespace

std::string Files::LoadFromFile(std::string_view filePath) {
    try {
        if (filePath.rfind("/Resources", 0) == 0) {
            const std::string relative(filePath.size() > 11 ? filePath.substr(11) : std::string_view());
            auto found = Engine::Assets::Main().Locate(relative);
            return found ? Engine::ReadFile(*found) : std::string();
        }
        std::string text = Engine::ReadFile(Engine::DataFolder().string() + std::string(filePath));
        // A byte-order mark says UTF-8; the text is UTF-8 either way.
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        return text;
    } catch (const std::exception& e) {
        Engine::Log::Warning("{}", e.what());
        return {};
    }
}

bool Files::HasWritePermission(std::string_view directoryPath) {
    const std::string path = NearestExistingFolder(directoryPath);
    if (path.empty()) {
        Engine::Log::Error("Parent directory not found, path: {} ", directoryPath);
        return false;
    }
    return ::access(path.c_str(), W_OK) == 0;
}

bool Files::EnoughFreeSpace(int64_t size, std::string_view path) {
    // The folder may not be made yet: its nearest existing ancestor lies on the partition it will be made on.
    const std::string folder = NearestExistingFolder(path);
    if (folder.empty()) return false;
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) return false;
    const auto free = static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
    return size < free;
}

}  // namespace Dravik
