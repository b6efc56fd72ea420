/*
 * Has DropAnimator refresh the interface's counters for the current player whenever UIRoulette
 * raises OnTakeReward, listening from OnCreate to OnDestroy.
 */
#include "features/roulette/ui/UIRouletteReward.h"

#include "base/Describe.h"
#include "effects/flights/DropAnimator.h"
#include "features/roulette/ui/UIRoulette.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(UIRouletteReward)
void UIRouletteReward::Describe(Engine::Type<UIRouletteReward>&) {}

void UIRouletteReward::OnCreate() {
    UIRoulette::OnTakeReward.Add(this, [this](const Item&) { RefreshAnimator(); });
}

// OnCreate added a lambda, which cannot be named again, so it is removed by its owner's key.
void UIRouletteReward::OnDestroy() { UIRoulette::OnTakeReward.RemoveAll(Engine::Key(this)); }

void UIRouletteReward::RefreshAnimator() {
    DropAnimator* animator = DropAnimator::Instance();
    Player* player = Player::Current();
    if (animator && player) animator->RefreshIndicators(player, false);
}

}  // namespace Dravik
