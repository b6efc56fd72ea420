/*
 * Shows a room's steps as buttons that appear one by one from a single routine, whose handle is
 * `StepLoading`. A new offer, hiding or disabling stops that routine before the list changes, so
 * two runs never fill it together. The routine pauses between buttons and tests its component, the
 * room's life and the list again before adding the next one.
 */
#include "rooms/view/InteriorBubbles.h"

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "gui/lists/GUIList.h"
#include "rooms/model/Room.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(AnimatedButton)
void AnimatedButton::Describe(Engine::Type<AnimatedButton>& type) { type.Field("animator", &AnimatedButton::animator); }

void AnimatedButton::Init(std::function<void()> onClick, const Engine::SpriteHandle& image, bool animated) {
    SimpleImageButton::Init(std::move(onClick), image);
    if (animator) animator->Play(animated ? "active" : "off");
}

DESCRIBE(InteriorBubbles)
void InteriorBubbles::Describe(Engine::Type<InteriorBubbles>& type) {
    type.Field("stepButtons", &InteriorBubbles::stepButtons);
}

void InteriorBubbles::OfferSteps(IRoom* room, bool repeat) {
    if (!room) return;
    isRepeatModeShow = repeat;
    OfferSteps(room, repeat ? room->GetRepeatable() : room->GetNextSteps(), repeat);
}

// Unlike the overload above, this one leaves isRepeatModeShow as it was. A null room still ends
// the running offer but leaves the bubbles already shown.
void InteriorBubbles::OfferSteps(IRoom* room, std::vector<const RoomStage*> stepList, bool repeat) {
    Delay::StopRoutineNow(StepLoading);
    if (!room) return;
    StepLoading = Delay::Routine(
        OfferStepsAnimated(Engine::Ref<InteriorBubbles>(this), room, room->Life(), std::move(stepList), repeat));
}

void InteriorBubbles::HideSteps() {
    Delay::StopRoutineNow(StepLoading);
    if (stepButtons) stepButtons->Clear();
}

void InteriorBubbles::OnDisable() { HideSteps(); }

void InteriorBubbles::OnDestroy() {
    OnOfferVariantSelect.Clear();
    OnBubblesShow.Clear();
}

Engine::Routine InteriorBubbles::OfferStepsAnimated(Engine::Ref<InteriorBubbles> self, IRoom* room,
                                                    std::shared_ptr<Engine::LifeToken> life,
                                                    std::vector<const RoomStage*> stepList, bool repeat) {
    if (!self) co_return;
    self->OnBubblesShow.Raise();
    if (self->stepButtons) self->stepButtons->Clear();
    if (stepList.empty() || !self->stepButtons) co_return;
    // Three steps pause 0.15 seconds each, twelve pause 0.6 / 12 = 0.05, so a long list takes
    // about 0.6 seconds in all.
    const float pause = BubblePause(stepList.size());
    for (const RoomStage* step : stepList) {
        if (!self || !life->alive || !self->stepButtons) co_return;
        GUIItem* entry = self->stepButtons->GetItem(GUIList::Condition(), true);
        const RoomItemGroup* group = room->Data().GetGroup(step->name);
        const bool complete = room->StepComplete(*step);
        Engine::SpriteHandle icon;
        if (group) {
            // Levels count from 1: level 2 takes levels[1]. Level 0, or one past the list, keeps
            // the default icon handle.
            if (repeat)
                icon = group->mainIcon();
            else if (step->level >= 1 && static_cast<size_t>(step->level) <= group->levels.size())
                icon = group->levels[static_cast<size_t>(step->level) - 1].icon;
        }
        Engine::Ref<InteriorBubbles> owner = self;
        // A tap can come long after this routine ended, so the closure carries its own owner
        // reference and life token and drops the tap once either is gone.
        auto click = [owner, room, life, step] {
            if (owner && life->alive) owner->OnOfferVariantSelect.Raise(room, step);
        };
        // AnimatedButton is also a SimpleImageButton, so it must be tested first or its animator
        // would not be played.
        if (auto* animated = dynamic_cast<AnimatedButton*>(entry))
            animated->Init(click, icon, !complete);
        else if (auto* plain = dynamic_cast<SimpleImageButton*>(entry))
            plain->Init(click, icon);
        if (entry && group)
            if (auto* rect = entry->GetNode().GetComponent<Engine::RectTransform>())
                rect->SetAnchoredPosition(group->bubbleNode);
        if (entry)
            if (auto* switcher = entry->GetNode().GetComponent<ModeSwitcher>()) {
                // Mode 0 stands for repeat mode or no callback, 1 for a step that can be
                // completed, 2 for one that cannot.
                int mode = 0;
                if (!repeat && self->OnCanBeCompleted) mode = self->OnCanBeCompleted(*step) ? 1 : 2;
                switcher->Mode(mode);
            }
        co_await Engine::Seconds(pause);
    }
}

}  // namespace Dravik
