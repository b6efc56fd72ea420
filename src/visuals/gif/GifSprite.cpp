/*
 * Turns GIF bytes into textures and plays them through one routine per sprite. The playing flag
 * holds the wish to play, while loopHandle tracks the routine that carries it out; hiding the
 * object ends the routine but keeps the flag, so OnEnable can start it again. Stop only clears the
 * flag, which the loop reads after its current wait.
 */
#include "visuals/gif/GifSprite.h"

#include <algorithm>
#include <string>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/ui/RawImage.h"
#include "platform/GifDecoder.h"
#include "platform/Image.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Texture.h"

namespace Dravik {

DESCRIBE(GifSprite)
void GifSprite::Describe(Engine::Type<GifSprite>& type) {
    type.Field("image", &GifSprite::image);
    type.Field("loop", &GifSprite::loop);
}

std::shared_ptr<Engine::Texture> MakePictureTexture(const Engine::Image& picture) {
    if (Engine::GraphicsContext::Current() == 0) return std::make_shared<Engine::Texture>();
    Engine::TextureOptions options;
    options.mipmaps = false;
    // A canvas image draws v = 0 at its bottom, so the picture's last row goes first.
    const size_t row = static_cast<size_t>(picture.width) * 4;
    // The buffer is filled row by row in reverse: of three rows, row 0 goes to 2, row 1 stays and
    // row 2 goes to 0.
    std::vector<uint8_t> flipped(picture.pixels.size());
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(picture.height - 1 - y)));
    return std::make_shared<Engine::Texture>(picture.width, picture.height, flipped.data(), options);
}

std::optional<std::vector<GifFrame>> GifSprite::DecodeFrames(std::span<const uint8_t> bytes) {
    std::string error;
    auto pictures = Engine::GifDecoder::Decode(bytes, error);
    if (!pictures) {
        Engine::Log::Warning("An animation was refused: {}", error);
        return std::nullopt;
    }
    std::vector<GifFrame> frames;
    frames.reserve(pictures->size());
    for (const Engine::GifPicture& picture : *pictures)
        frames.push_back(GifFrame{MakePictureTexture(picture.image), picture.delaySec});
    return frames;
}

void GifSprite::Play() {
    // Set before the loop starts, because FrameLoop ends at once when it finds the flag false.
    playing = true;
    StartLoop();
}

// A hidden object runs no routine: the loop waits for the object to show.
void GifSprite::StartLoop() {
    if (!loopHandle.IsRunning()) loopHandle = StartRoutine(FrameLoop());
}

void GifSprite::OnEnable() {
    if (playing) StartLoop();
}

void GifSprite::OnDisable() { StopRoutine(loopHandle); }

Engine::Routine GifSprite::FrameLoop() {
    // The permit is a local of the routine, so it is held through the waits between frames too.
    Engine::Gate::Permit permit = co_await _semaphoreSlim.Enter();
    while (playing) {
        // Looked at again each round, since Textures is public and can change during a wait.
        if (!Textures || Textures->empty()) {
            playing = false;
            break;
        }
        const auto count = static_cast<int32_t>(Textures->size());
        // Steps on before drawing: with three frames, 0 leads to 1, 1 to 2 and 2 back to 0. An
        // index left negative or past the end of a shorter list also returns to 0.
        currentTextureIndex = currentTextureIndex + 1 >= count || currentTextureIndex < 0 ? 0 : currentTextureIndex + 1;
        const GifFrame& frame = (*Textures)[static_cast<size_t>(currentTextureIndex)];
        if (Engine::RawImage* target = image.Get()) target->SetTexture(frame.texture);
        if (!loop) {
            playing = false;
            break;
        }
        // Whole milliseconds, on the real clock: a paused game still animates its windows.
        co_await Engine::RealSeconds(static_cast<double>(static_cast<int64_t>(frame.delaySec * 1000.0f)) / 1000.0);
    }
}

}  // namespace Dravik
