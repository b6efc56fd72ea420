#pragma once
// A scratch folder of one fuzz process, in memory where the system has such a place, removed at exit.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace FuzzTesting {

class Folder {
public:
    explicit Folder(const std::string& name) {
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
        path = base / ("mendwick-fuzz-" + name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(path, error);
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    /// Empties the folder, keeping it.
    void Clear() const {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path, error))
            std::filesystem::remove_all(entry.path(), error);
    }

    std::filesystem::path path;
};

}  // namespace FuzzTesting
