#pragma once
// Overrides the layout sizes of its node (a negative value leaves a size to the node's other elements), or takes
// the node out of its parent's layout altogether.
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
    DESCRIBED(LayoutElement, Component)

public:
    bool IgnoreLayout() const override { return ignoreLayout; }
    void SetIgnoreLayout(bool value);
    float MinWidth() const { return minWidth; }
    void SetMinWidth(float value);
    float MinHeight() const { return minHeight; }
    void SetMinHeight(float value);
    float PreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float value);
    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float value);
    float FlexibleWidth() const { return flexibleWidth; }
    void SetFlexibleWidth(float value);
    float FlexibleHeight() const { return flexibleHeight; }
    void SetFlexibleHeight(float value);

    float LayoutValue(int axis, LayoutSize kind) const override;
    int LayoutPriority() const override { return layoutPriority; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void SetDirty();

private:
    void Set(float& field, float value);

    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;
};

}  // namespace Engine
