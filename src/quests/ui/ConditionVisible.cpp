/*
 * Switches a node on or off according to a set of conditions checked against the current player.
 * Each profile load restarts the cycle: Deactivate hides the node and drops the subscription, then
 * Init evaluates the conditions and either applies the result at once or waits for OnUnlocked.
 * Both routes end in Activate, which unsubscribes before it changes the node, so the effect plays
 * once per load.
 */
#include "quests/ui/ConditionVisible.h"

#include <vector>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pools/SpawnPool.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "player/Player.h"
#include "quests/quests/conditions/QuestUnlockConditions.h"

namespace Dravik {

DESCRIBE(ConditionVisible)

void ConditionVisible::Describe(Engine::Type<ConditionVisible>& type) {
    type.Field("Conditions", &ConditionVisible::Conditions).Required();
    type.Field("EffectOnEnable", &ConditionVisible::EffectOnEnable);
    type.Field("HideWhenMet", &ConditionVisible::HideWhenMet);
}

namespace {
// How long a shown element's burst lives before it returns to the pool, in seconds.
constexpr double kEffectSeconds = 2;
}  // namespace

void ConditionVisible::OnStart() {
    Player::OnBeforeLoad.Add(this, &ConditionVisible::Deactivate);
    Player::OnAfterLoaded.Add(this, &ConditionVisible::Init);
    Player* active = Player::Active();
    if (!active) return;
    // An element that starts during or after a load has missed the events, so it replays them by
    // phase: past NotLoaded it hides, past Load it evaluates as well.
    if (active->LoadingPhase > Player::LoadPhase::NotLoaded) Deactivate(active, false);
    if (active->LoadingPhase > Player::LoadPhase::Load) Init(active, false);
}

void ConditionVisible::OnDestroy() {
    Deinit();
    Player::OnBeforeLoad.Remove(this, &ConditionVisible::Deactivate);
    Player::OnAfterLoaded.Remove(this, &ConditionVisible::Init);
}

void ConditionVisible::Deactivate(Player*, bool) {
    Deinit();
    GetNode().SetActive(false);
}

void ConditionVisible::Init(Player*, bool) {
    // Without conditions the node stays as Deactivate left it, hidden.
    if (!Conditions) return;
    Conditions->Init(Player::Current());
    const bool unlocked = Conditions->IsUnlocked(false);
    // The node shows when the two flags differ: locked with HideWhenMet gives false != true, so it
    // is visible until the condition holds.
    GetNode().SetActive(unlocked != HideWhenMet);
    if (unlocked)
        Activate();
    else
        Conditions->OnUnlocked.Add(this, &ConditionVisible::Activate);
}

void ConditionVisible::Activate() {
    Deinit();
    GetNode().SetActive(!HideWhenMet);
    if (!HideWhenMet) PlayEffect();
}

void ConditionVisible::Deinit() {
    if (!Conditions) return;
    Conditions->OnUnlocked.Remove(this, &ConditionVisible::Activate);
    Conditions->Unsubscribe();
}

void ConditionVisible::PlayEffect() {
    if (EffectOnEnable.empty()) return;
    const auto* rect = GetNode().GetComponent<Engine::RectTransform>();
    // An element bursts from the middle of its rectangle, on its own canvas.
    const Engine::Vec3 at =
        rect ? GetNode().TransformPoint({rect->LocalRect().Center(), 0}) : GetNode().WorldPosition();
    // The node is already active here, so a failed spawn costs the burst and nothing else.
    try {
        Engine::SpawnPool& pool = Engine::SpawnPool::Named("particles");
        Engine::Node* effect = pool.Spawn(EffectOnEnable, at, Engine::Quat(1, 0, 0, 0), GetNode().Parent());
        if (!effect) return;
        effect->SetWorldPosition(at);
        std::vector<Engine::ParticleSystem*> systems;
        effect->GetComponentsInChildren<Engine::ParticleSystem>(systems, true);
        for (auto* system : systems) system->Play();
        pool.Despawn(*effect, kEffectSeconds);
    } catch (const std::exception& e) {
        Engine::Log::Warning("{} shows without its effect: {}", GetNode().Name(), e.what());
    }
}

}  // namespace Dravik
