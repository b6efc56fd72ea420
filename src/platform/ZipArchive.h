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

/// One entry per name, deflated at level 3 and encrypted with the traditional ZIP password scheme, names in UTF-8.
/// Reading fails with ZipError on any damage, also an entry cut short, keeping the entries read before it.
class ZipArchive {
public:
    using Entry = std::pair<std::string, std::string>;

    static std::vector<uint8_t> Write(const std::vector<Entry>& entries, const std::string& password);
    /// Appends the file entries to `out` in archive order (directories are skipped).
    static void Read(const std::vector<uint8_t>& bytes, const std::string& password, std::vector<Entry>& out);
};

}  // namespace Engine
