/*
 * Lets one copy of the program hold a folder by an exclusive flock on a file in it. The lock lasts
 * as long as the descriptor stays open; a copy that finds it taken reads the holder's process id
 * and closes its own descriptor.
 */
#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include "platform/Files.h"

namespace Engine {

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / kFileName;
    // O_CLOEXEC keeps started programs from inheriting the descriptor and holding the lock on.
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(file, std::string("cannot open the lock file: ") + std::strerror(errno));
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0 && errno != EWOULDBLOCK) {
        // Saved first, as close may change errno.
        int error = errno;
        ::close(fd);
        fd = -1;
        throw FileError(file, std::string("cannot lock: ") + std::strerror(error));
    }
    held = result == 0;
    if (held) {
        std::string pid = std::to_string(::getpid()) + "\n";
        // Only a hint for the message about the other copy, so a failed write changes nothing.
        if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
        return;
    }
    char text[32] = {};
    ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    int pid = 0;
    // Parsing stops at the newline: "4321\n" gives 4321. An empty or unreadable file leaves
    // `other` as it was.
    if (got > 0 && std::from_chars(text, text + got, pid).ec == std::errc{} && pid > 0) other = pid;
    ::close(fd);
    fd = -1;
}

InstanceLock::~InstanceLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace Engine
