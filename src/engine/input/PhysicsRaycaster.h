#pragma once
// Finds the colliders under the pointer through a world camera. Without a camera it finds nothing; pointers outside
// the camera's viewport find nothing either.
#include <cstdint>
#include <memory>

#include "engine/input/Raycaster.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace Engine {

class PhysicsRaycaster : public Raycaster {
    DESCRIBED(PhysicsRaycaster, Raycaster)

public:
    /// The layers whose colliders take pointer events.
    uint32_t eventMask = ~0u;

    void SetCamera(std::shared_ptr<const Engine::Camera> value) { camera = std::move(value); }
    const std::shared_ptr<const Engine::Camera>& Camera() const { return camera; }

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;

private:
    std::shared_ptr<const Engine::Camera> camera;
    std::vector<RaycastHit> hits;
};

}  // namespace Engine
