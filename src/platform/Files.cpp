/*
 * Finds the folders the program reads from and writes to, and does whole-file reads,
 * crash-resistant writes and sorted listings. Failures surface as FileError carrying the path
 * concerned, with system error text where there is some. Folder lookups go from explicit settings
 * to defaults, and the list ContentFolders returns is in search order for FindContent. Raw
 * descriptors are held by a small owner so that a throw midway still closes them.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Engine {
namespace fs = std::filesystem;
namespace {

std::string Reason(int error) { return std::strerror(error); }

/// Closes a descriptor on every way out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }
    // Hands the descriptor to the caller and leaves -1 behind, so the destructor does not close it
    // a second time.
    int Release() { return std::exchange(fd, -1); }

private:
    int fd;
};

// An empty HOME counts as unset and falls through to the user database. The result is empty when
// neither knows a folder, which the caller must check.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir) return user->pw_dir;
    return {};
}

// One write may accept only part of the data, so the loop drops what was taken and goes on: 10
// bytes with 4 accepted leaves 6 for the next pass.
void WriteAll(int fd, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            throw FileError(path, Reason(errno));
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace

FileError::FileError(const fs::path& path, std::string_view what)
    : std::runtime_error(fmt::format("{}: {}", path.string(), what)), path(path) {}

// A folder passed in wins over the environment. Whichever is chosen is created with its missing
// parents, so the caller gets a folder that exists.
fs::path DataFolder(const fs::path& dataDir) {
    fs::path folder = dataDir;
    if (folder.empty()) {
        // A relative XDG_DATA_HOME is invalid by the XDG rules and ignored.
        const char* xdg = std::getenv("XDG_DATA_HOME");
        if (xdg && fs::path(xdg).is_absolute()) {
            folder = fs::path(xdg) / "mendwick";
        } else {
            std::string home = HomeFolder();
            if (home.empty()) throw FileError("~/.local/share/mendwick", "no home folder is known (HOME is not set)");
            folder = fs::path(home) / ".local" / "share" / "mendwick";
        }
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw FileError(folder, "cannot create the data folder: " + error.message());
    if (!fs::is_directory(folder, error)) throw FileError(folder, "the data folder is not a folder");
    return folder;
}

fs::path ExecutablePath() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) throw FileError("/proc/self/exe", "cannot find the running program: " + error.message());
    return self;
}

std::vector<fs::path> ContentFolders(const fs::path& executable) {
    std::vector<fs::path> folders;
    std::error_code error;
    // A list given here replaces the default places rather than adding to them.
    if (const char* list = std::getenv("MENDWICK_CONTENT"); list && *list) {
        std::string_view rest = list;
        while (!rest.empty()) {
            size_t colon = rest.find(':');
            fs::path folder(rest.substr(0, colon));
            // With "a:b" the first pass takes "a" and leaves "b"; with no colon left, the entry is
            // the whole rest and the loop ends.
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
            // Skips the gaps in "a::b" or after a trailing colon. If nothing but gaps was given,
            // the defaults below apply.
            if (folder.empty()) continue;
            if (!fs::is_directory(folder, error)) throw FileError(folder, "MENDWICK_CONTENT names a missing folder");
            folders.push_back(folder);
        }
        if (!folders.empty()) return folders;
    }
    fs::path bin = executable.parent_path();
    // A program at /opt/x/bin/game looks in /opt/x/share/mendwick.
    fs::path installed = (bin / ".." / "share" / "mendwick").lexically_normal();
    if (fs::is_directory(installed, error)) return {installed};
    fs::path source = fs::path(MENDWICK_SOURCE_DIR) / "content";
    fs::path assets = (bin / ".." / "assets").lexically_normal();
    // Either folder is enough, and when both exist a file in the source folder hides one of the
    // same name in assets.
    if (fs::is_directory(source, error)) folders.push_back(source);
    if (fs::is_directory(assets, error)) folders.push_back(assets);
    if (folders.empty()) {
        throw FileError(installed, fmt::format("no content folder here, nor at {} or {}; set MENDWICK_CONTENT",
                                               source.string(), assets.string()));
    }
    return folders;
}

// The first folder holding the file wins, so order decides overrides. A folder that cannot be
// examined counts as not having it.
fs::path FindContent(const std::vector<fs::path>& folders, std::string_view relative) {
    std::error_code error;
    for (const fs::path& folder : folders) {
        fs::path candidate = folder / relative;
        if (fs::exists(candidate, error)) return candidate;
    }
    std::string searched;
    for (const fs::path& folder : folders) searched += (searched.empty() ? "" : ", ") + folder.string();
    throw FileError(relative, fmt::format("not found in the content folders ({})", searched));
}

std::string ReadFile(const fs::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) throw FileError(path, Reason(errno));
    std::string bytes;
    char chunk[65536];
    for (;;) {
        // Reads until the end is reported instead of trusting a size taken beforehand, so a file
        // that changes length is still read to its end. An empty file gives an empty string.
        ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw FileError(path, Reason(errno));
        }
        if (got == 0) break;
        bytes.append(chunk, static_cast<size_t>(got));
    }
    return bytes;
}

// Writes a hidden temporary file and renames it over the target, so a reader opening the path sees
// the old content or the new, never a half-written mix.
void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    // A bare file name has no parent path, so the current folder stands in. The temporary must
    // share the target's folder because rename cannot cross file systems.
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    // mkstemp overwrites the X characters in place, so `temporary` holds the real name from here
    // on.
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.Get() < 0) throw FileError(path, "cannot create a temporary file beside it: " + Reason(errno));
    try {
        // mkstemp makes the file private to its owner; this lets others read it.
        if (::fchmod(fd.Get(), 0644) != 0) throw FileError(path, Reason(errno));
        WriteAll(fd.Get(), bytes, path);
        // The data must reach the disk before the rename, or a crash could leave the final name on
        // incomplete content.
        if (::fsync(fd.Get()) != 0) throw FileError(path, Reason(errno));
        // Closed by hand because close can report a late write error, which the destructor would
        // drop.
        if (::close(fd.Release()) != 0) throw FileError(path, Reason(errno));
        if (::rename(temporary.c_str(), path.c_str()) != 0) throw FileError(path, Reason(errno));
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename is durable only once the folder itself is synced.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new file is already in place, so a failure here is not reported.
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

std::vector<FolderEntry> ListFolder(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) throw FileError(folder, error.message());
    std::vector<FolderEntry> entries;
    // A failed increment turns the iterator into the end one, so the loop stops and the check
    // after it tells failure from completion.
    for (; it != fs::directory_iterator(); it.increment(error)) {
        // Its own error code keeps an unreadable entry from failing the whole listing; that entry
        // is listed as not a folder.
        std::error_code typeError;
        entries.push_back({it->path().filename().string(), it->is_directory(typeError)});
    }
    if (error) throw FileError(folder, error.message());
    // Directory order is unspecified; sorting by bytes makes it repeatable and puts "B" before
    // "a".
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.name < b.name; });
    return entries;
}

}  // namespace Engine
