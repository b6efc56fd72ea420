#pragma once
// Where the game's files live, and reading and writing them whole.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A failed file operation; the message names the path and the reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& path, std::string_view what);
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

struct FolderEntry {
    std::string name;
    bool isFolder = false;
    bool operator==(const FolderEntry&) const = default;
};

/// The writable data folder: `dataDir` when given (the `--data-dir` option), else `$XDG_DATA_HOME/mendwick`, else
/// `~/.local/share/mendwick`. It is created when missing; FileError when that fails or no home is known.
std::filesystem::path DataFolder(const std::filesystem::path& dataDir = {});

/// The running program's own file.
std::filesystem::path ExecutablePath();

/// The read-only folders content is read from, first match wins: the `:`-separated list in `MENDWICK_CONTENT`, else
/// `<exe>/../share/mendwick` when installed, else the source tree's `content/` and the build's `assets/`. FileError
/// when none of them exists.
std::vector<std::filesystem::path> ContentFolders(const std::filesystem::path& executable = ExecutablePath());

/// The first of `folders` holding `relative`; FileError naming it and the folders otherwise.
std::filesystem::path FindContent(const std::vector<std::filesystem::path>& folders, std::string_view relative);

std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file so that a crash leaves either the old or the new bytes: a temporary beside it is written,
/// synced and renamed over it.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The entries of a folder sorted by name, without `.` and `..`.
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder);

}  // namespace Engine
