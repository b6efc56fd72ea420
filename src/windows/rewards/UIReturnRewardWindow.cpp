/*
 * Compares the last save of a loaded profile with the clock and offers a reward after a long
 * enough absence. PlayerOnLoadFinished leads to TryShowUI, which either queues the window at once
 * or waits on two events, a video becoming ready and the clock tick that ends the wait. Both ways
 * end in ShowUI; OnOpen then wires the buttons to TakeReward and DoubleReward, which pay through
 * Grant. startTime carries the start of the wait from one call to the next.
 */
#include "windows/rewards/UIReturnRewardWindow.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/clock/DateTime.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/windows/QueueConditionWindows.h"
#include "items/PlayerItems.h"
#include "items/values/ItemCodec.h"
#include "player/Player.h"
#include "services/ads/AdsDravik.h"
#include "town/QueueConditionRestrictions.h"

namespace Dravik {

DESCRIBE(UIReturnRewardWindow)
void UIReturnRewardWindow::Describe(Engine::Type<UIReturnRewardWindow>& type) {
    type.Field("takeReward", &UIReturnRewardWindow::takeReward).Required();
    type.Field("doubleReward", &UIReturnRewardWindow::doubleReward);
    type.Field("rewardCountText", &UIReturnRewardWindow::rewardCountText).Required();
    type.Field("rewardItem", &UIReturnRewardWindow::rewardItem).Required();
    type.Field("adTag", &UIReturnRewardWindow::adTag);
    type.Field("daysCount", &UIReturnRewardWindow::daysCount);
    type.Field("cooldown", &UIReturnRewardWindow::cooldown);
    type.Method("TakeReward", &UIReturnRewardWindow::TakeReward);
    type.Method("DoubleReward", &UIReturnRewardWindow::DoubleReward);
}

void UIReturnRewardWindow::Initialize() {
    WindowBase::Initialize();
    Player::OnLoadFinished.Add(this, &UIReturnRewardWindow::PlayerOnLoadFinished);
}

void UIReturnRewardWindow::OnDestroy() {
    Player::OnLoadFinished.Remove(this, &UIReturnRewardWindow::PlayerOnLoadFinished);
    StopWaiting();
    WindowBase::OnDestroy();
}

void UIReturnRewardWindow::PlayerOnLoadFinished(Player* player, bool) {
    // A friend's town loaded for a visit carries that friend's last save: it must not pay the owner.
    if (!player || !player->IsCurrent()) return;
    // Integer division drops the part day: an absence of 9 days and 23 hours gives 9, which is
    // below the default daysCount of 10, so nothing is shown.
    const int64_t days = (Clocks::DateTimeNow().Ticks() - player->LastSave.Ticks()) / DateTime::kTicksPerDay;
    if (days >= daysCount) TryShowUI();
}

void UIReturnRewardWindow::StopWaiting() {
    AdsDravik::OnVideoReady.Remove(this, &UIReturnRewardWindow::TryShowUI);
    Clocks::OnTick.Remove(this, &UIReturnRewardWindow::ClocksOnTick);
}

void UIReturnRewardWindow::TryShowUI() {
    AdsDravik::OnVideoReady.Remove(this, &UIReturnRewardWindow::TryShowUI);
    // Without a double button there is no video to wait for, so the window is queued straight
    // away.
    if (!doubleReward || AdsDravik::RewardVideoReady(adTag)) {
        Clocks::OnTick.Remove(this, &UIReturnRewardWindow::ClocksOnTick);
        ShowUI();
        return;
    }
    // A wait still running keeps its start, so a repeated call cannot lengthen it. With a cooldown
    // of 240, a start at 1000 is kept up to 1240 and renewed from 1241.
    if (startTime == 0 || startTime + cooldown < Clocks::time()) startTime = Clocks::time();
    // Taken off before it is added, so that calling this again during a wait does not subscribe
    // the tick twice.
    Clocks::OnTick.Remove(this, &UIReturnRewardWindow::ClocksOnTick);
    Clocks::OnTick.Add(this, &UIReturnRewardWindow::ClocksOnTick);
    AdsDravik::OnVideoReady.Add(this, &UIReturnRewardWindow::TryShowUI);
}

void UIReturnRewardWindow::ClocksOnTick() {
    if (startTime + cooldown >= Clocks::time()) return;
    // The time ran out without a video. The window is queued all the same, and both subscriptions
    // go first so that a late video cannot queue it again.
    StopWaiting();
    ShowUI();
}

void UIReturnRewardWindow::ShowUI() {
    auto conditions = std::make_shared<Delay::ConditionSet>();
    conditions->push_back(std::make_shared<QueueConditionRestrictions>());
    conditions->push_back(std::make_shared<QueueConditionWindows>());
    // The queue may run the callback long after this call, so it holds a Ref and tests it before
    // opening.
    Engine::Ref<UIReturnRewardWindow> self(this);
    Delay::CallInQueueLate(
        [self] {
            if (self) self->Open(false);
        },
        Delay::EntryOwner(&GetNode()), 0, conditions, Delay::Priority::Normal);
}

void UIReturnRewardWindow::OnOpen() {
    rewardCountText->SetText(fmt::format("+{}", rewardItem.Count()));
    if (Engine::Button* twice = doubleReward.Get()) {
        // Asked again at opening, since the wait may have ended without a video and a ready one
        // may be gone by now.
        twice->GetNode().SetActive(AdsDravik::RewardVideoReady(adTag));
        // Remove before add keeps one listener per button, so that one tap does not pay twice.
        twice->onClick.Listeners().Remove(this, &UIReturnRewardWindow::DoubleReward);
        twice->onClick.Listeners().Add(this, &UIReturnRewardWindow::DoubleReward);
    }
    takeReward->onClick.Listeners().Remove(this, &UIReturnRewardWindow::TakeReward);
    takeReward->onClick.Listeners().Add(this, &UIReturnRewardWindow::TakeReward);
}

void UIReturnRewardWindow::OnClose() {
    if (Engine::Button* twice = doubleReward.Get())
        twice->onClick.Listeners().Remove(this, &UIReturnRewardWindow::DoubleReward);
    if (Engine::Button* take = takeReward.Get())
        take->onClick.Listeners().Remove(this, &UIReturnRewardWindow::TakeReward);
}

void UIReturnRewardWindow::Grant(double count) {
    if (PlayerItems* items = PlayerItems::Current())
        items->AddItem(rewardItem.id(), count, &GetNode(), ProcessMethod::Reject, DisplayType::Normal);
}

void UIReturnRewardWindow::TakeReward() {
    Grant(rewardItem.Count());
    Close(false);
}

void UIReturnRewardWindow::DoubleReward() {
    Engine::Ref<UIReturnRewardWindow> self(this);
    AdsDravik::ShowRewardVideo(
        [self](bool watched) {
            // The window may be gone by the time the video ends, hence the test of the Ref next to
            // the result.
            if (!watched || !self) return;
            self->Grant(self->rewardItem.Count() * 2);
            self->Close(false);
        },
        adTag);
}

}  // namespace Dravik
