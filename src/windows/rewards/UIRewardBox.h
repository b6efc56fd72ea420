#pragma once
// The reward box: a closed box that opens on a tap and sends its items flying into their cells.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "effects/flights/IRewardWindow.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerHandlers.h"
#include "gui/lists/GUIList.h"
#include "gui/windows/WindowBase.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

/// Waits closed for a tap, opens, sends particles from the box to one cell per item (each cell counting up as
/// they land), waits for a second tap once the last particle has landed, then flies the items to their counters
/// and closes. Taps between the two waits are ignored. A reward routed while it is open waits in the action queue
/// and starts again from the closed box.
class UIRewardBox : public WindowBase, public IRewardWindow, public Engine::IPointerClickHandler {
    DESCRIBED(UIRewardBox, WindowBase)

public:
    enum class WindowState : int32_t { Idle = 0, Opening = 1, Open = 2 };

    using WindowBase::Open;
    /// Opens one second later, or once the screen is free when that opening is refused.
    void Show(const std::vector<Item>& items, Engine::Node* source, const std::string& filterID) override;
    bool Open(std::vector<Item> items);
    void OnPointerClick(Engine::PointerEventData& data) override;
    WindowState State() const;

private:
    Engine::Routine ShowRoutine(std::vector<Item> reward);
    Engine::Routine WaitForTap();
    void SetState(WindowState state);
    Engine::Node* BoxNode() const;

    Engine::Ref<GUIList> items;
    Engine::Ref<Engine::SkeletonAnimation> boxAnimation;
    Engine::Ref<ModeSwitcher> windowState;
    Engine::Ref<Engine::Node> particles;
    std::function<void()> clickHandle;
    WindowState state = WindowState::Idle;
};

}  // namespace Dravik
