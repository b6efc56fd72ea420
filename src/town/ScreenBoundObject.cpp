/*
 * Projects the marked point to the screen, clamps it to the padded edges and casts a ray back
 * through the result onto the plane of the marked point. OnEnable gathers the nodes this needs
 * and, for a rotationObject, looks up the tree for a size that gives the marked object's middle.
 * LateUpdate then does the placing and turning each frame.
 */
#include "town/ScreenBoundObject.h"

#include <cmath>

#include "base/Describe.h"
#include "core/interfaces/QueryInterfaces.h"
#include "engine/render/cameras/WorldCamera.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(ScreenBoundObject)

void ScreenBoundObject::Describe(Engine::Type<ScreenBoundObject>& type) {
    type.ExecutionOrder(ExecutionOrder);
    type.Field("offset", &ScreenBoundObject::offset);
    type.Field("padding", &ScreenBoundObject::padding);
    type.Field("rotationObject", &ScreenBoundObject::rotationObject);
}

namespace {
// The search starts at the node itself, and the nearest live component with a size wins; owner is
// written only when one is found.
const ISizeDefine* SizeOnParents(Engine::Node* node, Engine::Node*& owner) {
    for (; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (const auto* size = dynamic_cast<const ISizeDefine*>(component.get()); size && component->IsAlive()) {
                owner = node;
                return size;
            }
    return nullptr;
}

Engine::Vec3 Forward(const Engine::Node& node) { return node.WorldRotation() * Engine::Vec3(0, 0, 1); }
}  // namespace

void ScreenBoundObject::OnEnable() {
    trans = Engine::Ref<Engine::Node>(&GetNode());
    parent = Engine::Ref<Engine::Node>(GetNode().Parent());
    rotationTarget = parent;
    rotationTargetOffset = Engine::Vec3(0);
    if (!rotationObject) return;
    Engine::Node* owner = nullptr;
    if (const ISizeDefine* size = SizeOnParents(&GetNode(), owner)) {
        rotationTarget = Engine::Ref<Engine::Node>(owner);
        // The zero w leaves out the translation, so this is half the height turned and scaled into
        // world space, ready to be added to the owner's position.
        rotationTargetOffset = Engine::Vec3(owner->LocalToWorld() * Engine::Vec4(0, size->Size().y * 0.5f, 0, 0));
    }
}

void ScreenBoundObject::OnParentChanged() { parent = Engine::Ref<Engine::Node>(GetNode().Parent()); }

void ScreenBoundObject::LateUpdate() {
    const Engine::WorldCamera* camera = GameCamera::Camera();
    if (!camera || !trans) return;
    const Engine::Camera& view = camera->View();
    const Engine::Vec3 target = parent ? parent->TransformPoint(offset) : offset;
    Engine::Vec3 screen = view.WorldToScreen(target);

    const Engine::Mat4 unproject = glm::inverse(view.ProjectionMatrix());
    const Engine::Vec3 lo(unproject * Engine::Vec4(padding.x, padding.w, 0, 0));
    const Engine::Vec3 hi(unproject * Engine::Vec4(padding.z, padding.y, 0, 0));
    const Engine::Vec2 size(view.ScreenSize());
    if (screen.x < lo.x)
        screen.x = lo.x;
    else if (screen.x > size.x - hi.x)
        screen.x = size.x - hi.x;
    if (screen.y < lo.y)
        screen.y = lo.y;
    else if (screen.y > size.y - hi.y)
        screen.y = size.y - hi.y;

    // On the plane through the marked point that faces the camera, so the marker keeps that point's depth.
    const Engine::Vec3 normal = Forward(GameCamera::Transform() ? *GameCamera::Transform() : camera->GetNode());
    const Engine::Ray ray = view.ScreenPointToRay(Engine::Vec2(screen));
    const float along = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable crossing and would divide by nearly zero,
    // so the marker keeps its last place.
    if (std::abs(along) < 1e-6f) return;
    // The distance along the ray is the target's depth divided by the ray's share of the normal:
    // depth 10 and a share of 0.5 give 20.
    const Engine::Vec3 placed = ray.At(glm::dot(target - ray.origin, normal) / along);
    trans->SetWorldPosition(placed);

    if (!rotationObject || !rotationTarget) return;
    const Engine::Vec3 up = placed - (rotationTarget->WorldPosition() + rotationTargetOffset);
    const Engine::Vec3 forward = -normal;
    // With both directions on one line, or no distance between marker and middle, no rotation is
    // defined and normalize could divide by zero.
    if (glm::length(glm::cross(forward, up)) < 1e-6f) return;
    rotationObject->SetWorldRotation(glm::quatLookAtLH(forward, glm::normalize(up)));
}

}  // namespace Dravik
