/*
 * Presents a list of rewards as a box that the player taps open. Init starts one routine that runs
 * the sequence: wait for a tap, play the opening, let the items fly into their cells, wait for a
 * second tap, hide, and call the given callback. Clicks reach the routine through clickHandle,
 * which is set while a wait is pending. The box gives out nothing itself; that is left to the
 * callback.
 */
#include "features/daily_bonus/ui/UIDailyRewardBox.h"

#include <memory>

#include "base/Describe.h"
#include "effects/flights/AttractedParticles.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/pools/SpawnPool.h"
#include "gui/lists/GUIList.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/rewards/UIRewardBoxItem.h"

namespace Dravik {

DESCRIBE(UIDailyRewardBox)

void UIDailyRewardBox::Describe(Engine::Type<UIDailyRewardBox>& type) {
    // Required because the code uses the list without a null check, unlike the animations and the
    // switcher.
    type.Field("items", &UIDailyRewardBox::items).Required();
    type.Field("particles", &UIDailyRewardBox::particles).Required();
    type.Field("boxAnimation", &UIDailyRewardBox::boxAnimation);
    type.Field("windowState", &UIDailyRewardBox::windowState);
    type.Field("animation", &UIDailyRewardBox::animation);
}

void UIDailyRewardBox::Init(std::vector<Item> rewards, std::function<void()> take) {
    GetNode().SetActive(true);
    // Ends a sequence still running, so that two never share the cells and the click handler. The
    // callback of the stopped one is not called.
    StopAllRoutines();
    StartRoutine(WindowCycle(std::move(rewards), std::move(take)));
}

void UIDailyRewardBox::SetState(WindowState value) {
    state = value;
    if (ModeSwitcher* switcher = windowState.Get()) switcher->Mode(static_cast<int>(value));
}

Engine::Node* UIDailyRewardBox::BoxNode() { return boxAnimation ? &boxAnimation->GetNode() : &GetNode(); }

void UIDailyRewardBox::ResetWindow() {
    items->Clear();
    if (Engine::SkeletonAnimation* box = boxAnimation.Get()) box->SetAnimation(0, "stay_close", true);
    if (Engine::Animator* panel = animation.Get()) panel->Play("Show");
    SetState(WindowState::Idle);
}

// Both arguments are taken by value: the coroutine outlives the call that started it, and
// references to the caller's objects could dangle after the first wait.
Engine::Routine UIDailyRewardBox::WindowCycle(std::vector<Item> rewards, std::function<void()> take) {
    ResetWindow();
    Engine::Routine openingTap = WaitForTap();
    co_await openingTap;
    SetState(WindowState::Opening);
    Engine::Routine opening = PlayBoxOpen();
    co_await opening;
    Engine::Routine shown = ShowItems(rewards);
    co_await shown;
    SetState(WindowState::Open);
    Engine::Routine closingTap = WaitForTap();
    co_await closingTap;
    // Stays 0 without an animator, and the box then hides with no wait for an animation.
    float hiding = 0;
    if (Engine::Animator* panel = animation.Get()) {
        panel->Play("Hide");
        hiding = panel->CurrentState().length;
    }
    Engine::Seconds hidden(hiding);
    co_await hidden;
    GetNode().SetActive(false);
    // Called last, when the box is already hidden, as the callback may close or redraw the window
    // around it.
    if (take) take();
}

Engine::Routine UIDailyRewardBox::PlayBoxOpen() {
    double length = 0;
    if (Engine::SkeletonAnimation* box = boxAnimation.Get()) {
        if (Engine::TrackEntry* entry = box->SetAnimation(0, "opens", false)) length = entry->duration;
        // Queued behind the opening animation, and loops while the items are shown.
        box->AddAnimation(0, "stay", true, 0);
    }
    Engine::Seconds opened(length);
    co_await opened;
}

Engine::Routine UIDailyRewardBox::ShowItems(std::vector<Item> rewards) {
    std::vector<Engine::Ref<UIRewardBoxItem>> cells;
    for (size_t i = 0; i < rewards.size(); ++i) {
        UIRewardBoxItem* cell = items->GetItem<UIRewardBoxItem>(static_cast<int>(i), true);
        if (cell) cell->Init(rewards[i], "");
        // Added even when null, so that cells and rewards keep the same indices.
        cells.emplace_back(cell);
    }
    // Gives the new cells a frame to be laid out before flights aim at them.
    Engine::NextFrame laidOut;
    co_await laidOut;

    // Counts rewards, not particles. With three rewards it starts at 3, drops by one on each last
    // hit and ends the wait at 0; an empty list ends it at once.
    auto countdown = std::make_shared<int>(static_cast<int>(rewards.size()));
    for (size_t i = 0; i < rewards.size(); ++i) {
        Engine::Ref<UIRewardBoxItem> cell = cells[i];
        const double count = rewards[i].Count();
        auto hit = [cell, count, countdown](bool isLast) {
            if (!isLast) {
                if (cell) cell->Hit(count);
                return;
            }
            if (cell) cell->LastHit(count);
            // Outside the cell check, so a cell that vanished in flight cannot hold up the
            // sequence.
            --*countdown;
        };
        Engine::Node* made = cell ? SpawnParticle(BoxNode()->WorldPosition()) : nullptr;
        AttractedParticles* flight = made ? made->GetComponent<AttractedParticles>() : nullptr;
        const int emitted =
            flight ? flight->Play(rewards[i].Data(), count, BoxNode(), &cell->GetNode(), nullptr, hit, nullptr) : 0;
        // A count below one emits no particle, and no last hit would ever come.
        if (emitted == 0) hit(true);
    }
    auto landed = [countdown] { return *countdown <= 0; };
    co_await Engine::Until(landed);
}

Engine::Node* UIDailyRewardBox::SpawnParticle(Engine::Vec3 position) {
    if (!particles) return nullptr;
    Engine::Node* made = Engine::SpawnPool::Named("particles").Spawn(*particles, position);
    // A pooled node may still carry the scale of its last use.
    if (made) made->SetLocalScale(Engine::Vec3(1));
    return made;
}

Engine::Routine UIDailyRewardBox::WaitForTap() {
    // Shared between the click handler and the waiting condition, which both refer to it across
    // frames.
    auto tapped = std::make_shared<bool>(false);
    clickHandle = [tapped] { *tapped = true; };
    auto done = [tapped] { return *tapped; };
    co_await Engine::Until(done);
}

void UIDailyRewardBox::OnPointerClick(Engine::PointerEventData&) {
    if (!clickHandle) return;
    auto handle = std::move(clickHandle);
    // Cleared before the call, so one handler serves one tap. The explicit null is needed because
    // a moved-from std::function has an unspecified value.
    clickHandle = nullptr;
    handle();
}

}  // namespace Dravik
