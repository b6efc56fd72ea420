#pragma once
// An animation of decoded GIF frames drawn into a raw image widget.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class RawImage;
class Texture;
struct Image;
}  // namespace Engine

namespace Dravik {

/// One frame of an animation: its whole picture and how long it stays, in seconds (always above 0).
struct GifFrame {
    std::shared_ptr<Engine::Texture> texture;
    float delaySec = 0.1f;
};

/// A picture as a texture to draw: straight from its pixels, with clamped edges and smooth filtering; without a
/// graphics device (rules and tests run without a window) a texture without pixels of its own.
std::shared_ptr<Engine::Texture> MakePictureTexture(const Engine::Image& picture);

/// Swaps the frames given in `Textures` into `image`, each for its own delay, while `Playing`. One frame loop at a
/// time drives a sprite: a second `Play` while one runs changes nothing. With no frames, `Play` stops at once. A
/// sprite told to play while its object is hidden (a window filled before it opens) starts once it is shown, and
/// one hidden while playing goes on when it is shown again.
class GifSprite : public Engine::Component {
    DESCRIBED(GifSprite, Engine::Component)

public:
    /// Decodes GIF bytes into frames; none, with a logged line, for a damaged or hostile file.
    static std::optional<std::vector<GifFrame>> DecodeFrames(std::span<const uint8_t> bytes);

    void Play();
    void Stop() { playing = false; }
    bool Playing() const { return playing; }

    std::optional<std::vector<GifFrame>> Textures;
    Engine::Ref<Engine::RawImage> image;
    int32_t currentTextureIndex = 0;
    bool loop = true;
    int32_t loopCount = 0;
    int32_t width = 0;
    int32_t height = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartLoop();
    Engine::Routine FrameLoop();

    bool playing = false;
    Engine::RoutineHandle loopHandle;
    Engine::Gate _semaphoreSlim;
};

}  // namespace Dravik
