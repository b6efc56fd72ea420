#pragma once
#include "base/Math.h"

namespace Engine {

/// Something with a tint that colour and alpha tweens can drive, beyond the sprite renderers, graphics and
/// groups they know: particle systems, and game components that tint several things at once.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
    virtual float GetAlpha() const { return GetColor().a; }
    virtual void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
};

}  // namespace Engine
