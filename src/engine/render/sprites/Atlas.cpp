#include "engine/render/sprites/Atlas.h"

#include "base/Log.h"
#include "platform/graphics/Texture.h"

namespace Engine {

Rect Sprite::NaturalRect() const {
    const Vec2 size = originalSize / std::max(pixelsPerUnit, 1e-6f);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

const Texture* Sprite::Texture() const { return atlas ? atlas->Texture() : nullptr; }

Atlas::Atlas(AtlasDescription description, TextureFile textureFile)
    : Atlas(std::move(description), std::unique_ptr<Engine::Texture>()) {
    file = std::make_unique<TextureFile>(std::move(textureFile));
}

Atlas::Atlas(AtlasDescription description, std::unique_ptr<Engine::Texture> atlasTexture)
    : name(std::move(description.name)), size(description.size), texture(std::move(atlasTexture)) {
    const Vec2 pixels = glm::max(Vec2(size), Vec2(1));
    for (auto& described : description.sprites) {
        auto sprite = std::make_unique<Sprite>(std::move(described));
        const Rect& r = sprite->rect;
        sprite->uvMin = {r.x / pixels.x, (r.y + r.height) / pixels.y};
        sprite->uvMax = {(r.x + r.width) / pixels.x, r.y / pixels.y};
        sprite->atlas = this;
        const std::string_view key = sprite->name;
        sprites.try_emplace(key, std::move(sprite));
    }
}

Atlas::~Atlas() = default;

const Texture* Atlas::Texture() const {
    if (texture || !file) return texture.get();
    // Taken first, so that a file that fails is tried and reported once.
    const std::unique_ptr<TextureFile> source = std::move(file);
    try {
        auto loading =
            std::make_unique<Engine::Texture>(source->Width(), source->Height(), source->Levels(), TextureOptions{});
        Engine::Texture& target = *loading;
        source->Read([&target](int level, int row, int rows, const uint8_t* pixels) {
            target.UpdateLevel(level, 0, row, std::max(1, target.Width() >> level), rows, pixels);
        });
        texture = std::move(loading);
    } catch (const std::exception& e) {
        Log::Error("atlas {}: {}", name, e.what());
    }
    return texture.get();
}

const Sprite* Atlas::Find(std::string_view sprite) const {
    const auto it = sprites.find(sprite);
    return it == sprites.end() ? nullptr : it->second.get();
}

}  // namespace Engine
