#pragma once
// The room window, which shows one room in full with its stage bubbles, progress and milestones; the window that
// opens the stage panel for a bubble of the room behind the screens; and the room lists that lead to them.
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "gui/lists/GUIItem.h"
#include "gui/windows/WindowBase.h"
#include "windows/video/IPriceProvider.h"

namespace Engine {
class Button;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class EntityData;
class GUIList;
class IRoom;
class InteriorBubbles;
class InteriorView;
class ModeSwitcher;
class RoomData;
class RoomEffectsSpawner;
class UIInteriorControlPanel;
class UIMultistageSlider;
class UIValueSlider;
struct RoomStage;

/// The items of a milestone, shown at a mark until the next release of the pointer.
class UIRoomRewardHint : public Engine::Component {
    DESCRIBED(UIRoomRewardHint, Engine::Component)

public:
    void Init(const std::vector<Item>* rewardItems, Engine::Node* target);
    void Hide();

    Engine::Ref<GUIList> rewardItems;
    float openTime = 0;

protected:
    void Update() override;

private:
    bool wasDown = false;
};

/// The room's finished stages against all, its milestone marks, and the payment of a due milestone.
class UIProgressPanel : public Engine::Component {
    DESCRIBED(UIProgressPanel, Engine::Component)

public:
    void Init(IRoom* room) { _room = room; }
    void Show();
    void ShowRewardHint(const RoomData& data);
    void StageClick(const RoomData& data, Engine::Node* mark, float stageValue);

    Engine::Ref<Engine::Button> collect;
    Engine::Ref<UIMultistageSlider> progressSlider;
    Engine::Ref<UIRoomRewardHint> hint;
    float rewardDelay = 1;
    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Event<> OnRewardCollected;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MarkClicked(Engine::Node* mark, float stageValue);
    IRoom* _room = nullptr;
};

/// One room in full. A room the player does not have closes the window at once.
class UIInteriorWindow : public WindowBase, public IPriceProvider {
    DESCRIBED(UIInteriorWindow, WindowBase)

public:
    enum class InteriorWindowMode { AllHide = 0, Bubbles = 1, Repeat = 2 };

    void Open(const RoomData* data);
    void ShowBubbles() { ShowBubbles(false); }
    void ShowBubbles(bool repeatSteps);
    void SetMode(InteriorWindowMode mode);
    void UpdatePrice();
    void OpenVariant(IRoom* room, const RoomStage* stage);
    void OnBackPress();
    IRoom* CurrentRoom() const { return _currentRoom; }

    Engine::Event<IPriceProvider*, const std::optional<std::vector<Item>>&>& OnPriceUpdate() override {
        return onPriceUpdate;
    }
    void OnRewarded() override {}

    Engine::Ref<InteriorView> roomView;
    Engine::Ref<InteriorBubbles> bubbles;
    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Ref<UIProgressPanel> _progressPanel;
    Engine::Ref<RoomEffectsSpawner> _effectsSpawner;
    Engine::Ref<Engine::Button> remake;
    Engine::Ref<Engine::Button> close;
    Engine::Ref<UIInteriorControlPanel> controlPanel;
    bool repeat = false;

protected:
    void OnClose() override;

private:
    void OnRoomLoaded();
    void Remake();
    void CloseWindow() { Close(); }

    IRoom* _currentRoom = nullptr;
    Engine::Event<IPriceProvider*, const std::optional<std::vector<Item>>&> onPriceUpdate;
};

/// Opens the stage panel for a tapped bubble of the room behind the screens; closing it draws the room again and
/// brings the bubbles back.
class UIInteriorSelectVariantWindow : public WindowBase {
    DESCRIBED(UIInteriorSelectVariantWindow, WindowBase)

public:
    void Open(IRoom* room, const RoomStage* stage);

    Engine::Ref<InteriorView> roomView;
    /// Listened to only when `listenBubbles`: one window of the room screen answers the bubbles.
    Engine::Ref<InteriorBubbles> bubbles;
    bool listenBubbles = false;
    Engine::Ref<UIInteriorControlPanel> controlPanel;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClose() override;

private:
    void PanelDone() { Close(); }
    IRoom* room = nullptr;
};

/// Pages through the player's rooms with a drawn preview, pays a due milestone and opens the room window.
class UIRoomList : public WindowBase {
    DESCRIBED(UIRoomList, WindowBase)

public:
    enum class RoomState : uint8_t { Ready = 0, Completed = 1, Locked = 2, Loading = 3, Error = 4 };

    void RoomMode(RoomState value);
    RoomState Mode() const { return state; }
    virtual std::vector<IRoom*> GetRoomList();
    void Refresh();
    void NextRoom();
    void PrevRoom();
    void ShowRoom();

    Engine::Ref<Engine::Button> showButton;
    Engine::Ref<Engine::Text> nameRoom;
    Engine::Ref<UIValueSlider> progressSlider;
    Engine::Ref<ModeSwitcher> stateSwitch;
    Engine::Ref<InteriorView> preview;
    Engine::Ref<Engine::Button> leftArrow;
    Engine::Ref<Engine::Button> rightArrow;
    Engine::Ref<GUIList> points;
    IRoom* currentRoom = nullptr;
    int32_t currentProgress = 0;
    std::vector<IRoom*> roomList;
    int32_t roomIndex = 0;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void OnRoomLoaded(bool success);
    RoomState state = RoomState::Loading;
};

/// The room list of the map object selected in the town: the rooms its settings name for that building. With
/// none, the window closes.
class UIEntityRoomList : public UIRoomList {
    DESCRIBED(UIEntityRoomList, UIRoomList)

public:
    struct RoomListSettings {
        DESCRIBED_STRUCT(RoomListSettings)
        std::vector<RoomData*> RoomDatas;
        Dravik::EntityData* EntityData = nullptr;
    };

    std::vector<IRoom*> GetRoomList() override;

    std::vector<RoomListSettings> roomSettings;
    std::vector<IRoom*> rooms;

protected:
    void OnOpen() override;
};

/// A cell of the room list window: the room's picture, name, progress and final reward.
class UIRoomItem : public GUIItem {
    DESCRIBED(UIRoomItem, GUIItem)

public:
    enum class Mode : uint8_t { Locked = 0, Done = 1, Order = 2, Play = 3 };

    using GUIItem::Init;
    void Init(const RoomData* room);
    void Refresh(const RoomData* room);
    void ShowRoom();
    Mode mode() const { return currentMode; }
    void mode(Mode value);
    const RoomData* roomData() const { return _currentRoom; }
    /// The toast of a locked room's category; the first one for a category without its own.
    static const char* UnavailableTag(int categoryIndex);

    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Ref<Engine::Text> nameRoom;
    Engine::Ref<Engine::Ui::Image> preview;
    Engine::Ref<Engine::Button> selectButton;
    Engine::Ref<UIValueSlider> progressBar;
    Engine::Ref<GUIList> rewards;
    static constexpr const char* unavailiableTags[] = {"new_room_blocked", "room_orders_blocked"};

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::string _currentRoomName;
    const RoomData* _currentRoom = nullptr;
    bool _roomAvailableToOpen = false;
    Mode currentMode = Mode::Locked;
};

/// Marks the cell of the room behind the screens.
class CurrentRoomIndikator : public Engine::Component {
    DESCRIBED(CurrentRoomIndikator, Engine::Component)

public:
    enum class Mode : uint8_t { Current = 0, NotCurrent = 1 };

    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Ref<UIRoomItem> uiRoomItem;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CellInit(GUIItem&) { UpdateMark(); }
    void UpdateMark();
};

/// The room list window: one cell per room of a category of the room table.
class UIRooms : public WindowBase {
    DESCRIBED(UIRooms, WindowBase)

public:
    void Refresh(int tabIndex);

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<GUIList> roomsList;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void CloseWindow() { Close(); }
};

}  // namespace Dravik
