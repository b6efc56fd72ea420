/*
 * Reads and writes whole files as coroutines that take turns through one shared gate. The byte
 * versions of SaveFile and LoadFile take the permit; the text and picture methods convert their
 * data and await those two, so they must not hold the permit themselves. The blocking work sits in
 * two local helpers that report failure by throwing Engine::FileError.
 */
#include "core/files/FileController.h"

#include <fstream>

#include "platform/Files.h"

namespace Dravik {

namespace {

void Append(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!file) throw Engine::FileError(path, "cannot be opened for writing");
    // Data may stay buffered until the close, so the stream is checked after it; a write that
    // fails only on flushing is then reported too.
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw Engine::FileError(path, "cannot be written");
}

std::vector<uint8_t> ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw Engine::FileError(path, "cannot be opened for reading");
    const std::streamoff length = file.tellg();
    // tellg gives -1 on failure, which would become a huge size; it is raised to 0 here, and the
    // check after the read throws. An empty file gives an empty vector.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<std::streamoff>(length, 0)));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw Engine::FileError(path, "cannot be read");
    return bytes;
}

}  // namespace

Engine::Task<void> FileController::SaveFile(std::filesystem::path path, std::vector<uint8_t> bytes) {
    auto entry = gate.Enter();
    // The permit is a local, held until the coroutine ends, also when Append throws.
    auto permit = co_await entry;
    Append(path, bytes);
}

Engine::Task<void> FileController::SaveFile(std::filesystem::path path, std::string text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size());
    for (char c : text) bytes.push_back(static_cast<unsigned char>(c) < 128 ? static_cast<uint8_t>(c) : '?');
    auto saving = SaveFile(std::move(path), std::move(bytes));
    co_await saving;
}

Engine::Task<std::optional<std::vector<uint8_t>>> FileController::LoadFile(std::filesystem::path path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) co_return std::nullopt;
    auto entry = gate.Enter();
    auto permit = co_await entry;
    co_return ReadWhole(path);
}

Engine::Task<std::string> FileController::LoadTextFile(std::filesystem::path path) {
    auto loading = LoadFile(path);
    auto bytes = co_await loading;
    if (!bytes) throw std::invalid_argument("no text to read: " + path.string() + " does not exist");
    std::string text;
    text.reserve(bytes->size());
    for (uint8_t b : *bytes) text += b < 128 ? static_cast<char>(b) : '?';
    co_return text;
}

Engine::Task<void> FileController::SaveTextureAsPng(Engine::Image texture, std::filesystem::path path) {
    // Outside the permit, as the folder does not need it.
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    // The path is copied, not moved, because the other argument reads it too and the order of
    // evaluating arguments is unspecified.
    auto saving = SaveFile(path, texture.EncodePng(path.string()));
    co_await saving;
}

Engine::Task<Engine::Image> FileController::GetTextureAsync(std::filesystem::path path) {
    Engine::Image image = Placeholder();
    auto loading = LoadFile(path);
    auto bytes = co_await loading;
    if (!bytes) co_return image;
    // A file of 199 bytes is removed, one of 200 is decoded. The error code keeps a failed removal
    // from throwing, and the caller still gets the placeholder.
    if (bytes->size() < 200) {
        std::error_code error;
        std::filesystem::remove(path, error);
        co_return image;
    }
    co_return Engine::Image::Decode(*bytes, path.string());
}

Engine::Image FileController::Placeholder() {
    Engine::Image image;
    image.width = 2;
    image.height = 2;
    image.pixels.assign(2 * 2 * 4, 255);
    return image;
}

}  // namespace Dravik
