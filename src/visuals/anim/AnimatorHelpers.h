#pragma once
// Components that start, restore and vary animators: a clip player without states, a restorer for re-enabled
// animators, and random offsets for a crowd of the same animation.
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Clip;
class ClipPlayer;
}  // namespace Engine

namespace Dravik {

/// Plays one of its clips on its object without a state controller, through a clip player that it keeps on the
/// same object (`graph`, added when missing). An absent or unknown clip is refused and the current one plays on.
class SimpleAnimator : public Engine::Component {
    DESCRIBED(SimpleAnimator, Engine::Component)

public:
    /// The first clip; null when there is none.
    Engine::Clip* Clip() const;
    /// Replaces the first clip, or makes it the only one.
    void Clip(Engine::Clip* clip);
    bool Play();
    bool Play(const Engine::Clip* clip);
    bool Play(const std::string& name);
    /// The first clip of that name; null when none has it.
    Engine::Clip* GetClip(const std::string& name) const;
    void Stop();
    int GetClipCount() const { return static_cast<int>(Clips.size()); }
    /// What clip events and buttons call.
    void PlayClip(std::string name) { Play(name); }

    std::vector<Engine::Ref<Engine::Clip>> Clips;
    bool playAutomatically = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ClipPlayer& Graph();

    Engine::Ref<Engine::ClipPlayer> graph;
};

/// Lets an animator keep its state while its object is inactive, and on every enabling after the first writes its
/// defaults back and, with `resetToDefaultState`, plays its default state again. Without an animator it does
/// nothing.
class AnimatorResetter : public Engine::Component {
    DESCRIBED(AnimatorResetter, Engine::Component)

public:
    /// Its own object's animator, else the first one below, when left empty.
    Engine::Ref<Engine::Animator> Animator;
    bool resetToDefaultState = false;
    /// One state name per layer.
    std::vector<std::string> defaultStates;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool requireRestore = false;
};

/// Starts each of its animators and clip players at a random point of what it plays, at a random speed from
/// `SpeedRange`, whenever it is enabled, so that a row of equal decorations does not move in step. Left empty in
/// content, the lists take every animator and clip player on the object and below.
class AnimationsRandomize : public Engine::Component {
    DESCRIBED(AnimationsRandomize, Engine::Component)

public:
    /// Lowest and highest speed.
    Engine::Vec2 SpeedRange{1, 1};
    std::vector<Engine::Ref<Engine::Animator>> Mecanim;
    std::vector<Engine::Ref<Engine::ClipPlayer>> Legacy;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Dravik
