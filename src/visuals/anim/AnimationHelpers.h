#pragma once
// Small components that animation clips and templates drive: relays to other animators and particles, a child
// switcher an animation can drive through a float, constant rotation, random triggers and a self-hiding hook.
#include <string>
#include <vector>

#include "base/Hash.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Dravik {

/// Lets a clip drive other animators: each call goes to every listed animator in order.
class AnimationInAnimation : public Engine::Component {
    DESCRIBED(AnimationInAnimation, Engine::Component)

public:
    void SwitchAnimation(const std::string& animName);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);

    std::vector<Engine::Ref<Engine::Animator>> animators;
};

/// Lets a clip play and stop a particle system.
class AnimatorParticleController : public Engine::Component {
    DESCRIBED(AnimatorParticleController, Engine::Component)

public:
    void Play();
    void Stop();

    Engine::Ref<Engine::ParticleSystem> Target;
};

/// Shows exactly one child (or none, for -1), chosen by an index that a clip animates in its float form
/// (index + 1)² × 150. Only a whole, valid value switches after each frame; enabling shows the decoded child.
class SceneObjectSwitcher : public Engine::Component {
    DESCRIBED(SceneObjectSwitcher, Engine::Component)

public:
    int ObjectIndex() const { return objectIndex; }
    void ObjectIndex(int value);
    void ResolveObject(int previous, int next);
    static float ConvertToSerialization(int index);
    /// True when the value is whole.
    static bool ConvertFromSerialization(float serializedValue, int& index);
    bool IsValidObjectIndex(int index) const;
    static bool IsInRange(int value, int count) { return value >= 0 && value < count; }

    float objectIndexSerialized = 0;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    int objectIndex = 0;
};

/// Turns its object about its local z axis at a constant speed while enabled.
class Rotator : public Engine::Component {
    DESCRIBED(Rotator, Engine::Component)

public:
    /// Degrees per second.
    float RotationSpeed = 15;

protected:
    void Update() override;
};

/// Turns its object about its three local axes at constant speeds while enabled.
class Rotator3D : public Engine::Component {
    DESCRIBED(Rotator3D, Engine::Component)

public:
    Engine::Vec3 RotationSpeed{0, 0, 15};

protected:
    void Update() override;
};

/// Sets the float "random" of its animator to new random values and fires "switch", when the animator has it,
/// at irregular intervals of about `TriggerInterval` seconds (at least 2).
class RandomAnimator : public Engine::Component {
    DESCRIBED(RandomAnimator, Engine::Component)

public:
    float TriggerInterval() const { return triggerInterval; }
    void TriggerInterval(float value) { triggerInterval = value < 2 ? 2 : value; }

    /// The name hash of the trigger it fires when the animator has it.
    static inline const uint32_t switchHash = Engine::Crc32("switch");

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine RandomRoutine();

    float triggerInterval = 2;
    Engine::Ref<Engine::Animator> animator;
    bool gotSwitch = false;
    bool started = false;
    Engine::RoutineHandle routine;
};

/// An animation-event hook that hides its own object.
class InactivateFromAnimation : public Engine::Component {
    DESCRIBED(InactivateFromAnimation, Engine::Component)

public:
    void InactivateSceneObject() { GetNode().SetActive(false); }
};

}  // namespace Dravik
