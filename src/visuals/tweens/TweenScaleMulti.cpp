/*
 * Drives a node's scale through a list of stages, or a rectangle's anchor point between two
 * values, from the factor passed to OnUpdate. Both scale tweens are set up by BeginStages, which
 * stores the stages already multiplied by the base scale, and are played by StagedScale. They
 * differ in the wrap mode: TweenScaleLoop sets Loop, and its Stop sets Once.
 */
#include "visuals/tweens/TweenScaleMulti.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Describe.h"
#include "engine/ui/RectTransform.h"

namespace Dravik {

DESCRIBE(TweenScaleMulti)
DESCRIBE(TweenScaleLoop)
DESCRIBE(TweenAnchor)

void TweenScaleMulti::Describe(Engine::Type<TweenScaleMulti>& type) { type.Field("Stages", &TweenScaleMulti::Stages); }
void TweenScaleLoop::Describe(Engine::Type<TweenScaleLoop>& type) { type.Field("Stages", &TweenScaleLoop::Stages); }
void TweenAnchor::Describe(Engine::Type<TweenAnchor>& type) {
    type.Field("from", &TweenAnchor::from);
    type.Field("to", &TweenAnchor::to);
}

// Spreads the stages evenly over f: with four stages f = 0.5 gives 1.5, halfway between stages 1
// and 2. At f = 1 both indexes are the last, so nothing past the end is read.
Engine::Vec3 StagedScale(const std::vector<Engine::Vec3>& stages, float f, Engine::Vec3 current) {
    if (stages.empty()) return current;
    f = std::clamp(f, 0.0f, 1.0f);
    const size_t last = stages.size() - 1;
    const float scaled = f * static_cast<float>(last);
    const auto i = std::min(static_cast<size_t>(std::floor(scaled)), last);
    const size_t j = std::min(i + 1, last);
    const float t = std::clamp(scaled - std::floor(scaled), 0.0f, 1.0f);
    Engine::Vec3 s = stages[i] + (stages[j] - stages[i]) * t;
    // Stages hold sizes without a sign; a negative axis of the current scale is carried over, so a
    // mirrored node stays mirrored. A stage of 0 would lose that sign.
    for (int axis = 0; axis < 3; ++axis)
        if (current[axis] < 0) s[axis] = -s[axis];
    return s;
}

namespace {
// Reuses a tween already on the node, so a new call replaces the stages of a running one.
template <typename T>
T* BeginStages(Engine::Node& node, float duration, Engine::Vec3 baseScale, const std::vector<Engine::Vec3>& scales) {
    T* tween = node.GetComponent<T>();
    if (!tween) tween = node.AddComponent<T>();
    tween->Stages.clear();
    for (const Engine::Vec3& scale : scales) tween->Stages.push_back(baseScale * scale);
    return Engine::Tween::Begin<T>(node, duration);
}
}  // namespace

TweenScaleMulti* TweenScaleMulti::Begin(Engine::Node& node, float duration, Engine::Vec3 baseScale,
                                        const std::vector<Engine::Vec3>& scales) {
    // Checked before a component is added or old stages are cleared.
    if (scales.empty()) return nullptr;
    return BeginStages<TweenScaleMulti>(node, duration, baseScale, scales);
}

Engine::Vec3 TweenScaleMulti::value() const { return GetNode().LocalScale(); }
void TweenScaleMulti::value(Engine::Vec3 scale) { GetNode().SetLocalScale(scale); }

void TweenScaleMulti::OnUpdate(float factor, bool) {
    if (!Stages.empty()) value(StagedScale(Stages, factor, value()));
}

void TweenScaleLoop::Begin(Engine::Node& node, float duration, Engine::Vec3 baseScale,
                           const std::vector<Engine::Vec3>& scales) {
    if (scales.empty()) return;
    BeginStages<TweenScaleLoop>(node, duration, baseScale, scales)->style = Engine::WrapMode::Loop;
}

void TweenScaleLoop::Stop(Engine::Node& node) {
    if (auto* tween = node.GetComponent<TweenScaleLoop>()) tween->style = Engine::WrapMode::Once;
}

Engine::Vec3 TweenScaleLoop::value() const { return GetNode().LocalScale(); }
void TweenScaleLoop::value(Engine::Vec3 scale) { GetNode().SetLocalScale(scale); }

void TweenScaleLoop::OnUpdate(float factor, bool) {
    if (!Stages.empty()) value(StagedScale(Stages, factor, value()));
}

Engine::RectTransform* TweenAnchor::rectTransform() { return GetComponent<Engine::RectTransform>(); }

Engine::Vec2 TweenAnchor::value() {
    Engine::RectTransform* rect = rectTransform();
    return rect ? rect->Pivot() : Engine::Vec2(0);
}

// Pivot and both anchors share one point, which is why reading the pivot alone gives the value
// back.
void TweenAnchor::value(Engine::Vec2 point) {
    if (Engine::RectTransform* rect = rectTransform()) {
        rect->SetPivot(point);
        rect->SetAnchors(point, point);
    }
}

void TweenAnchor::OnUpdate(float factor, bool) {
    // Eases in and out: a factor of 0.25 gives about 0.146, and 0.5 gives 0.5.
    const float eased = std::clamp((1 - std::cos(std::numbers::pi_v<float> * factor)) / 2, 0.0f, 1.0f);
    value(from + (to - from) * eased);
}

}  // namespace Dravik
