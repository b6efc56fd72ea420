/*
 * Runs the daily bonus window from its automatic opening to the collected reward. Loading the
 * entities arms a show condition; once it holds, and after an optional delay, the window is
 * queued. OnOpen fixes the bonus entity, wires the buttons and draws; the take button, the video
 * button and, if set, closing lead to TryCollectCurrentReward, which either collects at once or
 * lets the reward box play first. Collect then closes or redraws. The entity holds whether the day
 * is collected, and the late steps of the automatic opening ask it again.
 */
#include "features/daily_bonus/ui/UIDailyBonus.h"

#include "base/Describe.h"
#include "core/conditions/ICondition.h"
#include "engine/ui/controls/Button.h"
#include "entities/PlayerEntities.h"
#include "features/daily_bonus/ui/UIDailyRewardBox.h"
#include "features/daily_bonus/ui/UiDailyRewardPrefab.h"
#include "features/repair/CCRepairable.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "gui/sliders/SliderKinds.h"
#include "player/Player.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"
#include "windows/video/UIVideoButton.h"

namespace Dravik {

DESCRIBE(UIDailyBonus)
DESCRIBE_ENUM(RewardStatus, {"NotCollected", 0}, {"Collected", 1}, {"WeeklyReward", 2})

void UIDailyBonus::Describe(Engine::Type<UIDailyBonus>& type) {
    type.Field("oneTimeRewardsList", &UIDailyBonus::oneTimeRewardsList);
    type.Field("oneTimeRewardsSlider", &UIDailyBonus::oneTimeRewardsSlider);
    type.Field("oneTimeRewardsModeSwitcher", &UIDailyBonus::oneTimeRewardsModeSwitcher);
    type.Field("daysList", &UIDailyBonus::daysList);
    type.Field("todayRewardsList", &UIDailyBonus::todayRewardsList);
    type.Field("takeButton", &UIDailyBonus::takeButton);
    type.Field("closeButton", &UIDailyBonus::closeButton);
    type.Field("adTag", &UIDailyBonus::adTag);
    type.Field("doubleRewardButton", &UIDailyBonus::doubleRewardButton);
    type.Field("windowModeSwitcher", &UIDailyBonus::windowModeSwitcher);
    type.Field("isUseRewardBox", &UIDailyBonus::isUseRewardBox);
    type.Field("uiDailyRewardBox", &UIDailyBonus::uiDailyRewardBox);
    type.Field("weeklyRewardsTag", &UIDailyBonus::weeklyRewardsTag);
    type.Field("disableDoubleRewardButtonAfterAds", &UIDailyBonus::disableDoubleRewardButtonAfterAds);
    type.Field("collectAtClosing", &UIDailyBonus::collectAtClosing);
    type.Field("autoCloseOnCollect", &UIDailyBonus::autoCloseOnCollect);
    type.Field("autoCloseOnDoubleCollect", &UIDailyBonus::autoCloseOnDoubleCollect);
    type.Field("autoOpen", &UIDailyBonus::autoOpen);
    type.Field("autoOpenPriority", &UIDailyBonus::autoOpenPriority);
    type.Field("autoOpenDelay", &UIDailyBonus::autoOpenDelay);
    type.Field("autoShowCondition", &UIDailyBonus::autoShowCondition);
}

RewardStatus UIDailyBonus::DailyRewardStatus() const { return status; }

// The enum's numbers double as the switcher's mode indices, so reordering RewardStatus would
// change which look appears.
void UIDailyBonus::DailyRewardStatus(RewardStatus value) {
    status = value;
    if (ModeSwitcher* switcher = windowModeSwitcher.Get()) switcher->Mode(static_cast<int>(value));
}

int UIDailyBonus::OneTimeRewardRewardStatus() const { return oneTimeStatus; }

// Mode 0 means the last one-time reward is today or still ahead, mode 1 that the day counter has
// passed it.
void UIDailyBonus::OneTimeRewardRewardStatus(int value) {
    oneTimeStatus = value;
    if (ModeSwitcher* switcher = oneTimeRewardsModeSwitcher.Get()) switcher->Mode(value);
}

// A bonus found by the search is not stored, so each call searches again until Open or OnOpen
// keeps one. Null when there is no registry or it holds no daily bonus. The method shares its name
// with the class, hence the qualified type names.
Dravik::EntityDaily* UIDailyBonus::EntityDaily() const {
    if (entityDaily) return entityDaily.Get();
    PlayerEntities* registry = PlayerEntities::Current();
    if (!registry) return nullptr;
    for (EntityBase* entity : registry->GetEntities())
        if (auto* daily = dynamic_cast<Dravik::EntityDaily*>(entity)) return daily;
    return nullptr;
}

// False when there is no bonus at all, so callers check for the entity separately.
bool UIDailyBonus::UnderRepair() const {
    const Dravik::EntityDaily* daily = EntityDaily();
    return daily && CCRepairableController::IsRepairable(daily) &&
           CCRepairableController::GetRepairState(daily) != CCRepairable::State::Complete;
}

void UIDailyBonus::Initialize() {
    EntityWindowBase::Initialize();
    // These events are followed from initialization rather than from opening, because the window
    // has to react while closed in order to open itself.
    PlayerEntities::OnLoaded.Add(this, &UIDailyBonus::OnEntitiesLoaded);
    Player::OnUnload.Add(this, &UIDailyBonus::OnPlayerUnload);
    CCRepairableController::OnRepairComplete.Add(this, &UIDailyBonus::OnRepairComplete);
}

void UIDailyBonus::OnDestroy() {
    PlayerEntities::OnLoaded.Remove(this, &UIDailyBonus::OnEntitiesLoaded);
    Player::OnUnload.Remove(this, &UIDailyBonus::OnPlayerUnload);
    CCRepairableController::OnRepairComplete.Remove(this, &UIDailyBonus::OnRepairComplete);
    // AutoOpeningWindow adds this handler, so there is one to take off only if the automatic
    // opening was armed.
    if (autoShowCondition) autoShowCondition->OnChanged.Remove(this, &UIDailyBonus::OnAutoShowConditionValueChanged);
    EntityWindowBase::OnDestroy();
}

bool UIDailyBonus::Open(EntityBase* entity) {
    auto* daily = dynamic_cast<Dravik::EntityDaily*>(entity);
    if (!daily) return false;
    // Set before the base opens, so that EntityDaily() already answers with this bonus during the
    // opening. A refused opening clears it again.
    entityDaily = daily;
    if (EntityWindowBase::Open(entity)) return true;
    entityDaily = nullptr;
    return false;
}

void UIDailyBonus::OnOpen() {
    // The entity-window open event is not raised for this window.
    WindowBase::OnOpen();
    Dravik::EntityDaily* daily = EntityDaily();
    if (!daily) {
        Close();
        return;
    }
    // Keeps the bonus that the search may have found, because OnClose works on the stored
    // reference and does not search.
    entityDaily = daily;
    // The window is open now, so a delayed automatic opening still waiting is dropped.
    RemoveQueue();
    if (takeButton) {
        // Clearing first keeps the button at one handler; otherwise a reopened window could
        // collect twice per press.
        takeButton->onClick.RemoveAllListeners();
        takeButton->onClick.Listeners().Add(this, [this] { OnTakeCollectButton(); });
    }
    if (closeButton) {
        closeButton->onClick.RemoveAllListeners();
        closeButton->onClick.Listeners().Add(this, [this] { Close(); });
    }
    daily->OnDataUpdate().Add(this, &UIDailyBonus::Redraw);
    // Brings back the button that OnTakeDoubleCollectButton hid during an earlier opening.
    if (disableDoubleRewardButtonAfterAds && doubleRewardButton) doubleRewardButton->GetNode().SetActive(true);
    DrawWindow();
}

void UIDailyBonus::OnClose() {
    Dravik::EntityDaily* daily = entityDaily.Get();
    if (daily) {
        // Only a day still open for collection qualifies. With the status at WeeklyReward the
        // reward box is already presenting, and no second attempt starts.
        if (collectAtClosing && status == RewardStatus::NotCollected) TryCollectCurrentReward();
        if (takeButton) takeButton->onClick.RemoveAllListeners();
        if (closeButton) closeButton->onClick.RemoveAllListeners();
        // A closed window must not be redrawn when the day changes; OnOpen subscribes again.
        daily->OnDataUpdate().Remove(this, &UIDailyBonus::Redraw);
    }
    EntityWindowBase::OnClose();
}

void UIDailyBonus::Redraw() { DrawWindow(); }

void UIDailyBonus::DrawWindow() {
    Dravik::EntityDaily* daily = EntityDaily();
    // A starting point for the case without a bonus: the window then keeps the collected look and
    // empty lists.
    DailyRewardStatus(RewardStatus::Collected);
    for (GUIList* list : {oneTimeRewardsList.Get(), daysList.Get(), todayRewardsList.Get()})
        if (list) list->Clear();
    if (!daily) return;
    const int32_t day = daily->CurrentDay();
    std::vector<DailyReward>& once = daily->WeeklyRewards();
    if (!once.empty()) {
        // Relies on the list being in ascending day order, as the last entry is taken for the
        // latest day.
        const int32_t lastDay = once.back().day;
        // With a last day of 30, day 30 still gives 0 and shows the list, while day 31 gives 1 and
        // skips both slider and list.
        OneTimeRewardRewardStatus(lastDay < day ? 1 : 0);
        if (OneTimeRewardRewardStatus() == 0) {
            if (oneTimeRewardsSlider && lastDay > 0)
                oneTimeRewardsSlider->Value(static_cast<float>(day) / static_cast<float>(lastDay));
            for (size_t i = 0; i < once.size() && oneTimeRewardsList; ++i) {
                if (auto* entry = oneTimeRewardsList->GetItem<UiDailyRewardPrefab>(static_cast<int>(i), true))
                    entry->Init(this, daily, &once[i], day);
            }
        }
    }
    // Shared because the video button receives the same list, while the item cells below get
    // pointers into it.
    auto today = std::make_shared<std::vector<Item>>(daily->TodayRewards());
    std::vector<DailyReward>& days = daily->DailyRewards();
    // Without a daily cycle neither today's items nor the days are listed, even if today has
    // rewards from elsewhere.
    if (!days.empty()) {
        for (size_t i = 0; i < today->size() && todayRewardsList; ++i) {
            if (auto* view = todayRewardsList->GetItem<ItemPrefab>(static_cast<int>(i), true))
                view->Init(&(*today)[i], false, true, true);
        }
        for (size_t i = 0; i < days.size() && daysList; ++i) {
            // The cycle's entries get the wrapped day, the one-time entries above the running day
            // number. In a cycle of 7, ClampNumber turns day 9 into 2.
            if (auto* entry = daysList->GetItem<UiDailyRewardPrefab>(static_cast<int>(i), true))
                entry->Init(this, daily, &days[i], daily->CurrentDayClamped());
        }
    }
    // The mode first: it wakes the buttons, and a video button set up before it first wakes would forget it.
    DailyRewardStatus(daily->IsCollected() ? RewardStatus::Collected : RewardStatus::NotCollected);
    if (UIVideoButton* video = doubleRewardButton.Get()) {
        Engine::Ref<UIDailyBonus> self(this);
        video->Init(
            today,
            [self] {
                if (self) self->OnTakeDoubleCollectButton();
            },
            adTag, false, nullptr);
    }
}

void UIDailyBonus::OnTakeCollectButton() {
    TryCollectCurrentReward();
    // Taken off after the attempt, so further presses do nothing until OnOpen adds the handler
    // again. This matters while the reward box plays, when the reward is not collected yet.
    if (takeButton) takeButton->onClick.RemoveAllListeners();
}

// Picks one of three ways. An ordinary day is collected directly; a one-time day without a usable
// box is collected with the presentation tags; with a box, the collection waits for the box's
// callback.
void UIDailyBonus::TryCollectCurrentReward() {
    Dravik::EntityDaily* daily = EntityDaily();
    if (!daily) return;
    const DailyReward* today = nullptr;
    for (DailyReward& once : daily->WeeklyRewards()) {
        // One-time rewards match the running day number exactly: an entry for day 7 does not come
        // back on day 14.
        if (once.day == daily->CurrentDay()) {
            today = &once;
            break;
        }
    }
    if (!today) {
        Collect(false);
        return;
    }
    if (!isUseRewardBox || !uiDailyRewardBox) {
        Collect(true);
        return;
    }
    DailyRewardStatus(RewardStatus::WeeklyReward);
    if (oneTimeRewardsList) {
        if (auto* first = dynamic_cast<UiDailyRewardPrefab*>((*oneTimeRewardsList)[0])) first->OnCollect();
    }
    Engine::Ref<UIDailyBonus> self(this);
    // Rewards() is not const and today points to const, hence the copy. The box has already
    // presented the items, so its callback collects without tags. The box receives the one-time
    // items alone, while the collection gives everything due today.
    uiDailyRewardBox->Init(DailyReward(*today).Rewards(), [self] {
        if (self) self->Collect(false);
    });
}

void UIDailyBonus::Collect(bool useRewardPresentation) {
    Dravik::EntityDaily* daily = EntityDaily();
    if (!daily) return;
    // Passing the tags, even an empty list, asks the entity for a reward presentation; passing
    // none does not.
    if (useRewardPresentation)
        daily->CollectReward(weeklyRewardsTag);
    else
        daily->CollectReward();
    // A window that stays open is redrawn, which takes its status from the entity again and so
    // ends the WeeklyReward look.
    if (autoCloseOnCollect)
        Close();
    else
        DrawWindow();
}

void UIDailyBonus::OnTakeDoubleCollectButton() {
    // The flag decides more than closing: without it the ordinary reward is not collected here and
    // stays available to the take button. Whether the window closes then depends on
    // autoCloseOnCollect.
    if (autoCloseOnDoubleCollect) TryCollectCurrentReward();
    if (disableDoubleRewardButtonAfterAds && doubleRewardButton) doubleRewardButton->GetNode().SetActive(false);
    OnDoubleDayReward.Raise();
}

void UIDailyBonus::OnEntitiesLoaded(PlayerEntities* registry) {
    // Registries that belong to someone other than the current player are ignored.
    if (!registry || registry->Player.Get() != Player::Current()) return;
    // Drops the bonus of the previous load, so that the search runs on the new entities.
    entityDaily = nullptr;
    AutoOpeningWindow();
}

void UIDailyBonus::OnRepairComplete(EntityBase* entity) {
    // The opening held back while the building was under repair may follow now.
    if (!entity || entity != EntityDaily() || !autoOpen || !autoShowCondition) return;
    OnAutoShowConditionValueChanged(autoShowCondition.get());
}

// Arms the opening even when the building is under repair, so that OnRepairComplete finds a
// prepared condition to test.
void UIDailyBonus::AutoOpeningWindow() {
    Dravik::EntityDaily* daily = EntityDaily();
    if (!daily || !autoOpen || daily->IsCollected() || !autoShowCondition) return;
    // Removing before adding keeps a single subscription when entities are loaded repeatedly.
    autoShowCondition->OnChanged.Remove(this, &UIDailyBonus::OnAutoShowConditionValueChanged);
    autoShowCondition->OnChanged.Add(this, &UIDailyBonus::OnAutoShowConditionValueChanged);
    // Comes after the subscription, so a change raised during the setup is not missed.
    autoShowCondition->Init();
    if (!UnderRepair() && autoOpenDelay > 0) autoOpenObject = std::make_shared<Engine::Object>();
    // Tested by hand as well, because a condition that already holds may raise no change.
    OnAutoShowConditionValueChanged(autoShowCondition.get());
}

void UIDailyBonus::OnAutoShowConditionValueChanged(ICondition* condition) {
    // A building still under repair opens no window by itself.
    if (UnderRepair()) return;
    if (!condition || !condition->IsTrue()) return;
    Dravik::EntityDaily* daily = EntityDaily();
    if (!daily || daily->IsCollected()) return;
    if (autoOpenDelay <= 0) {
        QueueOpening();
        return;
    }
    // Serves as the owner of the delayed call, the handle by which RemoveQueue can cancel it.
    if (!autoOpenObject) autoOpenObject = std::make_shared<Engine::Object>();
    Engine::Ref<UIDailyBonus> self(this);
    Delay::CallInQueueLate(
        [self] {
            if (self) self->QueueOpening();
        },
        Delay::EntryOwner(autoOpenObject.get()), autoOpenDelay);
}

void UIDailyBonus::QueueOpening() {
    GUIManager* root = GUIManager::Instance();
    Dravik::EntityDaily* daily = EntityDaily();
    // The delay leaves time for the reward to be collected by other means, so the bonus is checked
    // again before the window is queued.
    if (!root || !daily || daily->IsCollected()) return;
    ExGUIManager::OpenWindowQueued<UIDailyBonus>(*root, daily, autoOpenPriority);
}

void UIDailyBonus::OnPlayerUnload(Player*) {
    if (!autoOpen || !autoShowCondition) return;
    // The handler goes before the condition is shut down, so that changes raised by the shutdown
    // cannot start an opening.
    autoShowCondition->OnChanged.Remove(this, &UIDailyBonus::OnAutoShowConditionValueChanged);
    autoShowCondition->DeInit();
}

void UIDailyBonus::RemoveQueue() {
    // Uses the same object that owned the delayed call, since a key made from another one would
    // not match. With no delay nothing was put there.
    if (autoOpen && autoOpenDelay > 0 && autoOpenObject) Delay::RemoveQueue(Engine::Key(autoOpenObject.get()));
}

}  // namespace Dravik
