#pragma once
// Sizes its own rectangle to the minimum or preferred size its node's layout elements report (a text, a layout
// group), axis by axis; an unconstrained axis is left alone.
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {

class ContentSizeFitter : public Component, public ILayoutController {
    DESCRIBED(ContentSizeFitter, Component)

public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayout(int axis) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectResized() override { SetDirty(); }

private:
    void SetDirty();

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
