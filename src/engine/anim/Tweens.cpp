/*
 * Concrete tweens: each OnUpdate blends from and to by the curve's value and writes the result to
 * a node. Transform tweens set a local position, scale or rotation directly, while colour and
 * alpha tweens look for a component on the node that can take the colour. Both find their node
 * anew on each update, so a changed target takes effect at the next one.
 */
#include "engine/anim/Tweens.h"

#include "base/Log.h"
#include "engine/anim/IColorTarget.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

DESCRIBE(TransformTween)
DESCRIBE(TweenPosition)
DESCRIBE(TweenScale)
DESCRIBE(TweenRotation)
DESCRIBE(ColorTargetTween)
DESCRIBE(TweenColor)
DESCRIBE(TweenAlpha)

void TransformTween::Describe(Type<TransformTween>& type) { type.Field("target", &TransformTween::target); }

// The fallback to the own node hangs on IsSet, not on Get being null, so a lost target does not
// make the tween move its own node.
Node* TransformTween::Target() const { return target.IsSet() ? target.Get() : &GetNode(); }

void TweenPosition::Describe(Type<TweenPosition>& type) {
    type.Field("from", &TweenPosition::from);
    type.Field("to", &TweenPosition::to);
}

void TweenPosition::OnUpdate(float value, bool) {
    // The value is not clamped, so an overshooting curve passes the end: from 0 to 10, a value of
    // 1.1 gives 11.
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

Node* ColorTargetTween::TargetNode() const { return target.IsSet() ? target.Get() : &GetNode(); }

void ColorTargetTween::ReportMissing(const Node& node) {
    // The flag is not cleared again, so a tween logs this once in its life, even if its target
    // changes.
    if (reported) return;
    reported = true;
    Log::Error("{} on {}: {} has nothing with a colour to tween", GetType().Name(), GetNode().Path(), node.Path());
}

void ColorTargetTween::WriteColor(const Color& color) {
    Node* node = TargetNode();
    if (!node) return;
    // The order decides when a node has several of these: the first match takes the colour and the
    // rest stay as they are.
    if (auto* any = node->GetComponent<IColorTarget>()) {
        any->SetColor(color);
    } else if (auto* sprite = node->GetComponent<SpriteRenderer>()) {
        sprite->SetColor(color);
    } else if (auto* graphic = node->GetComponent<Graphic>()) {
        graphic->SetColor(color);
    } else if (auto* group = node->GetComponent<CanvasGroup>()) {
        group->SetAlpha(color.a);
    } else {
        ReportMissing(*node);
    }
}

void ColorTargetTween::WriteAlpha(float alpha) {
    Node* node = TargetNode();
    if (!node) return;
    if (auto* any = node->GetComponent<IColorTarget>()) {
        any->SetAlpha(alpha);
    } else if (auto* sprite = node->GetComponent<SpriteRenderer>()) {
        // Keeps the sprite's present red, green and blue, so that a fade leaves its tint alone.
        sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
    } else if (auto* graphic = node->GetComponent<Graphic>()) {
        graphic->SetAlpha(alpha);
    } else if (auto* group = node->GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else {
        ReportMissing(*node);
    }
}

void TweenColor::Describe(Type<TweenColor>& type) {
    type.Field("from", &TweenColor::from);
    type.Field("to", &TweenColor::to);
}

void TweenColor::OnUpdate(float value, bool) { WriteColor(Lerp(from, to, value)); }

void TweenAlpha::Describe(Type<TweenAlpha>& type) {
    type.Field("from", &TweenAlpha::from);
    type.Field("to", &TweenAlpha::to);
}

void TweenAlpha::OnUpdate(float value, bool) { WriteAlpha(from + (to - from) * value); }

}  // namespace Engine
