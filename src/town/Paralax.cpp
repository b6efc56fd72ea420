/*
 * Places a layer relative to its starting position at each camera update, from the distance
 * between the camera's point and the point found for the layer in Init. Init needs the camera rig,
 * so OnEnable runs it at once or leaves it to OnCameraInit. The rig's axes are read only there,
 * and later updates reuse them.
 */
#include "town/Paralax.h"

#include <cmath>

#include "base/Describe.h"
#include "engine/Time.h"
#include "engine/render/Renderable.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(Paralax)

void Paralax::Describe(Engine::Type<Paralax>& type) {
    type.Field("ParalaxLevel", &Paralax::ParalaxLevel);
    type.Field("ParalaxOffset", &Paralax::ParalaxOffset);
    type.Field("Speed", &Paralax::Speed);
    type.Field("Size", &Paralax::Size);
    type.Field("DisabledMesh", &Paralax::DisabledMesh);
    type.Field("DisableChildObjects", &Paralax::DisableChildObjects);
    type.Field("YBorder", &Paralax::YBorder);
}

namespace {
bool NonZero(Engine::Vec2 v) { return v.x != 0 || v.y != 0; }
}  // namespace

void Paralax::OnCreate() {
    startPosition = GetNode().WorldPosition();
    isAnimated = NonZero(Speed) && NonZero(Size);
}

void Paralax::OnEnable() {
    if (GameCamera::Transform())
        Init();
    else
        GameCamera::OnCameraInit.Add(this, &Paralax::Init);
}

void Paralax::OnDisable() {
    GameCamera::OnCameraInit.Remove(this, &Paralax::Init);
    GameCamera::OnCameraUpdate.Remove(this, &Paralax::OnCameraUpdate);
}

void Paralax::Init() {
    GameCamera::OnCameraInit.Remove(this, &Paralax::Init);
    // Adding twice keeps one subscription.
    GameCamera::OnCameraUpdate.Add(this, &Paralax::OnCameraUpdate);
    const Engine::Node* rig = GameCamera::Transform();
    if (!rig) return;
    right = rig->WorldRotation() * Engine::Vec3(1, 0, 0);
    up = rig->WorldRotation() * Engine::Vec3(0, 1, 0);
    paralaxCenter = GameCamera::PointRaycast(startPosition);
}

void Paralax::OnCameraUpdate() {
    const Engine::Vec3 d = paralaxCenter - GameCamera::PointCamera();
    float a = glm::dot(d, right) * ParalaxLevel.x + ParalaxOffset.x;
    float b = glm::dot(d, up) * ParalaxLevel.y + ParalaxOffset.y;
    if (isAnimated) {
        const auto now = static_cast<float>(Engine::Time::Now());
        // The remainder wraps the drift: at speed 2 and size 5, after 4 seconds it is 8 mod 5 = 3.
        // A zero size is skipped, as fmod by zero gives NaN.
        if (Size.x != 0) a += std::fmod(now * Speed.x, Size.x);
        if (Size.y != 0) b += std::fmod(now * Speed.y, Size.y);
    }
    const Engine::Vec3 position = startPosition + right * a + up * b;
    GetNode().SetWorldPosition(position);

    const GameCamera* camera = GameCamera::Instance();
    const float zoom = camera ? camera->zoom() : 0;
    // The border moves with the zoom: with YBorder 10 and 30, zoom 0.5 hides the layer at a height
    // of 20 or below.
    const bool visible = glm::dot(position, up) > YBorder.x + (YBorder.y - YBorder.x) * zoom;
    // The mesh and children are touched only when visibility changes, not at every update.
    if (visible == isVisible) return;
    isVisible = visible;
    if (DisabledMesh) DisabledMesh->SetEnabled(visible);
    if (DisableChildObjects)
        for (const auto& child : GetNode().Children()) child->SetActive(visible);
}

}  // namespace Dravik
