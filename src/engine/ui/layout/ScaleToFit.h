#pragma once
// Scales a child uniformly to fit its own rectangle.
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;

/// Scales `content`, a child of fixed authored size, by the same factor on both axes so that it fits inside this
/// node's rectangle less `padding` on each side, at most `maxScale` (0: no limit); the content's anchors place it.
/// Whenever the rectangle or the content changes size the fit is redone (the content's size, which a layout may
/// set, is looked at once a frame). Without content, or with an empty rectangle, nothing changes.
class ScaleToFit : public Component {
    DESCRIBED(ScaleToFit, Component)

public:
    /// The factor the content is shown at; 1 before the first fit.
    float Scale() const { return scale; }
    void Fit();

    Ref<RectTransform> content;
    Vec2 padding{0, 0};
    float maxScale = 2;

protected:
    void OnEnable() override { Fit(); }
    void OnRectResized() override { Fit(); }
    void LateUpdate() override;

private:
    float scale = 1;
    Vec2 fitted{0, 0};  // the content's size at the last fit
};

}  // namespace Engine
