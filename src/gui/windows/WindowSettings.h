#pragma once
#include <cstdint>

namespace Dravik {

/// How a window behaves towards the others, its background and the heads-up display. The bit positions are
/// stored in content and must not change.
enum class WindowSettings : uint32_t {
    Normal = 0,
    ManualCloseOnly = 1,
    NoCloseallOnOpen = 2,
    HideDarkBack = 4,
    Popup = 7,
    UseTransparentBack = 8,
    AllowZoom = 16,
    UseVignetteBack = 32,
    HideMainUI = 64,
    AllowDrag = 128,
    Secondary = 256,
    CloseByAnyOpen = 512,
    StripesShadow = 1024,
    AllowBackgroundClose = 2048,
};

constexpr WindowSettings operator|(WindowSettings a, WindowSettings b) {
    return static_cast<WindowSettings>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

/// One test per window flag.
class _WindowssHelper {
public:
    static constexpr bool Has(WindowSettings settings, WindowSettings flag) {
        return (static_cast<uint32_t>(settings) & static_cast<uint32_t>(flag)) != 0;
    }
    static constexpr bool IsManualCloseOnly(WindowSettings s) { return Has(s, WindowSettings::ManualCloseOnly); }
    static constexpr bool IsNoCloseallOnOpen(WindowSettings s) { return Has(s, WindowSettings::NoCloseallOnOpen); }
    static constexpr bool IsHideDarkBack(WindowSettings s) { return Has(s, WindowSettings::HideDarkBack); }
    static constexpr bool IsTransparentBack(WindowSettings s) { return Has(s, WindowSettings::UseTransparentBack); }
    static constexpr bool IsVignetteBack(WindowSettings s) { return Has(s, WindowSettings::UseVignetteBack); }
    static constexpr bool IsHideMainUI(WindowSettings s) { return Has(s, WindowSettings::HideMainUI); }
    static constexpr bool IsSecondary(WindowSettings s) { return Has(s, WindowSettings::Secondary); }
    static constexpr bool IsCloseByAnyOpen(WindowSettings s) { return Has(s, WindowSettings::CloseByAnyOpen); }
    static constexpr bool IsStripesShadow(WindowSettings s) { return Has(s, WindowSettings::StripesShadow); }
    /// A tap on the background may close the window: it is not manual-close-only, or allows it anyway.
    static constexpr bool IsBackgroundClickCloseable(WindowSettings s) {
        return !IsManualCloseOnly(s) || Has(s, WindowSettings::AllowBackgroundClose);
    }
};

}  // namespace Dravik
