#pragma once
// Password-protected ZIP archives built and read in memory.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// A damaged, truncated or wrongly encrypted archive, or one that cannot be written; the message says why.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a reader accepts: beyond these an archive counts as damaged, before its data is inflated.
struct ZipLimits {
    size_t archiveBytes = size_t(32) << 20;
    size_t entries = 4096;
    size_t entryBytes = size_t(8) << 20;
    size_t totalBytes = size_t(32) << 20;
};

/// One entry per name, deflated at level 3 and encrypted with the traditional ZIP password scheme, names in UTF-8
/// (flagged so, version made by 5.1 on MS-DOS). Reading fails with ZipError on any damage, also an entry cut short
/// or an archive past its limits, keeping the entries read before it.
class ZipArchive {
public:
    using Entry = std::pair<std::string, std::string>;

    using Limits = ZipLimits;

    static std::vector<uint8_t> Write(const std::vector<Entry>& entries, const std::string& password);
    /// Appends the file entries to `out` in archive order (directories are skipped).
    static void Read(const std::vector<uint8_t>& bytes, const std::string& password, std::vector<Entry>& out,
                     const Limits& limits = {});
};

}  // namespace Engine
