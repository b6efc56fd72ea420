#pragma once
// Keeping sprites and sorting groups in depth order toward the camera that looks down at the scene.
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Renderable;
class SortingGroup;
class SpriteRenderer;
}  // namespace Engine

namespace Dravik {

/// The depth direction: -1000 times the camera's forward direction in world space, so that nearer objects get
/// larger values and draw on top; zero without a camera.
Engine::Vec3 DepthDirection();

/// Orders the sorting groups of its children by depth every half second, and has a sorting group of its own
/// exactly while one of its children has one. The camera direction is taken once per enabling.
class SortingGroupSorter : public Engine::Component {
    DESCRIBED(SortingGroupSorter, Engine::Component)

public:
    void Collect();
    const std::vector<Engine::Ref<Engine::SortingGroup>>& childGroups() const { return groups; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override { Collect(); }

private:
    Engine::Routine Sort();

    Engine::RoutineHandle sortingRoutine;
    std::vector<Engine::Ref<Engine::SortingGroup>> groups;
};

/// Orders every sprite below it by depth at the end of every frame; the list is kept until its children change.
class SpriteSorter : public Engine::Component {
    DESCRIBED(SpriteSorter, Engine::Component)

public:
    void Collect();

    std::vector<Engine::Ref<Engine::SpriteRenderer>> Renderers;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override { Collect(); }

private:
    Engine::Routine Sort();

    Engine::RoutineHandle sortingRoutine;
};

/// Lets an animation drive a sorting order through a float: every frame the order of its renderer and its
/// sorting group becomes `sortingLayer` truncated.
class AnimatableSortingOrder : public Engine::Component {
    DESCRIBED(AnimatableSortingOrder, Engine::Component)

public:
    float sortingLayer = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Routine Apply();

    Engine::Ref<Engine::Renderable> sr;
    Engine::Ref<Engine::SortingGroup> sg;
};

}  // namespace Dravik
