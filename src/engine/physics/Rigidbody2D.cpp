/*
 * Turns a node about its z axis from a stored angular velocity. Each fixed step applies the hinge
 * motor, then drag, then the turn itself, so a change of speed shows in the same step.
 * MoveRotation sets the angle directly and can derive the velocity that later steps carry on with.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Math.h"
#include "engine/Time.h"
#include "engine/scene/Node.h"

namespace Engine {

DESCRIBE(Rigidbody2D)
DESCRIBE(HingeJoint2D)
DESCRIBE_NESTED(HingeJoint2D::JointMotor2D, JointMotor2D)

void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
    type.Field("inertia", &Rigidbody2D::inertia);
    type.Field("angularDrag", &Rigidbody2D::angularDrag);
    type.Field("isKinematic", &Rigidbody2D::isKinematic);
}

void HingeJoint2D::JointMotor2D::Describe(Type<JointMotor2D>& type) {
    type.Field("motorSpeed", &JointMotor2D::motorSpeed);
    type.Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}

void HingeJoint2D::Describe(Type<HingeJoint2D>& type) {
    type.Field("motor", &HingeJoint2D::motor);
    type.Field("useMotor", &HingeJoint2D::useMotor);
}

float Rigidbody2D::Rotation() const { return GetNode().LocalEuler().z; }

void Rigidbody2D::MoveRotation(float degrees, float seconds) {
    // Has to come before the angle is set, as it measures from the present one. From 170 to -170
    // the step is 20, not -340. Without a time the old velocity stays.
    if (seconds > 0) {
        // The shortest way round from the present angle, so that a move across 180 degrees is not a full turn.
        const float step = std::remainder(degrees - Rotation(), 360.0f);
        angularVelocity = step / seconds;
    }
    Vec3 euler = GetNode().LocalEuler();
    euler.z = degrees;
    GetNode().SetLocalEuler(euler);
}

void Rigidbody2D::FixedUpdate() {
    if (isKinematic) return;
    const float step = static_cast<float>(Time::FixedStep());
    const float mass = inertia > 0 ? inertia : 1;
    if (const HingeJoint2D* hinge = GetNode().GetComponent<HingeJoint2D>();
        hinge && hinge->IsActiveAndEnabled() && hinge->useMotor) {
        // The torque that would reach the motor's speed within this step, held to the motor's limit.
        const float wanted = (hinge->motor.motorSpeed - angularVelocity) * mass / step;
        // A negative torque counts as 0, since clamp needs its low bound no greater than its high
        // one.
        const float limit = std::max(hinge->motor.maxMotorTorque, 0.0f);
        // From rest to speed 100 with inertia 1 and a step of 0.02, 5000 is wanted; a limit of
        // 1000 allows a gain of 20.
        angularVelocity += std::clamp(wanted, -limit, limit) * step / mass;
    }
    // Dividing slows the body without ever reversing it, however large the drag.
    angularVelocity *= 1.0f / (1.0f + step * std::max(angularDrag, 0.0f));
    if (angularVelocity == 0) return;
    Vec3 euler = GetNode().LocalEuler();
    // Keeps the angle within one turn: 350 plus 20 becomes 10.
    euler.z = std::fmod(euler.z + angularVelocity * step, 360.0f);
    GetNode().SetLocalEuler(euler);
}

}  // namespace Engine
