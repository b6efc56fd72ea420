/*
 * Freezes an entry's animators each time it is enabled and lets them run again after a delay taken
 * from the entry's index, using the owner and animators that `OnCreate` settled.
 */
#include "gui/lists/GUIItemAnimDelay.h"

#include "base/Describe.h"
#include "engine/anim/Animator.h"
#include "gui/lists/GUIItem.h"

namespace Dravik {

DESCRIBE(GUIItemAnimDelay)

void GUIItemAnimDelay::Describe(Engine::Type<GUIItemAnimDelay>& type) {
    type.Field("Owner", &GUIItemAnimDelay::Owner);
    type.Field("Animators", &GUIItemAnimDelay::Animators);
}

// In single precision, as the curve was tuned.
float GUIItemAnimDelay::GetDelayForIndex(int index) {
    const auto i = static_cast<float>(index);
    return i * 0.12f + i * -0.02f * i * 0.5f;
}

void GUIItemAnimDelay::OnCreate() {
    if (!Owner) Owner = Engine::Ref<GUIItem>(GetNode().GetComponentInParent<GUIItem>(true));
    // Animators set in content are the whole set; the search does not add to them.
    if (!Animators.empty()) return;
    std::vector<Engine::Animator*> found;
    GetNode().GetComponentsInChildren<Engine::Animator>(found, true);
    for (Engine::Animator* animator : found) Animators.emplace_back(animator);
}

void GUIItemAnimDelay::OnEnable() { StartRoutine(Appear()); }

Engine::Routine GUIItemAnimDelay::Appear() {
    SetSpeed(0);
    co_await Engine::NextFrame();
    // `GUIList::Show` activates an entry before setting its index, so the index is read only after
    // the one-frame wait; without an owner it counts as 0, a delay of 0.
    const GUIItem* owner = Owner.Get();
    co_await Engine::Seconds(GetDelayForIndex(owner ? owner->Index() : 0));
    SetSpeed(1);
}

void GUIItemAnimDelay::SetSpeed(float speed) {
    for (auto it = Animators.rbegin(); it != Animators.rend(); ++it)
        if (Engine::Animator* animator = it->Get()) animator->speed = speed;
}

}  // namespace Dravik
