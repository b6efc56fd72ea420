#pragma once
// The box inside the daily bonus window that presents a one-time reward.
#include <functional>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "items/values/Item.h"

namespace Engine {
class Animator;
class SkeletonAnimation;
}  // namespace Engine

namespace Dravik {

class GUIList;
class ModeSwitcher;

/// A panel that shows a closed box, opens it on a tap, sends particles from the box to one cell per item, waits
/// for a second tap, hides and runs the take action. An item whose count emits no particle lands at once, so the
/// box never waits for a flight that does not come.
class UIDailyRewardBox : public Engine::Component, public Engine::IPointerClickHandler {
    DESCRIBED(UIDailyRewardBox, Engine::Component)

public:
    enum class WindowState : uint8_t { Idle = 0, Opening = 1, Open = 2 };

    void Init(std::vector<Item> rewards, std::function<void()> take);
    Engine::Routine WindowCycle(std::vector<Item> rewards, std::function<void()> take);
    void ResetWindow();
    Engine::Routine PlayBoxOpen();
    Engine::Routine ShowItems(std::vector<Item> rewards);
    Engine::Routine WaitForTap();
    /// A copy of the particle template from the pool "particles" at the position, unturned, at scale 1; none
    /// without a template.
    Engine::Node* SpawnParticle(Engine::Vec3 position);
    void OnPointerClick(Engine::PointerEventData& data) override;
    WindowState State() const { return state; }

    Engine::Ref<GUIList> items;
    Engine::Ref<Engine::Node> particles;
    Engine::Ref<Engine::SkeletonAnimation> boxAnimation;
    Engine::Ref<ModeSwitcher> windowState;
    Engine::Ref<Engine::Animator> animation;

private:
    void SetState(WindowState value);
    Engine::Node* BoxNode();

    std::function<void()> clickHandle;
    WindowState state = WindowState::Idle;
};

}  // namespace Dravik
