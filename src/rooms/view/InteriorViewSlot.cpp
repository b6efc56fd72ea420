/*
 * Provides the objects that show one part of a room each: interface images, images with effects,
 * and scene sprites. The view calls Init once after spawning a slot and then sets, animates or
 * disables its part as items change. In the tweened slot each new part first stops the old effect;
 * PlayEffect runs a single effect through Animate, and PlayEffectLine chains several. Both work
 * around savedPosition, the resting place that StopEffect restores.
 */
#include "rooms/view/InteriorViewSlot.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "engine/Time.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rooms/model/Room.h"
#include "rooms/view/RoomBackgroundController.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(InteriorViewSlot)
void InteriorViewSlot::Describe(Engine::Type<InteriorViewSlot>& type) {
    type.Field("image", &InteriorViewSlot::image);
    type.Field("rectTransform", &InteriorViewSlot::rectTransform);
}

DESCRIBE(InteriorViewSlotTweened)
void InteriorViewSlotTweened::Describe(Engine::Type<InteriorViewSlotTweened>& type) {
    type.Field("defaultColor", &InteriorViewSlotTweened::defaultColor);
    type.Field("defaultMode", &InteriorViewSlotTweened::defaultMode);
}

DESCRIBE(SpiteViewSlot)
void SpiteViewSlot::Describe(Engine::Type<SpiteViewSlot>& type) {
    type.Field("sprite", &SpiteViewSlot::sprite);
    type.Field("scale", &SpiteViewSlot::scale);
}

const std::string& InteriorViewSlot::Name() { return GetNode().Name(); }

// Fills only references that are still unset, so assigned ones win. It runs on every use, which
// lets a slot work even before Init.
void InteriorViewSlot::TakeParts() {
    if (!image) image = Engine::Ref<Engine::Ui::Image>(GetNode().GetComponent<Engine::Ui::Image>());
    if (!rectTransform)
        rectTransform = Engine::Ref<Engine::RectTransform>(GetNode().GetComponent<Engine::RectTransform>());
}

void InteriorViewSlot::Init(Engine::Node& root, const RoomSlot& slot) {
    GetNode().SetName(slot.part);
    TakeParts();
    GetNode().SetParent(&root, false);
    GetNode().SetLocalPosition({0, 0, 0});
    GetNode().SetLocalScale({1, 1, 1});
    if (rectTransform) rectTransform->SetAnchors({0, 0}, {0, 0});
    // Hidden until it gets a sprite; the view also leaves inactive slots out of the room's size.
    GetNode().SetActive(false);
}

bool InteriorViewSlot::SetPart(std::shared_ptr<const Engine::Sprite> sprite, const ItemPart& itemPart, int32_t) {
    TakeParts();
    // A missing sprite hides the slot, and false tells the derived slot not to start an effect.
    if (!sprite) {
        GetNode().SetActive(false);
        return false;
    }
    if (rectTransform) {
        rectTransform->SetAnchoredPosition({itemPart.position.x, itemPart.position.y});
        rectTransform->SetSizeDelta(itemPart.size);
    }
    if (image) image->SetSprite(std::move(sprite));
    GetNode().SetActive(true);
    return true;
}

bool InteriorViewSlot::AnimatePart(std::shared_ptr<const Engine::Sprite> sprite, const ItemPart& itemPart,
                                   const SlotEffects::AppearEffect*) {
    // The plain slot has no effects and shows the part at once.
    return SetPart(std::move(sprite), itemPart, static_cast<int32_t>(ItemDisplayMode::normal));
}

void InteriorViewSlot::DisablePart() {
    // Stopped first, as the line's next step would otherwise start an effect on a slot already
    // cleared.
    StopRoutine(effectLine);
    TakeParts();
    if (image) image->SetSprite(std::shared_ptr<const Engine::Sprite>());
    GetNode().SetActive(false);
}

namespace {
// The interface material of a tint; none for the normal look, and none when the scene lacks it.
Materials::MaterialPtr SlotMaterial(SpriteMode mode) {
    switch (mode) {
        case SpriteMode::Additive: return Materials::Get(MaterialType::UIAdditive);
        case SpriteMode::Grayscale: return Materials::Get(MaterialType::Grayscale);
        case SpriteMode::Normal: break;
    }
    return nullptr;
}
}  // namespace

void InteriorViewSlotTweened::SetMode(SpriteMode mode) {
    if (image) image->SetMaterial(SlotMaterial(mode));
}

// The line has to stop along with the step, or it would start its next step after the reset.
// Colour, material, scale and position then return to rest, so the next effect does not build on a
// half-finished one.
void InteriorViewSlotTweened::StopEffect() {
    StopRoutine(effectStep);
    StopRoutine(effectLine);
    if (image) {
        image->SetColor(defaultColor);
        SetMode(defaultMode);
    }
    GetNode().SetLocalScale({1, 1, 1});
    if (rectTransform) rectTransform->SetAnchoredPosition(savedPosition);
}

void InteriorViewSlotTweened::Init(Engine::Node& root, const RoomSlot& slot) {
    InteriorViewSlot::Init(root, slot);
    StopEffect();
}

void InteriorViewSlotTweened::OnDisable() {
    StopEffect();
    if (rectTransform) rectTransform->SetAnchoredPosition(savedPosition);
}

bool InteriorViewSlotTweened::SetPart(std::shared_ptr<const Engine::Sprite> sprite, const ItemPart& itemPart,
                                      int32_t mode) {
    // Has to precede the base call: it puts the old resting position back, which would overwrite
    // the new part's place if it ran later.
    StopEffect();
    if (!InteriorViewSlot::SetPart(std::move(sprite), itemPart, mode)) return false;
    // Taken before an effect can slide the slot, so it holds the part's true place.
    if (rectTransform) savedPosition = rectTransform->AnchoredPosition();
    // The normal mode matches neither preview and leaves the part still.
    const SlotEffects& effects = RoomDatabase::effects();
    if (mode == static_cast<int32_t>(ItemDisplayMode::buildPreview)) PlayEffect(effects.buildPreview);
    if (mode == static_cast<int32_t>(ItemDisplayMode::cleanPreview)) PlayEffect(effects.cleanPreview);
    return true;
}

bool InteriorViewSlotTweened::AnimatePart(std::shared_ptr<const Engine::Sprite> sprite, const ItemPart& itemPart,
                                          const SlotEffects::AppearEffect* appearEffect) {
    StopEffect();
    if (!InteriorViewSlot::SetPart(std::move(sprite), itemPart, static_cast<int32_t>(ItemDisplayMode::normal)))
        return false;
    if (rectTransform) savedPosition = rectTransform->AnchoredPosition();
    if (appearEffect)
        effectLine = StartRoutine(PlayEffectLine(Engine::Ref<InteriorViewSlotTweened>(this), *appearEffect));
    return true;
}

// Replaces the running step but not the line, because the line itself calls this for each of its
// steps.
void InteriorViewSlotTweened::PlayEffect(const SlotEffects::Settings& settings) {
    StopRoutine(effectStep);
    // A step without colours would otherwise keep the tint of the step before it.
    if (!settings.useColors && image) {
        image->SetColor(defaultColor);
        SetMode(defaultMode);
    }
    effectStep = StartRoutine(Animate(Engine::Ref<InteriorViewSlotTweened>(this), settings));
}

// The effect is taken by value, so the steps stay valid while the routine is suspended.
Engine::Routine InteriorViewSlotTweened::PlayEffectLine(Engine::Ref<InteriorViewSlotTweened> self,
                                                        SlotEffects::AppearEffect effect) {
    for (const SlotEffects::Settings& step : effect.effectOrder) {
        if (!self) co_return;
        self->PlayEffect(step);
        // The line waits for the step's duration, not for its routine to end: a coloured step
        // repeats until the next PlayEffect or StopEffect stops it.
        co_await Engine::Seconds(step.duration);
    }
}

Engine::Routine InteriorViewSlotTweened::Animate(Engine::Ref<InteriorViewSlotTweened> self,
                                                 SlotEffects::Settings settings) {
    // The colour runs back and forth, resting cycleDelay between cycles; the size and the slide run once.
    const float duration = std::max(settings.duration, 0.001f);
    // An additive or grey tint needs the scene's materials: without them the colour would darken the picture.
    if (settings.mode != SpriteMode::Normal && !SlotMaterial(settings.mode)) settings.useColors = false;
    if (settings.useColors) self->SetMode(settings.mode);
    float elapsed = 0;
    for (;;) {
        if (!self) co_return;
        const float once = std::min(elapsed / duration, 1.0f);
        // Scales from 1 to the set size: with 1.2 the slot is at 1.1 halfway through.
        if (settings.useSize)
            self->GetNode().SetLocalScale({1 + (settings.size.x - 1) * once, 1 + (settings.size.y - 1) * once, 1});
        // Starts at the full offset and ends at the resting place: a slide of 100 is down to 50
        // halfway through.
        if (settings.useSlide && self->rectTransform)
            self->rectTransform->SetAnchoredPosition(self->savedPosition + settings.slide * (1 - once));
        if (settings.useColors && self->image) {
            // One cycle is a run plus its rest, and two cycles take the colour there and back.
            // With a duration of 1 and a delay of 0.5, t is 0.5 at 0.5 s, stays 1 from 1 to 1.5 s,
            // is 0.5 again at 2 s and stays 0 from 2.5 to 3 s.
            const float cycle = duration + std::max(settings.cycleDelay, 0.0f);
            const float inCycle = std::fmod(elapsed, 2 * cycle);
            float t =
                inCycle < cycle ? std::min(inCycle / duration, 1.0f) : 1 - std::min((inCycle - cycle) / duration, 1.0f);
            const Engine::Color& a = settings.startColor;
            const Engine::Color& b = settings.endColor;
            self->image->SetColor(
                {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
        } else if (once >= 1) {
            // Without a colour to repeat the routine ends here, after the final size and position
            // have been written.
            co_return;
        }
        co_await Engine::NextFrame();
        elapsed += static_cast<float>(Engine::Time::Delta());
    }
}

const std::string& SpiteViewSlot::Name() { return GetNode().Name(); }

void SpiteViewSlot::Init(Engine::Node& root, const RoomSlot& slot) {
    GetNode().SetName(slot.part);
    if (!sprite) sprite = Engine::Ref<Engine::SpriteRenderer>(GetNode().GetComponent<Engine::SpriteRenderer>());
    GetNode().SetParent(&root, false);
    GetNode().SetLocalPosition({0, 0, 0});
    GetNode().SetActive(false);
}

bool SpiteViewSlot::SetPart(std::shared_ptr<const Engine::Sprite> image, const ItemPart& itemPart, int32_t) {
    // The atlas is required because the renderer gets its sprite by a handle made of the atlas
    // name and the sprite name.
    if (!image || !image->atlas) {
        GetNode().SetActive(false);
        return false;
    }
    Engine::Vec3 position = itemPart.position;
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    if (background && background->CurrentRoom() && background->CurrentRoom()->Data().Is3DRoom()) {
        const float h = image->rect.Size().y;
        float angle = 0;
        // The camera's pitch is converted from degrees to radians; without a camera the angle
        // stays 0.
        if (GameCamera* camera = GameCamera::Instance())
            angle = camera->GetNode().LocalEuler().x * static_cast<float>(M_PI) / 180.0f;
        const float sine = std::sin(angle);
        // In a 3D room the part's z becomes the height, and the depth is worked out from the
        // camera's pitch. For y 500, z 100, a sprite height of 200 and a pitch of 30 degrees the
        // depth is (500 - 100 - 100) / 0.5 = 600. A sine of 0 would divide by zero, so z serves as
        // the depth then.
        position = {itemPart.position.x, itemPart.position.z,
                    sine != 0 ? (itemPart.position.y - itemPart.position.z - h / 2) / sine : itemPart.position.z};
    }
    GetNode().SetLocalPosition(position);
    if (sprite) sprite->SetSprite(Engine::SpriteHandle(image->atlas->Name() + "/" + image->name));
    GetNode().SetActive(true);
    return true;
}

void SpiteViewSlot::DisablePart() {
    if (sprite) sprite->SetSprite(Engine::SpriteHandle());
    GetNode().SetActive(false);
}

}  // namespace Dravik
