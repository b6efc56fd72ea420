/*
 * Drives an on/off switch from an unlock condition around each player load. The start of a load
 * releases the condition and switches off; the end of it initialises the condition with that
 * player and either switches on at once or waits for OnUnlocked. Release comes before switching
 * on, so the condition is not listened to again until a later load.
 */
#include "player/conditions/OnUnlockConditions.h"

#include "base/Describe.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(OnUnlockConditions)

void OnUnlockConditions::Describe(Engine::Type<OnUnlockConditions>& type) {
    type.Field("condition", &OnUnlockConditions::condition);
    type.Field("activate", &OnUnlockConditions::activate);
    type.Field("action", &OnUnlockConditions::action);
    type.Method("Activate", &OnUnlockConditions::Activate);
}

void OnUnlockConditions::OnCreate() {
    Player::OnBeforeLoad.Add(this, &OnUnlockConditions::BeforeLoad);
    Player::OnAfterLoaded.Add(this, &OnUnlockConditions::AfterLoaded);
    Dravik::Player* shown = Player::Active();
    if (!shown) return;
    // A component created in the middle of a load catches up: past NotLoaded it does what
    // BeforeLoad would have done, and past Load it also decides the state.
    if (shown->LoadingPhase > Player::LoadPhase::NotLoaded) {
        Release();
        Switch(false);
    }
    if (shown->LoadingPhase > Player::LoadPhase::Load) AfterLoaded(shown, false);
}

void OnUnlockConditions::OnDestroy() {
    Release();
    Player::OnBeforeLoad.Remove(this, &OnUnlockConditions::BeforeLoad);
    Player::OnAfterLoaded.Remove(this, &OnUnlockConditions::AfterLoaded);
}

void OnUnlockConditions::BeforeLoad(Dravik::Player*, bool) {
    Release();
    Switch(false);
}

void OnUnlockConditions::AfterLoaded(Dravik::Player* player, bool) {
    // Without a condition the state stays off after a load until Activate is called.
    if (!condition) return;
    condition->Init(player);
    if (condition->IsUnlocked(false)) {
        Release();
        Switch(true);
        return;
    }
    condition->OnUnlocked.Add(this, &OnUnlockConditions::CheckActivation);
    Switch(false);
}

void OnUnlockConditions::CheckActivation() {
    if (!condition || !condition->IsUnlocked(false)) return;
    Release();
    Switch(true);
}

void OnUnlockConditions::Activate() {
    Release();
    Switch(true);
}

void OnUnlockConditions::Release() {
    if (!condition) return;
    condition->OnUnlocked.Remove(this, &OnUnlockConditions::CheckActivation);
    condition->Unsubscribe();
}

void OnUnlockConditions::Switch(bool on) {
    if (activate) GetNode().SetActive(on);
    if (on) action.Invoke();
}

}  // namespace Dravik
