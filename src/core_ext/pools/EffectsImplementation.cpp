/*
 * Answers effect requests by playing a pooled node at the requested place. A request reaches
 * SpawnEffect through the subscription made in Init. The node is then taken from the pool, moved,
 * its particle systems started and its return scheduled after Lifetime seconds.
 */
#include "core_ext/pools/EffectsImplementation.h"

#include "base/Log.h"
#include "core/requests/Effects.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pools/SpawnPool.h"

namespace Dravik {

void EffectsImplementation::Init() {
    const Engine::Key owner("EffectsImplementation");
    // Dropping this owner's handlers first keeps a repeated Init from playing every effect twice.
    Effects::OnEffectRequested.RemoveAll(owner);
    Effects::OnEffectRequested.Add(owner,
                                   [](Engine::Vec3 position, const std::string& name) { SpawnEffect(position, name); });
}

double EffectsImplementation::Lifetime(const Engine::Node& effect) {
    std::vector<Engine::ParticleSystem*> systems;
    effect.GetComponentsInChildren<Engine::ParticleSystem>(systems, true);
    double longest = 4;
    for (const auto* system : systems) {
        // A particle born at the end of the duration still lives out its lifetime: duration 5 with
        // lifetimes up to 2 gives 7, while 1 and 2 give 3, so the floor of 4 stays.
        longest = std::max(longest, static_cast<double>(system->duration) + system->lifetime.max);
    }
    return longest;
}

void EffectsImplementation::SpawnEffect(Engine::Vec3 position, const std::string& effectName) {
    // The pool is made in the active scene by its first user, as the other users of "particles" do.
    Engine::SpawnPool* pool = nullptr;
    try {
        pool = &Engine::SpawnPool::Named("particles");
    } catch (const std::logic_error& e) {
        Engine::Log::Warning("EffectsImplementation: no pool \"particles\" for the effect {}: {}", effectName,
                             e.what());
        return;
    }
    Engine::Node* effect = nullptr;
    try {
        effect = pool->Spawn(effectName);
    } catch (const std::exception& e) {
        Engine::Log::Warning("EffectsImplementation: {}", e.what());
        return;
    }
    effect->SetWorldPosition(position);
    std::vector<Engine::ParticleSystem*> systems;
    effect->GetComponentsInChildren<Engine::ParticleSystem>(systems, true);
    for (auto* system : systems) system->Play();
    pool->Despawn(*effect, Lifetime(*effect));
}

}  // namespace Dravik
