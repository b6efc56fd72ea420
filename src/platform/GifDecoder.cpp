/*
 * Turns the bytes of a GIF into full-screen RGBA pictures with giflib. Decode opens the bytes
 * through a memory reader, checks the screen size and lets CheckGifFrames walk the raw blocks;
 * only then does DGifSlurp unpack the frames. These are painted in file order onto one shared
 * canvas. Each picture is a copy of that canvas, after which the frame's disposal prepares the
 * canvas for the next one, so frames cannot be decoded out of order or skipped.
 */
#include "platform/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace Engine {

namespace {

// The bytes and the read position that giflib hands back to ReadGifBytes through UserData; `at`
// never passes the end.
struct GifSource {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

// Near the end it gives fewer bytes than wanted: with 10 left and 255 asked for it copies 10, and
// the next call gives 0. giflib takes a short count as a failed read.
int ReadGifBytes(GifFileType* file, GifByteType* out, int wanted) {
    auto* source = static_cast<GifSource*>(file->UserData);
    if (wanted <= 0) return 0;
    const size_t count = std::min(static_cast<size_t>(wanted), source->bytes.size() - source->at);
    std::memcpy(out, source->bytes.data() + source->at, count);
    source->at += count;
    return static_cast<int>(count);
}

/// The decoder's text for an error code; it has none for some codes (a truncated file may leave 0).
std::string GifErrorText(int code) {
    const char* text = GifErrorString(code);
    return text ? std::string(text) : "error " + std::to_string(code);
}

/// Walks the file's blocks before the decoder reads them: the decoder makes room for each frame as its descriptor
/// claims, so a frame far larger than the screen (65535 x 65535 in a small file) is refused here, before any
/// allocation. An empty answer: the frames fit; otherwise why not. A cut-off file is left to the decoder.
std::string CheckGifFrames(std::span<const uint8_t> bytes, int width, int height, int maxFrames) {
    const auto le16 = [&](size_t at) { return static_cast<int>(bytes[at] | (bytes[at + 1] << 8)); };
    // The 6-byte signature and the 7-byte screen descriptor come first; byte 10 holds the
    // descriptor's flags.
    size_t at = 13;
    if (bytes.size() < at) return {};
    // The low three flag bits give the colour table's size: 7 means 3 << 8 = 768 bytes, which is
    // 256 colours of three bytes.
    if (bytes[10] & 0x80) at += size_t(3) << ((bytes[10] & 7) + 1);
    const auto skipSubBlocks = [&] {
        while (at < bytes.size() && bytes[at] != 0) at += size_t(bytes[at]) + 1;
        // Steps over the zero length that ends a chain of sub-blocks.
        ++at;
    };
    int frames = 0;
    while (at < bytes.size()) {
        const uint8_t kind = bytes[at++];
        if (kind == 0x3b) break;
        if (kind == 0x21) {
            ++at;  // the extension's label
            skipSubBlocks();
        } else if (kind == 0x2c) {
            // `at` now stands just past the block's kind. Nine bytes must follow, four 16-bit
            // numbers and the flags, or the reads below would leave the span.
            if (at + 9 > bytes.size()) break;
            const int left = le16(at), top = le16(at + 2), w = le16(at + 4), h = le16(at + 6);
            // Each value is at most 65535, so the sums cannot overflow an int.
            if (w <= 0 || h <= 0 || left + w > width || top + h > height)
                return "GIF frame " + std::to_string(frames) + " lies outside its screen";
            if (++frames > maxFrames) return "GIF of more than " + std::to_string(maxFrames) + " frames refused";
            if (bytes[at + 8] & 0x80) at += size_t(3) << ((bytes[at + 8] & 7) + 1);
            at += 9 + 1;  // the descriptor and the code size
            skipSubBlocks();
        } else {
            break;  // not a block: the decoder names the damage
        }
    }
    return {};
}

// Closes the file on every way out of Decode, which also frees the saved frames. The close error
// has no reader and is dropped.
struct GifCloser {
    void operator()(GifFileType* file) const {
        int ignored = 0;
        DGifCloseFile(file, &ignored);
    }
};

}  // namespace

std::optional<std::vector<GifPicture>> GifDecoder::Decode(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() < 6) {
        error = "not a GIF: too short";
        return std::nullopt;
    }
    // Declared before `file` so that it outlives the handle, which keeps a pointer to it.
    GifSource source{bytes};
    int code = 0;
    std::unique_ptr<GifFileType, GifCloser> file(DGifOpen(&source, &ReadGifBytes, &code));
    if (!file) {
        error = "not a GIF: " + GifErrorText(code);
        return std::nullopt;
    }
    const int width = file->SWidth, height = file->SHeight;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error = "GIF screen of " + std::to_string(width) + "x" + std::to_string(height) + " refused";
        return std::nullopt;
    }
    if (std::string refused = CheckGifFrames(bytes, width, height, kMaxFrames); !refused.empty()) {
        error = std::move(refused);
        return std::nullopt;
    }
    if (DGifSlurp(file.get()) != GIF_OK) {
        error = "damaged GIF: " + GifErrorText(file->Error);
        return std::nullopt;
    }
    const int frames = file->ImageCount;
    if (frames <= 0 || frames > kMaxFrames) {
        error = "GIF of " + std::to_string(frames) + " frames refused";
        return std::nullopt;
    }
    // Counted in size_t: a 2048 x 2048 screen takes 16 MiB a frame, so 16 such frames just fit the
    // 256 MiB limit and a 17th is refused.
    const size_t frameBytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (frameBytes * static_cast<size_t>(frames) > kMaxDecodedBytes) {
        error = "GIF too large once decoded";
        return std::nullopt;
    }
    std::vector<GifPicture> out;
    out.reserve(static_cast<size_t>(frames));
    // Starts fully transparent, so places no frame has painted keep alpha 0.
    std::vector<uint8_t> canvas(frameBytes, 0);
    for (int index = 0; index < frames; ++index) {
        const SavedImage& frame = file->SavedImages[index];
        const GifImageDesc& desc = frame.ImageDesc;
        if (desc.Left < 0 || desc.Top < 0 || desc.Width <= 0 || desc.Height <= 0 || desc.Left + desc.Width > width ||
            desc.Top + desc.Height > height || !frame.RasterBits) {
            error = "GIF frame " + std::to_string(index) + " lies outside its screen";
            return std::nullopt;
        }
        // A frame's own colour table wins over the file's shared one.
        const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : file->SColorMap;
        if (!colours || !colours->Colors || colours->ColorCount <= 0) {
            error = "GIF frame " + std::to_string(index) + " has no colours";
            return std::nullopt;
        }
        // These values stand when the frame has no graphics control block, so it paints every
        // index and is left in place.
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.DelayTime = -1;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        const bool timed = DGifSavedExtensionToGCB(file.get(), index, &control) == GIF_OK;
        std::vector<uint8_t> before;
        // Must be taken before painting, as it is what the canvas returns to afterwards.
        if (control.DisposalMode == DISPOSE_PREVIOUS) before = canvas;
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const int colour = frame.RasterBits[static_cast<size_t>(y) * desc.Width + x];
                // Transparent pixels and indices beyond the colour table leave what lies below.
                if (colour == control.TransparentColor || colour >= colours->ColorCount) continue;
                const GifColorType& c = colours->Colors[colour];
                uint8_t* pixel = &canvas[(static_cast<size_t>(desc.Top + y) * width + desc.Left + x) * 4];
                pixel[0] = c.Red;
                pixel[1] = c.Green;
                pixel[2] = c.Blue;
                pixel[3] = 255;
            }
        }
        GifPicture picture;
        picture.image.width = width;
        picture.image.height = height;
        picture.image.pixels = canvas;
        // GIF delays count hundredths of a second: 7 becomes 0.07 s, while 0 falls through to the
        // next line.
        picture.delaySec = !timed || control.DelayTime < 0 ? 1.0f / 60.0f : control.DelayTime / 100.0f;
        if (picture.delaySec <= 0) picture.delaySec = 0.1f;
        out.push_back(std::move(picture));
        // The picture is already stored, so disposal only affects later frames. The frame's own
        // rectangle turns transparent, not the file's background colour.
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = 0; y < desc.Height; ++y)
                std::fill_n(&canvas[(static_cast<size_t>(desc.Top + y) * width + desc.Left) * 4],
                            static_cast<size_t>(desc.Width) * 4, uint8_t(0));
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = std::move(before);
        }
    }
    return out;
}

}  // namespace Engine
