#include "platform/ZipArchive.h"

#include <zip.h>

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
            zip_file_set_mtime(archive, at, now, 0) != 0)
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
    return bytes;
}

void ZipArchive::Read(const std::vector<uint8_t>& bytes, const std::string& password, std::vector<Entry>& out) {
    if (bytes.empty()) throw ZipError("empty archive");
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
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        if (!file) throw ZipError("\"" + key + "\": " + zip_strerror(archive));
        std::string value;
        for (;;) {
            const zip_int64_t read = zip_fread(file, chunk, sizeof chunk);
            if (read < 0) {
                std::string why = zip_file_strerror(file);
                zip_fclose(file);
                throw ZipError("\"" + key + "\": " + why);
            }
            if (read == 0) break;
            value.append(chunk, static_cast<size_t>(read));
        }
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
