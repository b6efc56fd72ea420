/*
 * Loads a room into reusable slot objects and redraws its items on request. A load runs from
 * LoadRoom through the atlas events to OnAtlasLoaded, then AddPartsRoutine makes the slots and
 * asks the hub for a redraw, and EndLoadRoom closes it with FinishLoad. These steps compare their
 * room with StoredRoom, so the late results of a replaced load do not finish the new one. Drawing
 * goes by item: SetItem and AnimateItem look up the parts of a variant and pass sprites from
 * roomAtlas to the slots in `parts`.
 */
#include "rooms/view/InteriorView.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/queue/Delay.h"
#include "core_ext/pools/SimplePool.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "gui/sliders/UIValueSlider.h"
#include "rooms/view/InteriorAtlas.h"
#include "rooms/view/InteriorViewController.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

using LoadState = InteriorView::LoadState;
// LoadMode passes these numbers to the switcher as its mode, so the switcher's modes have to keep
// the same order.
DESCRIBE_ENUM(LoadState, {"Ready", 0}, {"Locked", 1}, {"AtlasLoading", 2}, {"PartLoading", 3}, {"Error", 4})

DESCRIBE(InteriorView)
void InteriorView::Describe(Engine::Type<InteriorView>& type) {
    type.Field("root", &InteriorView::root);
    type.Field("partPool", &InteriorView::partPool);
    type.Field("loadSlider", &InteriorView::loadSlider);
    type.Field("skipLocked", &InteriorView::skipLocked);
    type.Field("loadSwitcher", &InteriorView::loadSwitcher);
    type.Field("scrollSpeed", &InteriorView::scrollSpeed);
}

// Answers the room during a load too, which the load steps need; CurrentLoadRoom hides it from
// others until the load has ended.
IRoom* InteriorView::StoredRoom() const { return roomLife && roomLife->alive ? currentLoadRoom : nullptr; }

IRoom* InteriorView::CurrentLoadRoom() const { return roomIsLoad ? StoredRoom() : nullptr; }

void InteriorView::LoadMode(LoadState state) {
    loadState = state;
    if (loadSwitcher) loadSwitcher->Mode(static_cast<int>(state));
}

void InteriorView::OnEnable() {
    InteriorViewController::OnDrawRoomProgress.Add(this, &InteriorView::DrawRoomProgress);
    // A pass drawn while the view was hidden (a screen that closes while its room loads) has not reached it.
    if (roomIsLoad) DrawRoomProgress(StoredRoom());
}

// Only drawing stops here. The atlas handlers stay registered, so OnAtlasLoaded still reaches a
// disabled view.
void InteriorView::OnDisable() {
    InteriorViewController::OnDrawRoomProgress.Remove(this, &InteriorView::DrawRoomProgress);
}

void InteriorView::OnDestroy() { Unhook(); }

// The atlas events are static and shared by all views, so a destroyed view must not stay
// registered.
void InteriorView::Unhook() {
    InteriorAtlas::LoadingUpdatePercent.Remove(this, &InteriorView::UpdateSlider);
    InteriorAtlas::LoadingEnd.Remove(this, &InteriorView::OnAtlasLoaded);
}

// Starting a load while another runs replaces the stored callback, and the earlier one is then not
// called.
void InteriorView::LoadRoom(IRoom* room, std::function<void(bool)> callback) {
    // Raised while the former room is still stored, so listeners can let go of it before anything
    // changes.
    OnRoomLoadBegin.Raise();
    currentLoadRoom = room;
    roomLife = room ? room->Life() : nullptr;
    loadCallback = std::move(callback);
    roomIsLoad = false;
    // Slots outlive their room; without this, parts of the former room that the new one lacks
    // would stay visible.
    for (auto& [name, slot] : parts) slot->DisablePart();
    // A null room, or a locked one under skipLocked, needs no atlas and finishes at once in the
    // last branch.
    const bool load = room && !(skipLocked && !room->IsUnlock());
    if (!loadSwitcher) {
        if (loadSlider) loadSlider->GetNode().SetActive(load);
    } else {
        LoadMode(load ? LoadState::AtlasLoading : LoadState::Locked);
    }
    if (loadSlider) loadSlider->Set(0, 100, true);
    if (load) {
        // A load restarted before its atlas arrived still has its handlers registered; removing
        // them first keeps each registered once.
        Unhook();
        InteriorAtlas::LoadingUpdatePercent.Add(this, &InteriorView::UpdateSlider);
        // Both handlers are in place before LoadAsync, so an end raised during that call is heard
        // too.
        InteriorAtlas::LoadingEnd.Add(this, &InteriorView::OnAtlasLoaded);
        InteriorAtlas::LoadAsync(room);
    } else {
        FinishLoad(true);
    }
}

void InteriorView::UpdateSlider(double percent) {
    if (loadSlider) loadSlider->Set(percent, false);
}

void InteriorView::OnAtlasLoaded(IRoom* room, RoomSpriteAtlas* atlas) {
    // The event reports the atlases of all rooms; those of other rooms or of a replaced load are
    // ignored.
    if (!room || room != StoredRoom()) return;
    // Sharing ownership keeps the atlas alive for as long as this view draws from it.
    roomAtlas = atlas ? atlas->shared_from_this() : nullptr;
    if (!loadSwitcher) {
        if (loadSlider) loadSlider->GetNode().SetActive(false);
    } else {
        LoadMode(LoadState::AtlasLoading);
    }
    Unhook();
    // A failed atlas ends the load before any slot is made.
    if (!roomAtlas || roomAtlas->HasError()) {
        FinishLoad(false);
        return;
    }
    Delay::Routine(AddPartsRoutine(Engine::Ref<InteriorView>(this)));
}

Engine::Routine InteriorView::AddPartsRoutine(Engine::Ref<InteriorView> self) {
    if (!self) co_return;
    self->LoadMode(LoadState::PartLoading);
    IRoom* room = self->StoredRoom();
    if (!room) co_return;
    // A copy, because the loop pauses between frames and must not depend on the room's own list
    // meanwhile.
    const std::vector<RoomSlot> slots = room->Data().Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        // Another load may have begun during the pause; this routine then gives up and leaves the
        // slots to the new one.
        if (!self || self->StoredRoom() != room) co_return;
        self->AddPart(slots[i]);
        // Spreads the work over frames: with 12 slots it pauses after the 5th and the 10th.
        if ((i + 1) % 5 == 0) co_await Engine::NextFrame();
    }
    if (!self || self->StoredRoom() != room) co_return;
    InteriorViewController::OnRoomDrawn.Add(self.Get(), &InteriorView::EndLoadRoom);
    InteriorViewController::CallDrawRoom(room, nullptr);
}

void InteriorView::AddPart(const RoomSlot& slot) {
    auto found = parts.find(slot.part);
    IInteriorViewSlot* made = found == parts.end() ? nullptr : found->second;
    // Only a part name without a slot takes an object from the pool. A name listed twice finds the
    // first slot again, so Init runs once per slot.
    if (!made && partPool && root) {
        Engine::Node* node = partPool->Spawn(*root);
        if (node) {
            for (const auto& component : node->Components()) {
                if (auto* kind = dynamic_cast<IInteriorViewSlot*>(component.get())) {
                    made = kind;
                    slotObjects.emplace_back(component.get());
                    break;
                }
            }
        }
        // A spawned object without a slot component is not entered, and the drawing methods skip
        // its part.
        if (made) {
            made->Init(*root, slot);
            parts[slot.part] = made;
        }
    }
    // Reused slots are sorted again as well, since the order depends on the room now stored.
    if (made) SetIndexInHierarchy(slot);
}

void InteriorView::SetIndexInHierarchy(const RoomSlot& slot) {
    // The drawing order under the root follows the room's slot list; the last slot of a part's name counts.
    auto made = parts.find(slot.part);
    IRoom* room = StoredRoom();
    if (made == parts.end() || !room) return;
    const std::vector<RoomSlot>& all = room->Data().Slots();
    // Counts down from the last entry, and the test before the decrement keeps the unsigned index
    // from wrapping. In a list A, B, A the slot A gets index 2.
    for (size_t i = all.size(); i-- > 0;) {
        if (all[i].part == slot.part) {
            made->second->Transform().SetSiblingIndex(static_cast<int>(i));
            break;
        }
    }
}

void InteriorView::DrawRoomProgress(IRoom* room) {
    IRoom* stored = StoredRoom();
    if (!room || room != stored || !roomAtlas) return;
    // A room without recorded item states is drawn with every item in the default variant.
    if (!room->ItemState().empty()) {
        for (const auto& [item, variant] : room->ItemState()) SetItem(item, variant, false);
    } else {
        for (const RoomItem& item : room->Data().Items()) SetItem(item.name, room->Data().defaultVariant, false);
    }
}

void InteriorView::EndLoadRoom(IRoom* room) {
    // Redraw requests coalesce into the last one, so another room's (a look of the room shown before landing late)
    // may have taken the place of this load's: the load ends only once its own room is drawn.
    if (IRoom* own = StoredRoom(); own && room != own) {
        InteriorViewController::CallDrawRoom(own, nullptr);
        return;
    }
    // The handler serves this load alone; left registered, each later redraw would end the load
    // again.
    InteriorViewController::OnRoomDrawn.Remove(this, &InteriorView::EndLoadRoom);
    // The size has to be ready before FinishLoad, whose OnRoomLoad listeners read it through
    // SizeRoom.
    CalculateSize();
    FinishLoad(true);
}

void InteriorView::FinishLoad(bool success) {
    // Set before the events, or listeners asking for CurrentLoadRoom would get null. It is set
    // after a failure too, so it means that the load has ended, not that it succeeded.
    roomIsLoad = true;
    if (success) {
        OnRoomLoad.Raise();
        InteriorViewController::OnRoomWasView.Raise(StoredRoom(), this);
    }
    LoadMode(success ? LoadState::Ready : LoadState::Error);
    if (loadCallback) loadCallback(success);
}

// Spans the active slots and the origin, because the bounds start at 0. A single slot at x 300
// with width 200 and pivot 0.5 covers 200 to 400, and the room counts as 400 wide. Inactive slots,
// such as those left from other rooms, are skipped.
void InteriorView::CalculateSize() {
    float left = 0, right = 0, bottom = 0, top = 0;
    for (const auto& [name, slot] : parts) {
        Engine::Node& node = slot->Transform();
        auto* rect = node.GetComponent<Engine::RectTransform>();
        if (!rect || !node.ActiveInHierarchy()) continue;
        const Engine::Vec2 at = rect->AnchoredPosition();
        const Engine::Vec2 size = rect->SizeDelta();
        const Engine::Vec2 pivot = rect->Pivot();
        left = std::min(left, at.x - size.x * pivot.x);
        right = std::max(right, at.x + size.x * (1 - pivot.x));
        bottom = std::min(bottom, at.y - size.y * pivot.y);
        top = std::max(top, at.y + size.y * (1 - pivot.y));
    }
    _sizeRoom = {right - left, top - bottom};
}

void InteriorView::SetItem(const std::string& item, const std::string& variant, bool preview) {
    IRoom* room = StoredRoom();
    if (!room || !roomAtlas) return;
    // Variants may fill different slots, so the whole item is hidden before the parts of the new
    // look are set.
    DisableItem(item);
    auto mode = InteriorViewSlot::ItemDisplayMode::normal;
    // In a preview, the room's default variant gets the clean effect and any other variant the
    // build effect.
    if (preview)
        mode = variant == room->Data().defaultVariant ? InteriorViewSlot::ItemDisplayMode::cleanPreview
                                                      : InteriorViewSlot::ItemDisplayMode::buildPreview;
    for (const ItemPart& part : GetItemParts(item, variant)) {
        auto slot = parts.find(part.slot);
        if (slot == parts.end()) continue;
        slot->second->SetPart(roomAtlas->GetSprite(part.image), part, static_cast<int32_t>(mode));
    }
}

void InteriorView::DisableItem(const std::string& item) {
    IRoom* room = StoredRoom();
    if (!room) return;
    for (const std::string& name : room->Data().GetFullPartList(item)) {
        auto slot = parts.find(name);
        if (slot != parts.end()) slot->second->DisablePart();
    }
}

// The parts start their effect together, so its duration holds for the whole item. An item without
// a known effect appears at once and gives 0.
float InteriorView::AnimateItem(const std::string& item, const std::string& variant) {
    IRoom* room = StoredRoom();
    if (!room || !roomAtlas) return 0;
    DisableItem(item);
    const SlotEffects::AppearEffect* effect = nullptr;
    if (const RoomItem* entry = room->Data().GetItem(item); entry && !entry->appearEffect.empty())
        effect = RoomDatabase::effects().GetAppearEffect(entry->appearEffect);
    for (const ItemPart& part : GetItemParts(item, variant)) {
        auto slot = parts.find(part.slot);
        if (slot == parts.end()) continue;
        slot->second->AnimatePart(roomAtlas->GetSprite(part.image), part, effect);
    }
    return effect ? effect->duration() : 0;
}

std::vector<ItemPart> InteriorView::GetItemParts(const std::string& item, const std::string& variant) const {
    IRoom* room = StoredRoom();
    if (!room) return {};
    const ItemVariant* look = room->Data().GetItemVariant(item, variant);
    return look ? look->parts : std::vector<ItemPart>();
}

}  // namespace Dravik
