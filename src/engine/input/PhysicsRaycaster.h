#pragma once
// Finds the colliders under the pointer through the scene camera on its node, nearest first. Without a camera, or
// for a pointer outside the camera's viewport, it finds nothing. Only layers both in `eventMask` and drawn by the
// camera take pointer events.
#include <cstdint>
#include <vector>

#include "engine/input/Raycaster.h"
#include "engine/physics/Collider.h"

namespace Engine {

class SceneCamera;

class PhysicsRaycaster : public Raycaster {
    DESCRIBED(PhysicsRaycaster, Raycaster)

public:
    uint32_t eventMask = ~0u;

    SceneCamera* Camera() const;
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;

private:
    std::vector<RaycastHit> hits;
};

}  // namespace Engine
