#pragma once
// Animated GIF pictures decoded into whole frames.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace Engine {

/// One frame as it shows on screen: the whole picture after the earlier frames' disposal, and how long it stays.
struct GifPicture {
    Image image;
    /// Always above 0: the file's delay, 1/60 s without a timing block, 0.1 s for a delay of 0.
    float delaySec = 0.1f;
};

/// Decodes GIF bytes. A damaged or hostile file (no picture, a frame outside its screen, no colours, sizes or frame
/// counts beyond what a banner needs) is refused: the answer is none and `error` says why; nothing is thrown.
class GifDecoder {
public:
    static constexpr int kMaxSide = 2048;
    static constexpr int kMaxFrames = 500;
    /// The most bytes the decoded frames of one file may take together.
    static constexpr size_t kMaxDecodedBytes = size_t(256) << 20;

    static std::optional<std::vector<GifPicture>> Decode(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace Engine
