/*
 * Runs the stage window of the room screen and the small components beside it. A stage handed to
 * the window goes to the control panel when its level offers a look; closing the window redraws
 * the room, offers the bubbles again and queues an interstitial. The room screen listens for
 * placed looks and closed windows and swaps in the next room through RoomBackgroundController. The
 * bubbles, the rebuild button and the room screen share the static `modeRepeat`. Handlers put on
 * static events in OnCreate come off in OnDestroy, and put-off work that touches a component holds
 * a Ref and tests it first.
 */
#include "rooms/ui/UIInteriorController.h"

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/windows/QueueConditionWindows.h"
#include "items/PlayerItems.h"
#include "items/payment/Payment.h"
#include "player/Player.h"
#include "rooms/model/InteriorController.h"
#include "rooms/model/Room.h"
#include "rooms/ui/UIInteriorControlPanel.h"
#include "rooms/ui/UIRoomStage.h"
#include "rooms/view/InteriorAtlas.h"
#include "rooms/view/InteriorBubbles.h"
#include "rooms/view/InteriorView.h"
#include "rooms/view/InteriorViewController.h"
#include "rooms/view/RoomBackgroundController.h"
#include "services/ads/InterstitialsDravik.h"
#include "town/QueueConditionRestrictions.h"
#include "visuals/sound/Sound.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/soaring/SoaringText.h"

namespace Dravik {

namespace {

// Null without a background controller and also when it shows no room, so callers test the result.
IRoom* BackgroundRoom() {
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    return background ? background->CurrentRoom() : nullptr;
}

// Without a GUIManager the answer is false, and the bubbles are then offered as if the screen were
// free.
bool AnyMainWindowOpen() {
    GUIManager* manager = GUIManager::Instance();
    return manager && manager->AnyWindowsOpened(true);
}

/// No window over the room screen and no restriction on the camera.
std::shared_ptr<Delay::ConditionSet> WhenScreenFree() {
    auto conditions = std::make_shared<Delay::ConditionSet>();
    conditions->push_back(std::make_shared<QueueConditionWindows>());
    conditions->push_back(std::make_shared<QueueConditionRestrictions>());
    return conditions;
}

// A room without stages counts as finished, since 0 >= 0.
bool RoomFinished(const IRoom& room) {
    return room.GetFinishedCount() >= static_cast<int32_t>(room.Data().stages.size());
}

}  // namespace

DESCRIBE(UIInteriorController)
void UIInteriorController::Describe(Engine::Type<UIInteriorController>& type) {
    type.Field("controlPanel", &UIInteriorController::controlPanel);
    type.Field("roomView", &UIInteriorController::roomView);
    type.Field("bubbles", &UIInteriorController::bubbles);
}

void UIInteriorController::OnCreate() {
    WindowBase::OnCreate();
    if (bubbles) {
        Engine::Ref<UIInteriorController> self(this);
        // The Ref is tested on each call, so bubbles that ask after the window is gone get false.
        bubbles->OnCanBeCompleted = [self](const RoomStage& stage) { return self && self->CanBeCompleted(stage); };
    }
    // Windows decide whether bubbles may show at all, and items decide which stages can be paid,
    // so a change of either runs ChangeBubbleVisibility.
    WindowBase::OnOpened.Add(this, &UIInteriorController::WindowChanged);
    WindowBase::OnClosed.Add(this, &UIInteriorController::WindowChanged);
    PlayerItems::OnGlobalItemsUpdate.Add(this, &UIInteriorController::ItemsChanged);
}

void UIInteriorController::OnDestroy() {
    if (bubbles) bubbles->OnCanBeCompleted = nullptr;
    WindowBase::OnOpened.Remove(this, &UIInteriorController::WindowChanged);
    WindowBase::OnClosed.Remove(this, &UIInteriorController::WindowChanged);
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &UIInteriorController::ItemsChanged);
    WindowBase::OnDestroy();
}

// The player is tested before the price: until a player is loaded no stage can be completed, and
// Payable is not asked.
bool UIInteriorController::CanBeCompleted(const RoomStage& stage) const {
    Player* player = Player::Current();
    return player && player->IsLoaded() && UIRoomStage::Payable(stage);
}

// An open window hides the bubbles. With none open, the background room's steps are offered by
// `modeRepeat`, so a refresh after an item change does not throw the player out of rebuild mode.
void UIInteriorController::ChangeBubbleVisibility() {
    if (!bubbles) return;
    if (AnyMainWindowOpen()) {
        bubbles->HideSteps();
        return;
    }
    if (IRoom* room = BackgroundRoom()) bubbles->OfferSteps(room, modeRepeat);
}

IRoom* UIInteriorController::WorkRoom() const {
    IRoom* loaded = roomView ? roomView->CurrentLoadRoom() : nullptr;
    return loaded ? loaded : BackgroundRoom();
}

// The window opens before the stage is examined, so a stage without a look to choose closes it
// again from here. A null `step` changes nothing. It may run again for the same stage after a
// visit to the bank.
void UIInteriorController::Open(const RoomStage* step, bool paid) {
    if (!step) return;
    WindowBase::Open();
    IRoom* room = WorkRoom();
    const RoomItemGroup* group = room ? room->Data().GetGroup(step->name) : nullptr;
    bool choice = false;
    // Levels count from 1 and the vector from 0: level 2 of a group with 3 levels reads
    // `levels[1]`, while levels 0 and 4 leave `choice` false. Without the lower bound, level 0
    // would wrap to a huge index. One Upgraded item is enough for a choice.
    if (group && step->level >= 1 && static_cast<size_t>(step->level) <= group->levels.size())
        for (const auto& upgrade : group->levels[static_cast<size_t>(step->level) - 1].itemStates)
            if (upgrade.change == RoomItemGroup::ItemState::Upgraded) choice = true;
    if (!choice) {
        Close();
        // The offer is put off until after the close and looks the controller up again, so it
        // needs nothing from this window. The room loaded in the view goes before the background's
        // room.
        Delay::Call([] {
            RoomBackgroundController* background = RoomBackgroundController::Instance();
            IRoom* shown = background && background->RoomView() ? background->RoomView()->CurrentLoadRoom() : nullptr;
            if (background && background->Bubbles() && (shown || background->CurrentRoom()))
                background->Bubbles()->OfferSteps(shown ? shown : background->CurrentRoom(), false);
        });
        return;
    }
    // Stage and paid flag are kept for the return from the bank, which calls Open with both;
    // losing the flag would ask for the price a second time.
    currentStep = step;
    paidStep = paid;
    if (bubbles) bubbles->HideSteps();
    // Removed before it is added, so that opening again without a close in between leaves one
    // handler.
    Payment::OnBankWindowRequested.Remove(this, &UIInteriorController::OnBankWindowRequested);
    Payment::OnBankWindowRequested.Add(this, &UIInteriorController::OnBankWindowRequested);
    if (controlPanel) {
        // The handler goes on before Init, so a close raised while the panel is being set up still
        // reaches PanelDone.
        controlPanel->OnNeedClose.Remove(this, &UIInteriorController::PanelDone);
        controlPanel->OnNeedClose.Add(this, &UIInteriorController::PanelDone);
        controlPanel->Init(room, step, paid);
    }
}

// Closed windows are watched only after the bank was asked for. A second request before the bank
// closes replaces the handler instead of doubling it.
void UIInteriorController::OnBankWindowRequested(int32_t) {
    WindowBase::OnClosed.Remove(this, &UIInteriorController::WindowBaseOnOnClosed);
    WindowBase::OnClosed.Add(this, &UIInteriorController::WindowBaseOnOnClosed);
}

void UIInteriorController::WindowBaseOnOnClosed(WindowBase* window) {
    // Only the bank window's closing answers the request; the windows that close before it are let pass.
    if (!window || window->GetType().Name() != std::string_view("UIBank")) return;
    // The handler serves one visit to the bank; the next request puts it back.
    WindowBase::OnClosed.Remove(this, &UIInteriorController::WindowBaseOnOnClosed);
    Engine::Ref<UIInteriorController> self(this);
    Delay::Call([self] {
        // The stage comes back only if no other window has opened by the time this runs.
        if (self && !AnyMainWindowOpen()) self->Open(self->currentStep, self->paidStep);
    });
}

// Both bank handlers come off here, so a bank window that closes later no longer brings the stage
// back.
void UIInteriorController::OnClose() {
    WindowBase::OnClose();
    WindowBase::OnClosed.Remove(this, &UIInteriorController::WindowBaseOnOnClosed);
    Payment::OnBankWindowRequested.Remove(this, &UIInteriorController::OnBankWindowRequested);
    if (controlPanel) {
        // Detached before DeInit, so nothing the panel raises while it is taken down can ask this
        // window to close again.
        controlPanel->OnNeedClose.Remove(this, &UIInteriorController::PanelDone);
        controlPanel->DeInit();
    }
    paidStep = false;
    if (IRoom* room = BackgroundRoom()) {
        if (bubbles) bubbles->OfferSteps(room, false);
        InteriorViewController::CallDrawRoom(room, nullptr);
    }
    const auto conditions = WhenScreenFree();
    Engine::Ref<UIInteriorController> self(this);
    // The entry waits until the screen is free, and whether an ad is ready is asked only when it
    // runs, not when it is queued.
    Delay::CallInQueueLate(
        [self] {
            if (self) self->ShowInterstitial();
        },
        Delay::EntryOwner(this), 2, conditions, Delay::Priority::Normal);
}

void UIInteriorController::ShowInterstitial() {
    if (InterstitialsDravik::IsInterstitialAdReady()) InterstitialsDravik::ShowInterstitial("interstitial");
}

DESCRIBE(UIRoomScreen)
void UIRoomScreen::Describe(Engine::Type<UIRoomScreen>& type) {
    type.Field("homeButton", &UIRoomScreen::homeButton);
    type.Field("lockedTag", &UIRoomScreen::lockedTag);
}

void UIRoomScreen::OnCreate() {
    WindowBase::OnCreate();
    if (homeButton) homeButton->onClick.Listeners().Add(this, &UIRoomScreen::Home);
    // A look can finish the room while its milestone is still unpaid, and NextRoom then answers
    // null. Listening to closed windows as well asks again after the later steps.
    InteriorController::OnVariantPicked.Add(this, &UIRoomScreen::Picked);
    WindowBase::OnClosed.Add(this, &UIRoomScreen::WindowClosed);
}

// A screen that starts without having been opened is put into its closed state.
void UIRoomScreen::OnStart() {
    if (!IsOpened()) Close();
}

void UIRoomScreen::OnDestroy() {
    if (homeButton) homeButton->onClick.Listeners().Remove(this, &UIRoomScreen::Home);
    InteriorController::OnVariantPicked.Remove(this, &UIRoomScreen::Picked);
    WindowBase::OnClosed.Remove(this, &UIRoomScreen::WindowClosed);
    WindowBase::OnDestroy();
}

// Only a loaded player whose rooms are available gets in; in each other case the toast shows and
// the opening is refused.
bool UIRoomScreen::TryOpen() {
    Player* player = Player::Current();
    InteriorController* rooms = player && player->IsLoaded() ? InteriorController::Get(player) : nullptr;
    if (rooms && rooms->Availiable()) return true;
    if (SoaringText* toast = SoaringText::Instance()) toast->InitTag(lockedTag);
    return false;
}

// Rebuild mode does not carry over from an earlier visit. MoveOn is called directly, without the
// queue, since no finish is being shown at this point.
void UIRoomScreen::OnOpen() {
    UIInteriorController::modeRepeat = false;
    MoveOn();
}

// The shown room must be finished and its milestone collected: with 5 of 5 stages done but
// `RewardCollected(5)` false, the answer is null.
IRoom* UIRoomScreen::NextRoom() {
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    IRoom* shown = background ? background->CurrentRoom() : nullptr;
    Player* player = Player::Current();
    InteriorController* rooms = player && player->IsLoaded() ? InteriorController::Get(player) : nullptr;
    // A milestone still due is paid when the room is next shown from the list: the screen stays until then.
    if (!rooms || !shown || !RoomFinished(*shown) || !shown->RewardCollected(shown->GetFinishedCount())) return nullptr;
    IRoom* next = RoomBackgroundController::RoomToShow(*rooms);
    // The same room, or another finished one, also gives null, so the screen stays where it is.
    return next && next != shown && !RoomFinished(*next) ? next : nullptr;
}

void UIRoomScreen::MoveOnLater() {
    // This runs for each closed window, so the test keeps needless entries out of the queue.
    // MoveOn asks NextRoom again later, because the answer may change during the wait.
    if (!IsOpened() || !NextRoom()) return;
    // The finish shows first: its look placed, its stars and reward flown, and every window over the screen closed.
    const auto conditions = WhenScreenFree();
    Engine::Ref<UIRoomScreen> self(this);
    Delay::CallInQueueLate(
        [self] {
            if (self && self->IsOpened()) self->MoveOn();
        },
        Delay::EntryOwner(this), 2, conditions, Delay::Priority::Normal);
}

void UIRoomScreen::MoveOn() {
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    if (!background) return;
    // The list still shows the finished room, and entering it from there shows it again.
    if (IRoom* next = NextRoom()) background->SetRoom(next);
    // Runs after SetRoom, so the bubbles belong to the new room, and also when there was no room
    // to move to.
    background->ShowBubbles(false);
}

DESCRIBE(RoomUIControls)
void RoomUIControls::Describe(Engine::Type<RoomUIControls>& type) {
    type.Field("rebuildRoomBtn", &RoomUIControls::rebuildRoomBtn);
    type.Field("backButton", &RoomUIControls::backButton);
    type.Field("rebuildButtonModes", &RoomUIControls::rebuildButtonModes);
}

// Subscribing is put off because the background controller and its bubbles may not exist yet
// during creation. `listened` keeps the bubbles that were subscribed to, so OnDestroy takes the
// handler off the same object.
void RoomUIControls::OnCreate() {
    Engine::Ref<RoomUIControls> self(this);
    Delay::Call([self] {
        RoomBackgroundController* background = RoomBackgroundController::Instance();
        if (!self || !background || !background->Bubbles()) return;
        self->listened = Engine::Ref<InteriorBubbles>(background->Bubbles());
        self->listened->OnBubblesShow.Add(self.Get(), &RoomUIControls::OnShowBubble);
    });
    if (rebuildRoomBtn) rebuildRoomBtn->onClick.Listeners().Add(this, &RoomUIControls::Rebuild);
    if (backButton) backButton->onClick.Listeners().Add(this, &RoomUIControls::Back);
}

void RoomUIControls::OnDestroy() {
    if (rebuildRoomBtn) rebuildRoomBtn->onClick.Listeners().Remove(this, &RoomUIControls::Rebuild);
    if (backButton) backButton->onClick.Listeners().Remove(this, &RoomUIControls::Back);
    if (listened) listened->OnBubblesShow.Remove(this, &RoomUIControls::OnShowBubble);
}

// The flag is set before the bubbles show, and later refreshes by ChangeBubbleVisibility read it
// to stay in rebuild mode.
void RoomUIControls::Rebuild() {
    UIInteriorController::modeRepeat = true;
    if (RoomBackgroundController* background = RoomBackgroundController::Instance()) background->ShowBubbles(true);
}

// The flag is cleared first, because closing windows can make ChangeBubbleVisibility offer the
// steps by it.
void RoomUIControls::Back() {
    UIInteriorController::modeRepeat = false;
    if (GUIManager* manager = GUIManager::Instance()) manager->CloseAllWindows(false);
    if (RoomBackgroundController* background = RoomBackgroundController::Instance()) background->ShowBubbles(false);
}

// The button follows what the bubbles really show and not `modeRepeat`: mode 1 for repeat steps, 0
// otherwise.
void RoomUIControls::OnShowBubble() {
    if (rebuildButtonModes && listened) rebuildButtonModes->Mode(listened->IsRepeatModeShow() ? 1 : 0);
}

DESCRIBE(InteriorSounds)
void InteriorSounds::Describe(Engine::Type<InteriorSounds>& type) {
    type.Field("placedSound", &InteriorSounds::placedSound);
}

void InteriorSounds::OnCreate() { InteriorController::OnVariantPicked.Add(this, &InteriorSounds::Picked); }
void InteriorSounds::OnDestroy() { InteriorController::OnVariantPicked.Remove(this, &InteriorSounds::Picked); }

// An empty `placedSound` keeps the component silent.
void InteriorSounds::Picked(IRoom*, std::string, std::string) {
    if (!placedSound.empty()) Sound::Play(placedSound, 1, 0, 0);
}

DESCRIBE(OnRoomModeSwitcher)
void OnRoomModeSwitcher::Describe(Engine::Type<OnRoomModeSwitcher>& type) {
    type.Field("Switcher", &OnRoomModeSwitcher::Switcher);
}

void OnRoomModeSwitcher::OnCreate() { InteriorAtlas::LoadingEnd.Add(this, &OnRoomModeSwitcher::Loaded); }
void OnRoomModeSwitcher::OnDestroy() { InteriorAtlas::LoadingEnd.Remove(this, &OnRoomModeSwitcher::Loaded); }

// When SetMode finds no mode with the room's name, mode 0 is taken, so the look of the room before
// does not stay on.
void OnRoomModeSwitcher::Loaded(IRoom* room, RoomSpriteAtlas*) {
    if (!Switcher || !room) return;
    if (!Switcher->SetMode(room->Data().Name())) {
        Switcher->Mode(0);
        Switcher->Refresh(false);
    }
}

}  // namespace Dravik
