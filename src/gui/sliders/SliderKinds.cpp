/*
 * Each `Draw` turns the clamped fraction into layout weights, a position, a size delta or a sprite
 * size, and skips a widget whose reference is unset. `SizeSlider` has to measure its rectangle
 * first, so an early draw starts the measuring, which then draws the stored value itself.
 * `CompositeSlider` overrides the setter instead of `Draw` and calls the setters of its targets
 * with mapped values.
 */
#include "gui/sliders/SliderKinds.h"

#include <algorithm>
#include <stdexcept>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(PartedSlider)
DESCRIBE(ShiftSlider)
DESCRIBE(SizeSlider)
DESCRIBE(SpriteSlider)
DESCRIBE(SliderReference)
DESCRIBE(CompositeSlider)

void PartedSlider::Describe(Engine::Type<PartedSlider>& type) {
    type.Field("fillPart", &PartedSlider::fillPart);
    type.Field("emptyPart", &PartedSlider::emptyPart);
}

void PartedSlider::Draw(float clamped) {
    // The two weights add up to `Multiplier`: a fraction of 0.25 gives 2500 and 7500.
    if (Engine::LayoutElement* fill = fillPart.Get()) fill->SetFlexibleWidth(clamped * Multiplier);
    if (Engine::LayoutElement* empty = emptyPart.Get()) empty->SetFlexibleWidth((1 - clamped) * Multiplier);
}

void ShiftSlider::Describe(Engine::Type<ShiftSlider>& type) {
    type.Field("left", &ShiftSlider::left);
    type.Field("right", &ShiftSlider::right);
    type.Field("slider", &ShiftSlider::slider);
    type.Field("space", &ShiftSlider::space);
}

void ShiftSlider::Draw(float clamped) {
    Engine::RectTransform* knob = slider.Get();
    if (!knob) return;
    // The parent found here is stored, so later draws skip this step. With an assigned track the
    // knob keeps its own anchors.
    if (!space) {
        space = Engine::Ref<Engine::RectTransform>(knob->ParentRect());
        knob->SetAnchors({0, 1}, {0, 1});
    }
    const float track = space ? space->Size().x : 0;
    // With a track of 200, margins 10 and 20 and a fraction of 0.5, x is 10 + 0.5 * 170 = 95.
    knob->SetAnchoredPosition({left + clamped * (track - left - right), knob->AnchoredPosition().y});
}

void SizeSlider::Describe(Engine::Type<SizeSlider>& type) {
    type.Field("Image", &SizeSlider::Image);
    type.Field("InvertSlider", &SizeSlider::InvertSlider);
    type.Field("useSafeWidth", &SizeSlider::useSafeWidth);
    type.Field("safeWidthPart", &SizeSlider::safeWidthPart);
}

void SizeSlider::Init() {
    Engine::RectTransform* rect = Image.Get();
    if (!rect) return;
    width = rect->Size().x;
    height = rect->Size().y;
    // Apart anchors make the size delta an offset from their span instead of a plain size, so
    // `Draw` needs to know which case holds on each axis.
    stretchedX = rect->AnchorMin().x != rect->AnchorMax().x;
    stretchedY = rect->AnchorMin().y != rect->AnchorMax().y;
    if (width > 0 && height > 0) {
        // Set before drawing, because `Draw` calls `Init` while this is false and the two would
        // recurse.
        measured = true;
        Draw(value);
    } else if (!retry.IsRunning() && IsActiveAndEnabled()) {
        retry = StartRoutine(RetryMeasure());
    }
}

Engine::Routine SizeSlider::RetryMeasure() {
    Engine::NextFrame next;
    co_await next;
    Init();
}

// A pending measurement is dropped; the next draw of an unmeasured bar calls `Init` again.
void SizeSlider::OnDisable() { StopRoutine(retry); }

void SizeSlider::Draw(float clamped) {
    if (!measured) {
        Init();
        // Init draws once measured; without a size there is nothing to scale yet.
        return;
    }
    Engine::RectTransform* rect = Image.Get();
    if (!rect) return;
    const float u = InvertSlider ? 1 - clamped : clamped;
    // For a width of 200 and a fraction of 0.25, a stretched rectangle gets -150 and an
    // unstretched one 50.
    float x = stretchedX ? (u - 1) * width : u * width;
    // The floor for a width of 200 and a safe part of 0.1 is -180 when stretched and 20 otherwise.
    if (useSafeWidth) x = std::max(x, stretchedX ? -(1 - safeWidthPart) * width : safeWidthPart * width);
    rect->SetSizeDelta({x, stretchedY ? 0 : height});
}

void SpriteSlider::Describe(Engine::Type<SpriteSlider>& type) {
    type.Field("targetSprite", &SpriteSlider::targetSprite);
    type.Field("minSize", &SpriteSlider::minSize);
    type.Field("maxSize", &SpriteSlider::maxSize);
}

void SpriteSlider::Draw(float clamped) {
    if (Engine::SpriteRenderer* sprite = targetSprite.Get())
        sprite->SetDrawMode(sprite->DrawMode(), minSize + (maxSize - minSize) * clamped);
}

void SliderReference::Describe(Engine::Type<SliderReference>& type) {
    type.Field("Target", &SliderReference::Target);
    type.Field("In", &SliderReference::In);
    type.Field("Out", &SliderReference::Out);
}

void CompositeSlider::Describe(Engine::Type<CompositeSlider>& type) {
    type.Field("sliders", &CompositeSlider::sliders);
}

void CompositeSlider::Value(float newValue) {
    valueFull = newValue;
    value = Engine::Clamp01(newValue);
    // Runs from last to first, so when two references share a target, the earlier one in the list
    // decides its value.
    for (auto reference = sliders.rbegin(); reference != sliders.rend(); ++reference) {
        Dravik::Slider* target = reference->Target.Get();
        if (!target) throw std::runtime_error("a reference of " + GetNode().Name() + " names no slider");
        const FloatPair& in = reference->In;
        // Uses the unclamped number, so `In` may lie beyond 1. With `In` 0.5..1 and `Out` 0..0.8,
        // 0.75 gives 0.5 here and 0.4 for the target. Equal bounds would divide by zero and give
        // `Out.Left` instead.
        const float f = in.Left != in.Right ? Engine::Clamp01((newValue - in.Left) / (in.Right - in.Left)) : 0;
        target->Value(reference->Out.Left + (reference->Out.Right - reference->Out.Left) * f);
    }
}

}  // namespace Dravik
