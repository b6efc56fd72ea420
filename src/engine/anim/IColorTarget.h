#pragma once
#include "base/Math.h"

namespace Engine {

/// Something drawn with a tint that colour and alpha tweens can drive: images, texts, sprite renderers, groups.
/// A group that has only an opacity overrides the alpha pair and answers white for its colour.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
    virtual float GetAlpha() const { return GetColor().a; }
    virtual void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
};

}  // namespace Engine
