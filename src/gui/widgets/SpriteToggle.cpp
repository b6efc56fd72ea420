/*
 * Stores a two-state flag and shows it on an image by swapping sprites or by changing opacity.
 */
#include "gui/widgets/SpriteToggle.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(SpriteToggle)

void SpriteToggle::Describe(Engine::Type<SpriteToggle>& type) {
    type.Field("activeSprite", &SpriteToggle::activeSprite);
    type.Field("passiveSprite", &SpriteToggle::passiveSprite);
    type.Field("image", &SpriteToggle::image);
    type.Field("_isCheced", &SpriteToggle::_isCheced);
    type.Method("Active", static_cast<void (SpriteToggle::*)(bool)>(&SpriteToggle::Active));
}

void SpriteToggle::Active(bool value) {
    _isCheced = value;
    // The state is already stored, so it can be read back even without an image.
    if (!image) return;
    if (!passiveSprite.Empty()) {
        image->SetSprite(value ? activeSprite : passiveSprite);
    } else {
        // Replaces the image's whole colour, including a tint set elsewhere, and leaves its sprite
        // as it is.
        image->SetColor(Engine::Color{1, 1, 1, value ? 1.0f : 0.5f});
    }
}

}  // namespace Dravik
