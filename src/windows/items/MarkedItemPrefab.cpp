/*
 * Extends the item view with a done state that depends on whether the owned count reaches the
 * needed one. OnCreate gathers the tweens below the node once, and ShowMark later restarts that
 * same set. The Init overloads with counts meet in the one that takes a delay, which draws the
 * base view, holds the animator, and picks the look; the colour and text overload hides the mark
 * and resets the look.
 */
#include "windows/items/MarkedItemPrefab.h"

#include "base/Describe.h"
#include "core/helpers/ExRoutine.h"
#include "engine/anim/Animator.h"

namespace Dravik {

DESCRIBE(MarkedItemPrefab)

void MarkedItemPrefab::Describe(Engine::Type<MarkedItemPrefab>& type) {
    type.Field("Mark", &MarkedItemPrefab::Mark);
    type.Field("Anims", &MarkedItemPrefab::Anims);
    type.Field("modes", &MarkedItemPrefab::modes);
}

void MarkedItemPrefab::OnCreate() {
    ItemPrefab::OnCreate();
    std::vector<Engine::Tween*> found;
    GetNode().GetComponentsInChildren(found, true);
    // Emptying the list first keeps a repeated creation from listing a tween twice.
    tweeners.clear();
    for (Engine::Tween* tween : found) {
        // The curve set here replaces the one the tween had, so the mark's tweens run at an even
        // pace.
        tween->curve = Engine::AnimationCurve(Engine::Ease::Linear);
        tweeners.emplace_back(tween);
    }
}

int MarkedItemPrefab::Mode() const {
    const ModeSwitcher* switcher = modes.Get();
    // -1 stands for a view without a switcher, which no ItemMode value uses.
    return switcher ? switcher->Mode() : -1;
}

void MarkedItemPrefab::Mode(int value) {
    if (ModeSwitcher* switcher = modes.Get()) switcher->Mode(value);
}

void MarkedItemPrefab::SetLook(int look) {
    if (ModeSwitcher* switcher = modes.Get()) {
        switcher->ResetMode();
        switcher->Mode(look);
    }
}

void MarkedItemPrefab::Init(DatabaseEntry* shown, const Engine::Color& color, const std::string& text, bool isActive,
                            bool useFontColorSettings) {
    ItemPrefab::Init(shown, color, text, isActive, useFontColorSettings);
    if (Engine::Node* mark = Mark.Get()) mark->SetActive(false);
    SetLook(static_cast<int>(ItemMode::NotMarked));
}

void MarkedItemPrefab::Init(DatabaseEntry* shown, double needed, double owned, bool isActive,
                            bool useFontColorSettings) {
    // A delay of zero still goes through the timeout, so there is one path for both cases.
    Init(shown, needed, owned, 0.0f, isActive, useFontColorSettings);
}

void MarkedItemPrefab::Init(DatabaseEntry* shown, double needed, double owned, float delay, bool isActive,
                            bool useFontColorSettings) {
    ItemPrefab::Init(shown, needed, owned, isActive, useFontColorSettings);
    if (Engine::Animator* animator = Anims.Get()) {
        // Speed 0 freezes the animator until the timeout sets it back to 1.
        animator->speed = 0;
        ExRoutine::CallTimeout(
            this,
            [this] {
                // The reference is read again here because the animator can be gone by the time
                // the delay has passed.
                if (Engine::Animator* running = Anims.Get()) running->speed = 1;
            },
            delay);
    }
    // Equality counts as done: 5 owned of 5 needed is Marked, 4 of 5 is NotMarked.
    const bool done = owned >= needed;
    if (done) ShowMark(delay);
    SetLook(static_cast<int>(done ? ItemMode::Marked : ItemMode::NotMarked));
}

void MarkedItemPrefab::ShowMark(float delay) {
    if (Engine::Node* mark = Mark.Get()) mark->SetActive(true);
    for (const Engine::Ref<Engine::Tween>& tween : tweeners) {
        if (!tween) continue;
        tween->delay = delay;
        // The rewind comes before the play, so a view that is filled again shows the animation
        // from its start.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

}  // namespace Dravik
