/*
 * Keeps a collider in the list that ray casts walk for as long as it is enabled, and leads from a
 * hit back to its node.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace Engine {

DESCRIBE(Collider)

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::center);
    type.Field("isTrigger", &Collider::isTrigger);
}

void Collider::OnEnable() { Physics::Register(*this); }

void Collider::OnDisable() { Physics::Unregister(*this); }

Node* RaycastHit::GetNode() const {
    const Collider* shape = collider.Get();
    return shape ? shape->NodePtr() : nullptr;
}

}  // namespace Engine
