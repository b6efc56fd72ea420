#include "engine/render/sprites/Atlas.h"

#include "base/Log.h"
#include "platform/graphics/Texture.h"

#include <algorithm>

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

namespace {

// A large atlas is first drawn from its largest mip level no longer than this a side: a quarter of the pixels of a
// 2048 atlas, so the first frame that shows it waits for few of them, while the two-pixel gutters between sprites
// still keep neighbours from bleeding in.
constexpr int kFirstDetailSide = 1024;

int FirstSkippedLevels(const TextureFile& file) {
    int skipped = 0;
    while (skipped + 1 < file.Levels() &&
           std::max(file.Width() >> skipped, file.Height() >> skipped) > kFirstDetailSide)
        ++skipped;
    return skipped;
}

}  // namespace

int Atlas::SpareLevels(float scale) {
    int spare = 0;
    for (float drawn = scale; drawn > 0 && drawn <= 0.5f && spare < 16; drawn *= 2) ++spare;
    return spare;
}

const Texture* Atlas::Upload(int spareLevels) const {
    try {
        const int skipped = std::min(std::max(FirstSkippedLevels(*file), spareLevels), file->Levels() - 1);
        auto loading = std::make_unique<Engine::Texture>(std::max(1, file->Width() >> skipped),
                                                         std::max(1, file->Height() >> skipped),
                                                         file->Levels() - skipped, TextureOptions{});
        Engine::Texture& target = *loading;
        file->Read(
            [&target, skipped](int level, int row, int rows, const uint8_t* pixels) {
                target.UpdateLevel(level - skipped, 0, row, std::max(1, target.Width() >> (level - skipped)), rows,
                                   pixels);
            },
            file->FirstBand(skipped));
        texture = std::move(loading);
        skippedLevels = skipped;
        if (skipped == 0) file.reset();
    } catch (const std::exception& e) {
        Log::Error("atlas {}: {}", name, e.what());
        // Dropped, so that a file that fails is tried and reported once.
        file.reset();
    }
    return texture.get();
}

size_t Atlas::RefineDetail(size_t bytes) {
    if (DetailComplete()) return 0;
    try {
        if (!detail) {
            // Down to the finest level drawing samples, no further: the levels finer than that would cost memory
            // and never show. A closer view later asks for another round.
            const int skip = std::min(WantedSkip(), file->Levels() - 1);
            if (skip >= skippedLevels) return 0;
            // Making the storage clears it on some drivers, so it has a frame of its own.
            detail = std::make_unique<Engine::Texture>(std::max(1, file->Width() >> skip),
                                                       std::max(1, file->Height() >> skip), file->Levels() - skip,
                                                       TextureOptions{});
            detailSkip = skip;
            nextBand = file->FirstBand(skip);
            return std::max<size_t>(bytes, 1);
        }
        size_t end = nextBand, spent = 0;
        while (end < file->BandCount() && (end == nextBand || spent + file->BandBytes(end) <= bytes))
            spent += file->BandBytes(end++);
        Engine::Texture& target = *detail;
        const int skip = detailSkip;
        file->Read(
            [&target, skip](int level, int row, int rows, const uint8_t* pixels) {
                target.UpdateLevel(level - skip, 0, row, std::max(1, target.Width() >> (level - skip)), rows, pixels);
            },
            nextBand, end);
        nextBand = end;
        if (nextBand == file->BandCount()) {
            texture->TakeOver(*detail);
            detail.reset();
            skippedLevels = skip;
            if (skip == 0) file.reset();
        }
        return spent;
    } catch (const std::exception& e) {
        Log::Error("atlas {}: {}", name, e.what());
        detail.reset();
        file.reset();
        return 0;
    }
}

const Sprite* Atlas::Find(std::string_view sprite) const {
    const auto it = sprites.find(sprite);
    return it == sprites.end() ? nullptr : it->second.get();
}

}  // namespace Engine
