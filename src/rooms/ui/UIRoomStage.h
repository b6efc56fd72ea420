#pragma once
// The next stages of the room on the room screen: a cell per stage with its price against what the player holds,
// the targets window that lists them, and the button that opens it for one stage.
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "gui/bindings/BDItem.h"
#include "gui/bindings/BindingKinds.h"
#include "gui/bindings/IBindingOwner.h"
#include "gui/lists/GUIItem.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Button;
class Node;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class GUIList;
class IRoom;
class InteriorView;
class ItemTargets;
class Player;
class InteriorBubbles;
class ModeSwitcher;
struct RoomStage;

/// A component that stands for one stage.
class IHaveRoomStage {
public:
    virtual ~IHaveRoomStage() = default;
    virtual const RoomStage* GetRoomStage() const = 0;
};

/// One stage's cell: its price, its reward and the buttons to finish it, to buy what is missing for gems or to go
/// and play. A stage that cannot be paid is not finished; the ready sound plays once per stage and cell.
class UIRoomStage : public GUIItem, public IHaveRoomStage, public IBindingOwner {
    DESCRIBED(UIRoomStage, GUIItem)

public:
    enum class Mode { NotReady = 0, Ready = 1 };

    using GUIItem::Init;
    void Init(IRoom* room, const RoomStage* stage);
    void Deinit() override;
    void Refresh();
    const RoomStage* GetRoomStage() const override { return _roomStage; }
    Mode mode() const { return currentMode; }
    /// The current player holds the whole price of the stage.
    static bool Payable(const RoomStage& stage);
    /// "Title", "Icon" and "BuyPrice" for the cell's bound views.
    IBindingDataType* FindBinding(std::string_view name) override;

    void OnCompleteClick();
    void OnBuyButtonClick();
    void OnPlayClick();

    Engine::Ref<GUIList> price;
    Engine::Ref<GUIList> rewards;
    std::string soundOnPossiblyCompletedQuest;
    Engine::Ref<ModeSwitcher> _modeSwitcher;
    BindingDataComponents::BDItem BuyPrice;
    BindingDataComponents::BDString Title;
    BindingDataComponents::BDSprite Icon;
    bool statusNotifyPlayed = false;

protected:
    /// A cell filled while its screen was hidden shows its price once it is shown.
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// What follows the payment: the stage window, the stage's reward, the look, then the milestone it reached.
    void FinishPaid();
    void ItemsChanged(int32_t, double, Engine::Node*) { Refresh(); }

    const RoomStage* _roomStage = nullptr;
    IRoom* _room = nullptr;
    Mode currentMode = Mode::NotReady;
};

/// Lists the next stages of the room on screen, or the one stage it was opened for; a tapped bubble of a stage
/// already done opens the stage window instead.
class UIRoomTargets : public WindowBase {
    DESCRIBED(UIRoomTargets, WindowBase)

public:
    void Open(IRoom* room, const RoomStage* step);

    Engine::Ref<InteriorBubbles> bubbles;
    Engine::Ref<GUIList> targets;
    std::string disabledTag;
    std::vector<const RoomStage*> nextSteps;
    Engine::Event<> OnEmptyTargets;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool TryOpen() override;
    void OnOpen() override;
    void OnAfterClose() override;
};

/// Listens to what changes the next stages of the room behind the screens: the end of the player's load, item
/// changes, room loads and the player's item targets. Each change calls `Changed`.
class RoomTargetsWatcher : public Engine::Component {
    DESCRIBED(RoomTargetsWatcher, Engine::Component)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    virtual void Changed() {}

private:
    void PlayerLoaded(Player* player, bool success);
    void ItemsChanged(int32_t, double, Engine::Node*) { Changed(); }
    void Unsubscribe();
    Engine::Ref<InteriorView> listenedView;
    Engine::Ref<ItemTargets> listenedTargets;
};

/// The always-visible list of the next stages of the room behind the screens, those the player can pay first.
class RoomTargetsComponent : public RoomTargetsWatcher {
    DESCRIBED(RoomTargetsComponent, RoomTargetsWatcher)

public:
    void Refresh();
    /// The stages in the order shown: those whose whole price the player holds first, otherwise as given.
    static std::vector<const RoomStage*> Ordered(std::vector<const RoomStage*> stages);

    Engine::Ref<GUIList> targets;

protected:
    void Changed() override { Refresh(); }
};

/// The badge with the number of next stages the player can pay now; it sounds when it turns on.
class UITargetReadyIndicator : public RoomTargetsWatcher {
    DESCRIBED(UITargetReadyIndicator, RoomTargetsWatcher)

public:
    void Check();
    void OnEnableStateChanged(bool) { Check(); }
    void SetActive(bool active, int count);
    /// The number of the background room's next stages whose whole price the player holds.
    static int ReadyCount();

    Engine::Ref<Engine::Ui::Image> targetReadyIndicator;
    Engine::Ref<Engine::Text> targetCountIndicator;
    std::string notifySound;

protected:
    void Changed() override { Check(); }
};

/// Opens the targets window for the stage of its owner; does nothing while no room is loaded behind the screens.
class BtnOpenRoomTargetsUI : public Engine::Component {
    DESCRIBED(BtnOpenRoomTargetsUI, Engine::Component)

public:
    void OnClick();

    Engine::Ref<Engine::Button> button;
    bool closeAllUI = true;
    Engine::Ref<Engine::Component> owner;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    IHaveRoomStage* tOwner = nullptr;
};

}  // namespace Dravik
