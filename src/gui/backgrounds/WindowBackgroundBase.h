#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {

/// The base of the backgrounds that darken the screen behind open windows and catch taps outside them; the one that
/// woke up last serves the static requests, which do nothing without one.
class WindowBackgroundBase : public Engine::Component {
    DESCRIBED(WindowBackgroundBase, Engine::Component)

public:
    /// How a background shows: its panels and whether it catches taps.
    enum class Mode : uint32_t {
        Transparent = 0,
        Solid = 1,
        Vignette = 2,
        Clickable = 4,
        SolidClickable = 5,
        VignetteClickable = 6,
        StripesShadow = 32,
    };

    static WindowBackgroundBase* Instance() { return instance.Get(); }
    static void Show(WindowBase* window, Mode mode);
    static void Show(Mode mode) { Show(nullptr, mode); }
    static void Hide(WindowBase* window);
    /// Whether a window with these settings has a background at all, and how it shows.
    static bool GetMode(WindowSettings settings, Mode& mode);
    /// The wishes of one window added to a mode.
    static Mode AddWishes(Mode mode, WindowSettings settings);
    static bool Has(Mode mode, Mode bit) { return (static_cast<uint32_t>(mode) & static_cast<uint32_t>(bit)) != 0; }

protected:
    WindowBackgroundBase() = default;
    void OnCreate() override { instance = this; }
    virtual void DoShow(WindowBase* /*window*/, Mode /*mode*/) {}
    virtual void DoHide(WindowBase* /*window*/) {}

private:
    static inline Engine::Ref<WindowBackgroundBase> instance;
};

/// The same, typed: the instance when it is a T.
template <typename T>
class WindowBackgroundBaseOf : public WindowBackgroundBase {
public:
    using Super = WindowBackgroundBase;
    static T* Instance() { return dynamic_cast<T*>(WindowBackgroundBase::Instance()); }
};

}  // namespace Dravik
