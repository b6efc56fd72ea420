/*
 * Resolves a bonus id once on creation and switches the component's node on or off by that bonus's
 * state. An id that names no bonus, or a bonus that is not offered, hides the node before any
 * event is hooked. Otherwise bundle activation, bundle end and profile load all lead to
 * OnStateChange, which works the visibility out anew instead of tracking changes.
 */
#include "billing/bonuses/BonusObserver.h"

#include "base/Describe.h"
#include "billing/bonuses/BonusManagerController.h"
#include "billing/bundles/GoodBundleController.h"
#include "engine/scene/Node.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(BonusObserver)

void BonusObserver::Describe(Engine::Type<BonusObserver>& type) {
    type.Field("bonus", &BonusObserver::_bonus).Required();
    type.Field("inverted", &BonusObserver::inverted);
}

void BonusObserver::OnCreate() {
    bonus = Engine::Ref<Bonus>(BonusManagerController::GetBonus(_bonus));
    if (!BonusManagerController::IsAvailable(bonus.Get())) {
        GetNode().SetActive(false);
        return;
    }
    // Runs once before the events are hooked, because the bonus may already be active by now.
    OnStateChange();
    GoodBundleController::OnActivate.Add(this, &BonusObserver::OnBundleChanged);
    GoodBundleController::OnDeactivate.Add(this, &BonusObserver::OnBundleChanged);
    Player::OnLoaded.Add(this, &BonusObserver::OnPlayerLoaded);
}

void BonusObserver::OnDestroy() {
    GoodBundleController::OnActivate.Remove(this, &BonusObserver::OnBundleChanged);
    GoodBundleController::OnDeactivate.Remove(this, &BonusObserver::OnBundleChanged);
    Player::OnLoaded.Remove(this, &BonusObserver::OnPlayerLoaded);
}

void BonusObserver::OnBundleChanged(GoodBundle*) { OnStateChange(); }

void BonusObserver::OnPlayerLoaded(Dravik::Player*, bool) { OnStateChange(); }

void BonusObserver::OnStateChange() {
    if (!bonus || !bonus->isAvailable()) {
        if (GetNode().ActiveSelf()) GetNode().SetActive(false);
        return;
    }
    const bool visiting = Player::Active() != Player::Current();
    // For an active bonus a plain observer gets true != false and shows, an inverted one true !=
    // true and hides. During a visit the bonus state is not read at all.
    GetNode().SetActive(visiting ? inverted : bonus->IsActive() != inverted);
}

}  // namespace Dravik
