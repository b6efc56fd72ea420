/*
 * Adds a fixed reward to a money box whenever a counted board event happens. The offer manager's
 * events set and clear the box held by the shared base, while each concrete feeder subscribes to
 * its own game event once the current player has loaded. A counted event ends in Feed, which drops
 * it without an error when no box is held. Destruction removes the offer subscriptions first and
 * then, through StopCounting, the feeder's own.
 */
#include "economy/moneybox/MoneyBoxFeeders.h"

#include "base/Describe.h"
#include "board/model/MergeContext.h"
#include "board/model/MergeTools.h"
#include "board/model/definitions/ListRecipe.h"
#include "board/model/states/ToolBoxState.h"
#include "economy/moneybox/MoneyBox.h"
#include "economy/offers/OfferManager.h"
#include "entities/EntityDataCodec.h"
#include "entities/PlayerEntities.h"
#include "items/values/ItemCodec.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(MoneyBoxFeeder)
DESCRIBE(MergeMoneyBoxController)
DESCRIBE(ToolboxMoneyBoxController)

void MoneyBoxFeeder::Describe(Engine::Type<MoneyBoxFeeder>& type) {
    type.Field("reward", &MoneyBoxFeeder::reward);
    type.Field("filter", &MoneyBoxFeeder::filter);
}

void MergeMoneyBoxController::Describe(Engine::Type<MergeMoneyBoxController>& type) {
    // The board pointer is left out of the description because AfterLoaded finds it again from
    // boardData.
    type.Field("mergeLevel", &MergeMoneyBoxController::mergeLevel);
    type.Field("boardData", &MergeMoneyBoxController::boardData);
}

void ToolboxMoneyBoxController::Describe(Engine::Type<ToolboxMoneyBoxController>&) {}

void MoneyBoxFeeder::OnCreate() {
    moneyBox = {};
    // KnownMoneyBox tests this flag before it touches the reference, so the two must change
    // together.
    isMoneyBoxNull = true;
    OfferManager::OnOfferActivated.Add(this, &MoneyBoxFeeder::OfferActivated);
    OfferManager::OnOfferReactivated.Add(this, &MoneyBoxFeeder::OfferActivated);
    OfferManager::OnOfferDeactivated.Add(this, &MoneyBoxFeeder::OfferDeactivated);
    Player::OnAfterLoaded.Add(this, &MoneyBoxFeeder::AfterLoaded);
}

void MoneyBoxFeeder::OnDestroy() {
    OfferManager::OnOfferActivated.Remove(this, &MoneyBoxFeeder::OfferActivated);
    OfferManager::OnOfferReactivated.Remove(this, &MoneyBoxFeeder::OfferActivated);
    OfferManager::OnOfferDeactivated.Remove(this, &MoneyBoxFeeder::OfferDeactivated);
    Player::OnAfterLoaded.Remove(this, &MoneyBoxFeeder::AfterLoaded);
    // The virtual call reaches the concrete feeder's override because this runs in OnDestroy, not
    // in the base destructor.
    StopCounting();
}

void MoneyBoxFeeder::OfferActivated(ILimitedOffer* offer) {
    auto* box = dynamic_cast<MoneyBox*>(offer);
    // A later matching box replaces the one held; any other offer leaves it in place.
    if (!box || !filter.IsMatch(offer)) return;
    moneyBox = Engine::Ref<MoneyBox>(box);
    isMoneyBoxNull = false;
}

void MoneyBoxFeeder::OfferDeactivated(ILimitedOffer* offer) {
    // The comparison keeps the end of another offer from clearing the box that is held now.
    if (isMoneyBoxNull || offer != moneyBox.Get()) return;
    moneyBox = {};
    isMoneyBoxNull = true;
}

void MoneyBoxFeeder::Feed() {
    if (MoneyBox* box = KnownMoneyBox()) box->TryAddCurrency(reward.id(), reward.Count());
}

void MergeMoneyBoxController::AfterLoaded(Player* player, bool) {
    if (!player || !player->IsCurrent()) return;
    PlayerEntities* entities = EntitiesHelpers::Entities(player);
    auto* context = entities && boardData ? dynamic_cast<MergeContext*>(entities->GetEntity(boardData)) : nullptr;
    // Without the entity, or when it is no MergeContext, the board becomes null and Merged counts
    // nothing.
    board = context ? context->Board() : nullptr;
    // One subscription however often the player loads: each merge counts once.
    MergeTools::OnMerge.Add(this, &MergeMoneyBoxController::Merged);
}

void MergeMoneyBoxController::StopCounting() { MergeTools::OnMerge.Remove(this, &MergeMoneyBoxController::Merged); }

void MergeMoneyBoxController::Merged(IBoard* mergedOn, const ElementPtr& result) {
    if (!board || mergedOn != board || !result) return;
    const auto* chain = dynamic_cast<const ListRecipe*>(result->Recipe());
    // With mergeLevel 5, a level 4 result is ignored, while levels 5 and 6 each feed one reward;
    // the level doesn't scale it.
    if (!chain || chain->ElementLevel(result->Data()) < mergeLevel) return;
    Feed();
}

void ToolboxMoneyBoxController::AfterLoaded(Player* player, bool) {
    if (!player || !player->IsCurrent()) return;
    ToolBoxState::OnTapAccept.Add(this, &ToolboxMoneyBoxController::Tapped);
}

void ToolboxMoneyBoxController::StopCounting() {
    ToolBoxState::OnTapAccept.Remove(this, &ToolboxMoneyBoxController::Tapped);
}

void ToolboxMoneyBoxController::Tapped() { Feed(); }

}  // namespace Dravik
