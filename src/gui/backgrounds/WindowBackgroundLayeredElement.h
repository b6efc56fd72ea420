#pragma once
#include <utility>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/ui/Image.h"
#include "gui/backgrounds/ShowHidePanel.h"
#include "gui/backgrounds/WindowBackgroundBase.h"

namespace Dravik {

/// The background of one open window in the layered kind: copies of a template, kept in a pool when idle, each
/// drawn just below its window and faded out when the window closes. A window reopened while its element still
/// fades out gets the same element back.
class WindowBackgroundLayeredElement : public Engine::Component, public Engine::IPointerClickHandler {
    DESCRIBED(WindowBackgroundLayeredElement, Engine::Component)

public:
    using Mode = WindowBackgroundBase::Mode;

    /// Called on the template: the window's element, reused, taken from the pool or copied, shown with `mode`.
    WindowBackgroundLayeredElement* Show(WindowBase* window, Mode mode);
    /// Starts hiding this element; it goes back to the pool once its panels have faded.
    void Hide();
    /// The window's element, also while it fades out.
    static WindowBackgroundLayeredElement* GetElement(const WindowBase* window);
    static void ResetStatics();

    void OnPointerClick(Engine::PointerEventData& data) override;

    Engine::Ref<ShowHidePanel> solidBackground;
    Engine::Ref<ShowHidePanel> vignetteBackground;
    Engine::Ref<ShowHidePanel> stripesBackground;
    Engine::Ref<Engine::Ui::Image> clickArea;
    /// Alpha units per second.
    float speed = 4;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ShowWith(Mode mode);
    void CheckRemoval();
    static void Forget(const WindowBase* window);

    Engine::Ref<WindowBase> target;
    bool isHiding = false;

    static inline std::vector<Engine::Ref<WindowBackgroundLayeredElement>> pool;
    static inline std::vector<std::pair<Engine::Ref<WindowBase>, Engine::Ref<WindowBackgroundLayeredElement>>> visible;
};

}  // namespace Dravik
