#include "engine/anim/Tweens.h"

#include "base/Log.h"
#include "engine/anim/IColorTarget.h"

namespace Engine {

DESCRIBE(TransformTween)
DESCRIBE(TweenPosition)
DESCRIBE(TweenScale)
DESCRIBE(TweenRotation)
DESCRIBE(ColorTargetTween)
DESCRIBE(TweenColor)
DESCRIBE(TweenAlpha)

void TransformTween::Describe(Type<TransformTween>& type) { type.Field("target", &TransformTween::target); }

Node* TransformTween::Target() const { return target.IsSet() ? target.Get() : &GetNode(); }

void TweenPosition::Describe(Type<TweenPosition>& type) {
    type.Field("from", &TweenPosition::from);
    type.Field("to", &TweenPosition::to);
}

void TweenPosition::OnUpdate(float value, bool) {
    if (Node* node = Target()) node->SetLocalPosition(from + (to - from) * value);
}

void TweenScale::Describe(Type<TweenScale>& type) {
    type.Field("from", &TweenScale::from);
    type.Field("to", &TweenScale::to);
}

void TweenScale::OnUpdate(float value, bool) {
    if (Node* node = Target()) node->SetLocalScale(from + (to - from) * value);
}

void TweenRotation::Describe(Type<TweenRotation>& type) {
    type.Field("from", &TweenRotation::from);
    type.Field("to", &TweenRotation::to);
}

void TweenRotation::OnUpdate(float value, bool) {
    if (Node* node = Target()) node->SetLocalEuler(from + (to - from) * value);
}

void ColorTargetTween::Describe(Type<ColorTargetTween>& type) { type.Field("target", &ColorTargetTween::target); }

IColorTarget* ColorTargetTween::Target() {
    Node* node = target.IsSet() ? target.Get() : &GetNode();
    if (!node) return nullptr;
    auto* found = node->GetComponent<IColorTarget>();
    if (!found && !reported) {
        reported = true;
        Log::Error("{} on {}: {} has nothing with a colour to tween", GetType().Name(), GetNode().Path(), node->Path());
    }
    return found;
}

void TweenColor::Describe(Type<TweenColor>& type) {
    type.Field("from", &TweenColor::from);
    type.Field("to", &TweenColor::to);
}

void TweenColor::OnUpdate(float value, bool) {
    if (IColorTarget* color = Target()) color->SetColor(Lerp(from, to, value));
}

void TweenAlpha::Describe(Type<TweenAlpha>& type) {
    type.Field("from", &TweenAlpha::from);
    type.Field("to", &TweenAlpha::to);
}

void TweenAlpha::OnUpdate(float value, bool) {
    if (IColorTarget* color = Target()) color->SetAlpha(from + (to - from) * value);
}

}  // namespace Engine
