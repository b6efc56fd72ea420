/*
 * Shows live quests that ask for items as a row of cards, each with a portrait, the wanted items
 * and a button that hands the quest in. While the row is shown, quest changes lead to Refresh,
 * which takes the quests from Shown, fills one card for each through Init and clears the cards
 * left over. It remembers in ready which quests could be handed in, so that a quest entering that
 * state can be scrolled into view. Hiding the row stops the following and forgets that memory.
 */
#include "quests/ui/BoardQuests.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/ui/MergeItemPrefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/objectives/QuestLogicCollect.h"
#include "quests/ui/QuestJournalButton.h"
#include "quests/ui/QuestsInterface.h"

namespace Dravik {

DESCRIBE(BoardQuestCard)
DESCRIBE(BoardQuestsRow)
void BoardQuestCard::Describe(Engine::Type<BoardQuestCard>& type) {
    type.Field("portrait", &BoardQuestCard::portrait);
    type.Field("portraitButton", &BoardQuestCard::portraitButton);
    type.Field("wanted", &BoardQuestCard::wanted);
    type.Field("giveButton", &BoardQuestCard::giveButton);
    type.Field("modeSwitcher", &BoardQuestCard::modeSwitcher);
}
void BoardQuestsRow::Describe(Engine::Type<BoardQuestsRow>& type) {
    type.Field("list", &BoardQuestsRow::list);
    type.Field("empty", &BoardQuestsRow::empty);
}

namespace {
// The collect objectives of the acts a window may show.
template <typename Each>
void ForEachCollect(QuestActionsOrder& order, Each each) {
    // The cast on the model's owner picks out the collect objectives among other kinds. The model
    // is passed along as well, because completion and progress are read from it.
    for (QuestActions* act : order.ActList()) {
        if (act->WindowStatus == QuestActions::QuestWindowStatus::ForcedHidden) continue;
        for (const auto& model : act->GetObjectives())
            if (auto* collect = dynamic_cast<QuestLogicCollect*>(model.Owner.Get())) each(model, *collect);
    }
}
}  // namespace

void BoardQuestCard::Init(QuestActionsOrder* shown) {
    order = Engine::Ref<QuestActionsOrder>(shown);
    if (giveButton) {
        // Init may run again on a card already in use, so old listeners go first; otherwise one
        // click would call Give several times.
        giveButton->onClick.RemoveAllListeners();
        giveButton->onClick.Listeners().Add(this, &BoardQuestCard::Give);
    }
    if (portraitButton) {
        portraitButton->onClick.RemoveAllListeners();
        portraitButton->onClick.Listeners().Add(this, &BoardQuestCard::ShowQuest);
    }
    if (portrait) portrait->SetSprite(shown && shown->OwnerQuest ? shown->OwnerQuest->Icon() : Engine::SpriteHandle());
    int row = 0;
    if (shown && wanted)
        ForEachCollect(*shown, [this, &row](const QuestActions::Objective& model, QuestLogicCollect& collect) {
            auto* view = wanted->GetItem<MergeItemPrefab>(row++, true);
            if (!view) return;
            view->Init(collect.Item, model.IsComplete() ? "held" : "wanted");
            // Gains and spending are counted from the errand's start: the card shows that count, not what is held.
            using Kind = QuestLogicCollect::Kind;
            if (collect.QuestKind == Kind::Collect || collect.QuestKind == Kind::Spend)
                view->ShowOwned(model.Progress());
        });
    // Two objectives fill rows 0 and 1, and Clear(2) then drops rows left by an earlier quest with
    // more.
    if (wanted) wanted->Clear(row);
    if (modeSwitcher) {
        modeSwitcher->ResetMode();
        // An unknown mode name may give a negative index; the lower bound turns it into mode 0.
        modeSwitcher->Mode(std::max(0, modeSwitcher->ModeIndex(CanBeGiven() ? "complete" : "active")));
    }
    GUIItem::Init();
}

// Listeners and quest are dropped before the base class finishes, so a card out of use no longer
// acts on its old quest.
void BoardQuestCard::Deinit() {
    if (giveButton) giveButton->onClick.RemoveAllListeners();
    if (portraitButton) portraitButton->onClick.RemoveAllListeners();
    order = {};
    GUIItem::Deinit();
}

bool BoardQuestCard::CanBeGiven() const { return QuestJournalButton::CanBeHandedIn(order.Get()); }

void BoardQuestCard::Give() {
    // The reward flies from the pointer, that is from this button.
    QuestManager* manager = QuestManager::Current();
    // Asked again at the click, since the quest may have changed after the card was last filled.
    if (manager && CanBeGiven()) manager->GetReward(order.Get());
}

void BoardQuestCard::ShowQuest() {
    if (auto* window = WindowBase::GetElement<QuestsInterface>(); window && order) window->Open(order.Get(), true);
}

std::vector<QuestActionsOrder*> BoardQuestsRow::Shown() {
    std::vector<QuestActionsOrder*> shown;
    QuestManager* manager = QuestManager::Current();
    if (!manager) return shown;
    for (QuestActionsOrder* instance : manager->LiveQuests()) {
        QuestActions* act = instance ? instance->Active() : nullptr;
        // A null instance gives a null act, so the first test also guards the reads of instance
        // that follow.
        if (!act || instance->IsComplete || !act->IsConditionalStage() ||
            act->WindowStatus == QuestActions::QuestWindowStatus::ForcedHidden)
            continue;
        bool collects = false;
        // Walks the quest's whole act list and not just the active act, so a collect objective in
        // another act is enough for a card.
        ForEachCollect(*instance, [&collects](const QuestActions::Objective&, QuestLogicCollect&) { collects = true; });
        if (collects) shown.push_back(instance);
    }
    return shown;
}

void BoardQuestsRow::OnShow() {
    // Following starts before the first Refresh, so no quest change can fall between the two.
    QuestJournalButton::FollowQuests(this, [this] { Refresh(); });
    Refresh();
    StartRoutine(RefreshShown(Engine::Ref<BoardQuestsRow>(this)));
}

Engine::Routine BoardQuestsRow::RefreshShown(Engine::Ref<BoardQuestsRow> row) {
    // Cards made while the window was being shown fill their lists again once everything is active, and the row
    // can only find a ready card's place then.
    co_await Engine::NextFrame();
    if (!row) co_return;
    // The first Refresh has already remembered the ready quests. Forgetting them makes each count
    // as newly ready again, so this second pass can scroll to one.
    row->ready.clear();
    row->Refresh();
}

void BoardQuestsRow::OnHide() {
    QuestJournalButton::StopFollowing(this);
    if (list) list->Clear();
    ready.clear();
}

void BoardQuestsRow::Refresh() {
    int row = 0;
    // nowReady becomes the memory for the next pass, while newlyReady holds the cards to scroll
    // to. With A remembered and both A and B ready now, nowReady is A and B, and newlyReady is the
    // card of B alone.
    std::vector<Engine::Ref<QuestActionsOrder>> nowReady;
    std::vector<BoardQuestCard*> newlyReady;
    if (list)
        for (QuestActionsOrder* instance : Shown()) {
            auto* card = list->GetItem<BoardQuestCard>(row++, true);
            if (!card) continue;
            card->Init(instance);
            if (!card->CanBeGiven()) continue;
            nowReady.emplace_back(instance);
            if (std::none_of(ready.begin(), ready.end(), [instance](const auto& was) { return was.Get() == instance; }))
                newlyReady.push_back(card);
        }
    if (list) list->Clear(row);
    if (empty) empty->SetActive(row == 0);
    // Replaced rather than extended, so a quest that stops being ready and later becomes ready
    // again counts as new.
    ready = std::move(nowReady);
    ShowFirstHidden(newlyReady);
}

void BoardQuestsRow::ShowFirstHidden(const std::vector<BoardQuestCard*>& cards) {
    auto* scroll = GetNode().GetComponent<Engine::ScrollRect>();
    Engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (cards.empty() || !content) return;
    // Cards made or refilled in this pass have no final place until the layout is rebuilt, and the
    // scrolling below depends on it.
    Engine::LayoutRebuilder::ForceRebuild(*content);
    // Ends at the first card for which ScrollToShow answers true, so of several newly ready cards
    // the earliest such one in the row decides the position.
    for (BoardQuestCard* card : cards)
        if (auto* rect = card->GetNode().GetComponent<Engine::RectTransform>(); rect && scroll->ScrollToShow(*rect))
            return;
}

}  // namespace Dravik
