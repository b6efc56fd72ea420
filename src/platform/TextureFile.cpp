/*
 * Reads and writes textures as bands of rows, each compressed on its own with LZ4. Write makes the
 * mip levels, packs their bands and puts a header and a table of sizes in front. The constructor
 * reads only the header and table and works out where each band lies; the pixels are read later,
 * by Read through a Decoder. Both sides take the band layout from the same Bands function, so the
 * file stores no positions or row counts, and a change to that layout makes existing files
 * unreadable unless kVersion changes too.
 */
#include "platform/TextureFile.h"

#include <lz4.h>
#include <lz4hc.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/Files.h"

namespace Engine {
namespace {

// "MWTX", then the version, width, height, level count and band count, each a little-endian 32-bit number; then
// one compressed size per band; then the bands.
constexpr std::array<char, 4> kMagic = {'M', 'W', 'T', 'X'};
constexpr uint32_t kVersion = 1;
// The words after the magic: version, width, height, level count and band count. The band sizes
// that follow are not counted.
constexpr size_t kHeaderWords = 5;
constexpr int kMaxSide = 8192;
// Decompression speed matters, not the last percent of size.
constexpr int kCompressionLevel = 9;

struct BandShape {
    int level, row, rows, width;
};

// Halves by shifting and stops at 1: a side of 5 gives 5, 2, 1, 1. The shorter side of a long
// picture thus stays at 1 while the other goes on shrinking.
int LevelSide(int side, int level) { return std::max(1, side >> level); }

// Counts levels until both sides have reached 1. For 300x200 the longer side decides: 300 >> 8 is
// 1 and 300 >> 9 is 0, so there are 9 levels.
int LevelCount(int width, int height) {
    int levels = 1;
    while ((width >> levels) > 0 || (height >> levels) > 0) ++levels;
    return levels;
}

// Each level is cut into bands of kBandRows rows, the last one shorter.
std::vector<BandShape> Bands(int width, int height, int levels) {
    // The order, level by level and top to bottom, is the order of the bands in the file. A level
    // 150 rows high gives bands at rows 0, 64 and 128 with 64, 64 and 22 rows.
    std::vector<BandShape> bands;
    for (int level = 0; level < levels; ++level) {
        const int w = LevelSide(width, level), h = LevelSide(height, level);
        for (int row = 0; row < h; row += TextureFile::kBandRows)
            bands.push_back({level, row, std::min(TextureFile::kBandRows, h - row), w});
    }
    return bands;
}

// Shifts rather than copying memory, so the bytes come out the same whatever the byte order of the
// machine. Word is the inverse.
void PutWord(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

uint32_t Word(const unsigned char* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

size_t ShapeBytes(const BandShape& band) { return static_cast<size_t>(band.width) * band.rows * 4; }

}  // namespace

TextureFile::TextureFile(std::filesystem::path path) : file(std::move(path)) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError(file, "cannot be read");
    std::array<unsigned char, kMagic.size() + kHeaderWords * 4> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    if (!in || !std::equal(kMagic.begin(), kMagic.end(), header.begin())) throw FileError(file, "not a texture file");
    const unsigned char* words = header.data() + kMagic.size();
    if (Word(words) != kVersion)
        throw FileError(file, fmt::format("texture file version {} (this build reads {})", Word(words), kVersion));
    const uint32_t w = Word(words + 4), h = Word(words + 8), levelCount = Word(words + 12), count = Word(words + 16);
    // Checked while still unsigned and before anything is computed from the size, so the casts to
    // int and the byte counts of a band cannot overflow.
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        throw FileError(file, fmt::format("texture size {}x{} is out of range (1 to {})", w, h, kMaxSide));
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    if (levelCount < 1 || levelCount > static_cast<uint32_t>(LevelCount(width, height)))
        throw FileError(file, fmt::format("{} mip levels do not fit a {}x{} texture", levelCount, w, h));
    levels = static_cast<int>(levelCount);
    const std::vector<BandShape> shapes = Bands(width, height, levels);
    // The count must match before the table is allocated from it, so a damaged count cannot ask
    // for a huge table.
    if (count != shapes.size())
        throw FileError(file, fmt::format("{} bands where a {}x{} texture of {} levels has {}", count, w, h, levelCount,
                                          shapes.size()));
    std::vector<unsigned char> table(static_cast<size_t>(count) * 4);
    in.read(reinterpret_cast<char*>(table.data()), static_cast<std::streamsize>(table.size()));
    if (!in) throw FileError(file, "the file is cut off in its band table");
    // Bands follow the table without gaps, so each offset is the sum of the sizes before it. After
    // the loop this is the length the whole file must have.
    uint64_t offset = header.size() + table.size();
    bands.reserve(count);
    for (size_t i = 0; i < shapes.size(); ++i) {
        const uint32_t bytes = Word(&table[i * 4]);
        // LZ4 never needs more than its bound for a band of this size, so a larger claim is
        // damage. This also limits the buffer that Decode allocates from the number.
        if (bytes == 0 || bytes > static_cast<uint32_t>(LZ4_compressBound(static_cast<int>(ShapeBytes(shapes[i])))))
            throw FileError(file, fmt::format("band {} claims {} bytes", i, bytes));
        bands.push_back({shapes[i].level, shapes[i].row, shapes[i].rows, bytes, offset});
        offset += bytes;
    }
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw FileError(file, "cannot be read: " + error.message());
    // Must be equal: extra bytes at the end are refused as well as missing ones.
    if (size != offset)
        throw FileError(file, fmt::format("the file holds {} bytes where its band table needs {}", size, offset));
}

// Decompresses bands one after the other into buffers that the caller hands out, each only once it is free.
class TextureFile::Decoder {
public:
    // Seeks just once, to the first band. Decode then reads straight on, so it must be called for
    // consecutive bands starting at `first`.
    Decoder(const TextureFile& texture, size_t first) : texture(texture), in(texture.file, std::ios::binary) {
        if (!in) throw FileError(texture.file, "cannot be read");
        in.seekg(static_cast<std::streamoff>(texture.bands[first].offset));
    }

    void Decode(size_t i, std::vector<char>& pixels) {
        const BandEntry& entry = texture.bands[i];
        const size_t expected = texture.BandBytes(i);
        packed.resize(entry.bytes);
        pixels.resize(expected);
        if (!in.read(packed.data(), entry.bytes))
            throw FileError(texture.file, fmt::format("band {} cannot be read", i));
        const int got = LZ4_decompress_safe(packed.data(), pixels.data(), static_cast<int>(entry.bytes),
                                            static_cast<int>(expected));
        // A band that decompresses without an error but to fewer bytes is damaged too, since the
        // caller relies on full rows.
        if (got < 0 || static_cast<size_t>(got) != expected)
            throw FileError(texture.file, fmt::format("band {} is damaged", i));
    }

private:
    const TextureFile& texture;
    std::ifstream in;
    std::vector<char> packed;
};

void TextureFile::Read(const Band& band, size_t first, size_t end) const {
    end = std::min(end, bands.size());
    if (first >= end) return;
    const auto hand = [&](size_t i, const std::vector<char>& pixels) {
        band(bands[i].level, bands[i].row, bands[i].rows, reinterpret_cast<const uint8_t*>(pixels.data()));
    };
    // With one band there is nothing to decompress ahead, so no thread is started.
    if (end - first == 1) {
        std::vector<char> pixels;
        Decoder(*this, first).Decode(first, pixels);
        hand(first, pixels);
        return;
    }
    // A thread of its own decompresses the next band while the caller takes this one (the caller is usually the
    // graphics device's upload, on the main thread), so the two run side by side; two bands are held at most.
    struct Handoff {
        std::mutex mutex;
        std::condition_variable changed;
        std::array<std::vector<char>, 2> slots;
        // Both count bands from `first`. Their difference is the number of slots filled and not
        // yet given back, and it stays between 0 and 2.
        size_t decoded = 0, taken = 0;
        bool stop = false;
        std::exception_ptr error;
    } handoff;
    // Declared after `handoff` and before `stopOnLeave`: on leaving, the stop is set first, then
    // the thread is joined, and only then do the slots and the mutex go away. Another order could
    // wait for ever or leave the thread using dead memory.
    std::jthread decoding([this, &handoff, first, end] {
        try {
            Decoder decoder(*this, first);
            for (size_t i = first; i < end; ++i) {
                {
                    std::unique_lock lock(handoff.mutex);
                    handoff.changed.wait(lock, [&] { return handoff.stop || handoff.decoded - handoff.taken < 2; });
                    if (handoff.stop) return;
                }
                // The slot of the band two back, which the caller has taken.
                decoder.Decode(i, handoff.slots[(i - first) % 2]);
                // Decompression ran without the lock, so the caller could work meanwhile; only the
                // count is changed under it.
                std::lock_guard lock(handoff.mutex);
                ++handoff.decoded;
                handoff.changed.notify_all();
            }
        } catch (...) {
            std::lock_guard lock(handoff.mutex);
            // An exception leaving the thread's function would end the process, so it is carried
            // over to the calling thread.
            handoff.error = std::current_exception();
            handoff.changed.notify_all();
        }
    });
    // Lets the thread go when the caller's hand throws, before it is joined.
    struct Stop {
        Handoff& handoff;
        ~Stop() {
            std::lock_guard lock(handoff.mutex);
            handoff.stop = true;
            handoff.changed.notify_all();
        }
    } stopOnLeave{handoff};
    for (size_t k = 0; k < end - first; ++k) {
        {
            std::unique_lock lock(handoff.mutex);
            // A failure does not discard bands already decoded: if band 3 is damaged, bands 0 to 2
            // are still handed over and the error is thrown when band 3 is due.
            handoff.changed.wait(lock, [&] { return handoff.decoded > k || handoff.error; });
            if (handoff.decoded <= k) std::rethrow_exception(handoff.error);
        }
        // Runs without the lock. The thread writes to this slot again only for band k + 2, and it
        // waits for `taken` to pass k before that.
        hand(first + k, handoff.slots[k % 2]);
        std::lock_guard lock(handoff.mutex);
        ++handoff.taken;
        handoff.changed.notify_all();
    }
}

size_t TextureFile::FirstBand(int level) const {
    // Bands are sorted by level, so the first one at or past the level is the one wanted.
    const auto found =
        std::find_if(bands.begin(), bands.end(), [level](const BandEntry& entry) { return entry.level >= level; });
    return static_cast<size_t>(found - bands.begin());
}

size_t TextureFile::BandBytes(size_t band) const {
    // A band number past the end throws std::out_of_range.
    const BandEntry& entry = bands.at(band);
    return static_cast<size_t>(LevelSide(width, entry.level)) * entry.rows * 4;
}

std::vector<uint8_t> TextureFile::HalfSize(int w, int h, std::span<const uint8_t> pixels) {
    if (w < 1 || h < 1 || pixels.size() != static_cast<size_t>(w) * h * 4)
        throw std::invalid_argument(fmt::format("{} bytes are not a {}x{} picture", pixels.size(), w, h));
    // An odd side rounds down, so the last column or row of a larger picture is left out: a width
    // of 5 gives 2 pixels, made from columns 0 to 3.
    const int halfW = std::max(1, w / 2), halfH = std::max(1, h / 2);
    std::vector<uint8_t> out(static_cast<size_t>(halfW) * halfH * 4);
    // Clamping matters for a side of 1, where the second sample would lie outside: the single
    // column or row is then counted twice, and the mean stays right.
    auto at = [&](int x, int y, int c) {
        return unsigned(pixels[(static_cast<size_t>(std::min(y, h - 1)) * w + std::min(x, w - 1)) * 4 + c]);
    };
    for (int y = 0; y < halfH; ++y) {
        for (int x = 0; x < halfW; ++x) {
            for (int c = 0; c < 4; ++c) {
                const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                     at(2 * x + 1, 2 * y + 1, c);
                unsigned mean = sum / 4;
                const unsigned rest = sum % 4;
                // Rounds to the nearest value, halves to even: a sum of 11 is 2.75 and gives 3, 10
                // is 2.5 and gives 2, 14 is 3.5 and gives 4. Always rounding halves up would
                // brighten the picture a little at every level.
                if (rest > 2 || (rest == 2 && (mean & 1))) ++mean;
                out[(static_cast<size_t>(y) * halfW + x) * 4 + c] = static_cast<uint8_t>(mean);
            }
        }
    }
    return out;
}

void TextureFile::Write(const std::filesystem::path& path, int w, int h, std::span<const uint8_t> pixels) {
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || pixels.size() != static_cast<size_t>(w) * h * 4)
        throw FileError(path, fmt::format("cannot write a {}x{} texture from {} bytes", w, h, pixels.size()));
    const int levelCount = LevelCount(w, h);
    const std::vector<BandShape> shapes = Bands(w, h, levelCount);
    std::vector<std::string> packed;
    std::vector<uint8_t> level(pixels.begin(), pixels.end());
    int levelWidth = w, levelHeight = h;
    for (int l = 0; l < levelCount; ++l) {
        if (l > 0) {
            // Needs the size of the level above, so the two sizes are updated only afterwards.
            // Halving step by step gives the same sides as LevelSide.
            level = HalfSize(levelWidth, levelHeight, level);
            levelWidth = LevelSide(w, l);
            levelHeight = LevelSide(h, l);
        }
        // Picks the bands of this level in the order of `shapes`, so `packed` ends up in the order
        // in which the constructor matches sizes to bands.
        for (const BandShape& band : shapes) {
            if (band.level != l) continue;
            const char* from =
                reinterpret_cast<const char*>(level.data()) + static_cast<size_t>(band.row) * levelWidth * 4;
            // Fits an int: the largest band is 8192 pixels by 64 rows by 4 bytes, 2097152 bytes.
            const int size = static_cast<int>(ShapeBytes(band));
            std::string out(static_cast<size_t>(LZ4_compressBound(size)), '\0');
            const int written =
                LZ4_compress_HC(from, out.data(), size, static_cast<int>(out.size()), kCompressionLevel);
            if (written <= 0) throw FileError(path, "cannot compress the texture");
            out.resize(static_cast<size_t>(written));
            packed.push_back(std::move(out));
        }
    }
    std::string bytes(kMagic.begin(), kMagic.end());
    // The constructor reads these words by position, so their order is part of the format.
    for (uint32_t word : {kVersion, uint32_t(w), uint32_t(h), uint32_t(levelCount), uint32_t(packed.size())})
        PutWord(bytes, word);
    for (const std::string& band : packed) PutWord(bytes, static_cast<uint32_t>(band.size()));
    for (const std::string& band : packed) bytes += band;
    WriteFileAtomically(path, bytes);
}

}  // namespace Engine
