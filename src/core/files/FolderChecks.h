#pragma once
// What a folder allows before a download is written into it: write permission and free space.
#include <cstdint>
#include <string_view>

namespace Dravik {

/// Checks of a folder before a download. Nothing here throws: a question that cannot be answered answers false; a
/// folder that has no existing ancestor at all is also logged.
class FolderChecks {
public:
    /// Whether the folder, or its nearest existing ancestor, may be written.
    static bool HasWritePermission(std::string_view directoryPath);
    /// Whether `size` bytes are strictly less than the free space of the partition that holds the folder, or its
    /// nearest existing ancestor; false when there is none. Nothing is created.
    static bool EnoughFreeSpace(int64_t size, std::string_view path);
};

}  // namespace Dravik
