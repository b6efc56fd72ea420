/*
 * Plays a thrown item as one timed coroutine. Play sets size, facing and icon, then hands the item
 * id and absolute count to DropRoutine, which moves the node frame by frame with its own gravity
 * and bounces. After a random time it shrinks the node and asks DropAnimator for the follow-up
 * flights. The node is their source, so Despawn has to come after the last launch.
 */
#include "effects/flights/DropItemAnimation.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Random.h"
#include "core/requests/AudioController.h"
#include "core/requests/Effects.h"
#include "effects/flights/DropAnimator.h"
#include "engine/Time.h"
#include "engine/render/cameras/WorldCamera.h"
#include "items/definitions/ItemData.h"
#include "town/GameCamera.h"
#include "visuals/transform/Billboard.h"
#include "visuals/tweens/TweenScaleMulti.h"

namespace Dravik {

DESCRIBE(DropItemAnimation)

void DropItemAnimation::Describe(Engine::Type<DropItemAnimation>& type) {
    type.Field("Image", &DropItemAnimation::Image);
    type.Field("fixedSize", &DropItemAnimation::fixedSize);
    type.Field("defaultItemSize", &DropItemAnimation::defaultItemSize);
    type.Field("countScaleDivider", &DropItemAnimation::countScaleDivider);
}

// Fractions are dropped and the result stays within 1 to 5: 0 gives 1, 3.7 gives 3, 12 gives 5.
int DropItemAnimation::Bursts(double count) {
    const double n = std::abs(count);
    if (n > 5) return 5;
    return std::max(1, static_cast<int>(std::floor(n)));
}

void DropItemAnimation::Play(ItemData* item, double count, DisplayType, Engine::Node*, Engine::Node*,
                             ResourceIndicator*) {
    const double n = std::abs(count);
    const double divider = countScaleDivider > 0 ? countScaleDivider : 15;
    // With a divider of 15, a count of 6 gives 0.4, raised to 0.7; 24 gives 1.6; 60 gives 4, cut
    // to 2.
    const float f = n <= 1 || fixedSize ? 1.0f : static_cast<float>(std::clamp(n / divider, 0.7, 2.0));
    GetNode().SetLocalScale(Engine::Vec3(defaultItemSize * f));
    Billboard::ApplyBillboardRotation(GetNode(), GameCamera::Camera(), false, false, true, false, false);
    const float roll = Engine::Random::Stream("flights").Range(-15.0f, 15.0f);
    GetNode().SetLocalRotation(GetNode().LocalRotation() * Engine::EulerDegrees({0, 0, roll}));
    if (Engine::SpriteRenderer* image = Image.Get(); image && item) image->SetSprite(item->IconDrop());
    // The sign is lost here, so a loss also bursts into positive counts; without item data the id
    // is -1.
    StartRoutine(DropRoutine(item ? item->ID() : -1, n));
}

Engine::Routine DropItemAnimation::DropRoutine(int32_t itemId, double count) {
    Engine::Random& random = Engine::Random::Stream("flights");
    Engine::Node& node = GetNode();
    const double life = random.Range(1.5f, 2.5f);
    double time = 0;
    Engine::Vec3 speed(random.Range(-1.3f, 1.3f), random.Range(3.0f, 6.0f), random.Range(-1.3f, 1.3f));
    const Engine::Vec3 gravity(0, -8, 0);
    const Engine::Vec3 bounceFriction(0.8f, -0.2f, 0.8f);
    const Engine::Vec3 spin(0, 0, random.Range(-15.0f, 15.0f));
    const float baseSpeed = std::max(glm::dot(speed, speed), 1e-6f);
    // Read before the first tween starts from zero, because the later tweens are given this
    // resting scale too.
    const Engine::Vec3 baseScale = node.LocalScale();
    const float floor = std::min(node.WorldPosition().y, 0.0f);
    TweenScaleMulti::Begin(node, 0.3f, baseScale, {Engine::Vec3(0), Engine::Vec3(1.3f, 1.3f, 1), Engine::Vec3(1)});
    while (time < life) {
        Engine::NextFrame frame;
        co_await frame;
        const float dt = static_cast<float>(Engine::Time::Delta());
        node.SetLocalPosition(node.LocalPosition() + speed * dt);
        // The spin fades with the square of the speed: at half the launch speed the icon turns at
        // a quarter of the rate.
        const Engine::Vec3 turn = spin * dt * (glm::dot(speed, speed) / baseSpeed);
        node.SetLocalRotation(node.LocalRotation() * Engine::EulerDegrees(turn));
        speed += gravity * dt;
        Engine::Vec3 position = node.LocalPosition();
        // Only a falling item bounces; without the speed test, one already rising from the floor
        // would be turned down again.
        if (position.y <= floor && speed.y < -0.01f) {
            TweenScaleMulti::Begin(
                node, 0.3f, baseScale,
                {Engine::Vec3(1), Engine::Vec3(1.1f, 0.8f, 1), Engine::Vec3(0.95f, 1.1f, 1), Engine::Vec3(1)});
            position.y = floor - 0.01f;
            node.SetLocalPosition(position);
            // Keeps 80% of the sideways speed and turns a fall of -5 into a rise of 1.
            speed *= bounceFriction;
        }
        time += dt;
    }
    TweenScaleMulti::Begin(node, 0.3f, baseScale,
                           {Engine::Vec3(1), Engine::Vec3(1.1f, 1.1f, 1), Engine::Vec3(1), Engine::Vec3(0)});
    Engine::Seconds shrink(0.3);
    co_await shrink;
    AudioController::Play("pop", 1);
    Effects::Play(node.WorldPosition(), "Puff");
    const int bursts = Bursts(count);
    // A count of 12 makes 5 launches of 2.4 each, spread over 0.8 s by the four gaps; 0.5 makes
    // one launch of 1.
    const double part = BurstCount(count);
    for (int i = 0; i < bursts; ++i) {
        if (i > 0) {
            Engine::Seconds gap(0.2);
            co_await gap;
        }
        DropAnimator::PlayParticleEffect(itemId, part, &node, DisplayType::Normal, true);
    }
    Engine::Seconds last(0.2);
    co_await last;
    Despawn();
}

}  // namespace Dravik
