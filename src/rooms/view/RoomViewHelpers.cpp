/*
 * Three small components that react to room view events. The first switches a loading screen on
 * while its owner loads a room and off afterwards. The second remembers, when a look is selected,
 * a skippable stage that depends on the selected one, and completes it with an empty variant once
 * the panel closes and the selected stage is done. If that stage completes with a delay, the pick
 * waits for the room's next fitting OnVariantPicked. The third plays a completed stage's sound.
 */
#include "rooms/view/RoomViewHelpers.h"

#include "base/Describe.h"
#include "rooms/model/Room.h"
#include "rooms/ui/UIInteriorControlPanel.h"
#include "rooms/view/InteriorView.h"
#include "rooms/view/InteriorViewController.h"
#include "visuals/sound/Sound.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

using ScreenMode = LoadingRoomScreen::Mode;
// The numbers are the values passed to the mode switcher by a plain cast, so they have to match
// the order of its modes.
DESCRIBE_ENUM(ScreenMode, {"Show", 0}, {"Hide", 1})

DESCRIBE(LoadingRoomScreen)
void LoadingRoomScreen::Describe(Engine::Type<LoadingRoomScreen>& type) {
    type.Field("_modeSwitcher", &LoadingRoomScreen::_modeSwitcher);
    type.Field("owner", &LoadingRoomScreen::owner);
}

LoadingRoomScreen::Mode LoadingRoomScreen::mode() const {
    // Without a switcher the screen reports Hide, and setting a mode does nothing.
    return _modeSwitcher ? static_cast<Mode>(_modeSwitcher->Mode()) : Mode::Hide;
}

void LoadingRoomScreen::mode(Mode value) {
    if (_modeSwitcher) _modeSwitcher->Mode(static_cast<int>(value));
}

void LoadingRoomScreen::Show() { mode(Mode::Show); }
void LoadingRoomScreen::Hide() { mode(Mode::Hide); }

// Subscribed from creation to destruction, not per enable, so both events are followed for as long
// as the component exists.
void LoadingRoomScreen::OnCreate() {
    if (!owner) return;
    owner->OnRoomLoadBegin.Add(this, &LoadingRoomScreen::Show);
    owner->OnRoomLoad.Add(this, &LoadingRoomScreen::Hide);
}

void LoadingRoomScreen::OnDestroy() {
    if (!owner) return;
    owner->OnRoomLoadBegin.Remove(this, &LoadingRoomScreen::Show);
    owner->OnRoomLoad.Remove(this, &LoadingRoomScreen::Hide);
}

DESCRIBE(SkippableInteriorController)
void SkippableInteriorController::Describe(Engine::Type<SkippableInteriorController>& type) {
    type.Field("View", &SkippableInteriorController::View);
    type.Field("ViewUIController", &SkippableInteriorController::ViewUIController);
}

// Null once the room's life token has ended; the pointer itself is not owned and may dangle by
// then.
IRoom* SkippableInteriorController::Room() const { return roomLife && roomLife->alive ? _room : nullptr; }

void SkippableInteriorController::OnEnable() {
    if (View) View->OnRoomLoad.Add(this, &SkippableInteriorController::OnRoomLoaded);
    if (ViewUIController) ViewUIController->OnNeedClose.Add(this, &SkippableInteriorController::OnCompleteOurStage);
}

void SkippableInteriorController::OnDisable() {
    if (View) View->OnRoomLoad.Remove(this, &SkippableInteriorController::OnRoomLoaded);
    if (IRoom* room = Room()) {
        room->OnSelectVariant().Remove(this, &SkippableInteriorController::OnStageComplete);
        room->OnVariantPicked().Remove(this, &SkippableInteriorController::OnItemPicked);
    }
    if (ViewUIController) ViewUIController->OnNeedClose.Remove(this, &SkippableInteriorController::OnCompleteOurStage);
}

void SkippableInteriorController::Forget() {
    completeStageOnPick = nullptr;
    storedBy = nullptr;
    waitingForDelayedLook = false;
}

void SkippableInteriorController::OnRoomLoaded() {
    // The previous room is released first, which also keeps the handlers single when the same room
    // is loaded again.
    if (IRoom* room = Room()) {
        room->OnSelectVariant().Remove(this, &SkippableInteriorController::OnStageComplete);
        room->OnVariantPicked().Remove(this, &SkippableInteriorController::OnItemPicked);
    }
    // The stored stage pointers lead into the previous room's data, so they must not outlive the
    // switch.
    Forget();
    _room = View ? View->CurrentLoadRoom() : nullptr;
    roomLife = _room ? _room->Life() : nullptr;
    if (!_room) return;
    _room->OnSelectVariant().Add(this, &SkippableInteriorController::OnStageComplete);
    _room->OnVariantPicked().Add(this, &SkippableInteriorController::OnItemPicked);
}

void SkippableInteriorController::OnStageComplete(const RoomStage* stage, std::string) {
    // A cleared selection names no stage.
    IRoom* room = Room();
    if (!stage || !room) return;
    // The loop does not stop at a match, so if two skippable stages name the same prerequisite,
    // the later one is stored. A selection that matches none leaves an earlier stored pair in
    // place.
    for (const RoomStage& candidate : room->Data().stages)
        if (candidate.skippableStage && candidate.completedStagePrerequisite == stage->name) {
            completeStageOnPick = &candidate;
            storedBy = stage;
            waitingForDelayedLook = false;
        }
}

void SkippableInteriorController::PickStored() {
    IRoom* room = Room();
    const RoomStage* stage = completeStageOnPick;
    // Cleared before the pick, with the stage copied out first: if the pick raises
    // OnVariantPicked, OnItemPicked then finds nothing waiting and cannot pick a second time.
    Forget();
    if (room && stage) room->PickVariantInStage(*stage, "");
}

// Runs when the panel asks to close. With the selected stage complete, the stored one is picked at
// once; otherwise the pair is kept, and a delay above 0 lets OnItemPicked finish the job.
void SkippableInteriorController::OnCompleteOurStage() {
    IRoom* room = Room();
    if (!completeStageOnPick || !storedBy || !room) return;
    if (room->StepComplete(*storedBy)) {
        PickStored();
        return;
    }
    // A delayed look completes its stage later; the back button leaves the stage undone and picks nothing.
    waitingForDelayedLook = storedBy->delayOnComplete > 0;
}

void SkippableInteriorController::OnItemPicked(std::string, std::string) {
    IRoom* room = Room();
    // The flag limits this to the wait after a close, so a pick made while the panel is still open
    // does not complete the skippable stage early.
    if (waitingForDelayedLook && completeStageOnPick && storedBy && room && room->StepComplete(*storedBy)) PickStored();
}

DESCRIBE(SoundInteriorController)
void SoundInteriorController::Describe(Engine::Type<SoundInteriorController>&) {}

void SoundInteriorController::OnEnable() {
    InteriorViewController::OnStageComplete.Add(this, &SoundInteriorController::OnStageComplete);
}

void SoundInteriorController::OnDisable() {
    InteriorViewController::OnStageComplete.Remove(this, &SoundInteriorController::OnStageComplete);
}

void SoundInteriorController::OnStageComplete(IRoom*, const RoomStage* stage) {
    // A stage with an empty sound tag completes silently.
    if (stage && !stage->soundOnStageCompleteTag.empty()) Sound::Play(stage->soundOnStageCompleteTag, 1, 0, 0);
}

}  // namespace Dravik
