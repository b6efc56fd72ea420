#pragma once
// The two sides of automatic layout. Elements report minimum, preferred and flexible sizes per axis (0 is x, 1 is
// y); controllers size and place rectangles from them. Horizontal sizes are computed and applied before vertical
// ones, so a height may depend on a width (wrapped text).

namespace Engine {

enum class LayoutSize { Min, Preferred, Flexible };

/// A component whose node takes part in its parent's layout with sizes of its own. A negative answer means "no
/// opinion"; the element of the highest priority that has one wins.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Called bottom-up before the sizes of `axis` are read: children have already answered.
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual float LayoutValue(int axis, LayoutSize kind) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

/// A component that sets rectangles: its children's (a layout group) or its own (a size fitter). Called top-down.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
};

/// A controller that places its children; a change below one rebuilds from the highest group of an unbroken chain.
class ILayoutGroup : public ILayoutController {};

/// A node that its parent's layout group leaves alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace Engine
