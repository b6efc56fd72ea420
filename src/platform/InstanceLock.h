#pragma once
// Tells whether another copy of the game is running on the same data folder.
#include <filesystem>
#include <optional>

namespace Engine {

/// Holds an exclusive lock on `instance.lock` in the data folder for as long as it lives; the system drops the lock
/// when the process ends, however it ends. A lock file that cannot be created throws FileError.
class InstanceLock {
public:
    static constexpr const char* kFileName = "instance.lock";

    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// False when another copy holds the lock.
    bool Held() const { return held; }
    /// The process id the holder wrote into the file, when another copy holds the lock and it is known.
    std::optional<int> OtherProcess() const { return other; }

private:
    int fd = -1;
    bool held = false;
    std::optional<int> other;
};

}  // namespace Engine
