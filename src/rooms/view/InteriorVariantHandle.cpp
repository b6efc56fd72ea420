/*
 * Turns the selections made in a room into a preview on the view. While enabled it listens to the
 * view's load events and moves its room handlers from the old room to the new one. A selection
 * ends in OnUpdateVariant, which replaces the running DrawPreviewAnimated; that routine requests a
 * redraw, waits until OnRoomDrawn sets isDrawnSemaphor, and then hides, animates and highlights
 * the items. The room is a raw pointer guarded by its life token, so reads go through Room().
 */
#include "rooms/view/InteriorVariantHandle.h"

#include <algorithm>
#include <vector>

#include "base/Describe.h"
#include "rooms/model/Room.h"
#include "rooms/view/InteriorView.h"
#include "rooms/view/InteriorViewController.h"

namespace Dravik {

DESCRIBE(InteriorVariantHandle)
void InteriorVariantHandle::Describe(Engine::Type<InteriorVariantHandle>& type) {
    type.Field("_interiorView", &InteriorVariantHandle::_interiorView);
    type.Field("_autoUpdateSelectedObject", &InteriorVariantHandle::_autoUpdateSelectedObject);
}

// Answers null once the room's life token is dead, so callers never touch a destroyed room through
// the stored pointer.
IRoom* InteriorVariantHandle::Room() const { return roomLife && roomLife->alive ? _currentRoom : nullptr; }

bool InteriorVariantHandle::IsPreviewing() const { return PreviewRoutine.IsRunning(); }

void InteriorVariantHandle::Unfollow() {
    // A preview shows a stage of the room followed so far, which the view no longer shows once it loads a room.
    StopRoutine(PreviewRoutine);
    // A room that is gone is skipped. The pointer and the token stay stored; OnDisable or the next
    // Follow replaces them.
    if (IRoom* room = Room()) {
        room->OnSelectVariant().Remove(this, &InteriorVariantHandle::OnUpdateVariant);
        room->OnVariantPicked().Remove(this, &InteriorVariantHandle::OnUpdateVariantOfItem);
    }
}

// Removes nothing itself: callers run Unfollow first, or the handlers of the earlier room would
// stay registered.
void InteriorVariantHandle::Follow(IRoom* room) {
    _currentRoom = room;
    roomLife = room ? room->Life() : nullptr;
    if (!room) return;
    // The flag governs selections only; a picked variant is followed either way.
    if (_autoUpdateSelectedObject) room->OnSelectVariant().Add(this, &InteriorVariantHandle::OnUpdateVariant);
    room->OnVariantPicked().Add(this, &InteriorVariantHandle::OnUpdateVariantOfItem);
}

void InteriorVariantHandle::OnEnable() {
    if (!_interiorView) return;
    _interiorView->OnRoomLoadBegin.Add(this, &InteriorVariantHandle::Unfollow);
    _interiorView->OnRoomLoad.Add(this, &InteriorVariantHandle::EndLoadRoom);
    Unfollow();
    // Catches up with a room that was loaded while this component was disabled. During a load the
    // view answers null, and EndLoadRoom follows the room later.
    if (IRoom* loaded = _interiorView->CurrentLoadRoom()) Follow(loaded);
}

void InteriorVariantHandle::EndLoadRoom() {
    Unfollow();
    IRoom* loaded = _interiorView ? _interiorView->CurrentLoadRoom() : nullptr;
    // Stored here as well as in Follow, so that a call on an inactive component records the room
    // without subscribing to it.
    _currentRoom = loaded;
    roomLife = loaded ? loaded->Life() : nullptr;
    if (IsActiveAndEnabled()) Follow(loaded);
}

void InteriorVariantHandle::OnDisable() {
    // Has to come before the pointer and the token are cleared, since Unfollow needs both to find
    // the room whose handlers it removes.
    Unfollow();
    _currentRoom = nullptr;
    roomLife.reset();
    if (_interiorView) {
        _interiorView->OnRoomLoadBegin.Remove(this, &InteriorVariantHandle::Unfollow);
        _interiorView->OnRoomLoad.Remove(this, &InteriorVariantHandle::EndLoadRoom);
    }
}

// A null stage or an empty variant means the selection was cleared: the preview stops and the real
// progress is drawn again.
void InteriorVariantHandle::OnUpdateVariant(const RoomStage* stage, std::string variant) {
    StopRoutine(PreviewRoutine);
    if (!stage || variant.empty()) {
        InteriorViewController::CallDrawRoom(Room(), nullptr);
        return;
    }
    PreviewRoutine =
        StartRoutine(DrawPreviewAnimated(Engine::Ref<InteriorVariantHandle>(this), stage, std::move(variant)));
}

void InteriorVariantHandle::OnUpdateVariantOfItem(std::string item, std::string variant) {
    IRoom* room = Room();
    if (!room) return;
    // The item's name is looked up as a stage name; without a match nothing happens and a running
    // preview goes on.
    if (const RoomStage* stage = room->Data().GetStage(item)) OnUpdateVariant(stage, std::move(variant));
}

void InteriorVariantHandle::OnRoomDrawn(IRoom*) {
    // Serves one wait only: it unsubscribes itself, and the next preview subscribes again.
    InteriorViewController::OnRoomDrawn.Remove(this, &InteriorVariantHandle::OnRoomDrawn);
    isDrawnSemaphor = true;
}

Engine::Routine InteriorVariantHandle::DrawPreviewAnimated(Engine::Ref<InteriorVariantHandle> self,
                                                           const RoomStage* stage, std::string variant) {
    IRoom* room = self->Room();
    if (!room || !self->_interiorView) co_return;
    const RoomItemGroup* group = room->Data().GetGroup(stage->name);
    // Cleared before the redraw is requested; a true left by an earlier preview would end the wait
    // at once.
    self->isDrawnSemaphor = false;
    // A preview stopped during its wait leaves its handler registered, so it is removed before
    // being added again.
    InteriorViewController::OnRoomDrawn.Remove(self.Get(), &InteriorVariantHandle::OnRoomDrawn);
    InteriorViewController::OnRoomDrawn.Add(self.Get(), &InteriorVariantHandle::OnRoomDrawn);
    // No stage is passed, so the pass does not raise OnStageComplete and a preview is not
    // announced as a completed stage.
    InteriorViewController::CallDrawRoom(room, nullptr);
    while (!self->isDrawnSemaphor) {
        co_await Engine::NextFrame();
        if (!self) co_return;
    }
    // The view may have loaded another room while the redraw was awaited.
    if (self->Room() != room || !group || !self->_interiorView) co_return;
    InteriorView& view = *self->_interiorView;
    const RoomData& data = room->Data();
    const bool incomplete = !room->StepComplete(*stage);
    // Stage levels count from 1 and the group's list from 0; levels below 1 are treated as 1.
    // Level 3 gives index 2, so the loop below reads the lists 0, 1 and 2.
    const size_t ownLevel = static_cast<size_t>(std::max(stage->level, 1)) - 1;

    // Collects the upgraded items of all levels up to the stage's own in order of first
    // appearance. An item upgraded on two levels is listed once and therefore animated once.
    std::vector<std::string> upgraded;
    for (size_t level = 0; level <= ownLevel && level < group->levels.size(); ++level)
        for (const auto& change : group->levels[level].itemStates)
            if (change.change == RoomItemGroup::ItemState::Upgraded &&
                std::find(upgraded.begin(), upgraded.end(), change.item) == upgraded.end())
                upgraded.push_back(change.item);
    // All of them are hidden before the first animation, so that they can appear one after
    // another.
    for (const std::string& item : upgraded) view.SetItem(item, "", false);

    std::vector<std::string> repaired;
    // Repaired and empty items come from the stage's own level alone, and only while the stage is
    // incomplete.
    if (incomplete && ownLevel < group->levels.size()) {
        for (const auto& change : group->levels[ownLevel].itemStates)
            if (change.change == RoomItemGroup::ItemState::Repaired) {
                if (std::find(repaired.begin(), repaired.end(), change.item) == repaired.end())
                    repaired.push_back(change.item);
                view.SetItem(change.item, "", false);
            }
        // These items enter no list, so they stay hidden for the whole preview.
        for (const auto& change : group->levels[ownLevel].itemStates)
            if (change.change == RoomItemGroup::ItemState::Empty) view.SetItem(change.item, "", false);
    }
    for (const std::string& item : upgraded) {
        const float seconds = view.AnimateItem(item, variant);
        // Waiting for the effect's length makes the items take turns; an item without an effect is
        // followed by the next one at once.
        if (seconds > 0) co_await Engine::Seconds(seconds);
        if (!self) co_return;
    }
    if (incomplete)
        for (const std::string& item : repaired) {
            // A repaired item appears in its minor upgrade look, not in the selected variant.
            const float seconds = view.AnimateItem(item, data.GetMinorUpgrade(item));
            if (seconds > 0) co_await Engine::Seconds(seconds);
            if (!self) co_return;
        }
    co_await Engine::NextFrame();
    if (!self || !self->_interiorView) co_return;
    // Setting the items again in preview mode replaces their appearance effect with the highlight.
    // Doing it in one go after the last animation starts all highlights together.
    for (const std::string& item : upgraded) view.SetItem(item, variant, true);
    if (incomplete)
        for (const std::string& item : repaired) view.SetItem(item, data.GetMinorUpgrade(item), true);
}

}  // namespace Dravik
