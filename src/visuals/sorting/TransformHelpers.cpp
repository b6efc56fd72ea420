/*
 * Small node helpers, each tied to one moment: creation, enabling, every update or a change of
 * parent. TransformReparent and TransformResetter record local values in OnCreate and use them
 * later, so creation has to come before Follow or OnEnable. RandomOffset acts once and destroys
 * itself, while SpriteSetter and BezierPath wait to be called and tolerate null entries in their
 * lists.
 */
#include "visuals/sorting/TransformHelpers.h"

#include <stdexcept>

#include "base/Describe.h"
#include "base/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace Dravik {

DESCRIBE(TransformReparent)
DESCRIBE(TransformResetter)
DESCRIBE(RandomOffset)
DESCRIBE(LookAtRealtime)
DESCRIBE(CheckScale)
DESCRIBE(SpriteSetter)
DESCRIBE(MonoBase)
DESCRIBE(BezierPath)

void TransformReparent::Describe(Engine::Type<TransformReparent>& type) {
    type.Field("NewParent", &TransformReparent::NewParent);
    type.Field("TrackPosition", &TransformReparent::TrackPosition);
}

void TransformResetter::Describe(Engine::Type<TransformResetter>& type) {
    type.Field("ResetPosition", &TransformResetter::ResetPosition);
    type.Field("ResetRotation", &TransformResetter::ResetRotation);
    type.Field("ResetScale", &TransformResetter::ResetScale);
}

void RandomOffset::Describe(Engine::Type<RandomOffset>& type) { type.Field("MaxOffset", &RandomOffset::MaxOffset); }
void LookAtRealtime::Describe(Engine::Type<LookAtRealtime>& type) { type.Field("Target", &LookAtRealtime::Target); }
void CheckScale::Describe(Engine::Type<CheckScale>&) {}
void SpriteSetter::Describe(Engine::Type<SpriteSetter>& type) { type.Field("sprites", &SpriteSetter::sprites); }
void MonoBase::Describe(Engine::Type<MonoBase>&) {}
void BezierPath::Describe(Engine::Type<BezierPath>& type) {
    type.Field("Nodes", &BezierPath::Nodes);
    type.Field("color", &BezierPath::color);
}

void TransformReparent::OnCreate() {
    Engine::Node& node = GetNode();
    // Taken before SetParent, after which Parent would name the new one.
    originalParent = Engine::Ref<Engine::Node>(node.Parent());
    if (!NewParent || NewParent.Get() == node.Parent()) {
        Destroy();
        // Destroy does not leave the function, so without this return the node would still be
        // reparented.
        return;
    }
    // Must be read before SetParent, because Follow needs the position in the old parent's space.
    originalPosition = node.LocalPosition();
    node.SetParent(NewParent.Get(), true);
    if (TrackPosition && originalParent) StartRoutine(Follow());
}

Engine::Routine TransformReparent::Follow() {
    while (originalParent) {
        co_await Engine::EndOfFrame();
        // Tested again because the parent may vanish during the wait. Only the position follows,
        // not rotation or scale: an original position of (1, 0, 0) under an unrotated, unscaled
        // parent now at (5, 0, 0) gives (6, 0, 0).
        if (originalParent) GetNode().SetWorldPosition(originalParent->TransformPoint(originalPosition));
    }
}

void TransformResetter::OnCreate() {
    const Engine::Node& node = GetNode();
    startPosition = node.LocalPosition();
    startScale = node.LocalScale();
    startRotation = node.LocalRotation();
}

void TransformResetter::OnEnable() {
    Engine::Node& node = GetNode();
    // The stored values are local, so after a change of parent they apply relative to the new one.
    if (ResetPosition) node.SetLocalPosition(startPosition);
    if (ResetRotation) node.SetLocalRotation(startRotation);
    if (ResetScale) node.SetLocalScale(startScale);
}

void RandomOffset::OnCreate() {
    Engine::Random& random = Engine::Random::Shared();
    // Braced initialisation evaluates left to right, so the shared generator is drawn from in the
    // order x, y, z. With MaxOffset (2, 0, 0) only x varies, between -2 and 2.
    const Engine::Vec3 offset{random.Range(-MaxOffset.x, MaxOffset.x), random.Range(-MaxOffset.y, MaxOffset.y),
                              random.Range(-MaxOffset.z, MaxOffset.z)};
    GetNode().SetWorldPosition(GetNode().WorldPosition() + offset);
    // The offset adds to the current position, so a second run would shift the node again.
    Destroy();
}

void LookAtRealtime::Update() {
    if (!Target) return;
    Engine::Node& node = GetNode();
    const Engine::Vec3 from = node.WorldPosition();
    const Engine::Vec3 to = Target->WorldPosition();
    const Engine::Vec3 along = to - from;
    const float distance = glm::length(along);
    // At distance 0 there is no direction and the division would give NaN, so the old rotation
    // stays; the z scale below still becomes 0.
    if (distance > 0) node.SetWorldRotation(glm::quatLookAtLH(along / distance, Engine::Vec3(0, 1, 0)));
    Engine::Vec3 scale = node.LocalScale();
    // Stretches the node along its view axis: content one unit long in z reaches a target 3 units
    // away at scale 3, as long as the parents add no scale of their own.
    scale.z = distance;
    node.SetLocalScale(scale);
}

void CheckScale::OnParentChanged() {
    // Undoes any local scale left by the move, so the node takes its size from the new parent; an
    // unchanged scale is not written again.
    if (GetNode().LocalScale() != Engine::Vec3(1)) GetNode().SetLocalScale(Engine::Vec3(1));
}

void SpriteSetter::Set(const Engine::SpriteHandle& sprite) {
    for (auto& renderer : sprites)
        if (renderer) renderer->SetSprite(sprite);
}

Engine::Vec3 BezierPath::Item(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("BezierPath node index out of range");
    const auto& node = Nodes[static_cast<size_t>(index)];
    // An unset or lost node yields the origin instead of being skipped, so indices keep matching
    // Nodes.
    return node ? node->WorldPosition() : Engine::Vec3(0);
}

// Returns a reversed copy of the references; Nodes keeps its order, and both lists refer to the
// same nodes.
std::vector<Engine::Ref<Engine::Node>> BezierPath::ReverseNodes() const { return {Nodes.rbegin(), Nodes.rend()}; }

}  // namespace Dravik
