/*
 * Runs one burst of particles per component, from launch to despawn, in routines that share the
 * play's state. Play resets the former play, fixes the particle count and starts EmissionRoutine,
 * with AttractionRoutine if there is a target and DespawnRoutine if not; AttractionRoutine hands
 * over to DespawnRoutine when it ends. Hits are not signalled by the particle system but inferred
 * by CallHitEvents from how many emitted particles are no longer live. The static total of
 * targeted particles and the list of running plays span all instances, so Cleanup has to take this
 * play out of both.
 */
#include "effects/flights/AttractedParticles.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Random.h"
#include "effects/flights/DropAnimator.h"
#include "engine/anim/CurveCodec.h"
#include "engine/input/Input.h"
#include "gui/indicators/ResourceIndicator.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"

namespace Dravik {

DESCRIBE(AttractedParticles)

void AttractedParticles::Describe(Engine::Type<AttractedParticles>& type) {
    type.Field("emissionDelayCurve", &AttractedParticles::emissionDelayCurve);
    type.Field("attractionPowerCurve", &AttractedParticles::attractionPowerCurve);
    type.Field("amountToParticleCount", &AttractedParticles::amountToParticleCount);
}

void AttractedParticles::OnCreate() {
    particles = Engine::Ref<Engine::ParticleSystem>(GetNode().GetComponent<Engine::ParticleSystem>());
    // Cached because GetPosition needs it for each emitted particle and each frame of attraction;
    // OnParentChanged renews it, since another parent can mean another coordinate space.
    currentSpace = GUIManager::GetSpace(&GetNode());
}

void AttractedParticles::OnParentChanged() { currentSpace = GUIManager::GetSpace(&GetNode()); }

void AttractedParticles::OnDisable() { Cleanup(); }

void AttractedParticles::LandAll() {
    // Iterates over a copy, because Despawn runs Cleanup, which erases from the list.
    const auto flying = playing;
    for (const auto& flight : flying)
        if (flight && flight->counterPlay) {
            // Stopped before Despawn, whose Cleanup empties the target position that
            // AttractionRoutine dereferences.
            flight->StopAllRoutines();
            flight->Despawn();
        }
}

// May run several times for one play, for example from Despawn and again from OnDisable: the count
// is zeroed after it is subtracted, so the total is reduced once.
void AttractedParticles::Cleanup() {
    std::erase_if(playing, [this](const auto& each) { return !each || each.Get() == this; });
    if (Engine::ParticleSystem* system = particles.Get()) system->Clear();
    totalParticles -= targetParticleCount;
    item = nullptr;
    from.reset();
    to.reset();
    currentParticleCount = targetParticleCount = hitParticleCount = 0;
    EndCounterBatch();
}

void AttractedParticles::EndCounterBatch() {
    ResourceIndicator* fed = counter.Get();
    // Emptied before the indicator is told, so that a second call, or one made from inside
    // AnimationEnd, finds no batch to end.
    counter = {};
    if (fed) fed->AnimationEnd(Engine::Key(this));
}

// Up to 10 the count is the amount rounded down, so 3.7 gives 3 and 0.5 gives none. Above that the
// curve is read at amount / 2000, capped at 1, and scaled by 15 / (inFlight + 15). With the
// default curve, 1000 gives 20 particles when nothing is in flight and 10 when 15 are. The sign is
// ignored.
int AttractedParticles::ParticleCount(double amount, int inFlight) const {
    const double n = std::abs(amount);
    // Written as a negation so that NaN comes in here too and yields 0; infinity passes on and is
    // capped at 2000.
    if (!(n > 10)) return std::isfinite(n) ? static_cast<int>(std::floor(n)) : 0;
    const float x = std::min(static_cast<float>(std::min(n, 2000.0) / 2000.0), 1.0f);
    const double share = 15.0 / (std::max(inFlight, 0) + 15.0);
    const double value = std::ceil(share * amountToParticleCount.Evaluate(x));
    // Keeps at least one particle even if the curve yields zero or less.
    return std::max(1, Engine::SaturatingCast<int>(value));
}

int AttractedParticles::Play(ItemData* shown, double amount, Engine::Node* source, Engine::Node* target,
                             Action onParticleSpawn, ParticleHitDelegate onParticleHit, Action onParticlesFinish) {
    Position start, end;
    if (source) start.emplace(source, GUIManager::GetSpace(source));
    if (target) end.emplace(target, GUIManager::GetSpace(target));
    return Play(shown, amount, std::move(start), std::move(end), std::move(onParticleSpawn), std::move(onParticleHit),
                std::move(onParticlesFinish));
}

int AttractedParticles::Play(ItemData* shown, double amount, Position source, Position target, Action onParticleSpawn,
                             ParticleHitDelegate onParticleHit, Action onParticlesFinish) {
    // Comes before ParticleCount, so that the former play's particles no longer count as in
    // flight, and before the new positions are stored, which it would wipe.
    Cleanup();
    item = shown;
    if (shown && particles) particles->SetSprite(0, shown->IconDrop());
    const int count = ParticleCount(amount, totalParticles);
    targetParticleCount = count;
    totalParticles += count;
    from = std::move(source);
    to = std::move(target);
    emissionRoutineDone = false;
    counterPlay = false;
    playing.emplace_back(this);
    // Each routine waits before its first callback, so a caller can finish its own setup after
    // Play returns; PlayCounter relies on this to open the counter's batch ahead of the first
    // step.
    StartRoutine(EmissionRoutine(count, std::move(onParticleSpawn)));
    OnAnimationBegin.Raise(this);
    if (to)
        StartRoutine(AttractionRoutine(std::move(onParticleHit), std::move(onParticlesFinish)));
    else
        StartRoutine(DespawnRoutine(std::move(onParticlesFinish)));
    return count;
}

void AttractedParticles::Play(ItemData* shown, double count, DisplayType, Engine::Node* source, Engine::Node* target,
                              ResourceIndicator* indicator) {
    PlayCounter(shown, count, source, target, indicator);
}

void AttractedParticles::PlayCounter(ItemData* shown, double count, Engine::Node* source, Engine::Node* target,
                                     ResourceIndicator* indicator) {
    PlayerItems* items = PlayerItems::Current();
    const double reached = shown && items ? items->ItemCount(shown->ID()) : 0;
    const Engine::Key key(this);
    Engine::Ref<ResourceIndicator> fed(indicator);
    const bool targeted = target != nullptr;
    Engine::Ref<AttractedParticles> self(this);
    // A change without a place of its own starts where the player tapped. The flight cannot simply be placed
    // there: it draws on a canvas of its own, which covers the screen wherever it is spawned.
    Position start = source ? Position(std::in_place, source, GUIManager::GetSpace(source))
                            : Position(std::in_place, Engine::Vec3(Engine::Input::Main().PointerPosition(), 0),
                                       GUIManager::CoordSpace::ScreenSpace);
    Position end;
    if (target) end.emplace(target, GUIManager::GetSpace(target));
    // The callbacks hold references rather than raw pointers, since the indicator or this
    // component may be gone when they run. Exactly one of the first two steps the counter: spawns
    // without a target, hits with one.
    const int n = Play(
        shown, count, std::move(start), std::move(end),
        [fed, targeted, key] {
            if (!targeted && fed) fed->AnimationStep(key);
        },
        [fed, targeted, key](bool) {
            if (targeted && fed) fed->AnimationStep(key);
        },
        [self] {
            if (self) self->EndCounterBatch();
        });
    if (indicator) {
        indicator->AnimationStart(key, reached, n);
        // Stored only after Play, whose Cleanup ends the batch of whatever counter is stored; set
        // earlier, the new batch would be closed at once. The flag below also has to follow Play,
        // which clears it.
        counter = fed;
    }
    counterPlay = true;
}

int AttractedParticles::Set(Engine::Node* target, Engine::Vec3 targetPosition, double amount, Action onParticleHit,
                            Action onLastParticleHit, Action onParticleSpawn, int32_t itemId) {
    Position end;
    if (target)
        end.emplace(target, GUIManager::GetSpace(target));
    else if (glm::dot(targetPosition, targetPosition) >= 1e-10f)
        end.emplace(targetPosition, GUIManager::CoordSpace::WorldSpace);
    // Shared by both handlers, so that the last hit runs once.
    auto lastCalled = std::make_shared<bool>(false);
    // For three particles that all arrive, onParticleHit runs twice and onLastParticleHit once:
    // the completing hit does not run the ordinary callback.
    return Play(
        Dravik::Item::Get(itemId), amount, Position(), std::move(end), std::move(onParticleSpawn),
        [onParticleHit, onLastParticleHit, lastCalled](bool isLast) {
            if (isLast) {
                *lastCalled = true;
                if (onLastParticleHit) onLastParticleHit();
            } else if (onParticleHit) {
                onParticleHit();
            }
        },
        [onLastParticleHit, lastCalled] {
            if (*lastCalled) return;
            *lastCalled = true;
            if (onLastParticleHit) onLastParticleHit();
        });
}

void AttractedParticles::Despawn() {
    Cleanup();
    if (Pool()) {
        SpawnableProp::Despawn();
    } else if (settings) {
        if (onDespawn) {
            // Moved out and cleared before the call, so that a handler which despawns this effect
            // again does not run twice.
            EventHandler handler = std::move(onDespawn);
            onDespawn = nullptr;
            handler();
        }
        DropAnimator::DespawnParticleEffect(this);
    }
}

Engine::Vec3 AttractedParticles::GetPosition(GUIManager::MultispacePosition& position) const {
    const Engine::Vec3 point = position.GetPosition(currentSpace);
    if (particles && particles->space == Engine::ParticleSpace::Local) return GetNode().InverseTransformPoint(point);
    return point;
}

// Reports one hit for each particle that vanished since the last call: with 5 counted and 3 still
// live, two hits.
void AttractedParticles::CallHitEvents(const ParticleHitDelegate& onParticleHit) {
    const int live = particles ? static_cast<int>(particles->ParticleCount()) : 0;
    const int gone = currentParticleCount - live;
    // A hit callback may destroy this component; the loop condition then ends it before any member
    // is touched again.
    Engine::Ref<AttractedParticles> self(this);
    for (int i = 0; i < gone && self; ++i) {
        --currentParticleCount;
        // Only the hit that completes the play's count is the last one, even when every emitted particle has
        // already arrived while more are still to come.
        const bool isLast = ++hitParticleCount == targetParticleCount;
        if (onParticleHit) onParticleHit(isLast);
        OnAnimationHit.Raise(this, isLast);
    }
}

Engine::Routine AttractedParticles::EmissionRoutine(int count, Action onParticleSpawn) {
    currentParticleCount = 0;
    Engine::EndOfFrame endOfFrame;
    co_await endOfFrame;
    Engine::ParticleSystem* system = particles.Get();
    if (system) {
        system->Stop(true);
        system->SetSeed(static_cast<uint32_t>(std::floor(Engine::Random::Stream("flights").Value() * 100000)));
        system->Restart();
    }
    // Spreads the curve's input from 0 at the first particle to 1 at the last: 0, 0.25, 0.5, 0.75,
    // 1 for five. The lower bound of 1 avoids dividing by zero for a single particle.
    const float divAmount = static_cast<float>(std::max(count - 1, 1));
    for (int i = 0; i < count; ++i) {
        if (system) {
            if (from)
                system->EmitAt(GetPosition(*from));
            else
                system->Emit(1);
        }
        ++currentParticleCount;
        if (onParticleSpawn) onParticleSpawn();
        const float d = emissionDelayCurve.Evaluate(static_cast<float>(i) / divAmount);
        // The curve value is a fraction of 0.05 seconds. Waits of 0.002 seconds or less are
        // skipped, so those particles leave in the same frame; with the default curve, constantly
        // 0, the whole burst does.
        const double delay = d < 0 ? 0.0 : std::min(d, 1.0f) * 0.05;
        if (delay > 0.002) {
            Engine::Seconds wait(delay);
            co_await wait;
        }
    }
    emissionRoutineDone = true;
}

Engine::Routine AttractedParticles::AttractionRoutine(ParticleHitDelegate onParticleHit, Action onParticlesFinish) {
    while (true) {
        Engine::EndOfFrame endOfFrame;
        co_await endOfFrame;
        Engine::ParticleSystem* system = particles.Get();
        // A system that is not alive ends the loop only once emission is done, since it may be
        // empty before the first particle or between two.
        if (!system || (!system->IsAlive(true) && emissionRoutineDone)) break;
        auto live = system->Particles();
        const bool anyLeft =
            std::any_of(live.begin(), live.end(), [](const Engine::Particle& p) { return p.remainingLifetime > 0; });
        if (emissionRoutineDone && !anyLeft) break;
        // Taken afresh each frame, so that a moving target is followed.
        const Engine::Vec3 target = GetPosition(*to);
        for (Engine::Particle& p : live) {
            // Runs from 0.1 for a new particle to 1.1 at its death, the span of the default power
            // curve. The power is the share of the remaining distance covered this frame: at half
            // its life t is 0.6, and the default curve moves the particle half of the way left.
            const float t = 1.1f - (p.startLifetime > 0 ? p.remainingLifetime / p.startLifetime : 0);
            const float power = std::clamp(attractionPowerCurve.Evaluate(t), 0.0f, 1.0f);
            p.position += (target - p.position) * power;
        }
        CallHitEvents(onParticleHit);
    }
    // Collects the particles that died since the last pass of the loop, before the finish callback
    // can run.
    CallHitEvents(onParticleHit);
    StartRoutine(DespawnRoutine(std::move(onParticlesFinish)));
}

Engine::Routine AttractedParticles::DespawnRoutine(Action onParticlesFinish) {
    Engine::NextFrame frame;
    co_await frame;
    // Finishing is reported once emission is done and IsAlive(false) no longer holds; the object
    // itself stays until IsAlive(true) fails as well. A counter play has therefore closed its
    // batch by the time Despawn runs Cleanup.
    while (!emissionRoutineDone || (particles && particles->IsAlive(false))) {
        Engine::NextFrame next;
        co_await next;
    }
    if (onParticlesFinish) onParticlesFinish();
    OnAnimationEnd.Raise(this);
    while (particles && particles->IsAlive(true)) {
        Engine::NextFrame next;
        co_await next;
    }
    Despawn();
}

}  // namespace Dravik
