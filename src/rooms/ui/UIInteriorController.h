#pragma once
// The room screen's stage window, which hosts the look chooser of a paid stage, and the screen's small parts.
#include <string>

#include "base/Ref.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Button;
}

namespace Dravik {

class IRoom;
class InteriorBubbles;
class InteriorView;
class ModeSwitcher;
class UIInteriorControlPanel;
struct RoomStage;

/// Opened for a stage whose level lets the player choose a look; any other stage closes it at once and brings the
/// bubbles back. Keeps the bubbles of the room on screen hidden while a window is open, offers an interstitial a
/// little after it closes, and comes back to its stage after a visit to the bank.
class UIInteriorController : public WindowBase {
    DESCRIBED(UIInteriorController, WindowBase)

public:
    /// `paid`: the stage's price was taken already (the stage cell's finishing), so the chooser asks no more.
    void Open(const RoomStage* step, bool paid = false);
    bool CanBeCompleted(const RoomStage& stage) const;
    void ChangeBubbleVisibility();
    void OnBankWindowRequested(int32_t itemId);
    void WindowBaseOnOnClosed(WindowBase* window);
    void ShowInterstitial();
    /// The room the window works on: the one its view shows, or the room behind the screens while the view has
    /// none loaded (during a load).
    IRoom* WorkRoom() const;

    Engine::Ref<UIInteriorControlPanel> controlPanel;
    Engine::Ref<InteriorView> roomView;
    Engine::Ref<InteriorBubbles> bubbles;
    const RoomStage* currentStep = nullptr;
    /// The room screen offers stages already done again, for another look.
    static inline bool modeRepeat = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClose() override;

private:
    void WindowChanged(WindowBase*) { ChangeBubbleVisibility(); }
    void ItemsChanged(int32_t, double, Engine::Node*) { ChangeBubbleVisibility(); }
    void PanelDone() { Close(); }
    bool paidStep = false;
};

/// The room screen over the town: the room behind the stage windows with its bubbles and buttons. The windows that
/// open over it leave it open (it closes only by hand), and it opens once the rooms are available; before that a tap
/// on its way in shows `lockedTag`. Once the room it shows is finished and its milestones are paid, it moves on to
/// the next room with work left: after the finish's own show (its windows closed, a moment later), or at its next
/// opening when it was closed then.
class UIRoomScreen : public WindowBase {
    DESCRIBED(UIRoomScreen, WindowBase)

public:
    Engine::Ref<Engine::Button> homeButton;
    std::string lockedTag = "rooms_locked";

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    bool TryOpen() override;
    void OnOpen() override;

private:
    void Home() { Close(); }
    void Picked(IRoom*, std::string, std::string) { MoveOnLater(); }
    void WindowClosed(WindowBase*) { MoveOnLater(); }
    /// The room to move on to from the one shown, or null while the shown one has work or a milestone left.
    static IRoom* NextRoom();
    void MoveOnLater();
    void MoveOn();
};

/// The rebuild and back buttons of the room screen. The back key is left to the quit window.
class RoomUIControls : public Engine::Component {
    DESCRIBED(RoomUIControls, Engine::Component)

public:
    Engine::Ref<Engine::Button> rebuildRoomBtn;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<ModeSwitcher> rebuildButtonModes;

    void Rebuild();
    void Back();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnShowBubble();
    Engine::Ref<InteriorBubbles> listened;
};

/// Plays `placedSound` whenever a look is placed in a room.
class InteriorSounds : public Engine::Component {
    DESCRIBED(InteriorSounds, Engine::Component)

public:
    std::string placedSound;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Picked(IRoom* room, std::string item, std::string variant);
};

/// Takes the look named like the room whose atlases finished loading; the first look for a room without one.
class OnRoomModeSwitcher : public Engine::Component {
    DESCRIBED(OnRoomModeSwitcher, Engine::Component)

public:
    Engine::Ref<ModeSwitcher> Switcher;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Loaded(IRoom* room, class RoomSpriteAtlas* atlas);
};

}  // namespace Dravik
