#include "platform/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace Engine {

namespace {

std::string ErrorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

uint32_t ZipRead16(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8;
}
uint32_t ZipRead32(const std::vector<uint8_t>& bytes, size_t at) {
    return ZipRead16(bytes, at) | ZipRead16(bytes, at + 2) << 16;
}
void ZipWrite16(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

constexpr uint32_t kUtf8NameFlag = 0x0800;
// Format version 5.1, written on MS-DOS (host 0).
constexpr uint32_t kVersionMadeBy = 51;

// The writer flags only names outside ASCII as UTF-8 and names its own version and host; our archives flag every
// name and say 5.1 on MS-DOS, in each central header and each entry's local header. Neither field is under a CRC.
void MarkHeaders(std::vector<uint8_t>& bytes) {
    constexpr size_t endSize = 22, centralSize = 46, localSize = 30;
    if (bytes.size() < endSize) throw ZipError("the archive has no end record");
    const size_t end = bytes.size() - endSize;
    if (ZipRead32(bytes, end) != 0x06054b50) throw ZipError("the archive has no end record");
    const uint32_t count = ZipRead16(bytes, end + 10);
    size_t at = ZipRead32(bytes, end + 16);
    for (uint32_t i = 0; i < count; ++i) {
        if (at + centralSize > end || ZipRead32(bytes, at) != 0x02014b50)
            throw ZipError("the archive's central directory is not where its end record says");
        ZipWrite16(bytes, at + 4, kVersionMadeBy);
        ZipWrite16(bytes, at + 8, ZipRead16(bytes, at + 8) | kUtf8NameFlag);
        const size_t local = ZipRead32(bytes, at + 42);
        if (local + localSize > at || ZipRead32(bytes, local) != 0x04034b50)
            throw ZipError("an entry of the archive is not where its central header says");
        ZipWrite16(bytes, local + 6, ZipRead16(bytes, local + 6) | kUtf8NameFlag);
        at += centralSize + ZipRead16(bytes, at + 28) + ZipRead16(bytes, at + 30) + ZipRead16(bytes, at + 32);
    }
}

ZipError TooLarge(const std::string& key, const ZipArchive::Limits& limits) {
    return ZipError("\"" + key + "\": larger than " + std::to_string(limits.entryBytes) +
                    " bytes, or the archive's entries together larger than " + std::to_string(limits.totalBytes));
}

}  // namespace

std::vector<uint8_t> ZipArchive::Write(const std::vector<Entry>& entries, const std::string& password) {
    // libzip writes nothing at all for an archive without entries; the archive is then its end record alone.
    if (entries.empty()) return {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceFree> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) throw ZipError("cannot make an archive buffer: " + ErrorText(&error));
    zip_source_keep(buffer.get());
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer.get());
        throw ZipError("cannot start an archive: " + ErrorText(&error));
    }
    std::unique_ptr<zip_t, ArchiveCloser> open(archive);
    const time_t now = std::time(nullptr);
    for (const auto& [name, value] : entries) {
        // The data must live until the archive is closed; the entries outlive this function's use of them.
        zip_source_t* data = zip_source_buffer(archive, value.data(), value.size(), 0);
        if (!data) throw ZipError("cannot add \"" + name + "\": " + zip_strerror(archive));
        const zip_int64_t index = zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(data);
            throw ZipError("cannot add \"" + name + "\": " + zip_strerror(archive));
        }
        const auto at = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, 3) != 0 ||
            zip_file_set_encryption(archive, at, ZIP_EM_TRAD_PKWARE, password.c_str()) != 0 ||
            zip_file_set_mtime(archive, at, now, 0) != 0 ||
            zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_DOS, 0) != 0)
            throw ZipError("cannot set up \"" + name + "\": " + zip_strerror(archive));
    }
    if (zip_close(open.get()) != 0) throw ZipError(std::string("cannot finish the archive: ") + zip_strerror(archive));
    (void)open.release();

    std::vector<uint8_t> bytes;
    if (zip_source_open(buffer.get()) != 0) throw ZipError("cannot read the archive buffer");
    zip_source_seek(buffer.get(), 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer.get());
    zip_source_seek(buffer.get(), 0, SEEK_SET);
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        if (zip_source_read(buffer.get(), bytes.data(), bytes.size()) != size) {
            zip_source_close(buffer.get());
            throw ZipError("cannot read the archive buffer");
        }
    }
    zip_source_close(buffer.get());
    MarkHeaders(bytes);
    return bytes;
}

void ZipArchive::Read(const std::vector<uint8_t>& bytes, const std::string& password, std::vector<Entry>& out,
                      const Limits& limits) {
    if (bytes.empty()) throw ZipError("empty archive");
    if (bytes.size() > limits.archiveBytes)
        throw ZipError("the archive is larger than " + std::to_string(limits.archiveBytes) + " bytes");
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) throw ZipError(ErrorText(&error));
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        zip_source_free(source);
        throw ZipError(ErrorText(&error));
    }
    std::unique_ptr<zip_t, ArchiveCloser> open(archive);
    zip_set_default_password(archive, password.c_str());
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<zip_uint64_t>(count) > limits.entries)
        throw ZipError("the archive holds more than " + std::to_string(limits.entries) + " entries");
    size_t total = 0;
    char chunk[4096];
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        if (!name) throw ZipError(zip_strerror(archive));
        std::string key = name;
        if (!key.empty() && key.back() == '/') continue;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0) throw ZipError(zip_strerror(archive));
        // The stated size may lie: what is inflated is counted against the same limits below.
        const size_t allowed = std::min(limits.entryBytes, limits.totalBytes - total);
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > allowed) throw TooLarge(key, limits);
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        if (!file) throw ZipError("\"" + key + "\": " + zip_strerror(archive));
        std::string value;
        if (stat.valid & ZIP_STAT_SIZE) value.reserve(static_cast<size_t>(stat.size));
        for (;;) {
            const zip_int64_t read = zip_fread(file, chunk, sizeof chunk);
            if (read < 0) {
                std::string why = zip_file_strerror(file);
                zip_fclose(file);
                throw ZipError("\"" + key + "\": " + why);
            }
            if (read == 0) break;
            if (static_cast<size_t>(read) > allowed - value.size()) {
                zip_fclose(file);
                throw TooLarge(key, limits);
            }
            value.append(chunk, static_cast<size_t>(read));
        }
        total += value.size();
        // Closing checks the CRC of what was read.
        if (const int closed = zip_fclose(file); closed != 0) {
            zip_error_t why;
            zip_error_init_with_code(&why, closed);
            throw ZipError("\"" + key + "\": " + ErrorText(&why));
        }
        if ((stat.valid & ZIP_STAT_SIZE) && value.size() != stat.size) throw ZipError("\"" + key + "\": cut short");
        out.emplace_back(std::move(key), std::move(value));
    }
}

}  // namespace Engine
