/*
 * Fills a quest card with texts, objectives, rewards and a price for buying what is missing. Init
 * wires the buttons and starts a routine that runs LoadStep, which picks the mode and has
 * GetQuestItems build the rows together with NeedToBuy and SummaryPriceToBuy. Those two and the
 * stored `execute` action are what BuyNeedItemsToCompleteQuest later works from, so they must
 * describe the same order.
 */
#include "quests/ui/QuestDataViewButton.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "board/ui/UIMerge.h"
#include "core_ext/localization/ExLocalization.h"
#include "gui/GUIManager.h"
#include "gui/requests/GUIController.h"
#include "items/payment/Payment.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/objectives/QuestLogicCollect.h"
#include "quests/quests/objectives/QuestLogicCondition.h"
#include "quests/ui/QuestRows.h"
#include "quests/ui/QuestsInterface.h"
#include "quests/ui/UIActiveQuest.h"

namespace Dravik {

DESCRIBE(QuestDataViewButton)
void QuestDataViewButton::Describe(Engine::Type<QuestDataViewButton>& type) {
    type.Field("titleText", &QuestDataViewButton::titleText);
    type.Field("descText", &QuestDataViewButton::descText);
    type.Field("rewardsList", &QuestDataViewButton::rewardsList);
    type.Field("questItemList", &QuestDataViewButton::questItemList);
    type.Field("modeSwitcher", &QuestDataViewButton::_modeSwitcher);
    type.Field("InfoButton", &QuestDataViewButton::InfoButton);
    type.Field("QuestBuyNeedItemsButton", &QuestDataViewButton::QuestBuyNeedItemsButton);
    type.Field("QuestCompleteButton", &QuestDataViewButton::QuestCompleteButton);
    type.Field("QuestIncompleteButton", &QuestDataViewButton::QuestIncompleteButton);
    type.Field("BuyNeedItemsItem", &QuestDataViewButton::BuyNeedItemsItem);
}

void QuestDataViewButton::Init(QuestActionsOrder* order, std::function<void()> onClick, bool isSkip) {
    if (!order || !order->OwnerQuest) return;
    Engine::Ref<QuestActionsOrder> shown(order);
    if (QuestCompleteButton) {
        // Init may run again on the same card; without clearing, one click would also run the
        // action of the order shown before.
        QuestCompleteButton->onClick.RemoveAllListeners();
        QuestCompleteButton->onClick.Listeners().Add(this, [onClick] {
            if (onClick) onClick();
        });
    }
    if (InfoButton) {
        InfoButton->onClick.RemoveAllListeners();
        // The handler holds its own Ref to the order, so it opens the quest this Init was given.
        InfoButton->onClick.Listeners().Add(this, [shown] {
            if (auto* window = WindowBase::GetElement<QuestsInterface>()) window->Open(shown.Get(), true);
        });
    }
    if (QuestBuyNeedItemsButton) {
        QuestBuyNeedItemsButton->onClick.RemoveAllListeners();
        QuestBuyNeedItemsButton->onClick.Listeners().Add(this, &QuestDataViewButton::BuyNeedItemsToCompleteQuest);
    }
    if (QuestIncompleteButton) {
        QuestIncompleteButton->onClick.RemoveAllListeners();
        // The way to fulfil an unfinished quest is the merge board, so this button opens it,
        // provided there is a board context.
        QuestIncompleteButton->onClick.Listeners().Add(this, [] {
            MergeContext* context = PlayerMergeContext();
            auto* window = WindowBase::GetElement<UIMerge>();
            if (context && window) window->Open(context);
        });
    }
    LoadData(order, isSkip);
    GUIItem::Init();
}

void QuestDataViewButton::Deinit() {
    GUIItem::Deinit();
    if (InfoButton) InfoButton->onClick.RemoveAllListeners();
}

void QuestDataViewButton::LoadData(QuestActionsOrder* order, bool) {
    // The order is stored before the routine starts because LoadStep reads it from the field.
    _questActionsOrder = Engine::Ref<QuestActionsOrder>(order);
    // A load still running for the previous order is stopped, so that two loads do not overlap on
    // one card.
    StopAllRoutines();
    StartRoutine(Load(Engine::Ref<QuestDataViewButton>(this)));
}

// The card comes in as a Ref and is tested, since it may be gone when the routine runs. All the
// work happens before the wait for the next frame.
Engine::Routine QuestDataViewButton::Load(Engine::Ref<QuestDataViewButton> card) {
    if (card) card->LoadStep();
    Engine::NextFrame frame;
    co_await frame;
}

// One unmet objective in any act makes this false. Hidden acts count too, although GetQuestItems
// gives them no rows, and an order without objectives is complete.
bool QuestDataViewButton::IsComplete() const {
    if (!_questActionsOrder) return false;
    for (QuestActions* act : _questActionsOrder->ActList())
        for (const auto& model : act->GetObjectives())
            if (!model.IsComplete()) return false;
    return true;
}

void QuestDataViewButton::LoadStep() {
    QuestActionsOrder* order = _questActionsOrder.Get();
    if (!order || !order->OwnerQuest) return;
    _questCanBeComplete = IsComplete();
    Engine::Ref<QuestActionsOrder> target(order);
    // The action captures the order and not the card, so a purchase can copy it and run it after
    // the card has been closed or given another order. It skips the objectives of all acts, which
    // is why a buy settles the whole errand.
    execute = [target] {
        if (!target) return;
        for (QuestActions* act : target->ActList())
            for (auto& model : act->GetObjectives()) model.Skip();
    };
    const QuestData& quest = *order->OwnerQuest;
    if (titleText) titleText->SetText(quest.Title.Text());
    if (descText) descText->SetText(quest.Description.Text());
    // The mode is reset first, so the switch below starts from a neutral state whatever the card
    // showed before.
    if (_modeSwitcher) _modeSwitcher->ResetMode();
    if (_modeSwitcher)
        _modeSwitcher->Mode(
            static_cast<int>(_questCanBeComplete ? QuestInfoButtonMode::CanBeComplete : QuestInfoButtonMode::Active));
    NeedToBuy.clear();
    if (questItemList) GetQuestItems();
    // Rewards are those of the active act alone; an order without one leaves the list as it is.
    if (rewardsList && order->Active()) SetRewardItems(order->Active()->GetReward());
    // Nothing on the board to buy (energy to spend, coins to keep): no buy button that would do nothing.
    if (QuestBuyNeedItemsButton && !SummaryPriceToBuy) QuestBuyNeedItemsButton->GetNode().SetActive(false);
    if (BuyNeedItemsItem) {
        BuyNeedItemsItem->GetNode().SetActive(SummaryPriceToBuy.has_value());
        if (SummaryPriceToBuy)
            BuyNeedItemsItem->Init(SummaryPriceToBuy->Icon(),
                                   std::to_string(static_cast<int64_t>(SummaryPriceToBuy->Count())), false);
    }
}

// Makes one pass over the acts to build the rows and add up the purchase, so the list and the
// price come from the same progress. The price starts empty and stays empty if nothing missing has
// a price, which LoadStep reads as nothing to buy.
void QuestDataViewButton::GetQuestItems() {
    questItemList->Clear();
    SummaryPriceToBuy.reset();
    // An element without a gem price is only ever merged: an errand still missing one cannot be bought, not even
    // for the price of the rest, since the purchase completes every objective.
    bool unpriced = false;
    // Counts the rows handed out, not the objectives visited, so skipped ones leave no gaps.
    int row = 0;
    for (QuestActions* act : _questActionsOrder->ActList()) {
        if (act->WindowStatus == QuestActions::QuestWindowStatus::ForcedHidden) continue;
        for (const auto& model : act->GetObjectives()) {
            auto* collect = dynamic_cast<QuestLogicCollect*>(model.Owner.Get());
            // A condition's objective shows its progress alone: there is nothing of it on the board to buy.
            if (!collect && dynamic_cast<QuestLogicCondition*>(model.Owner.Get())) {
                if (auto* view = questItemList->GetItem<QuestItemView>(row++, true)) view->Init(model, nullptr);
                continue;
            }
            // An objective that is neither a collect nor a condition gets no row.
            if (!collect) continue;
            ElementData* element = collect->RequestElementData();
            // What is missing costs one bubble price per missing unit, and the list shows as many as are missing.
            const double missing = std::max(1.0, std::ceil(model.MaxProgress - model.Progress()));
            if (!model.IsComplete() && element && !element->BubblePrice().Data()) unpriced = true;
            if (!model.IsComplete() && element && element->BubblePrice().Data()) {
                const double price = element->BubblePrice().Count() * missing;
                if (SummaryPriceToBuy)
                    *SummaryPriceToBuy += price;
                else
                    SummaryPriceToBuy = Dravik::Item(element->BubblePrice().Data(), price);
                // Objectives that want the same item share one entry in the purchase list.
                Dravik::Item::AddItemsToListWithoutDuplicates(Dravik::Item(element->Item(), missing), NeedToBuy);
            }
            // Met objectives get a row as well; they just add nothing to the price.
            if (auto* view = questItemList->GetItem<QuestItemView>(row++, true)) view->Init(model, collect);
        }
    }
    questItemList->Clear(row);
    // Checked after the loop because an unpriced element can come after priced ones whose cost is
    // already in the sum. Dropping both results also makes BuyNeedItemsToCompleteQuest return at
    // once.
    if (unpriced) {
        SummaryPriceToBuy.reset();
        NeedToBuy.clear();
    }
}

void QuestDataViewButton::SetRewardItems(const std::vector<Dravik::Item>& items) {
    rewardsList->Clear();
    for (size_t i = 0; i < items.size(); ++i)
        if (auto* view = rewardsList->GetItem<QuestRewardView>(static_cast<int>(i), true)) view->Init(items[i]);
    rewardsList->Clear(static_cast<int>(items.size()));
}

// Offers the missing items in a dialog and completes the quest once payment goes through. It needs
// the list, the price and the action from LoadStep, and does nothing if one is absent.
void QuestDataViewButton::BuyNeedItemsToCompleteQuest() {
    if (NeedToBuy.empty() || !execute || !SummaryPriceToBuy) return;
    if (GUIManager* gui = GUIManager::Instance()) gui->CloseAllWindows(false);
    // The dialog's callbacks run later, when the card may show another order or be gone, so they
    // get copies and Refs instead of `this`.
    const Dravik::Item price = *SummaryPriceToBuy;
    const std::function<void()> skip = execute;
    Engine::Ref<QuestActionsOrder> order = _questActionsOrder;
    Engine::Ref<Engine::Node> source(&GetNode());
    auto list = std::make_shared<DialogList>();
    list->push_back(GUIController::AddItemsList(ExLocalization::Localize("buy_for_missing"), NeedToBuy));
    list->push_back(GUIController::AddButtonDefault(
        ExLocalization::Localize("buy_for"),
        [price, skip, order, source] {
            Payment::Pay(
                price,
                [skip, order] {
                    // Nothing is skipped or completed until Pay calls back. The objectives are met
                    // first, then the manager marks the quest; it is looked up at that moment and
                    // may be absent.
                    skip();
                    if (QuestManager* manager = QuestManager::Current(); manager && order)
                        manager->MarkComplete(order->OwnerQuest);
                },
                nullptr, source.Get());
        },
        false, price));
    GUIController::ShowDialog(ExLocalization::Localize("buy_for_title"), list, [] {
        // All windows were closed for the dialog, so its last callback opens the journal for the
        // player.
        if (auto* journal = WindowBase::GetElement<UIActiveQuest>()) journal->Open();
    });
}

}  // namespace Dravik
