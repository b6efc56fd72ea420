/*
 * Turns chosen stages into item looks and reads completion back out of those looks. BuildLook
 * works out what a stage shows, PickVariant writes it into itemState, and StepComplete tests that
 * same list through GroupLevelComplete and UpgradeIncomplete; the finished count and the next and
 * repeatable stages rest on it. Milestones are tracked apart from the looks and move on when
 * GiveReward pays one or a save is read. Loading resets the room, then lays the saved values over
 * the defaults without raising the room's events.
 */
#include "rooms/model/Room.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "core/json/JSONHelper.h"
#include "core/queue/Delay.h"
#include "items/PlayerItems.h"
#include "rooms/model/InteriorController.h"
#include "rooms/view/InteriorBubbles.h"
#include "rooms/view/InteriorViewController.h"
#include "rooms/view/RoomBackgroundController.h"

namespace Dravik {

using ItemState = RoomItemGroup::ItemState;

Room::Room(InteriorController* controller, const RoomData* data) : _roomData(data), _controller(controller) {
    ToDefaultState();
}

Room::Room(InteriorController* controller, const RoomData* data, const JsonObject* saved)
    : _roomData(data), _controller(controller) {
    // Deserialize returns at once for a null save, so the defaults have to be in place before it.
    ToDefaultState();
    Deserialize(saved);
}

void Room::ToDefaultState() {
    itemState.clear();
    // Creates the one entry per item that SetState later writes to. An item that lacks the default
    // variant starts with an empty look.
    for (const RoomItem& item : _roomData->items)
        itemState.emplace_back(item.name, item.GotVariant(_roomData->defaultVariant) ? _roomData->defaultVariant : "");
    roomUnlock = _roomData->defaultUnlock;
    // A profile without an entry for the room must not keep what another profile, loaded before it in the same
    // run, had paid or opened.
    lastRewardingStep = 0;
    wasOpen = false;
    nextRewardingStep = MilestoneAfter(0);
    haveProgress = false;
    unlocks.clear();
}

void Room::FirstOpen() {
    if (wasOpen) return;
    // Set before the events, so a listener that calls FirstOpen again does not raise them a second
    // time.
    wasOpen = true;
    onRoomFirstOpen.Raise();
    InteriorController::OnRoomFirstOpen.Raise(this);
}

void Room::SelectVariant(const RoomStage* stage, const std::string& variant) {
    currentSelectedVariant = {stage, stage ? variant : std::string()};
    onSelectVariant.Raise(stage, currentSelectedVariant.second);
}

std::string* Room::FindState(const std::string& item) {
    for (auto& [name, variant] : itemState)
        if (name == item) return &variant;
    return nullptr;
}

std::string Room::GetItemState(const std::string& item) const {
    for (const auto& [name, variant] : itemState)
        if (name == item) return variant;
    return {};
}

void Room::SetState(const std::string& item, std::string variant) {
    // An item the room does not have is ignored, so the list never grows beyond the room's items.
    if (std::string* stored = FindState(item)) *stored = std::move(variant);
}

const RoomItemGroup::LockedStepVariant* Room::CheckItemVariantUnlock(const RoomItemGroup& group,
                                                                     const std::string& variant) const {
    // A null result covers both a look that has no lock and one already unlocked; only a look
    // still locked returns its lock.
    const RoomItemGroup::LockedStepVariant* lock = group.ItemVariantUnlock(variant);
    if (!lock) return nullptr;
    if (std::find(unlocks.begin(), unlocks.end(), VariantUnlock{group.name, variant}) != unlocks.end()) return nullptr;
    return lock;
}

void Room::UnlockVariant(const RoomItemGroup& group, const std::string& variant, RoomItemGroup::LockType lockType) {
    if (!CheckItemVariantUnlock(group, variant)) return;
    for (const std::string& item : group.itemList) {
        const VariantUnlock pair{item, variant};
        // An item may already hold this pair, for instance from a save. It is then not stored
        // twice, but the events still go out for it.
        if (std::find(unlocks.begin(), unlocks.end(), pair) == unlocks.end()) unlocks.push_back(pair);
        onVariantUnlocked.Raise(item, variant, lockType);
        InteriorController::OnVariantUnlocked.Raise(this, item, variant, lockType);
    }
    haveProgress = true;
}

// Judges one upgrade by the look its item shows now. An item in the default look leaves every
// change except Broken open, and an empty look leaves Repaired and Upgraded open. Any other look
// satisfies both of these, while ForcedVariant needs its exact look: forced "red" stays open while
// "blue" is shown.
bool Room::UpgradeIncomplete(const RoomItemGroup::ItemUpgrade& upgrade) const {
    const std::string* shown = nullptr;
    for (const auto& [name, variant] : itemState)
        if (name == upgrade.item) shown = &variant;
    // An item without an entry counts as done, as it could never change and would hold its stage
    // open forever.
    if (!shown) return false;
    const std::string& standard = _roomData->defaultVariant;
    if (*shown == standard && upgrade.change != ItemState::Broken) return true;
    if (shown->empty() && (upgrade.change == ItemState::Repaired || upgrade.change == ItemState::Upgraded)) return true;
    if (upgrade.change == ItemState::ForcedVariant) return *shown != upgrade.forcedVariant;
    return false;
}

bool Room::GroupLevelComplete(const std::string& name, int32_t level) const {
    const RoomItemGroup* group = _roomData->GetGroup(name);
    if (!group) {
        Engine::Log::Error("Group not found!");
        // A missing group or level counts as complete, so a content error is logged instead of
        // blocking the stages that depend on it.
        return true;
    }
    if (level < 1 || group->levels.size() < static_cast<size_t>(level)) {
        Engine::Log::Error("Group {} has less than {} levels!", name, level);
        return true;
    }
    // Levels count from 1, so level 1 reads index 0. The check above has to reject 0, which would
    // wrap around here.
    const auto& upgrades = group->levels[static_cast<size_t>(level) - 1].itemStates;
    return std::none_of(upgrades.begin(), upgrades.end(),
                        [this](const RoomItemGroup::ItemUpgrade& upgrade) { return UpgradeIncomplete(upgrade); });
}

bool Room::StepComplete(const RoomStage& stage) const { return GroupLevelComplete(stage.name, stage.level); }

int32_t Room::GetFinishedCount() const {
    int32_t finished = 0;
    // Counts finished stages wherever they stand: with the first and third of four done, the
    // result is 2.
    for (const RoomStage& stage : _roomData->stages)
        if (StepComplete(stage)) ++finished;
    return finished;
}

std::vector<const RoomStage*> Room::GetNextSteps() const {
    std::vector<const RoomStage*> next;
    if (!roomUnlock) return next;
    for (const RoomStage& stage : _roomData->stages) {
        // At most stepChoice stages are offered, taken in table order. Finished and blocked stages
        // do not use up a place.
        if (static_cast<int32_t>(next.size()) >= _roomData->stepChoice) break;
        if (StepComplete(stage)) continue;
        bool open = true;
        // Level 3 of a group opens only once levels 1 and 2 are complete, even if the table lists
        // it earlier.
        for (int32_t lower = 1; lower < stage.level && open; ++lower) open = GroupLevelComplete(stage.name, lower);
        const RoomItemGroup* group = _roomData->GetGroup(stage.name);
        if (open && group && stage.level >= 1 && static_cast<size_t>(stage.level) <= group->levels.size())
            for (const RoomStageSimple& need : group->levels[static_cast<size_t>(stage.level) - 1].prerequisites)
                if (!GroupLevelComplete(need.name, need.level)) open = false;
        if (open) next.push_back(&stage);
    }
    return next;
}

std::vector<const RoomStage*> Room::GetRepeatable() const {
    std::vector<const RoomStage*> result;
    if (!roomUnlock) return result;
    const std::string& standard = _roomData->defaultVariant;
    // Walks from the last stage to the first, so the latest suitable stage of a group is taken and
    // its earlier ones are skipped. The test runs before the decrement, which keeps the unsigned
    // index valid for an empty table.
    for (size_t i = _roomData->stages.size(); i-- > 0;) {
        const RoomStage& stage = _roomData->stages[i];
        if (std::any_of(result.begin(), result.end(), [&](const RoomStage* s) { return s->name == stage.name; }))
            continue;
        if (!StepComplete(stage)) continue;
        const RoomItemGroup* group = _roomData->GetGroup(stage.name);
        if (!group || stage.level < 1 || group->levels.size() < static_cast<size_t>(stage.level)) {
            Engine::Log::Error("Group {} has less than {} levels!", stage.name, stage.level);
            continue;
        }
        for (const auto& upgrade : group->levels[static_cast<size_t>(stage.level) - 1].itemStates) {
            // Only Upgraded takes the look the player chose; the other changes would give the same
            // result when repeated.
            if (upgrade.change != ItemState::Upgraded) continue;
            const std::string shown = GetItemState(upgrade.item);
            const RoomItem* item = _roomData->GetItem(upgrade.item);
            if (shown.empty() || !item) continue;
            // Needs a look besides the shown one and the default. With default "old" and "red"
            // shown, a further "blue" makes the stage repeatable, while "old" and "red" alone do
            // not.
            const bool other = std::any_of(item->variants.begin(), item->variants.end(),
                                           [&](const ItemVariant& v) { return v.name != shown && v.name != standard; });
            if (other) {
                result.push_back(&stage);
                break;
            }
        }
    }
    return result;
}

// Only computes the looks and changes nothing. A group or level that does not exist gives an empty
// list, so nothing is picked.
std::vector<std::pair<std::string, std::string>> Room::BuildLook(const RoomStage& stage,
                                                                 const std::string& variant) const {
    std::vector<std::pair<std::string, std::string>> look;
    const RoomItemGroup* group = _roomData->GetGroup(stage.name);
    if (!group || stage.level < 1 || group->levels.size() < static_cast<size_t>(stage.level)) return look;
    for (const auto& upgrade : group->levels[static_cast<size_t>(stage.level) - 1].itemStates) {
        std::string shown;
        switch (upgrade.change) {
            case ItemState::Repaired: shown = _roomData->GetMinorUpgrade(upgrade.item); break;
            case ItemState::Upgraded: shown = variant; break;
            case ItemState::ForcedVariant: shown = upgrade.forcedVariant; break;
            case ItemState::Broken:
            case ItemState::Empty: break;
        }
        // If a level names an item twice, the later change wins and the item keeps its first place
        // in the order.
        auto same =
            std::find_if(look.begin(), look.end(), [&](const auto& entry) { return entry.first == upgrade.item; });
        if (same != look.end())
            same->second = std::move(shown);
        else
            look.emplace_back(upgrade.item, std::move(shown));
    }
    return look;
}

void Room::PickVariantInStage(const RoomStage& stage, const std::string& variant) {
    // Worked out now and copied into the delayed call, which therefore does not need the stage any
    // more.
    auto look = BuildLook(stage, variant);
    const float delay = stage.delayOnComplete;
    if (delay > 0) {
        // The room may be destroyed before the delay ends, for example when the controller clears
        // its rooms. The weak pointer lets the call do nothing then, and does not keep the room
        // alive.
        std::weak_ptr<Room> self = weak_from_this();
        Delay::CallIn(
            [] {
                if (RoomBackgroundController* background = RoomBackgroundController::Instance())
                    if (background->Bubbles()) background->Bubbles()->HideSteps();
            },
            delay < 0.25f ? delay * 0.25f : 0.25f);
        Delay::CallIn(
            [self, look] {
                std::shared_ptr<Room> room = self.lock();
                if (!room) return;
                for (const auto& [item, shown] : look) room->PickVariant(item, shown);
                if (RoomBackgroundController* background = RoomBackgroundController::Instance())
                    background->ShowBubbles(false);
            },
            delay);
    } else {
        for (const auto& [item, shown] : look) PickVariant(item, shown);
    }
    // Called at once even with a delay, when the new looks may not be in itemState yet.
    InteriorViewController::CallOnStageComplete(this, &stage);
}

void Room::PickVariant(const std::string& item, const std::string& variant) {
    const std::string& standard = _roomData->defaultVariant;
    // A pick never puts an item back to its default look, and an empty look replaces only the
    // default one. Clearing an item that shows "red" leaves it red. Only the room's own event is
    // raised then, so the controller does not refresh its sums.
    if (variant == standard || (variant.empty() && GetItemState(item) != standard)) {
        onVariantPicked.Raise(item, variant);
        return;
    }
    SetState(item, variant);
    haveProgress = true;
    onVariantPicked.Raise(item, variant);
    InteriorController::OnVariantPicked.Raise(this, item, variant);
}

// Finds the smallest step count above the given one, whatever the order of the rewards. With
// milestones at 3, 6 and 10, a count of 3 gives 6 and a count of 10 gives -1, meaning none is
// left.
int32_t Room::MilestoneAfter(int32_t count) const {
    int32_t next = -1;
    for (const RoomReward& reward : _roomData->rewards)
        if (reward.stepCount > count && (next < 0 || reward.stepCount < next)) next = reward.stepCount;
    return next;
}

bool Room::RewardCollected(int32_t finished) const {
    // With the next milestone at 6, five finished stages count as collected and six do not. Zero
    // finished stages never have a reward due.
    return finished == 0 || nextRewardingStep == -1 || finished < nextRewardingStep;
}

// Pays at most one milestone per call: with seven stages finished and milestones at 3 and 6, the
// first call pays 3 and the second 6. The result tells whether OnCollectReward took over the
// presentation, so false can also follow a paid reward.
bool Room::GiveReward(Engine::Object* source, std::function<void()> onCollected) {
    const int32_t due = nextRewardingStep;
    if (due == -1 || GetFinishedCount() < due) return false;
    const std::vector<Item>* found = _roomData->GetReward(due);
    const std::vector<Item> items = found ? *found : std::vector<Item>();
    PlayerItems* wallet = PlayerItems::Current();
    Engine::Node* origin = dynamic_cast<Engine::Node*>(source);
    bool presented = false;
    if (OnCollectReward) {
        // The items are added without display before the handler runs, because the handler does
        // the showing.
        if (wallet) wallet->AddItems(&items, origin, ProcessMethod::NoCheck, DisplayType::Hidden);
        OnCollectReward(items, onCollected);
        presented = true;
    } else if (wallet) {
        wallet->AddItems(&items, origin, ProcessMethod::NoCheck, DisplayType::Normal);
    }
    // The place of the milestone counted from 1: for 6 among 3, 6 and 10 it is 2.
    int32_t number = 0;
    for (const RoomReward& reward : _roomData->rewards)
        if (reward.stepCount <= due) ++number;
    onRoomCollectReward.Raise(items, number);
    InteriorController::OnRoomCollectReward.Raise(this, items, onCollected, number);
    // Moved on after the events, so a listener that asks RewardCollected meanwhile still finds
    // this milestone due.
    lastRewardingStep = due;
    nextRewardingStep = MilestoneAfter(due);
    return presented;
}

JsonObject Room::Serialize() const {
    JsonObject json;
    if (wasOpen) json.Set("wasOpen", 1);
    JsonObject state;
    // Default looks are left out, as loading starts from them anyway.
    for (const auto& [item, variant] : itemState)
        if (variant != _roomData->defaultVariant) state.Set(item, variant);
    json.Set("state", std::move(state));
    JsonArray unlocked;
    for (const VariantUnlock& pair : unlocks) unlocked.Add(JsonObject{{"item", pair.item}, {"var", pair.variant}});
    json.Set("unlock", std::move(unlocked));
    // Written only where it differs from the content; Deserialize does not read it for a room
    // unlocked by default.
    if (roomUnlock && !_roomData->defaultUnlock) json.Set("isUnlock", 1);
    json.Set("lastRewardingStep", lastRewardingStep);
    json.Set("haveProgress", haveProgress ? 1 : 0);
    return json;
}

void Room::Deserialize(const JsonObject* json) {
    if (!json) return;
    ToDefaultState();
    wasOpen = json->Has("wasOpen");
    const JsonValue* stateValue = json->Find("state");
    if (!stateValue || !stateValue->IsObject())
        throw std::runtime_error(fmt::format("Room {}: the save has no \"state\" object", _roomData->Name()));
    bool savedProgress = false;
    std::vector<std::string> unmatched;
    for (const auto& [key, value] : stateValue->AsObject()) {
        savedProgress = true;
        if (!value.IsString())
            throw std::runtime_error(fmt::format("Room {}: the state of \"{}\" is not a text", _roomData->Name(), key));
        const RoomItem* item = _roomData->GetItem(key);
        if (!item) {
            unmatched.push_back(key);
            continue;
        }
        const std::string& shown = value.AsString();
        // An empty text and emptyVariant are valid looks although the item need not list them.
        if (shown.empty() || shown == RoomData::emptyVariant || item->GotVariant(shown))
            SetState(key, shown);
        else
            SetState(key, item->variants.empty() ? std::string() : item->variants.front().name);
    }
    // Runs after the loop because it looks for unfinished stages, which needs all recognised looks
    // in place.
    if (!unmatched.empty()) Migrate(std::move(unmatched));
    if (!stateValue->AsObject().Empty()) wasOpen = true;
    if (!_roomData->defaultUnlock) roomUnlock = JSONHelper::Get<int32_t>(json, "isUnlock", 0) > 0;
    if (const JsonValue* unlockValue = json->Find("unlock"); unlockValue && unlockValue->IsArray()) {
        for (const JsonValue& element : unlockValue->AsArray()) {
            const JsonObject* pair = element.TryObject();
            if (!pair) continue;
            VariantUnlock read{JSONHelper::Get<std::string>(pair, "item", ""),
                               JSONHelper::Get<std::string>(pair, "var", "")};
            // A malformed unlock is skipped, while a malformed state above throws.
            if (read.item.empty() || read.variant.empty()) continue;
            unlocks.push_back(std::move(read));
            savedProgress = true;
        }
    }
    // This key marks all milestones as paid, whatever the finished count is.
    if (json->Has("reward")) {
        lastRewardingStep = static_cast<int32_t>(_roomData->stages.size());
        nextRewardingStep = -1;
    } else {
        lastRewardingStep = JSONHelper::GetLevel(json, "lastRewardingStep", 0);
        // The next milestone is worked out from the current table and not saved. After 3 comes 6
        // in a table of 3 and 6, but 5 if the table also has a milestone there.
        nextRewardingStep = MilestoneAfter(lastRewardingStep);
    }
    // Serialize always writes haveProgress, so this applies only to a save without it. A state
    // entry or an unlock then counts as progress and opens the room.
    if (!json->Has("haveProgress") && savedProgress) {
        haveProgress = true;
        roomUnlock = true;
    }
}

// Uses only the number of unmatched names, not the names: each one completes the group of one item
// whose stage is still open, in item order. With three names and two open items, both are filled
// and the third name is dropped.
void Room::Migrate(std::vector<std::string> unmatched) {
    std::vector<std::string> open;
    for (const RoomItem& item : _roomData->items) {
        const RoomStage* stage = _roomData->GetStage(item.name);
        if (stage && !StepComplete(*stage)) open.push_back(item.name);
    }
    size_t next = 0;
    while (!unmatched.empty() && next < open.size()) {
        unmatched.pop_back();
        const std::string& name = open[next++];
        const RoomItemGroup* group = _roomData->GetGroup(name);
        const RoomItem* main = _roomData->GetItem(name);
        // An item passed over here has still used up one unmatched name.
        if (!group || !main || main->variants.empty()) continue;
        // The whole group gets the first look of its main item, provided the room has the member.
        // SetState raises no events, as this is part of loading.
        for (const std::string& member : group->itemList)
            if (_roomData->GetItem(member)) SetState(member, main->variants.front().name);
    }
}

}  // namespace Dravik
