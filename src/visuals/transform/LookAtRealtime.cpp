/*
 * Points local z at the target and writes the distance into the z scale, so under an unscaled
 * parent a model one unit long matches the gap.
 */
#include "visuals/transform/LookAtRealtime.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(LookAtRealtime)

void LookAtRealtime::Describe(Engine::Type<LookAtRealtime>& type) { type.Field("Target", &LookAtRealtime::Target); }

void LookAtRealtime::Update() {
    if (!Target) return;
    Engine::Node& node = GetNode();
    const Engine::Vec3 from = node.WorldPosition();
    const Engine::Vec3 to = Target->WorldPosition();
    const Engine::Vec3 along = to - from;
    const float distance = glm::length(along);
    // Equal positions give no direction to divide out, so the rotation stays as it was.
    if (distance > 0) node.SetWorldRotation(glm::quatLookAtLH(along / distance, Engine::Vec3(0, 1, 0)));
    Engine::Vec3 scale = node.LocalScale();
    scale.z = distance;
    node.SetLocalScale(scale);
}

}  // namespace Dravik
