#pragma once
#include "base/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Image.h"
#include "gui/backgrounds/ShowHidePanel.h"
#include "gui/backgrounds/WindowBackgroundBase.h"

namespace Dravik {

/// The tap on a background: its screen position.
using MapClickHandler = Engine::Event<Engine::Vec2>;

/// The one shared background: after every opening and closing it unites the wishes of the open windows and moves
/// itself to be drawn just below the top one; a tap on it closes that window. Missing panels are skipped.
class WindowBackground : public WindowBackgroundBaseOf<WindowBackground>, public Engine::IPointerClickHandler {
    DESCRIBED(WindowBackground, WindowBackgroundBase)

public:
    /// Closes the topmost closable window, or every window that is not manual-close-only.
    static void CloseTopWindow();

    void OnPointerClick(Engine::PointerEventData& data) override;

    /// Raised after a tap on the background, with its screen position.
    MapClickHandler OnClick;

    Engine::Ref<Engine::Node> targetWhenUIVisible;
    Engine::Ref<ShowHidePanel> solidBackground;
    Engine::Ref<ShowHidePanel> vignetteBackground;
    Engine::Ref<ShowHidePanel> stripesBackground;
    Engine::Ref<Engine::Ui::Image> clickArea;
    /// Alpha units per second.
    float speed = 4;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void DoShow(WindowBase* window, Mode mode) override;
    void DoHide(WindowBase* window) override;

private:
    void Refresh(WindowBase* changed);
    void ShowUnder(Mode mode, Engine::Node* anchor);
};

}  // namespace Dravik
