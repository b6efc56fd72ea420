/*
 * Shows the daily orders as rows in a window and as a timed button in the town. The window finds
 * the notice board in TryOpen, subscribes to it in OnOpen and gives every row one order plus the
 * notice board. A row's done button calls the notice board, whose completion event comes back to
 * the window and refreshes all rows in place. The town button subscribes to no notice board event
 * and instead reads its state at every clock tick.
 */
#include "tasks/daily/ui/UIDailyTargets.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "gui/lists/GUIList.h"
#include "gui/lists/IconPrefab.h"
#include "gui/sliders/UIValueSlider.h"
#include "items/PlayerItems.h"
#include "player/Player.h"
#include "tasks/daily/EntityDailyTargets.h"
#include "visuals/materials/Materials.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(UIDailyTargetItem)
DESCRIBE(UIDailyTargets)
DESCRIBE(UIDailyTargetsButton)

void UIDailyTargetItem::Describe(Engine::Type<UIDailyTargetItem>& type) {
    type.Field("markedItemPrefab", &UIDailyTargetItem::markedItemPrefab);
    type.Field("rewardItem", &UIDailyTargetItem::rewardItem).Required();
    type.Field("doneButton", &UIDailyTargetItem::doneButton).Required();
    type.Field("targetInfoButton", &UIDailyTargetItem::targetInfoButton);
    type.Field("rewardInfoButton", &UIDailyTargetItem::rewardInfoButton);
    type.Field("modeSwitcher", &UIDailyTargetItem::modeSwitcher).Required();
}

void UIDailyTargets::Describe(Engine::Type<UIDailyTargets>& type) {
    // The required references of the window are used below without a null test, while the optional
    // ones are tested before each use.
    type.Field("progress", &UIDailyTargets::progress).Required();
    type.Field("timeText", &UIDailyTargets::timeText).Required();
    type.Field("presentIcon", &UIDailyTargets::presentIcon);
    type.Field("animator", &UIDailyTargets::animator);
    type.Field("targets", &UIDailyTargets::targets).Required();
    type.Field("scroll", &UIDailyTargets::scroll);
}

void UIDailyTargetsButton::Describe(Engine::Type<UIDailyTargetsButton>& type) {
    type.Field("timer", &UIDailyTargetsButton::timer).Required();
    type.Field("lastSecondsLength", &UIDailyTargetsButton::lastSecondsLength);
    type.Field("switcher", &UIDailyTargetsButton::switcher).Required();
}

namespace {
const QuestTask* DailyFirstTask(const QuestInfo& order) { return order.Tasks.empty() ? nullptr : &order.Tasks.front(); }
// Gives null both for an empty list and for a first entry that holds nothing. The pointer leads
// into the order, so it is good only while the order lives and its rewards stay unchanged.
const QuestReward* DailyFirstReward(const QuestInfo& order) {
    return order.Rewards.empty() || !order.Rewards.front() ? nullptr : &*order.Rewards.front();
}
}  // namespace

// ---- a row

void UIDailyTargetItem::OnCreate() {
    GUIItem::OnCreate();
    // Handlers are added once at creation, not in Init, so a row that is initialised again does
    // not collect duplicates. They read the row's order at the moment of the click.
    if (Engine::Button* button = doneButton.Get()) button->onClick.Listeners().Add(this, &UIDailyTargetItem::Done);
    if (Engine::Button* button = targetInfoButton.Get())
        button->onClick.Listeners().Add(this, &UIDailyTargetItem::TargetInfo);
    if (Engine::Button* button = rewardInfoButton.Get())
        button->onClick.Listeners().Add(this, &UIDailyTargetItem::RewardInfo);
}

// Both links are set before Refresh, because the mode depends on the order and on the notice
// board.
void UIDailyTargetItem::Init(const QuestPtr& questInfo, EntityDailyTargets* entityDailyTargets) {
    GUIItem::Init();
    quest = questInfo;
    entity = Engine::Ref<EntityDailyTargets>(entityDailyTargets);
    Refresh();
}

// Completion is tested first, so a finished order shows 2 whatever the player holds. A row without
// an order or a notice board falls back to 0.
int UIDailyTargetItem::DueMode() const {
    if (!quest) return 0;
    if (quest->IsComplete()) return 2;
    return entity && entity->QuestCanBeCompleted(quest.get()) ? 1 : 0;
}

void UIDailyTargetItem::Refresh() {
    const QuestTask* line = quest ? DailyFirstTask(*quest) : nullptr;
    if (ItemPrefab* view = markedItemPrefab.Get(); view && line) {
        PlayerItems* items = PlayerItems::Current();
        // A finished order shows the asked count as held, since paying may have used the elements
        // up. With 5 asked and 5 held, the real count could drop to 0 and a paid row would look
        // unpaid.
        const double owned = quest->IsComplete() ? line->Count() : (items ? items->ItemCount(line->itemID()) : 0);
        view->Init(line->Data(), line->Count(), owned, true, false);
    }
    if (IconPrefab* icon = rewardItem.Get()) {
        const QuestReward* reward = quest ? DailyFirstReward(*quest) : nullptr;
        // Set in both directions, because a row used before may still show or hide the icon for
        // its previous order.
        icon->GetNode().SetActive(reward != nullptr);
        // The count beside the icon: a reward is a currency, and how much of it is what the player weighs.
        if (reward) icon->Init(reward->Item().Icon(), fmt::format("{}", reward->Count()), false);
    }
    if (ModeSwitcher* switcher = modeSwitcher.Get()) {
        switcher->ResetMode();
        switcher->Mode(DueMode());
    }
}

// Letting go of the order also takes the row out of Rows() and makes its buttons do nothing.
void UIDailyTargetItem::Deinit() {
    GUIItem::Deinit();
    quest.reset();
    entity = {};
}

void UIDailyTargetItem::Done() {
    if (!quest || !entity) return;
    // Complete takes its argument by reference and raises events that may clear the list and reset
    // this row's order. The local copy keeps the order alive and the reference valid; Refresh then
    // copes with a row left empty.
    const QuestPtr target = quest;
    entity->Complete(target);
    Refresh();
}

void UIDailyTargetItem::TargetInfo() {
    // The notice board is tested inside the condition, so a line that is not null also means there
    // is a notice board to call.
    if (const QuestTask* line = quest && entity ? DailyFirstTask(*quest) : nullptr) entity->ShowHint(line->Item());
}

void UIDailyTargetItem::RewardInfo() {
    if (const QuestReward* reward = quest && entity ? DailyFirstReward(*quest) : nullptr)
        entity->ShowHint(reward->Item());
}

// ---- the window

bool UIDailyTargets::TryOpen() {
    EntityDailyTargets* found = EntityDailyTargets::OfPlayer(Player::Current());
    // Stored before the null test, so that a failed lookup also clears the link left by an earlier
    // opening.
    entityDailyTargets = Engine::Ref<EntityDailyTargets>(found);
    if (!found) return false;
    if (!found->IsUnlocked()) {
        Messages::Show(Language::Get("daily_locked"), 2);
        return false;
    }
    return WindowBase::TryOpen();
}

void UIDailyTargets::OnOpen() {
    RefreshView();
    if (Engine::ScrollRect* view = scroll.Get()) {
        view->StopMovement();
        view->SetVerticalNormalizedPosition(1);  // the top of the list
    }
    // Subscribes after the first drawing, then runs one tick by hand so that the time does not
    // stay stale until the clock's next one.
    Listen(true);
    OnTick();
}

void UIDailyTargets::OnClose() { Listen(false); }

// Removes before it adds, so calling it twice with true still leaves one handler for each event.
// The clock is handled outside the notice board test and is therefore released even when the
// notice board has gone.
void UIDailyTargets::Listen(bool on) {
    Clocks::OnTick.Remove(this, &UIDailyTargets::OnTick);
    if (EntityDailyTargets* entity = entityDailyTargets.Get()) {
        entity->OnTargetUpdate.Remove(this, &UIDailyTargets::RefreshView);
        entity->OnTargetsRefreshed.Remove(this, &UIDailyTargets::RefreshView);
        entity->OnTargetComplete.Remove(this, &UIDailyTargets::TargetComplete);
        if (on) {
            entity->OnTargetUpdate.Add(this, &UIDailyTargets::RefreshView);
            entity->OnTargetsRefreshed.Add(this, &UIDailyTargets::RefreshView);
            entity->OnTargetComplete.Add(this, &UIDailyTargets::TargetComplete);
        }
    }
    if (on) Clocks::OnTick.Add(this, &UIDailyTargets::OnTick);
}

void UIDailyTargets::OnTick() {
    // The time left can fall below zero until a new cycle starts, so -3 is shown as 0. The
    // explicit int64_t makes both arguments of max the same type.
    if (EntityDailyTargets* entity = entityDailyTargets.Get())
        timeText->SetText(Language::SecToTime(static_cast<float>(std::max<int64_t>(entity->LeftTime(), 0))));
}

void UIDailyTargets::ShowTotals() {
    EntityDailyTargets* entity = entityDailyTargets.Get();
    // Gives the reference below something to bind to when there is no notice board. It must
    // outlive that reference, so it cannot be a temporary inside the condition.
    const std::vector<QuestPtr> none;
    const std::vector<QuestPtr>& quests = entity ? entity->Quests() : none;
    const auto done =
        std::count_if(quests.begin(), quests.end(), [](const QuestPtr& q) { return q && q->IsComplete(); });
    // Without the empty test a cycle of no targets would count as finished, since 0 equals 0. With
    // 8 targets and 7 done it is false. A null entry counts in the size but not as done.
    const bool all = !quests.empty() && done == static_cast<std::ptrdiff_t>(quests.size());
    progress->Set(static_cast<double>(done), static_cast<double>(quests.size()), true);
    if (Engine::Ui::Image* present = presentIcon.Get())
        present->SetMaterial(Materials::Get(all ? MaterialType::UINormal : MaterialType::Grayscale));
    if (Engine::Animator* played = animator.Get()) played->SetBool("completed", all);
}

void UIDailyTargets::RefreshView() {
    // Totals and clearing come before the early return, so a window whose notice board has gone
    // shows zero progress and no rows instead of old ones.
    ShowTotals();
    targets->Clear();
    EntityDailyTargets* entity = entityDailyTargets.Get();
    if (!entity) return;
    // A separate list is sorted, which leaves the notice board's own order untouched. Dropping
    // null entries here lets the ranking and the rows use each target without a test.
    std::vector<QuestPtr> order;
    for (const QuestPtr& target : entity->Quests())
        if (target) order.push_back(target);
    // Unfinished first, and among them the payable ones; otherwise the notice board's order.
    auto rank = [entity](const QuestPtr& target) {
        if (target->IsComplete()) return 2;
        return entity->QuestCanBeCompleted(target.get()) ? 0 : 1;
    };
    // Stability keeps targets of equal rank in the order they came. If A is complete, B not
    // payable, and C and D payable, the ranks are 2, 1, 0, 0 and the rows read C, D, B, A.
    std::stable_sort(order.begin(), order.end(),
                     [&rank](const QuestPtr& a, const QuestPtr& b) { return rank(a) < rank(b); });
    for (size_t i = 0; i < order.size(); ++i)
        if (auto* row = targets->GetItem<UIDailyTargetItem>(static_cast<int>(i), true)) row->Init(order[i], entity);
}

void UIDailyTargets::TargetComplete(const QuestPtr&) {
    // The elements handed in may have been what another row was waiting for.
    ShowTotals();
    for (UIDailyTargetItem* row : Rows()) row->Refresh();
}

std::vector<UIDailyTargetItem*> UIDailyTargets::Rows() const {
    std::vector<UIDailyTargetItem*> rows;
    // The list may also hold items that are not in use, so those not initialised or without an
    // order are left out. The returned pointers stay owned by the list.
    for (GUIItem* item : targets->Items())
        if (auto* row = dynamic_cast<UIDailyTargetItem*>(item); row && row->IsInitialized() && row->Quest())
            rows.push_back(row);
    return rows;
}

// ---- the town's button

void UIDailyTargetsButton::OnCreate() {
    // Hidden until a load says whether the board is mended; the switcher then makes a real change.
    switcher->Mode(2);
    Player::OnLoadFinished.Add(this, &UIDailyTargetsButton::LoadFinished);
    Clocks::OnTick.Add(this, &UIDailyTargetsButton::OnClockTick);
    if (Player* current = Player::Current(); current && current->IsLoaded()) LoadFinished(current, false);
}

void UIDailyTargetsButton::OnDestroy() {
    Player::OnLoadFinished.Remove(this, &UIDailyTargetsButton::LoadFinished);
    Clocks::OnTick.Remove(this, &UIDailyTargetsButton::OnClockTick);
}

void UIDailyTargetsButton::LoadFinished(Dravik::Player* player, bool) {
    // A load of another player leaves the present link and display alone.
    if (player != Player::Current()) return;
    entityDailyTargets = Engine::Ref<EntityDailyTargets>(EntityDailyTargets::OfPlayer(player));
    // Draws at once instead of waiting for the next clock tick.
    OnClockTick();
}

void UIDailyTargetsButton::OnClockTick() {
    EntityDailyTargets* entity = entityDailyTargets.Get();
    if (!entity) return;
    if (!entity->IsUnlocked()) {
        switcher->Mode(2);
        return;
    }
    const int64_t left = entity->LeftTime();
    const auto& quests = entity->Quests();
    const bool unfinished =
        std::any_of(quests.begin(), quests.end(), [](const QuestPtr& q) { return q && !q->IsComplete(); });
    // With the default of 600, 601 seconds left gives mode 0, and 600 gives mode 1 if a target is
    // unfinished. Once all are complete it stays 0 to the end. A negative time still counts as the
    // last seconds, while the text below shows 0.
    switcher->Mode(left <= lastSecondsLength && unfinished ? 1 : 0);
    timer->SetText(Language::SecToTime(static_cast<float>(std::max<int64_t>(left, 0))));
}

}  // namespace Dravik
