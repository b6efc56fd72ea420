#pragma once
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Dravik {

/// Holds the tilt range of an interface element and the rule for when a tilt may be applied; it keeps its
/// rectangle when it comes alive and leaves the element's angle as it is. Nothing in it can fail.
class RandomiserAngleUI : public Engine::Component {
    DESCRIBED(RandomiserAngleUI, Engine::Component)

public:
    float MinAngle = -5;  // degrees
    float MaxAngle = 5;   // degrees
    bool isOnlyInFirstInit = true;

    bool isFirstInit() const { return false; }
    /// Whether a tilt may be applied: always, unless the element is limited to its first set-up; then only
    /// when `value` says this is it.
    bool CheckForFirstInit(bool value) const { return !isOnlyInFirstInit || value; }
    Engine::RectTransform* Rect() const { return rect.Get(); }

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::RectTransform> rect;
};

}  // namespace Dravik
