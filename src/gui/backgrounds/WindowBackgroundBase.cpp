/*
 * Translates window settings into background mode bits and routes static show and hide calls to
 * the current instance. GetMode answers for a single window, while AddWishes accumulates, so
 * folding it over several windows gives their union.
 */
#include "gui/backgrounds/WindowBackgroundBase.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(WindowBackgroundBase)

void WindowBackgroundBase::Describe(Engine::Type<WindowBackgroundBase>&) {}

void WindowBackgroundBase::Show(WindowBase* window, Mode mode) {
    if (WindowBackgroundBase* background = Instance()) background->DoShow(window, mode);
}

void WindowBackgroundBase::Hide(WindowBase* window) {
    if (WindowBackgroundBase* background = Instance()) background->DoHide(window);
}

// Bits are only added, so the order of windows does not matter. A window with none of these
// settings gives Solid and Clickable, 5; a vignette one gives 6; together they make 7, which has
// no name in Mode, so test results with Has and not by equality.
WindowBackgroundBase::Mode WindowBackgroundBase::AddWishes(Mode mode, WindowSettings settings) {
    auto bits = static_cast<uint32_t>(mode);
    if (!_WindowssHelper::IsHideDarkBack(settings)) {
        bits |= static_cast<uint32_t>(Mode::Clickable);
        if (!_WindowssHelper::IsTransparentBack(settings) && !_WindowssHelper::IsVignetteBack(settings))
            bits |= static_cast<uint32_t>(Mode::Solid);
    }
    if (_WindowssHelper::IsVignetteBack(settings)) bits |= static_cast<uint32_t>(Mode::Vignette);
    if (_WindowssHelper::IsStripesShadow(settings)) bits |= static_cast<uint32_t>(Mode::StripesShadow);
    return static_cast<Mode>(bits);
}

// The mode is written even when the result is false, so the caller never reads an uninitialised
// value.
bool WindowBackgroundBase::GetMode(WindowSettings settings, Mode& mode) {
    mode = Mode::Transparent;
    if (_WindowssHelper::IsHideDarkBack(settings) && !_WindowssHelper::IsVignetteBack(settings) &&
        !_WindowssHelper::IsStripesShadow(settings))
        return false;
    mode = AddWishes(Mode::Transparent, settings);
    return true;
}

}  // namespace Dravik
