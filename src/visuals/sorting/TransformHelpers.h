#pragma once
// Small helpers that scenes attach to objects to follow, reset, offset or stretch their transforms.
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/render/SpriteHandle.h"
#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Dravik {

/// Moves its object under `NewParent` when it comes alive, keeping its world placement; with `TrackPosition` it
/// keeps following its old parent. Without a new parent, or with the same one, it removes itself; an object
/// without a parent has nothing to follow and is only moved.
class TransformReparent : public Engine::Component {
    DESCRIBED(TransformReparent, Engine::Component)

public:
    Engine::Ref<Engine::Node> NewParent;
    bool TrackPosition = false;

protected:
    void OnCreate() override;

private:
    Engine::Routine Follow();

    Engine::Ref<Engine::Node> originalParent;
    Engine::Vec3 originalPosition{0};
};

/// Records its local placement when it comes alive and restores the flagged parts at every enabling.
class TransformResetter : public Engine::Component {
    DESCRIBED(TransformResetter, Engine::Component)

public:
    bool ResetPosition = false;
    bool ResetRotation = false;
    bool ResetScale = false;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Vec3 startPosition{0};
    Engine::Vec3 startScale{1};
    Engine::Quat startRotation{1, 0, 0, 0};
};

/// Moves its object by a random amount within ±`MaxOffset` (world space) when it comes alive, then removes itself.
class RandomOffset : public Engine::Component {
    DESCRIBED(RandomOffset, Engine::Component)

public:
    Engine::Vec3 MaxOffset{0};

protected:
    void OnCreate() override;
};

/// Looks at `Target` every frame and stretches its local z to the distance: a connector between two objects.
class LookAtRealtime : public Engine::Component {
    DESCRIBED(LookAtRealtime, Engine::Component)

public:
    Engine::Ref<Engine::Node> Target;

protected:
    void Update() override;
};

/// Keeps a scale of one whatever parent it is moved under.
class CheckScale : public Engine::Component {
    DESCRIBED(CheckScale, Engine::Component)

protected:
    void OnParentChanged() override;
};

/// Puts one sprite on every listed renderer.
class SpriteSetter : public Engine::Component {
    DESCRIBED(SpriteSetter, Engine::Component)

public:
    void Set(const Engine::SpriteHandle& sprite);

    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
};

/// An empty component that only hosts timed routines.
class MonoBase : public Engine::Component {
    DESCRIBED(MonoBase, Engine::Component)
};

/// A path of node transforms for walking units and vehicles. A destroyed node reads as the origin.
class BezierPath : public Engine::Component {
    DESCRIBED(BezierPath, Engine::Component)

public:
    Engine::Vec3 Item(int index) const;
    int Count() const { return static_cast<int>(Nodes.size()); }
    std::vector<Engine::Ref<Engine::Node>> ReverseNodes() const;

    std::vector<Engine::Ref<Engine::Node>> Nodes;
    Engine::Color color;
};

}  // namespace Dravik
