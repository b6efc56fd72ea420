/*
 * Plays a reward as one coroutine, from the closed box to the items flying to their counters. Show
 * leads to Open, which starts ShowRoutine; the routine pauses in WaitForTap, and OnPointerClick
 * ends that pause through clickHandle. A countdown shared with the particle callbacks tells the
 * routine when the last cell has its final count.
 */
#include "windows/rewards/UIRewardBox.h"

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "effects/flights/AttractedParticles.h"
#include "effects/flights/DropAnimator.h"
#include "engine/pools/SpawnPool.h"
#include "windows/rewards/UIRewardBoxItem.h"

namespace Dravik {

DESCRIBE(UIRewardBox)

void UIRewardBox::Describe(Engine::Type<UIRewardBox>& type) {
    type.Field("items", &UIRewardBox::items).Required();
    type.Field("boxAnimation", &UIRewardBox::boxAnimation);
    type.Field("windowState", &UIRewardBox::windowState);
    type.Field("particles", &UIRewardBox::particles).Required();
}

void UIRewardBox::Show(const std::vector<Item>& reward, Engine::Node*, const std::string&) {
    Engine::Ref<UIRewardBox> self(this);
    // The reward is copied into the callback, because the caller's vector may be gone when it runs
    // a second later.
    Delay::CallIn(
        [self, reward] {
            if (!self || self->Open(reward)) return;
            Engine::Ref<UIRewardBox> again = self;
            if (Delay* queue = Delay::Queue())
                queue->CallInQueue(
                    [again, reward] {
                        if (again) again->Open(reward);
                    },
                    Delay::Priority::High);
        },
        1);
}

bool UIRewardBox::Open(std::vector<Item> reward) {
    if (!WindowBase::Open(false)) return false;
    // A routine left from an earlier opening would compete with the new one for clickHandle and
    // the cells, so it is stopped first.
    StopAllRoutines();
    StartRoutine(ShowRoutine(std::move(reward)));
    return true;
}

UIRewardBox::WindowState UIRewardBox::State() const { return state; }

void UIRewardBox::SetState(WindowState value) {
    state = value;
    if (ModeSwitcher* switcher = windowState.Get()) switcher->Mode(static_cast<int>(value));
}

Engine::Node* UIRewardBox::BoxNode() const { return boxAnimation ? &boxAnimation->GetNode() : &GetNode(); }

void UIRewardBox::OnPointerClick(Engine::PointerEventData&) {
    if (!clickHandle) return;
    // The handler is moved out and cleared before it runs: one tap is used once, and a handler set
    // during the call would not be wiped afterwards.
    auto handle = std::move(clickHandle);
    clickHandle = nullptr;
    handle();
}

Engine::Routine UIRewardBox::WaitForTap() {
    // The flag is shared by the handler and the wait, so either of them may be destroyed first.
    auto tapped = std::make_shared<bool>(false);
    clickHandle = [tapped] { *tapped = true; };
    auto done = [tapped] { return *tapped; };
    co_await Engine::Until(done);
}

Engine::Routine UIRewardBox::ShowRoutine(std::vector<Item> reward) {
    items->Clear();
    if (Engine::SkeletonAnimation* box = boxAnimation.Get()) box->SetAnimation(0, "stay_close", true);
    SetState(WindowState::Idle);
    Engine::Routine openingTap = WaitForTap();
    co_await openingTap;

    SetState(WindowState::Opening);
    double opening = 0;
    if (Engine::SkeletonAnimation* box = boxAnimation.Get()) {
        if (Engine::TrackEntry* entry = box->SetAnimation(0, "opens", false)) opening = entry->duration;
        box->AddAnimation(0, "stay", true, 0);
    }
    // The cells start to fill halfway through the opening: an animation of 1.2 seconds waits 0.6,
    // and a missing one waits 0.
    Engine::Seconds halfOpen(opening * 0.5);
    co_await halfOpen;

    std::vector<Engine::Ref<UIRewardBoxItem>> cells;
    for (size_t i = 0; i < reward.size(); ++i) {
        UIRewardBoxItem* cell = items->GetItem<UIRewardBoxItem>(static_cast<int>(i), true);
        cell->Init(reward[i], "");
        cells.emplace_back(cell);
    }
    // One frame lets the list place its new cells before the flights take them as targets.
    Engine::NextFrame laidOut;
    co_await laidOut;

    // Counts cells, not particles: just the last hit of a flight lowers it. An empty reward starts
    // at 0 and passes the wait below at once.
    auto countdown = std::make_shared<int>(static_cast<int>(reward.size()));
    Engine::SpawnPool& pool = Engine::SpawnPool::Named("particles");
    for (size_t i = 0; i < reward.size(); ++i) {
        Engine::Ref<UIRewardBoxItem> cell = cells[i];
        const double count = reward[i].Count();
        Engine::Node* made = cell ? pool.Spawn(*particles, BoxNode()->WorldPosition()) : nullptr;
        AttractedParticles* flight = made ? made->GetComponent<AttractedParticles>() : nullptr;
        auto hit = [cell, count, countdown](bool isLast) {
            if (!cell) return;
            if (!isLast) {
                cell->Hit(count);
                return;
            }
            cell->LastHit(count);
            --*countdown;
        };
        // A count that emits nothing, or a cell or emitter that is missing, lands at once.
        const int emitted =
            flight ? flight->Play(nullptr, count, BoxNode(), &cell->GetNode(), nullptr, hit, nullptr) : 0;
        if (emitted == 0) hit(true);
        // hit returns early for a missing cell, so its share of the countdown is taken off here;
        // otherwise the wait below would not end.
        if (emitted == 0 && !cell) --*countdown;
    }
    auto landed = [countdown] { return *countdown <= 0; };
    co_await Engine::Until(landed);

    SetState(WindowState::Open);
    Engine::Routine closingTap = WaitForTap();
    co_await closingTap;
    // The index is tested before it is lowered, so three items run 2, 1, 0 and an empty reward
    // does not wrap the unsigned index.
    for (size_t i = reward.size(); i-- > 0;) {
        Engine::Node* from = cells[i] ? &cells[i]->GetNode() : BoxNode();
        DropAnimator::PlayParticleEffect(reward[i].id(), reward[i].Count(), from, DisplayType::Normal, true);
    }
    Close(false);
}

}  // namespace Dravik
