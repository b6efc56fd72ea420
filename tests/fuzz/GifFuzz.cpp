// The GIF decoder on any bytes: it refuses with a reason or gives frames within its limits, each a whole picture
// of the file's screen with a positive delay.
#include <string>

#include "FuzzTarget.h"
#include "platform/GifDecoder.h"

using FuzzTesting::Require;

MENDWICK_FUZZ_TARGET(gif) {
    std::string error;
    const auto frames = Engine::GifDecoder::Decode(input, error);
    if (!frames) {
        Require(!error.empty(), "a refused file has a reason");
        return;
    }
    Require(!frames->empty() && frames->size() <= Engine::GifDecoder::kMaxFrames, "a decoded file has frames");
    size_t total = 0;
    for (const Engine::GifPicture& frame : *frames) {
        const Engine::Image& image = frame.image;
        Require(image.width > 0 && image.height > 0 && image.width <= Engine::GifDecoder::kMaxSide &&
                    image.height <= Engine::GifDecoder::kMaxSide,
                "a frame's size is within the limits");
        Require(image.width == frames->front().image.width && image.height == frames->front().image.height,
                "every frame is the whole screen");
        Require(image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4,
                "a frame holds its pixels");
        Require(frame.delaySec > 0, "a frame stays for a while");
        total += image.pixels.size();
    }
    Require(total <= Engine::GifDecoder::kMaxDecodedBytes, "the frames together stay within the limit");
}
