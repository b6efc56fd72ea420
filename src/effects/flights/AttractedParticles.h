#pragma once
// The burst of item icons that flies from where an item was gained to its counter.
#include <functional>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "core_ext/pools/SpawnableProp.h"
#include "effects/flights/IDropAnimation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "gui/GUIManager.h"

namespace Dravik {

class ItemData;
class ResourceIndicator;

/// Emits particles showing an item's drop icon at a source, one after another along `emissionDelayCurve`, and pulls
/// each into a target along `attractionPowerCurve`; a particle that dies counts as a hit. Large amounts emit fewer
/// particles the more are already in flight in every instance. Without a target the particles play out where they
/// were emitted and report no hit. It goes back to its pool, or to the animator that launched it, once done;
/// disabling it mid-play ends the counter batch it feeds, so the counter shows its final number.
class AttractedParticles : public SpawnableProp, public IDropAnimation {
    DESCRIBED(AttractedParticles, SpawnableProp)

public:
    using Action = std::function<void()>;
    using ParticleHitDelegate = std::function<void(bool isLastParticle)>;
    using Position = std::optional<GUIManager::MultispacePosition>;
    using StaticDelegate = Engine::Event<AttractedParticles*>;
    /// With whether the hit completes its play.
    using StaticParticleHitDelegate = Engine::Event<AttractedParticles*, bool>;

    static inline StaticDelegate OnAnimationBegin;
    static inline StaticParticleHitDelegate OnAnimationHit;
    static inline StaticDelegate OnAnimationEnd;
    /// A second name of OnAnimationHit.
    static StaticParticleHitDelegate& OnParticleHit() { return OnAnimationHit; }

    /// Follows the transforms, either of which may be null; returns the particle count of the play.
    int Play(ItemData* item, double amount, Engine::Node* from, Engine::Node* to, Action onParticleSpawn,
             ParticleHitDelegate onParticleHit, Action onParticlesFinish);
    int Play(ItemData* item, double amount, Position from, Position to, Action onParticleSpawn,
             ParticleHitDelegate onParticleHit, Action onParticlesFinish);
    /// The counter play: the indicator steps once per hit (per emitted particle without a target) toward the
    /// player's count of the item, and ends its batch when the play finishes. Without `from` it starts at the
    /// pointer.
    void Play(ItemData* item, double count, DisplayType displayType, Engine::Node* from, Engine::Node* to,
              ResourceIndicator* indicator) override;
    /// A play toward `target`, else a fixed world point (a zero point means none), with its own last-hit callback
    /// that runs once: at the last hit, or at the end of a play that reported none.
    int Set(Engine::Node* target, Engine::Vec3 targetPosition, double amount, Action onParticleHit,
            Action onLastParticleHit, Action onParticleSpawn, int32_t itemId);

    void Despawn() override;
    /// The position as a point in the particle system's simulation space.
    Engine::Vec3 GetPosition(GUIManager::MultispacePosition& position) const;

    Engine::Node& SceneObject() override { return GetNode(); }
    const std::optional<DropAnimatorSettings>& Settings() const override { return settings; }
    void Settings(std::optional<DropAnimatorSettings> rule) override { settings = std::move(rule); }

    /// Every counter play still in the air ends at once: its icons go, and its counter shows the held count. Plays
    /// with callbacks of their own, which windows wait for, go on.
    static void LandAll();

    /// The particles a play of `amount` emits while `inFlight` are emitted by running plays.
    int ParticleCount(double amount, int inFlight) const;
    static int TotalParticles() { return totalParticles; }
    ItemData* Item() const { return item; }
    Engine::ParticleSystem* System() const { return particles.Get(); }

    Engine::AnimationCurve emissionDelayCurve = Engine::AnimationCurve::Constant(0);
    Engine::AnimationCurve attractionPowerCurve = Engine::AnimationCurve::Linear(0.1f, 0, 1.1f, 1);
    Engine::AnimationCurve amountToParticleCount = Engine::AnimationCurve::Linear(0, 10, 1, 30);

protected:
    void OnCreate() override;
    void OnParentChanged() override;
    void OnDisable() override;
    /// Shared by the counter play of subclasses that defer it.
    void PlayCounter(ItemData* item, double count, Engine::Node* from, Engine::Node* to, ResourceIndicator* indicator);

private:
    void Cleanup();
    void CallHitEvents(const ParticleHitDelegate& onParticleHit);
    Engine::Routine EmissionRoutine(int count, Action onParticleSpawn);
    Engine::Routine AttractionRoutine(ParticleHitDelegate onParticleHit, Action onParticlesFinish);
    Engine::Routine DespawnRoutine(Action onParticlesFinish);
    void EndCounterBatch();

    Position from;
    Position to;
    Engine::Ref<Engine::ParticleSystem> particles;
    ItemData* item = nullptr;
    int currentParticleCount = 0;
    int targetParticleCount = 0;
    int hitParticleCount = 0;
    GUIManager::CoordSpace currentSpace = GUIManager::CoordSpace::UISpace;
    bool emissionRoutineDone = true;
    std::optional<DropAnimatorSettings> settings;
    // The running play is a counter play, which nothing waits for but its counter.
    bool counterPlay = false;
    // The counter fed by the running counter play, whose batch is still open.
    Engine::Ref<ResourceIndicator> counter;

    static inline int totalParticles = 0;
    static inline std::vector<Engine::Ref<AttractedParticles>> playing;
};

}  // namespace Dravik
