/*
 * Gives sprites the camera's own world rotation, not the direction to it, so billboards with the
 * same settings stay parallel wherever they stand. Rotate gathers a component's settings for the
 * static ApplyBillboardRotation, which turns the node, lets ApplyFlip mirror it and then derives
 * the height from the width. Billboard runs this on enabling and on a parent change,
 * BillboardRealtime in every LateUpdate. The sign of the local x scale carries a mirror between
 * these steps.
 */
#include "visuals/transform/Billboard.h"

#include <cmath>

#include "base/Describe.h"
#include "engine/render/cameras/SceneCamera.h"

namespace Dravik {

DESCRIBE(Billboard)
DESCRIBE(BillboardRealtime)

void Billboard::Describe(Engine::Type<Billboard>& type) {
    type.Field("Flip", &Billboard::Flip);
    type.Field("FlipWithScale", &Billboard::FlipWithScale);
    type.Field("FlipRandom", &Billboard::FlipRandom);
    type.Field("InvertRotation", &Billboard::InvertRotation);
    type.Field("Vertical", &Billboard::Vertical);
    type.Field("useWarmup", &Billboard::useWarmup);
}

void BillboardRealtime::Describe(Engine::Type<BillboardRealtime>& type) {
    type.Field("NullifyZ", &BillboardRealtime::NullifyZ);
}

const Engine::SceneCamera* MainSceneCamera() {
    const auto& cameras = Engine::SceneCamera::Enabled();
    return cameras.empty() ? nullptr : cameras.front();
}

namespace {
Engine::Vec3 Abs(Engine::Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

Engine::Quat WithoutRoll(Engine::Quat rotation) {
    Engine::Vec3 euler = Engine::ToEulerDegrees(rotation);
    euler.z = 0;
    return Engine::EulerDegrees(euler);
}

// Expects a rotation that was just set, because the half turn is multiplied onto it and two in a
// row would cancel out. The scale way can be repeated: (-2, 3, 1) becomes (2, 3, 1) and then (-2,
// 3, 1) again.
void ApplyFlip(Engine::Node& node, bool flip, bool flipWithScale, bool turnKeepsSigns) {
    Engine::Vec3 scale = node.LocalScale();
    if (flip) {
        if (flipWithScale) {
            scale = Abs(scale);
            scale.x = -scale.x;
        } else {
            node.SetLocalRotation(node.LocalRotation() * Engine::EulerDegrees({0, 180, 0}));
            if (!turnKeepsSigns) scale = Abs(scale);
        }
    } else if (scale.x < 0) {
        scale = Abs(scale);
    }
    node.SetLocalScale(scale);
}
}  // namespace

void Billboard::ApplyBillboardRotation(Engine::Node& node, const Engine::SceneCamera* camera, bool flip,
                                       bool flipWithScale, bool removeRoll, bool invert, bool vertical) {
    if (!camera) camera = MainSceneCamera();
    if (!camera) return;
    const Engine::Quat cameraRotation = camera->GetNode().WorldRotation();
    const Engine::Quat rotation = invert ? glm::inverse(cameraRotation) : WithoutRoll(cameraRotation);
    node.SetWorldRotation(rotation);
    // Clearing the world roll can still leave a local z angle under a turned parent, so it is
    // cleared again here in local space.
    if (removeRoll && !invert) {
        Engine::Vec3 local = node.LocalEuler();
        local.z = 0;
        node.SetLocalEuler(local);
    }
    ApplyFlip(node, flip, flipWithScale, false);
    const Engine::Vec3 angles = Engine::ToEulerDegrees(rotation);
    Engine::Vec3 scale = node.LocalScale();
    if (vertical) {
        node.SetWorldRotation(Engine::EulerDegrees({0, angles.y, 0}));
        // Makes up for the height lost to the camera's tilt: at 60 degrees the cosine is 0.5, so a
        // width of 1 gets a height of 2.
        scale.y = std::abs(scale.x) / std::cos(glm::radians(angles.x));
    } else {
        scale.y = std::abs(scale.x);
    }
    node.SetLocalScale(scale);
}

void Billboard::ApplyBillboardRotation(Engine::Node& node, Engine::Quat rotation, bool flip, bool flipWithScale) {
    node.SetWorldRotation(WithoutRoll(rotation));
    ApplyFlip(node, flip, flipWithScale, true);
}

void Billboard::Rotate(const Engine::SceneCamera* camera) {
    if (!camera) camera = MainSceneCamera();
    if (camera) ApplyBillboardRotation(GetNode(), camera, GetFlipped(), FlipWithScale, true, InvertRotation, Vertical);
}

// A fixed choice per position; a negative coordinate gives an undefined power, which counts as not flipped.
bool Billboard::GetFlipped() const {
    if (!FlipRandom) return Flip;
    const Engine::Vec3 p = GetNode().WorldPosition();
    const double a = std::pow(static_cast<double>(p.x) * 4172.452, 1.8);
    const double b = std::pow(static_cast<double>(p.y) * 2409.124, 4.2);
    // A sum of 34 leaves 14 and flips, 47 leaves 7 and does not; z plays no part.
    const double sum = std::fmod(a + b, 20.0);
    return !std::isnan(sum) && sum >= 10;
}

void Billboard::UseWarmup(bool value) {
    useWarmup = value;
    OnEnable();
}

void Billboard::OnEnable() {
    initialized = true;
    Rotate(MainSceneCamera());
}

void Billboard::OnParentChanged() {
    if (IsActiveAndEnabled()) Rotate(MainSceneCamera());
}

// Keeps a mirrored look for the next enabling.
void Billboard::OnDisable() {
    // When FlipRandom is off, an unset Flip would make ApplyFlip turn the negative x positive at
    // the next enabling.
    if (GetNode().LocalScale().x < 0) {
        Flip = true;
        FlipWithScale = true;
    }
}

void BillboardRealtime::LateUpdate() {
    Billboard::ApplyBillboardRotation(GetNode(), MainSceneCamera(), false, false, NullifyZ, false, false);
}

}  // namespace Dravik
