/*
 * Runs the tutorial steps that change rooms, and those that wait for a room event. An action does
 * its work in Begin and completes there, except for entering a room, which may wait for the view
 * to load it. A waiting step usually checks in Begin whether its goal is already met, and
 * otherwise subscribes to a pick, view or selection event whose handler filters and completes. End
 * takes the subscription back, also when Begin completed without making one. Rooms are looked up
 * through the current InteriorController, so each step has to cope with a null room.
 */
#include "rooms/tutorial/RoomTutorialSteps.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "base/Log.h"
#include "rooms/model/InteriorController.h"
#include "rooms/model/RoomDataCodec.h"
#include "rooms/view/InteriorView.h"
#include "rooms/view/InteriorViewController.h"
#include "rooms/view/RoomBackgroundController.h"

namespace Dravik {

namespace {

// Null when there is no controller, when no room data is given, or when the controller has no such
// room; callers must check.
IRoom* PlayersRoom(const RoomData* data) {
    InteriorController* controller = InteriorController::Current();
    return controller && data ? controller->GetRoomByRoomData(data) : nullptr;
}

IRoom* PlayersRoomNamed(const std::string& name) {
    InteriorController* controller = InteriorController::Current();
    return controller ? controller->GetRoomByName(name) : nullptr;
}

// Stages of different levels may share a name, so the order in the room's list decides which one
// is returned. The pointer leads into that list and is valid only as long as the list is
// unchanged.
const RoomStage* FirstStageNamed(const IRoom& room, const std::string& name) {
    for (const RoomStage& stage : room.Data().stages)
        if (stage.name == name) return &stage;
    return nullptr;
}

// Compares ids, not addresses, and a null on either side is no match, so an unset room in the
// content does not match an event without a room.
bool SameRoom(const IRoom* room, const RoomData* data) { return room && data && room->Data().ID() == data->ID(); }

// A base of "Wait" and a room "hall" give "Wait hall"; an unset room gives "Wait NULL".
std::string NamedAfterRoom(std::string base, const RoomData* data) {
    return base + " " + (data ? data->Name() : std::string("NULL"));
}

}  // namespace

DESCRIBE(TutorialActionOpenRoomVariant)
void TutorialActionOpenRoomVariant::Describe(Engine::Type<TutorialActionOpenRoomVariant>& type) {
    type.Field("_room", &TutorialActionOpenRoomVariant::_room);
    type.Field("_step", &TutorialActionOpenRoomVariant::_step);
    type.Field("_variant", &TutorialActionOpenRoomVariant::_variant);
}

void TutorialActionOpenRoomVariant::Begin() {
    if (IRoom* room = PlayersRoomNamed(_room))
        if (const RoomStage* stage = FirstStageNamed(*room, _step)) room->PickVariantInStage(*stage, _variant);
    // Completes even when the room or stage was not found, so that a wrong name in the content
    // does not hold up the lesson.
    Complete();
}

DESCRIBE(TutorialConditionWaitOpenRoomVariant)
void TutorialConditionWaitOpenRoomVariant::Describe(Engine::Type<TutorialConditionWaitOpenRoomVariant>& type) {
    type.Field("_room", &TutorialConditionWaitOpenRoomVariant::_room);
    type.Field("_step", &TutorialConditionWaitOpenRoomVariant::_step);
    type.Field("_variant", &TutorialConditionWaitOpenRoomVariant::_variant);
    type.Field("_needPreCheckStage", &TutorialConditionWaitOpenRoomVariant::_needPreCheckStage);
}

bool TutorialConditionWaitOpenRoomVariant::AlreadyHolds() const {
    IRoom* room = PlayersRoomNamed(_room);
    if (!room) return false;
    const std::string stored = room->GetItemState(_step);
    if (stored.empty()) return false;
    // With a look given, the stored look decides alone. Without one, some look being stored is not
    // enough: the first stage of that name must be complete too.
    if (!_variant.empty()) return stored == _variant;
    const RoomStage* stage = FirstStageNamed(*room, _step);
    return stage && room->StepComplete(*stage);
}

void TutorialConditionWaitOpenRoomVariant::Begin() {
    // Without the pre-check, a look placed earlier does not count and the step waits for a new
    // pick.
    if (_needPreCheckStage && AlreadyHolds()) {
        Complete();
        return;
    }
    InteriorController::OnVariantPicked.Add(this, &TutorialConditionWaitOpenRoomVariant::Picked);
}

void TutorialConditionWaitOpenRoomVariant::Picked(IRoom* room, std::string item, std::string variant) {
    // Each filter must pass: the room by name, then the item and the look where they are set. With
    // _step "sofa" and no _variant, a pick of "sofa" in "red" completes, and one of "lamp" does
    // not.
    if (!room || room->Data().Name() != _room) return;
    if (!_step.empty() && item != _step) return;
    if (!_variant.empty() && variant != _variant) return;
    Complete();
}

void TutorialConditionWaitOpenRoomVariant::End() {
    InteriorController::OnVariantPicked.Remove(this, &TutorialConditionWaitOpenRoomVariant::Picked);
}

DESCRIBE(TutorialConditionWaitPickRoomVariant)
void TutorialConditionWaitPickRoomVariant::Describe(Engine::Type<TutorialConditionWaitPickRoomVariant>&) {}

void TutorialConditionWaitPickRoomVariant::Begin() {
    InteriorController::OnVariantPicked.Add(this, &TutorialConditionWaitPickRoomVariant::Picked);
}

void TutorialConditionWaitPickRoomVariant::Picked(IRoom*, std::string, std::string) { Complete(); }

void TutorialConditionWaitPickRoomVariant::End() {
    InteriorController::OnVariantPicked.Remove(this, &TutorialConditionWaitPickRoomVariant::Picked);
    TutorialCondition::End();
}

DESCRIBE(TutorialConditionWaitRoomProgress)
void TutorialConditionWaitRoomProgress::Describe(Engine::Type<TutorialConditionWaitRoomProgress>& type) {
    type.Field("roomData", &TutorialConditionWaitRoomProgress::roomData);
    type.Field("stepCompleted", &TutorialConditionWaitRoomProgress::stepCompleted);
    type.Field("groups", &TutorialConditionWaitRoomProgress::groups);
    type.Field("levels", &TutorialConditionWaitRoomProgress::levels);
}

void TutorialConditionWaitRoomProgress::Begin() {
    room = PlayersRoom(roomData);
    // Begin may run again on the same object, so what is left of an earlier run is dropped before
    // the stages are gathered.
    stages.clear();
    missingStages = 0;
    if (!groups.empty() && roomData) {
        for (size_t index = 0; index < groups.size(); ++index) {
            // With groups "sofa" and "lamp" and a single level 2, "sofa" is looked up at level 2,
            // while "lamp" at index 1 finds no level and raises missingStages to 1.
            if (index >= levels.size()) {
                Engine::Log::Error(fmt::format("{}: the group \"{}\" has no level in levels; it counts as not done",
                                               name(), groups[index]));
                ++missingStages;
                continue;
            }
            const RoomStage* found = nullptr;
            // Name and level must both match. The pointers kept in stages lead into
            // roomData->stages, so that list must not change while the step waits.
            for (const RoomStage& stage : roomData->stages)
                if (stage.name == groups[index] && stage.level == levels[index]) {
                    found = &stage;
                    break;
                }
            if (found)
                stages.push_back(found);
            else
                ++missingStages;
        }
    }
    // The first check also removes the stages that are done already, leaving just the open ones to
    // wait for.
    if (Holds()) {
        Complete();
        return;
    }
    InteriorController::OnVariantPicked.Add(this, &TutorialConditionWaitRoomProgress::Picked);
}

// Not a pure query: completed stages are struck from the list, so each call asks only about the
// rest, and a stage once seen complete is not asked about again.
bool TutorialConditionWaitRoomProgress::Holds() {
    if (!room) return false;
    // Without groups the number of finished stages decides; a stepCompleted of 0 holds at once for
    // a room without finished stages.
    if (groups.empty()) return room->GetFinishedCount() >= stepCompleted;
    // Runs from the back because erasing shifts the later entries down: with three stages, erasing
    // index 1 moves the last one to 1, but that one was already visited.
    for (size_t index = stages.size(); index-- > 0;)
        if (room->StepComplete(*stages[index])) stages.erase(stages.begin() + static_cast<std::ptrdiff_t>(index));
    // A single missing stage keeps this false for good, even when the list has run empty.
    return stages.empty() && missingStages == 0;
}

void TutorialConditionWaitRoomProgress::Picked(IRoom* picked, std::string, std::string) {
    // The room is compared first, so picks elsewhere do not touch the list of stages.
    if (SameRoom(picked, roomData) && Holds()) Complete();
}

void TutorialConditionWaitRoomProgress::End() {
    InteriorController::OnVariantPicked.Remove(this, &TutorialConditionWaitRoomProgress::Picked);
}

DESCRIBE(TutorialConditionWaitRoomLoad)
void TutorialConditionWaitRoomLoad::Describe(Engine::Type<TutorialConditionWaitRoomLoad>& type) {
    type.Field("_room", &TutorialConditionWaitRoomLoad::_room);
}

std::string TutorialConditionWaitRoomLoad::Autoname() const {
    return NamedAfterRoom(TutorialCondition::Autoname(), _room);
}

void TutorialConditionWaitRoomLoad::Begin() {
    // The room on screen is not looked at here: one drawn before this step began does not complete
    // it, the next notice for it does.
    InteriorViewController::OnRoomWasView.Add(this, &TutorialConditionWaitRoomLoad::RoomWasView);
}

void TutorialConditionWaitRoomLoad::RoomWasView(IRoom* room, InteriorView*) {
    if (SameRoom(room, _room)) Complete();
}

void TutorialConditionWaitRoomLoad::End() {
    InteriorViewController::OnRoomWasView.Remove(this, &TutorialConditionWaitRoomLoad::RoomWasView);
}

DESCRIBE(TutorialStageSetModeRoomBubble)
void TutorialStageSetModeRoomBubble::Describe(Engine::Type<TutorialStageSetModeRoomBubble>& type) {
    type.Field("_show", &TutorialStageSetModeRoomBubble::_show);
}

void TutorialStageSetModeRoomBubble::Begin() {
    InteriorViewController::BubbleShow(_show);
    Complete();
}

DESCRIBE(TutorialActionEnterRoom)
void TutorialActionEnterRoom::Describe(Engine::Type<TutorialActionEnterRoom>& type) {
    type.Field("_room", &TutorialActionEnterRoom::_room);
    type.Field("instant", &TutorialActionEnterRoom::instant);
}

void TutorialActionEnterRoom::Begin() {
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    IRoom* room = PlayersRoom(_room);
    // The room already being shown counts as arrived, and SetRoom is not called for it.
    if (!background || !room || background->CurrentRoom() == room) {
        Complete();
        return;
    }
    // Listened to before the room is set: a room whose atlases are at hand loads within the call.
    if (!instant && background->RoomView()) {
        // The view is held, not fetched again later, so that the listener is removed from the same
        // view it was added to, even if the background has another by then.
        listened = Engine::Ref<InteriorView>(background->RoomView());
        listened->OnRoomLoad.Add(this, &TutorialActionEnterRoom::RoomLoaded);
    }
    background->SetRoom(room);
    if (instant || !listened) Complete();
}

void TutorialActionEnterRoom::RoomLoaded() {
    RoomBackgroundController* background = RoomBackgroundController::Instance();
    // The view reports the loading of whichever room it shows. Another room's load is passed over
    // and the listener stays in place.
    if (!background || !SameRoom(background->CurrentRoom(), _room)) return;
    if (listened) listened->OnRoomLoad.Remove(this, &TutorialActionEnterRoom::RoomLoaded);
    listened = {};
    Complete();
}

void TutorialActionEnterRoom::End() {
    TutorialAction::End();
    // Needed when the step ends before the room has loaded; after RoomLoaded the reference is
    // empty and nothing is left to remove.
    if (listened) listened->OnRoomLoad.Remove(this, &TutorialActionEnterRoom::RoomLoaded);
    listened = {};
}

DESCRIBE(TutorialActionUnlockRoom)
void TutorialActionUnlockRoom::Describe(Engine::Type<TutorialActionUnlockRoom>& type) {
    type.Field("_room", &TutorialActionUnlockRoom::_room);
}

std::string TutorialActionUnlockRoom::Autoname() const { return NamedAfterRoom(TutorialAction::Autoname(), _room); }

void TutorialActionUnlockRoom::Begin() {
    // Completes with or without the room, so a room the player lacks does not stop the steps that
    // follow.
    if (IRoom* room = PlayersRoom(_room)) room->UnlockRoom();
    Complete();
}

DESCRIBE(TutorialConditionWaitFinishRoom)
void TutorialConditionWaitFinishRoom::Describe(Engine::Type<TutorialConditionWaitFinishRoom>& type) {
    type.Field("room", &TutorialConditionWaitFinishRoom::room);
}

std::string TutorialConditionWaitFinishRoom::Autoname() const {
    return NamedAfterRoom(TutorialCondition::Autoname(), room);
}

bool TutorialConditionWaitFinishRoom::Finished() const {
    IRoom* state = PlayersRoom(room);
    // The room is looked up anew on each call. A room of 5 stages needs a count of 5; one without
    // stages is finished with a count of 0.
    return state && state->GetFinishedCount() >= static_cast<int32_t>(state->Data().stages.size());
}

void TutorialConditionWaitFinishRoom::Begin() {
    // A room finished earlier may bring no further pick, so waiting for the event alone could last
    // forever.
    if (Finished()) {
        Complete();
        return;
    }
    InteriorController::OnVariantPicked.Add(this, &TutorialConditionWaitFinishRoom::Picked);
}

void TutorialConditionWaitFinishRoom::Picked(IRoom* picked, std::string, std::string) {
    if (SameRoom(picked, room) && Finished()) Complete();
}

void TutorialConditionWaitFinishRoom::End() {
    InteriorController::OnVariantPicked.Remove(this, &TutorialConditionWaitFinishRoom::Picked);
}

DESCRIBE(TutorialConditionWaitOpenRoomStage)
void TutorialConditionWaitOpenRoomStage::Describe(Engine::Type<TutorialConditionWaitOpenRoomStage>& type) {
    type.Field("_room", &TutorialConditionWaitOpenRoomStage::_room);
    type.Field("_step", &TutorialConditionWaitOpenRoomStage::_step);
}

void TutorialConditionWaitOpenRoomStage::Begin() {
    room = PlayersRoom(_room);
    const RoomStage* stage = room ? FirstStageNamed(*room, _step) : nullptr;
    // A stage is found only when there is a room, so testing stage also covers the use of room.
    if (stage && room->StepComplete(*stage)) {
        Complete();
        return;
    }
    InteriorController::OnVariantPicked.Add(this, &TutorialConditionWaitOpenRoomStage::Picked);
}

void TutorialConditionWaitOpenRoomStage::Picked(IRoom* picked, std::string item, std::string) {
    if (SameRoom(picked, _room) && (_step.empty() || item == _step)) Complete();
}

void TutorialConditionWaitOpenRoomStage::End() {
    InteriorController::OnVariantPicked.Remove(this, &TutorialConditionWaitOpenRoomStage::Picked);
}

DESCRIBE(TutorialConditionWaitSelectVariant)
void TutorialConditionWaitSelectVariant::Describe(Engine::Type<TutorialConditionWaitSelectVariant>& type) {
    type.Field("_room", &TutorialConditionWaitSelectVariant::_room);
    type.Field("_step", &TutorialConditionWaitSelectVariant::_step);
}

void TutorialConditionWaitSelectVariant::Begin() {
    IRoom* state = PlayersRoom(_room);
    // Without a room there is no event to listen to, and a blank _step names no stage to wait for,
    // so the step lets the lesson go on.
    if (!state || _step.empty()) {
        Complete();
        return;
    }
    // The event belongs to the room itself, not to a controller; the reference is kept so that End
    // unsubscribes from the same room.
    room = Engine::Ref<IRoom>(state);
    room->OnSelectVariant().Add(this, &TutorialConditionWaitSelectVariant::Selected);
}

void TutorialConditionWaitSelectVariant::Selected(const RoomStage* stage, std::string) {
    // A cleared selection comes without a stage.
    if (stage && stage->name == _step) Complete();
}

void TutorialConditionWaitSelectVariant::End() {
    // Empty when Begin completed without subscribing.
    if (room) room->OnSelectVariant().Remove(this, &TutorialConditionWaitSelectVariant::Selected);
    room = {};
}

}  // namespace Dravik
