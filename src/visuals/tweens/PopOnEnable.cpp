/*
 * Plays scale pops, hops and repeated tweens, leaving the scaling itself to tweens. PopOnEnable
 * picks the node and starts one pop; AnimJumping first puts back the scale it recorded on
 * creation, pops, and then starts a routine that squashes, jumps and lands in a loop.
 * TweenScaleResetter has no routine: Replay schedules its own next call, and a counter tells it
 * when a newer enabling has taken over. Nodes and tweens can vanish between frames, so references
 * are tested again after waits.
 */
#include "visuals/tweens/PopOnEnable.h"

#include <cmath>
#include <numbers>

#include "base/Describe.h"
#include "base/Random.h"
#include "core/queue/Delay.h"
#include "engine/Time.h"
#include "visuals/transform/Billboard.h"
#include "visuals/tweens/TweenScaleMulti.h"

namespace Dravik {

DESCRIBE(PopOnEnable)
DESCRIBE(AnimJumping)
DESCRIBE(TweenScaleResetter)

void PopOnEnable::Describe(Engine::Type<PopOnEnable>& type) {
    type.Field("TransformTarget", &PopOnEnable::TransformTarget);
}

void AnimJumping::Describe(Engine::Type<AnimJumping>& type) {
    type.Field("JumpHeight", &AnimJumping::JumpHeight);
    type.Field("JumpInLocalSpace", &AnimJumping::JumpInLocalSpace);
}

void TweenScaleResetter::Describe(Engine::Type<TweenScaleResetter>& type) {
    type.Field("Tweener", &TweenScaleResetter::Tweener);
}

namespace {
Engine::Vec3 Abs(Engine::Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
}  // namespace

TweenScaleMulti* PopOnEnable::DoScaling(Engine::Node* target) {
    return DoScaling(target, 0.3f, {{0.2f, 0.2f}, {1.1f, 0.8f}, {0.95f, 1.1f}, {1, 1}});
}

// A billboard keeps its own size as the base: at a scale of (2, 2, 1) the size (0.2, 0.2) starts
// it at (0.4, 0.4, 1). Without one the base is 1 and depth follows width, so (1.1, 0.8) gives
// (1.1, 0.8, 1.1).
TweenScaleMulti* PopOnEnable::DoScaling(Engine::Node* target, float time, const std::vector<Engine::Vec2>& sizes) {
    if (!target || sizes.empty()) return nullptr;
    Engine::Node* popped = target;
    Engine::Vec3 base{1};
    std::vector<Engine::Vec3> stages;
    if (auto* billboard = target->GetComponentInChildren<Billboard>()) {
        popped = &billboard->GetNode();
        base = Abs(popped->LocalScale());
        for (Engine::Vec2 size : sizes) stages.emplace_back(size.x, size.y, 1);
    } else {
        for (Engine::Vec2 size : sizes) stages.emplace_back(size.x, size.y, size.x);
    }
    // Sets the first stage now, so the node does not show at its old size until the tween's first
    // update.
    popped->SetLocalScale(base * stages.front());
    return TweenScaleMulti::Begin(*popped, time, base, stages);
}

Engine::Node& PopOnEnable::Target() {
    if (!TransformTarget) TransformTarget = Engine::Ref<Engine::Node>(&GetNode());
    return *TransformTarget;
}

void PopOnEnable::OnEnable() { DoScaling(&Target()); }

void AnimJumping::OnCreate() { baseScale = Target().LocalScale(); }

void AnimJumping::OnEnable() {
    Engine::Node& target = Target();
    // A hop cut short by disabling may have left the node squashed.
    target.SetLocalScale(baseScale);
    PopOnEnable::OnEnable();
    const Engine::Vec3 up = JumpInLocalSpace ? target.WorldRotation() * Engine::Vec3(0, 1, 0) : Engine::Vec3(0, 1, 0);
    StartRoutine(JumpAnimation(Engine::Ref<Engine::Node>(&target), up * JumpHeight, true, baseScale));
}

Engine::Routine AnimJumping::JumpAnimation(Engine::Ref<Engine::Node> obj, float height, bool isLooped,
                                           std::optional<Engine::Vec3> scale) {
    return JumpAnimation(std::move(obj), Engine::Vec3(0, height, 0), isLooped, scale);
}

Engine::Routine AnimJumping::JumpAnimation(Engine::Ref<Engine::Node> obj, Engine::Vec3 jumpOffset, bool isLooped,
                                           std::optional<Engine::Vec3> scale) {
    Engine::Random& random = Engine::Random::Stream("animations");
    co_await Engine::Seconds(random.Range(0.1f, 2.0f));
    Engine::Ref<TweenScaleMulti> stage;
    // Captures stage by reference, so one test serves both waits, each with the tween stored last.
    auto stageEnded = [&stage] { return !stage || !stage->Enabled(); };
    while (obj) {
        const Engine::Vec3 base = scale.value_or(obj->LocalScale());
        stage =
            Engine::Ref<TweenScaleMulti>(TweenScaleMulti::Begin(*obj, 0.15f, base, {{1, 1, 1}, {1.05f, 0.95f, 1.05f}}));
        co_await Engine::Until(stageEnded);
        if (!obj) co_return;
        TweenScaleMulti::Begin(*obj, 0.3f, base, {{1.05f, 0.95f, 1.05f}, {0.9f, 1.15f, 0.9f}, {0.95f, 1.1f, 0.95f}});
        const Engine::Vec3 start = obj->LocalPosition();
        // About two thirds of a second in the air.
        for (float t = 0; t <= 1 && obj; t += static_cast<float>(Engine::Time::Delta()) * 1.5f) {
            // The sine runs 0, 1, 0 while t goes from 0 to 1, so the full offset is reached at t =
            // 0.5.
            obj->SetLocalPosition(start + std::sin(std::numbers::pi_v<float> * t) * jumpOffset);
            co_await Engine::NextFrame();
        }
        if (!obj) co_return;
        // The loop ends once t has passed 1, usually without a frame at the exact end, so the
        // landing is set here.
        obj->SetLocalPosition(start);
        stage = Engine::Ref<TweenScaleMulti>(TweenScaleMulti::Begin(
            *obj, 0.6f, base, {{1.05f, 0.95f, 1.05f}, {1.09f, 0.88f, 1.09f}, {0.98f, 1.05f, 0.98f}, {1, 1, 1}}));
        co_await Engine::Until(stageEnded);
        if (!isLooped) co_return;
        co_await Engine::Seconds(random.Range(1.0f, 4.0f));
    }
}

void TweenScaleResetter::OnEnable() { Replay(Engine::Ref<TweenScaleResetter>(this), ++chain); }

// A call of an older chain finds a newer number and ends there.
void TweenScaleResetter::Replay(Engine::Ref<TweenScaleResetter> self, uint64_t chain) {
    if (!self || self->chain != chain || !self->Tweener) return;
    Engine::Tween& tween = *self->Tweener;
    // The next round is timed by the duration as it is now; a later change counts from the round
    // after.
    Delay::CallIn([self, chain] { Replay(self, chain); }, tween.duration);
    tween.ResetToBeginning();
    tween.PlayForward();
}

}  // namespace Dravik
