#pragma once
// The stage control panel of the room windows: pays a stage by a drag of its icon, then offers its looks.
#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class IRoom;
class InteriorVariants;
class ModeSwitcher;
struct RoomStage;

/// An icon the player drags; it goes back to its place when let go. A drag shorter than 64 screen units counts
/// as cancelled.
class DraggableIcon : public Engine::Component, public Engine::IDragHandler, public Engine::IEndDragHandler {
    DESCRIBED(DraggableIcon, Engine::Component)

public:
    static constexpr float minimumDrag = 64;

    void Init(const std::string& sprite);
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    Engine::Ref<Engine::Ui::Image> image;
    /// True when cancelled.
    Engine::Event<bool> OnDragEnd;
    Engine::Event<> OnDragInProcess;
};

/// The stage's icon and price that the player drags to pay the stage; any drag long enough pays, wherever it ends.
class UISwapElement : public Engine::Component {
    DESCRIBED(UISwapElement, Engine::Component)

public:
    void Show(IRoom* room, const RoomStage* stage);
    void Hide();
    const RoomStage* CurrentStep() const { return step; }
    void OnDragInProccess();
    void DragEnd(bool cancelled);

    /// True when the drag was accepted.
    Engine::Event<bool> OnDragEnd;
    Engine::Ref<Engine::Ui::Image> priceIcon;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<DraggableIcon> elementIcon;
    Engine::Ref<Engine::RectTransform> movableRoot;
    Engine::Ref<Engine::RectTransform> roomTransform;
    Engine::Ref<Engine::RectTransform> offsetRoot;
    Engine::Ref<ModeSwitcher> positionMode;
    Engine::Ref<Engine::Node> targetCircle;
    Engine::Ref<ModeSwitcher> fillEffectSwitcher;

private:
    void CheckCrossingBoards();
    void SetFill(int mode);

    IRoom* room = nullptr;
    const RoomStage* step = nullptr;
};

/// Shows either the swap element of an unpaid stage or the look chooser of a paid one, and raises `OnNeedClose`
/// once it has finished: a look was picked, or the chooser's back button was pressed. A stage the player cannot
/// pay stays unpaid, with a toast naming its price.
class UIInteriorControlPanel : public Engine::Component {
    DESCRIBED(UIInteriorControlPanel, Engine::Component)

public:
    enum class InteriorWindowMode { AllHide = 0, Swipe = 1, Variants = 2 };

    /// `paid`: whoever opens the panel took the stage's price already; the panel goes straight to the looks and
    /// asks nothing more for the stage.
    void Init(IRoom* room, const RoomStage* stage, bool paid = false);
    void DeInit();
    void SetMode(InteriorWindowMode mode);
    InteriorWindowMode Mode() const { return mode; }
    void OnSwap(bool accepted);
    void OnPickVariant(IRoom* room, const RoomStage* stage, std::string variant);

    /// The look a swap applies: the first without a lock that is not the room's default look; without one, the
    /// first without a lock. Empty when every look is locked.
    static std::string SwapVariant(const IRoom& room, const RoomStage& stage);

    Engine::Ref<InteriorVariants> variants;
    Engine::Ref<UISwapElement> swapUIBuyElement;
    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Event<> OnNeedClose;

    IRoom* CurrentRoom() const { return _currentRoom; }
    const RoomStage* CurrentStage() const { return currentStage; }

private:
    void RaiseNeedClose() { OnNeedClose.Raise(); }

    IRoom* _currentRoom = nullptr;
    const RoomStage* currentStage = nullptr;
    InteriorWindowMode mode = InteriorWindowMode::AllHide;
    /// Ends the pending show of the swap element when the panel is set up again.
    std::shared_ptr<int> generation = std::make_shared<int>(0);
};

}  // namespace Dravik
