#pragma once
// Whole files read and written one at a time across the game, and pictures kept as PNG files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Routine.h"
#include "platform/Image.h"

namespace Dravik {

/// Asynchronous whole-file access behind one permit, so that two operations never touch files at once; waiting for
/// the permit never blocks the frame. A failed operation ends its task with the error (Engine::FileError).
class FileController {
public:
    /// Appends the bytes, creating the file when missing; a file to be replaced must be deleted first.
    static Engine::Task<void> SaveFile(std::filesystem::path path, std::vector<uint8_t> bytes);
    /// Appends the text as ASCII: a character outside it is written as "?".
    static Engine::Task<void> SaveFile(std::filesystem::path path, std::string text);
    /// The file's bytes; nullopt at once, without the permit, when there is no file.
    static Engine::Task<std::optional<std::vector<uint8_t>>> LoadFile(std::filesystem::path path);
    /// The file as ASCII text (a byte above 127 reads as "?"); std::invalid_argument for a missing file.
    static Engine::Task<std::string> LoadTextFile(std::filesystem::path path);
    /// Creates the file's folder when missing, then appends the picture as PNG.
    static Engine::Task<void> SaveTextureAsPng(Engine::Image texture, std::filesystem::path path);
    /// The picture of a PNG file; the 2 by 2 placeholder for a missing file, and for a file under 200 bytes,
    /// which is deleted as a broken download.
    static Engine::Task<Engine::Image> GetTextureAsync(std::filesystem::path path);

    static Engine::Image Placeholder();
    static bool IsBusy() { return gate.IsTaken(); }

private:
    static inline Engine::Gate gate;
};

}  // namespace Dravik
