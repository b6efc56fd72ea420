/*
 * Passes one sprite to the listed renderers; an empty reference is skipped but stays in the list
 * for later calls.
 */
#include "visuals/switchers/SpriteSetter.h"

#include "base/Describe.h"
#include "engine/render/sprites/SpriteRenderer.h"

namespace Dravik {

DESCRIBE(SpriteSetter)

void SpriteSetter::Describe(Engine::Type<SpriteSetter>& type) { type.Field("sprites", &SpriteSetter::sprites); }

void SpriteSetter::Set(const Engine::SpriteHandle& sprite) {
    for (auto& renderer : sprites)
        if (renderer) renderer->SetSprite(sprite);
}

}  // namespace Dravik
