/*
 * Moves, spins and fades a group of sprites by simple per-frame physics. OnCreate collects the
 * sprites, OnStart settles the floor, and Update then moves the piece, handles the bounce and
 * decides whether it ends.
 */
#include "visuals/anim/ObjectParticle.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/Time.h"
#include "engine/render/sprites/SpriteRenderer.h"

namespace Dravik {

DESCRIBE(ObjectParticle)

void ObjectParticle::Describe(Engine::Type<ObjectParticle>& type) {
    type.Field("Life", &ObjectParticle::Life);
    type.Field("AngleSpeed", &ObjectParticle::AngleSpeed);
    type.Field("Speed", &ObjectParticle::Speed);
    type.Field("Gravity", &ObjectParticle::Gravity);
    type.Field("Drag", &ObjectParticle::Drag);
    type.Field("UseBounce", &ObjectParticle::UseBounce);
    type.Field("BounseKoef", &ObjectParticle::BounseKoef);
    type.Field("Time", &ObjectParticle::Time);
    type.Field("FloorLevel", &ObjectParticle::FloorLevel);
}

void ObjectParticle::OnCreate() {
    std::vector<Engine::SpriteRenderer*> found;
    GetNode().GetComponentsInChildren(found);
    for (auto* renderer : found) Spr.emplace_back(renderer);
}

// The floor is never above the starting height: a FloorLevel of 0 becomes -3 for a piece that
// starts at -3.
void ObjectParticle::OnStart() { FloorLevel = std::min(FloorLevel, GetNode().WorldPosition().y); }

void ObjectParticle::Update() {
    const auto dt = static_cast<float>(Engine::Time::Delta());
    Engine::Node& node = GetNode();
    Engine::Vec3 position = node.LocalPosition() + Speed * dt;
    node.SetLocalRotation(node.LocalRotation() * Engine::EulerDegrees(AngleSpeed * dt));
    Speed = (Speed + Gravity * dt) * Drag;
    bool bounced = false;
    // Only a falling piece bounces, so one already sent upwards is not caught again while still at
    // the floor.
    if (UseBounce && position.y <= FloorLevel && Speed.y < 0) {
        position.y = FloorLevel - 0.005f;
        Speed *= BounseKoef;
        bounced = true;
    }
    node.SetLocalPosition(position);
    // Opaque for the first three quarters of its life, then fading out.
    const float alpha = Life > 0 ? Engine::Clamp01(4 - 4 * Time / Life) : 1.0f;
    // With a Life of 2, alpha is 1 until 1.5 s, 0.5 at 1.75 s and 0 at 2 s.
    for (auto& renderer : Spr)
        if (renderer) renderer->SetColor({1, 1, 1, alpha});
    if (Life > 0) {
        if (Time > Life) node.Destroy();
        Time += dt;
    } else if (bounced && glm::dot(Speed, Speed) < 0.01f) {
        // The squared speed is compared, so rest means slower than 0.1 units per second just after
        // a bounce.
        Destroy();
    }
}

}  // namespace Dravik
