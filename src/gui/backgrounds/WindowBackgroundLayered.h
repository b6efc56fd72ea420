#pragma once
#include <utility>
#include <vector>

#include "gui/backgrounds/WindowBackgroundLayeredElement.h"

namespace Dravik {

/// The layered background: every open window that wants a background gets its own element, drawn just below it.
/// Without an element template it shows nothing.
class WindowBackgroundLayered : public WindowBackgroundBaseOf<WindowBackgroundLayered> {
    DESCRIBED(WindowBackgroundLayered, WindowBackgroundBase)

public:
    Engine::Ref<WindowBackgroundLayeredElement> element;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void DoShow(WindowBase* window, Mode mode) override;
    void DoHide(WindowBase* window) override;

private:
    void Opened(WindowBase* window);
    void Closed(WindowBase* window) { DoHide(window); }
    static WindowBase* OrFirst(WindowBase* window);

    std::vector<std::pair<Engine::Ref<WindowBase>, Engine::Ref<WindowBackgroundLayeredElement>>> visible;
};

}  // namespace Dravik
