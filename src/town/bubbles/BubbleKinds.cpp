/*
 * Fills bubbles with a picture, a progress or a text, and makes icon bubbles in a group. The
 * picture setters write to whichever renderer or image is set and end by showing the bubble; the
 * text setters leave showing to the group, which does it on adding. Turning an icon bubble
 * counter-turns its picture.
 */
#include "town/bubbles/BubbleKinds.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Math.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "town/bubbles/BubbleGroup.h"
#include "town/bubbles/Bubbles.h"

namespace Dravik {

DESCRIBE(BubbleIcon)
DESCRIBE(BubbleFill)
DESCRIBE(BubbleText)

void BubbleIcon::Describe(Engine::Type<BubbleIcon>& type) {
    type.Field("icon", &BubbleIcon::icon);
    type.Field("iconGui", &BubbleIcon::iconGui);
}
void BubbleFill::Describe(Engine::Type<BubbleFill>&) {}
void BubbleText::Describe(Engine::Type<BubbleText>& type) { type.Field("textMesh", &BubbleText::textMesh); }

void BubbleIcon::Set(const Engine::SpriteHandle& sprite, SpriteMode mode) {
    if (icon) {
        icon->SetSprite(sprite);
        icon->SetMaterial(Materials::Swap(icon->GetMaterial(), mode));
    }
    if (iconGui) {
        iconGui->SetSprite(sprite);
        iconGui->SetMaterial(Materials::Swap(iconGui->SharedMaterial(), mode));
    }
    Show();
}

Engine::SpriteHandle BubbleIcon::GetSprite() const {
    if (icon) return icon->GetSprite();
    if (iconGui) return iconGui->GetSprite();
    return {};
}

float BubbleIcon::Rotation() const {
    float z = std::fmod(GetNode().LocalEuler().z, 360.0f);
    // Brings z into one positive turn before the sign flips: a local z of 30 reads as -30, and one
    // of -30 as -330.
    if (z < 0) z += 360.0f;
    return -z;
}

void BubbleIcon::Rotation(float degrees) {
    GetNode().SetLocalEuler({0, 0, -degrees});
    Engine::Node* picture = icon ? icon->NodePtr() : (iconGui ? iconGui->NodePtr() : nullptr);
    // A lean of 15 puts the bubble at z -15 and its picture at z 15, which cancel out. A picture
    // on the bubble's own node is left alone, as the second turn would overwrite the lean.
    if (picture && picture != NodePtr()) picture->SetLocalEuler({0, 0, degrees});
}

void BubbleFill::Set(const Engine::SpriteHandle& sprite, float progress) {
    BubbleIcon::Set(sprite, SpriteMode::Normal);
    Set(progress);
}

void BubbleFill::Set(float progress) {
    if (iconGui) iconGui->SetFillAmount(progress);
    if (icon) icon->SetDrawMode(Engine::ImageType::Sliced, {progress, icon->Size().y});
    Show();
}

void BubbleText::Set(const std::string& text) {
    if (textMesh) textMesh->SetText(text);
}

void BubbleText::Set(float bonus) {
    const float percent = bonus * 100.0f;
    Set(fmt::format("+{}%", Engine::RoundToInt<int32_t>(percent)));
}

BubbleIcon* ExBubbleIcon::Icon(BubbleGroup& group, const Engine::SpriteHandle& sprite, std::optional<BubbleType> type) {
    Bubble* made = group.AddPrefab(Bubbles::GetPrefab<BubbleIcon>(type.value_or(BubbleType::Icon)));
    auto* bubble = dynamic_cast<BubbleIcon*>(made);
    // With no template nothing was added, and the result is null.
    if (bubble) bubble->Set(sprite, SpriteMode::Normal);
    return bubble;
}

}  // namespace Dravik
