/*
 * Gives an element view its bubble look while the bound element is a bubble, and undoes it when a
 * pooled view comes back for another kind of element. Binding sets the mode, the picture and the
 * item's scale, then starts the pulse routine and listens for the bubble's timer and for
 * purchases. Either event leads to OnEnd, which plays the sound and restores the item's scale.
 * Unbinding ends the subscriptions and the routine.
 */
#include "board/ui/elements/UIBubbleElementView.h"

#include <glm/gtx/norm.hpp>

#include "base/Describe.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/elements/DecoratorElements.h"
#include "board/ui/elements/UIElementScaleTweener.h"
#include "core/queue/Delay.h"
#include "engine/ui/Image.h"
#include "items/definitions/ItemData.h"
#include "visuals/sound/Sound.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UIBubbleElementView)
void UIBubbleElementView::Describe(Engine::Type<UIBubbleElementView>& type) {
    type.Field("pulseScaleAnim", &UIBubbleElementView::pulseScaleAnim);
    type.Field("animDuration", &UIBubbleElementView::animDuration);
    type.Field("pulsePause", &UIBubbleElementView::pulsePause);
    type.Field("image", &UIBubbleElementView::image);
    type.Field("item", &UIBubbleElementView::item);
    type.Field("itemScaleInBubble", &UIBubbleElementView::itemScaleInBubble);
    type.Field("destroySound", &UIBubbleElementView::destroySound);
    type.Field("modeSwitcher", &UIBubbleElementView::modeSwitcher);
}

namespace {
// Compares the squared length, so a scale shorter than 0.00001 counts as zero, which here means
// that no normal scale has been taken yet.
bool IsZero(Engine::Vec3 scale) { return glm::length2(scale) < 1e-10f; }
}  // namespace

void UIBubbleElementView::SetMode(int mode) {
    if (!modeSwitcher) return;
    modeSwitcher->ResetMode();
    modeSwitcher->Mode(mode);
}

void UIBubbleElementView::OnInitialize() {
    bubbleElement = std::dynamic_pointer_cast<BubbleElement>(Owner()->Element());
    if (!bubbleElement) {
        // The item may still have the scale of a bubble this view showed before.
        if (item && !IsZero(originalItemScale)) item->SetLocalScale(originalItemScale);
        SetMode(0);
        return;
    }
    SetMode(1);
    if (const ElementData* data = bubbleElement->Data(); image && data) {
        const ItemData* itemData = data->Item();
        image->SetSprite(!data->Icon().Empty() ? data->Icon() : itemData ? itemData->Icon() : Engine::SpriteHandle());
    }
    uiElementScaleTweener = Engine::Ref<UIElementScaleTweener>(Owner()->GetViewComponent<UIElementScaleTweener>());
    if (item) {
        if (IsZero(originalItemScale)) originalItemScale = GetNode().LocalScale();
        item->SetLocalScale(itemScaleInBubble);
    }
    Delay::StopRoutineNow(pulseRoutine);
    pulseRoutine = Delay::Routine(Pulse(Engine::Ref<UIBubbleElementView>(this)));
    bubbleElement->DelayTimer().OnTimerEnd().Add(this, &UIBubbleElementView::OnEnd);
    BubbleElement::OnBubbleBuyed.Add(this, &UIBubbleElementView::OnBought);
}

void UIBubbleElementView::OnDeInitialize() {
    if (bubbleElement) bubbleElement->DelayTimer().OnTimerEnd().Remove(this, &UIBubbleElementView::OnEnd);
    BubbleElement::OnBubbleBuyed.Remove(this, &UIBubbleElementView::OnBought);
    Delay::StopRoutineNow(pulseRoutine);
    bubbleElement.reset();
}

Engine::Routine UIBubbleElementView::Pulse(Engine::Ref<UIBubbleElementView> self) {
    Engine::Seconds first(0.5);
    co_await first;
    while (self) {
        if (self->uiElementScaleTweener)
            self->uiElementScaleTweener->TweenScale(self->pulseScaleAnim, self->animDuration);
        // The wait covers the animation too: with the defaults of 0.2 and 1 second, pulses start
        // 1.2 seconds apart, at about 0.5, 1.7 and 2.9 seconds.
        Engine::Seconds pause(self->pulsePause + self->animDuration);
        co_await pause;
    }
}

void UIBubbleElementView::OnEnd() {
    if (destroySound) Sound::Play(destroySound->Name(), 1, 0, 0);
    if (item) item->SetLocalScale(originalItemScale);
}

void UIBubbleElementView::OnBought(BubbleElement* bought) {
    // The purchase event is static and shared by the bubble views, so only the view bound to the
    // bought bubble may react.
    if (bought == bubbleElement.get()) OnEnd();
}

}  // namespace Dravik
