#pragma once
// The bubbles that show a picture, a fill or a text.
#include <optional>
#include <string>

#include "engine/render/sprites/SpriteHandle.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "town/bubbles/Bubble.h"
#include "town/bubbles/BubbleType.h"
#include "visuals/materials/Materials.h"

namespace Dravik {

/// A picture in the world (a sprite renderer), in the interface (an image) or both; a part that is not set is
/// skipped. The bubble leans along its group's arc while its picture stays upright.
class BubbleIcon : public Bubble {
    DESCRIBED(BubbleIcon, Bubble)

public:
    /// Shows the sprite in the mode's material variant, then shows the bubble.
    void Set(const Engine::SpriteHandle& sprite, SpriteMode mode = SpriteMode::Normal);
    BubbleIcon* Init(const Engine::SpriteHandle& sprite, SpriteMode mode = SpriteMode::Normal) {
        Set(sprite, mode);
        return this;
    }
    Engine::SpriteHandle GetSprite() const;
    float Rotation() const override;
    void Rotation(float degrees) override;
    using Bubble::Rotation;

    Engine::Ref<Engine::SpriteRenderer> icon;
    Engine::Ref<Engine::Ui::Image> iconGui;
};

/// A picture filled to a fraction: the image's fill, or the renderer drawn sliced to that width.
class BubbleFill : public BubbleIcon {
    DESCRIBED(BubbleFill, BubbleIcon)

public:
    using BubbleIcon::Set;
    void Set(const Engine::SpriteHandle& sprite, float progress);
    void Set(float progress);
};

/// A short text, or a bonus shown as a whole percentage.
class BubbleText : public Bubble {
    DESCRIBED(BubbleText, Bubble)

public:
    void Set(const std::string& text);
    /// "+15%" for 0.15: the product in single precision, halves to the even neighbour.
    void Set(float bonus);

    Engine::Ref<Engine::Text> textMesh;
};

class BubbleGroup;

/// Adds an icon bubble of a kind to a group in one call.
class ExBubbleIcon {
public:
    /// None when the kind's template is not an icon bubble.
    static BubbleIcon* Icon(BubbleGroup& group, const Engine::SpriteHandle& sprite,
                            std::optional<BubbleType> type = std::nullopt);
};

}  // namespace Dravik
