#pragma once
// Turning sprites toward the camera that looks down at the scene.
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneCamera;
}

namespace Dravik {

/// The camera that billboards face: the first enabled scene camera, or null.
const Engine::SceneCamera* MainSceneCamera();

/// Turns its object to face the camera when enabled and when its parent changes, optionally mirrored (also at a
/// random but fixed choice by position) and stretched upright. Without a camera it changes nothing.
class Billboard : public Engine::Component {
    DESCRIBED(Billboard, Engine::Component)

public:
    static void ApplyBillboardRotation(Engine::Node& node, const Engine::SceneCamera* camera, bool flip,
                                       bool flipWithScale, bool removeRoll, bool invert, bool vertical);
    /// The same toward a rotation instead of a camera; it has no upright stretch.
    static void ApplyBillboardRotation(Engine::Node& node, Engine::Quat rotation, bool flip, bool flipWithScale);

    void Rotate(const Engine::SceneCamera* camera);
    bool GetFlipped() const;
    bool UseWarmup() const { return useWarmup; }
    void UseWarmup(bool value);

    bool Flip = false;
    bool FlipWithScale = false;
    bool FlipRandom = false;
    bool InvertRotation = false;
    bool Vertical = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    bool useWarmup = false;
    bool initialized = false;
};

/// Faces the camera after every frame's movement.
class BillboardRealtime : public Engine::Component {
    DESCRIBED(BillboardRealtime, Engine::Component)

public:
    bool NullifyZ = true;

protected:
    void LateUpdate() override;
};

}  // namespace Dravik
