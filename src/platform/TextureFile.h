#pragma once
// Textures stored ready for the graphics device, so that loading one costs a file read and a fast decompression
// rather than decoding a picture and making its mipmaps at start-up.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <vector>

namespace Engine {

/// A `.texture` file: premultiplied RGBA8 pixels, rows from the top, with every mip level made in advance. Each level
/// is cut into bands of rows compressed on their own, so a reader holds one band at a time, never the whole picture.
/// Opening checks the header and that the file is as long as its band table says, so a missing, foreign or cut-off
/// file is a FileError naming it at once; a band that does not decompress is one when it is read.
class TextureFile {
public:
    /// Rows in one band of any level; a level of fewer rows is one band.
    static constexpr int kBandRows = 64;

    explicit TextureFile(std::filesystem::path file);

    int Width() const { return width; }
    int Height() const { return height; }
    int Levels() const { return levels; }
    const std::filesystem::path& Path() const { return file; }

    /// Receives one band: its mip level, the first row it covers, its row count and its tightly packed pixels.
    using Band = std::function<void(int level, int row, int rows, const uint8_t* pixels)>;
    /// Decompresses the bands numbered `first` up to (not including) `end` in order, level 0 first, and hands each
    /// to `band` on the calling thread; the next band is decompressed meanwhile on another thread, so that two are
    /// held at most. A fault of the file is thrown here, as is one that `band` throws.
    void Read(const Band& band, size_t first = 0, size_t end = SIZE_MAX) const;
    /// How many bands the file holds, all levels together.
    size_t BandCount() const { return bands.size(); }
    /// The number of the first band of mip level `level` (BandCount() past the last level).
    size_t FirstBand(int level) const;
    /// The size of band `band` decompressed, in bytes.
    size_t BandBytes(size_t band) const;

    /// Writes premultiplied RGBA8 `pixels` (rows from the top) with their mip levels down to 1×1, each made by
    /// averaging 2×2 pixels of the level above. Throws FileError naming the file.
    static void Write(const std::filesystem::path& file, int width, int height, std::span<const uint8_t> pixels);
    /// The next mip level of a premultiplied RGBA8 picture: half the size (at least 1), each pixel the mean of
    /// up to four, rounded half to even. std::invalid_argument when `pixels` is not width × height × 4 bytes.
    static std::vector<uint8_t> HalfSize(int width, int height, std::span<const uint8_t> pixels);

private:
    class Decoder;
    struct BandEntry {
        int level = 0, row = 0, rows = 0;
        uint32_t bytes = 0;
        uint64_t offset = 0;
    };

    std::filesystem::path file;
    int width = 0, height = 0, levels = 0;
    std::vector<BandEntry> bands;
};

}  // namespace Engine
