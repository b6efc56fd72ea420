#pragma once
// Slider bars that draw their fraction as layout weights, a moving knob, a width or a sprite's size, and one
// that fans a fraction out to several bars.
#include <vector>

#include "core/numbers/Pairs.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/layout/LayoutElement.h"
#include "gui/sliders/Slider.h"

namespace Dravik {

/// Splits a row between a filled and an empty part by their flexible widths.
class PartedSlider : public Slider {
    DESCRIBED(PartedSlider, Slider)

public:
    static constexpr float Multiplier = 10000;

protected:
    void Draw(float clamped) override;

private:
    Engine::Ref<Engine::LayoutElement> fillPart;
    Engine::Ref<Engine::LayoutElement> emptyPart;
};

/// Moves a knob along its track between two margins. Without a track it takes the knob's parent and pins the
/// knob's anchors to the track's top left corner.
class ShiftSlider : public Slider {
    DESCRIBED(ShiftSlider, Slider)

protected:
    void Draw(float clamped) override;

private:
    float left = 0;
    float right = 0;
    Engine::Ref<Engine::RectTransform> slider;
    Engine::Ref<Engine::RectTransform> space;
};

/// Sets the width of a rectangle from the fraction, measured once it has a size; with `useSafeWidth` a part of
/// the width always stays visible. An unmeasured rectangle is measured again at the next frame.
class SizeSlider : public Slider {
    DESCRIBED(SizeSlider, Slider)

public:
    void Init();

protected:
    void OnDisable() override;
    void Draw(float clamped) override;

private:
    Engine::Routine RetryMeasure();

    Engine::Ref<Engine::RectTransform> Image;
    bool InvertSlider = false;
    bool useSafeWidth = true;
    float safeWidthPart = 0.1f;
    bool measured = false;
    float width = 0;
    float height = 0;
    bool stretchedX = false;
    bool stretchedY = false;
    Engine::RoutineHandle retry;
};

/// Sets the drawn size of a scene sprite between two sizes.
class SpriteSlider : public Slider {
    DESCRIBED(SpriteSlider, Slider)

protected:
    void Draw(float clamped) override;

private:
    Engine::Ref<Engine::SpriteRenderer> targetSprite;
    Engine::Vec2 minSize{0, 0};
    Engine::Vec2 maxSize{1, 1};
};

/// One target of a `CompositeSlider`: the part `In` of the fraction is mapped onto the range `Out` of the target.
struct SliderReference {
    DESCRIBED_STRUCT(SliderReference)

    Engine::Ref<Dravik::Slider> Target;
    FloatPair In{0, 1};
    FloatPair Out{0, 1};
};

/// Fans one fraction out to several bars with their own ranges. It keeps the number as given, unclamped, for its
/// references and its getter; a reference without a target fails the set.
class CompositeSlider : public Slider {
    DESCRIBED(CompositeSlider, Slider)

public:
    float Value() const override { return valueFull; }
    void Value(float newValue) override;

private:
    std::vector<SliderReference> sliders{2};
    float valueFull = 0;
};

}  // namespace Dravik
