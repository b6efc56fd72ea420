/*
 * Fills one entry of the daily bonus window from a reward record. Init stores the window, the
 * record and today's number, picks the look by comparing today with the record's day, draws the
 * items and wires the hint button. The window's double reward event leads to a second drawing with
 * doubled counts when the record belongs to today. The stored window is both the source of that
 * event and the target of Close, so the subscription has to be taken off whenever the window
 * changes or the entry is disabled.
 */
#include "features/daily_bonus/ui/UiDailyRewardPrefab.h"

#include <vector>

#include "base/Describe.h"
#include "base/Random.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "features/daily_bonus/EntityDaily.h"
#include "features/daily_bonus/ui/UIDailyBonus.h"
#include "gui/lists/GUIList.h"
#include "gui/requests/GUIController.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(UiDailyRewardPrefab)
using RewardPanelViewModes = UiDailyRewardPrefab::RewardPanelViewModes;
using RewardIconSelector = UiDailyRewardPrefab::RewardIconSelector;
DESCRIBE_ENUM(RewardPanelViewModes, {"Default", 0}, {"Collected", 1}, {"Current", 2}, {"CurrentCollected", 3})
DESCRIBE_ENUM(RewardIconSelector, {"First", 0}, {"Last", 1}, {"Random", 2})

void UiDailyRewardPrefab::Describe(Engine::Type<UiDailyRewardPrefab>& type) {
    type.Field("rewardsList", &UiDailyRewardPrefab::rewardsList);
    type.Field("dayText", &UiDailyRewardPrefab::dayText);
    type.Field("viewModeSwitcher", &UiDailyRewardPrefab::viewModeSwitcher);
    type.Field("dayLocaleTag", &UiDailyRewardPrefab::dayLocaleTag);
    type.Field("drawRewards", &UiDailyRewardPrefab::drawRewards);
    type.Field("drawAllRewards", &UiDailyRewardPrefab::drawAllRewards);
    type.Field("rewardIconSelector", &UiDailyRewardPrefab::rewardIconSelector);
    type.Field("isUseRewardHint", &UiDailyRewardPrefab::isUseRewardHint);
    type.Field("infoButton", &UiDailyRewardPrefab::infoButton);
}

void UiDailyRewardPrefab::ViewMode(RewardPanelViewModes value) {
    viewMode = value;
    if (ModeSwitcher* switcher = viewModeSwitcher.Get()) switcher->Mode(static_cast<int>(value));
}

void UiDailyRewardPrefab::Init(UIDailyBonus* owner, EntityDaily* bonus, DailyReward* record, int32_t today) {
    GUIItem::Init();
    // The same entry can be initialised again, so it leaves the previous window's event before
    // `window` is overwritten; afterwards that window could no longer be reached from here.
    if (window) window->OnDoubleDayReward.Remove(this, &UiDailyRewardPrefab::OnDoubleReward);
    window = owner;
    dailyRewardData = record;
    currentDayClamped = today;
    // Without a record the entry keeps its earlier label, look and items, and it hears no double
    // reward event.
    if (!record) return;
    if (owner) owner->OnDoubleDayReward.Add(this, &UiDailyRewardPrefab::OnDoubleReward);
    if (Engine::Text* label = dayText.Get()) label->SetText(Language::Get(dayLocaleTag, {std::to_string(record->day)}));
    // With today at 3, a record for day 5 looks Default, one for day 2 Collected, and one for day
    // 3 Current or CurrentCollected, depending on the bonus.
    if (today < record->day)
        ViewMode(RewardPanelViewModes::Default);
    else if (today > record->day)
        ViewMode(RewardPanelViewModes::Collected);
    else
        ViewMode(bonus && bonus->IsCollected() ? RewardPanelViewModes::CurrentCollected
                                               : RewardPanelViewModes::Current);
    DrawRewards(false);
    if (isUseRewardHint && infoButton) {
        // Clearing first keeps a repeated Init from stacking a second hint on the same button.
        infoButton->onClick.RemoveAllListeners();
        Engine::Ref<UiDailyRewardPrefab> self(this);
        infoButton->onClick.Listeners().Add(this, [self] {
            // The record is read at the moment of the tap, so the hint follows whatever record the
            // entry holds then.
            if (!self || !self->dailyRewardData) return;
            HintData hint;
            hint.items = self->dailyRewardData->Rewards();
            hint.flags = {HintFlags::CleanDescription};
            GUIController::ShowHint(&self->GetNode(), hint);
        });
    }
}

void UiDailyRewardPrefab::DrawRewards(bool doubled) {
    if (!drawRewards || !dailyRewardData || !rewardsList) return;
    std::vector<Item> all = dailyRewardData->Rewards();
    std::vector<Item> shown;
    // An empty list takes this branch too, because front() and back() need at least one element.
    if (drawAllRewards || all.empty()) {
        shown = all;
    } else {
        switch (rewardIconSelector) {
            case RewardIconSelector::First: shown.push_back(all.front()); break;
            case RewardIconSelector::Last: shown.push_back(all.back()); break;
            case RewardIconSelector::Random:
                shown.push_back(
                    all[static_cast<size_t>(Engine::Random::Stream("rewards").Range(0, static_cast<int>(all.size())))]);
                break;
        }
    }
    rewardsList->Clear();
    for (size_t i = 0; i < shown.size(); ++i) {
        auto* view = rewardsList->GetItem<ItemPrefab>(static_cast<int>(i), true);
        // Only the displayed number is doubled, 5 becoming 10; the record keeps its own count.
        if (view) view->Init(shown[i].Data(), shown[i].Count() * (doubled ? 2 : 1), false, true, true);
    }
}

void UiDailyRewardPrefab::OnDoubleReward() {
    // Every subscribed entry hears the event, so the ones for other days must drop out here.
    if (dailyRewardData && dailyRewardData->day == currentDayClamped) DrawRewards(true);
}

void UiDailyRewardPrefab::OnCollect() { ViewMode(RewardPanelViewModes::Collected); }

void UiDailyRewardPrefab::Close() {
    if (window) window->Close();
}

void UiDailyRewardPrefab::OnDisable() {
    // After this only another Init with a record and a window subscribes the entry again.
    if (window) window->OnDoubleDayReward.Remove(this, &UiDailyRewardPrefab::OnDoubleReward);
    GUIItem::OnDisable();
}

}  // namespace Dravik
