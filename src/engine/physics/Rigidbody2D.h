#pragma once
// A body that turns in the plane of its node about the node's own origin, and the hinge that drives it.
#include "base/Ref.h"
#include "base/Type.h"
#include "engine/scene/Component.h"

namespace Engine {

class HingeJoint2D;

/// Turns its node about the local z axis once per fixed step by its angular velocity (degrees per second,
/// positive is counter-clockwise as seen on screen). A hinge on the same node with its motor on pushes the
/// velocity toward the motor's speed with at most the motor's torque; angular drag then slows the body by
/// 1 / (1 + step * drag) each step. A kinematic body is turned only by `MoveRotation`, which also gives it the
/// velocity of that move, so a body dragged by a finger keeps spinning when it is let go.
class Rigidbody2D : public Component {
    DESCRIBED(Rigidbody2D, Component)

public:
    float AngularVelocity() const { return angularVelocity; }
    void AngularVelocity(float degreesPerSecond) { angularVelocity = degreesPerSecond; }
    /// The node's turn about z in degrees.
    float Rotation() const;
    /// Turns the node to the angle now and, given the seconds the move took (above 0), sets the velocity of it.
    void MoveRotation(float degrees, float seconds = 0);
    /// Adds an angular impulse: the velocity changes by impulse / inertia.
    void AddTorqueImpulse(float impulse) { angularVelocity += impulse / (inertia > 0 ? inertia : 1); }

    /// How much torque it takes to change the velocity by one degree per second in one second.
    float inertia = 1;
    float angularDrag = 0.05f;
    bool isKinematic = false;

protected:
    void FixedUpdate() override;

private:
    float angularVelocity = 0;
};

/// The hinge that holds a body at its node's origin, with a motor (speed in degrees per second, torque limit).
class HingeJoint2D : public Component {
    DESCRIBED(HingeJoint2D, Component)

public:
    struct JointMotor2D {
        DESCRIBED_STRUCT(JointMotor2D)

    public:
        float motorSpeed = 0;
        float maxMotorTorque = 10000;
    };

    JointMotor2D motor;
    bool useMotor = false;
};

}  // namespace Engine
