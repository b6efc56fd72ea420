#pragma once
// Synchronous file questions: a text from the content or the data folder, write permission, free space.
#include <cstdint>
#include <string>
#include <string_view>

namespace Dravik {

/// Reading texts and checking folders before a download. Nothing here throws: a question that cannot be answered
/// answers false; a folder that does not exist at all is also logged.
class Files {
public:
    /// "/Resources/..." names a text in the content folders; anything else is below the data folder.
    /// The empty text when the file cannot be read.
    static std::string LoadFromFile(std::string_view filePath);
    /// Whether the folder, or its nearest existing ancestor, may be written.
    static bool HasWritePermission(std::string_view directoryPath);
    /// Whether `size` bytes are strictly less than the free space of the partition that holds the folder, or its
    /// nearest existing ancestor; false when there is none. Nothing is created.
    static bool EnoughFreeSpace(int64_t size, std::string_view path);
};

}  // namespace Dravik
