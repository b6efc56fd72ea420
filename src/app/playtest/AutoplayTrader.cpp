// The automatic player at the trader: it buys from the stall when an errand waits for a purchase.
#include <algorithm>

#include "app/playtest/Autoplay.h"
#include "app/playtest/AutoplayGoals.h"
#include "app/playtest/OpenWindows.h"
#include "app/playtest/Playtest.h"
#include "app/playtest/ScreenObjects.h"
#include "engine/scene/Node.h"
#include "features/trader/EntityTrader.h"
#include "features/trader/TutorialConditionTraderBought.h"
#include "features/trader/ui/UIMergeShop.h"
#include "items/PlayerItems.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestManager.h"

namespace Dravik {

namespace AutoplayGoals {

// The search ends at the first condition that is playing beneath the active action of a live
// quest. A condition that is there but not playing does not count, so a quest that merely contains
// a purchase step sends nobody to the stall.
bool PurchaseWanted() {
    QuestManager* quests = Quests();
    if (!quests) return false;
    for (QuestActionsOrder* quest : quests->LiveQuests()) {
        QuestActions* act = quest ? quest->Active() : nullptr;
        if (!act) continue;
        std::vector<TutorialConditionTraderBought*> waiting;
        act->GetNode().GetComponentsInChildren<TutorialConditionTraderBought>(waiting, true);
        if (std::any_of(waiting.begin(), waiting.end(), [](const auto* step) { return step->IsPlaying(); }))
            return true;
    }
    return false;
}

}  // namespace AutoplayGoals

namespace {

/// The index among the shop's cards of the first piece the player can pay for in coins or gems now; -1 for none.
int AffordableCard(UIMergeShop& shop) {
    EntityTrader* trader = shop.Trader();
    PlayerItems* items = PlayerItems::Current();
    if (!trader || !items) return -1;
    int index = 0;
    for (const ItemFlaggedPtr& entry : trader->Items()) {
        const Item price = entry->PriceItem();
        // Skipped entries still advance the index, so the result is a position in the trader's
        // whole list: with a sold-out piece first and a payable one second it is 1, not 0.
        if (!entry->IsAdsMode && entry->LeftCount() > 0 && items->CanRemoveItem(&price)) return index;
        ++index;
    }
    return -1;
}

}  // namespace

// Plays at most one tap per call, so a purchase takes several turns: home from outside the town,
// then the trader, then a card's buy button. With the shop open the place no longer matters, as
// that case is tested first.
Autoplay::Turn Autoplay::OnPurchase(const ScreenObjects& screen, bool inTown) {
    const ScreenObject* target = nullptr;
    if (auto* shop = WindowBase::GetElement<UIMergeShop>(); shop && shop->IsOpened()) {
        const int card = AffordableCard(*shop);
        int seen = 0;
        for (const auto& object : screen.All()) {
            if (!object.tappable || !object.Centre() || !object.PathEndsWith("Card/Buy")) continue;
            // The count starts at 0 and only rises, so a card of -1 matches no button and the turn
            // ends idle.
            if (seen++ == card) target = &object;
        }
        if (!target) return Turn::Idle;
    } else if (!inTown) {
        target = Button(screen, {"Merge/Bar/Home"});
    } else if (OpenWindows().empty()) {
        // The trader is tapped only with no window open; under another window the turn stays idle.
        target = Button(screen, {"Entities/trader"});
    }
    if (!target) return Turn::Idle;
    Tap(target->Centre()->x, target->Centre()->y);
    Rest(1);
    return Turn::Played;
}

}  // namespace Dravik
