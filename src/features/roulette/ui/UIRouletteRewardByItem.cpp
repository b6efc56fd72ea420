/*
 * Turns a prize raised by UIRoulette::OnTakeReward into a reward window with one entry, and on
 * closing reopens the roulette window before refreshing the counters.
 */
#include "features/roulette/ui/UIRouletteRewardByItem.h"

#include "base/Describe.h"
#include "effects/flights/DropAnimator.h"
#include "features/roulette/ui/UIRoulette.h"
#include "gui/GUIManager.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(UIRouletteRewardByItem)
void UIRouletteRewardByItem::Describe(Engine::Type<UIRouletteRewardByItem>&) {}

void UIRouletteRewardByItem::OnCreate() {
    UIDoubleRewardByItem::OnCreate();
    UIRoulette::OnTakeReward.Add(this, &UIRouletteRewardByItem::OnRewardTaken);
}

void UIRouletteRewardByItem::OnDestroy() {
    UIRoulette::OnTakeReward.Remove(this, &UIRouletteRewardByItem::OnRewardTaken);
    UIDoubleRewardByItem::OnDestroy();
}

void UIRouletteRewardByItem::OnRewardTaken(const Item& prize) { Show({prize}, uiMode); }

// The base class finishes closing before the roulette is opened again. Either later step is
// skipped when the manager, window, animator or player it needs is absent.
void UIRouletteRewardByItem::OnClose() {
    UIDoubleRewardByItem::OnClose();
    if (GUIManager* root = GUIManager::Instance())
        if (UIRoulette* roulette = root->GetWindow<UIRoulette>()) roulette->Open(false);
    DropAnimator* animator = DropAnimator::Instance();
    if (Player* player = Player::Current(); animator && player) animator->RefreshIndicators(player, false);
}

}  // namespace Dravik
