/*
 * Turns flat figures and cars by mirroring the x scale of ScalingNode, judging direction along
 * screen axes read from the main camera once at creation. A figure blends its sideways direction
 * over successive moves until OnStop clears the blend. A car derives a vertical facing and a
 * mirror flag straight from its target, and its animation state follows from that facing, so it
 * turns before it plays.
 */
#include "town/units/UnitAppearance2D.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/render/cameras/SceneCamera.h"
#include "visuals/transform/Billboard.h"

namespace Dravik {

DESCRIBE(UnitAppearance2D)
DESCRIBE(UnitAppearance2DCar)

void UnitAppearance2D::Describe(Engine::Type<UnitAppearance2D>&) {}

void UnitAppearance2DCar::Describe(Engine::Type<UnitAppearance2DCar>& type) {
    type.Field("AnimFwdMove", &UnitAppearance2DCar::AnimFwdMove);
    type.Field("AnimBackMove", &UnitAppearance2DCar::AnimBackMove);
    type.Field("AnimFwdIdle", &UnitAppearance2DCar::AnimFwdIdle);
    type.Field("AnimBackIdle", &UnitAppearance2DCar::AnimBackIdle);
    type.Field("IsDown", &UnitAppearance2DCar::IsDown);
}

void UnitAppearance2D::OnCreate() {
    UnitAppearance::OnCreate();
    if (const Engine::SceneCamera* camera = MainSceneCamera())
        Right = camera->View().Rotation() * Engine::Vec3(1, 0, 0);
}

bool UnitAppearance2D::Reverted() const { return ScalingNode && ScalingNode->LocalScale().x < 0; }

void UnitAppearance2D::Reverted(bool value) {
    if (!ScalingNode) return;
    Engine::Vec3 scale = ScalingNode->LocalScale();
    // The result is relative to IsFlipped: Reverted(true) makes x negative when IsFlipped is false
    // and positive when it is true. The absolute value keeps repeated calls from toggling the
    // mirror.
    scale.x = value == IsFlipped ? std::abs(scale.x) : -std::abs(scale.x);
    ScalingNode->SetLocalScale(scale);
}

void UnitAppearance2D::TurnToward(Engine::Vec3 target) {
    const Engine::Vec3 offset = target - GetNode().WorldPosition();
    const float distance = glm::length(offset);
    const Engine::Vec3 direction = distance > 1e-5f ? offset / distance : Engine::Vec3(0);
    const float previous = dirSaved;
    // Each call moves a fifth of the way to the new direction. After two moves fully right the
    // value is 0.36; one move fully left gives 0.088, too small to flip, and the next gives about
    // -0.13, which flips.
    dirSaved = previous + (glm::dot(Right, direction) - previous) * 0.2f;
    if (previous == 0 || std::abs(dirSaved) >= 0.1f) Reverted(dirSaved > 0);
}

void UnitAppearance2D::OnMove(Engine::Vec3 position, float speed) {
    UnitAppearance::OnMove(position, speed);
    TurnToward(position);
}

void UnitAppearance2D::OnStop() {
    UnitAppearance::OnStop();
    dirSaved = 0;
}

void UnitAppearance2DCar::OnCreate() {
    UnitAppearance2D::OnCreate();
    if (const Engine::SceneCamera* camera = MainSceneCamera()) Up = camera->View().Rotation() * Engine::Vec3(0, 1, 0);
}

void UnitAppearance2DCar::TurnToward(Engine::Vec3 target) {
    const Engine::Vec3 offset = target - GetNode().WorldPosition();
    const float a = glm::dot(offset, Right);
    const float b = glm::dot(offset, Up);
    if (std::abs(a) < 0.001f && std::abs(b) < 0.001f) return;
    IsDown = b < 0;
    // Down-right and up-left are reverted; down-left and up-right are not.
    Reverted((b < 0) == (a > 0));
}

void UnitAppearance2DCar::TriggerState(uint32_t hash, bool forced) {
    // OnMove may have left the animator slowed, so the new state starts at full speed.
    if (IsAnimatorReady()) Animator->speed = 1;
    UnitAppearance2D::TriggerState(hash, forced);
}

void UnitAppearance2DCar::TriggerState(const std::string& name) {
    if (IsAnimatorReady()) Animator->speed = 1;
    UnitAppearance2D::TriggerState(name);
}

void UnitAppearance2DCar::OnMove(Engine::Vec3 position, float speed) {
    if (!IsAnimatorReady()) return;
    const float distance = glm::length(position - GetNode().WorldPosition());
    // At 60 calls a second a full step is speed / 60: with speed 3, a step of 0.025 plays at half
    // rate. The 3.0 fallback avoids dividing by zero.
    Animator->speed = std::min(distance * 60 / (speed > 0 ? speed : 3.0f), 1.0f);
    TurnToward(position);
    Animator->Play((IsDown ? AnimFwdMove : AnimBackMove).Hash());
}

void UnitAppearance2DCar::OnStop() {
    if (!IsAnimatorReady()) return;
    Animator->speed = 1;
    Animator->Play((IsDown ? AnimFwdIdle : AnimBackIdle).Hash());
}

}  // namespace Dravik
