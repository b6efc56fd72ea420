#pragma once
// One player's progress in one room, and the interface every other part reaches a room through.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Object.h"
#include "core/json/ISerializable.h"
#include "rooms/model/RoomData.h"

namespace Dravik {

class InteriorController;

/// An unlocked (item, variant) pair; saved as {"item", "var"}.
struct VariantUnlock {
    std::string item;
    std::string variant;
    bool operator==(const VariantUnlock&) const = default;
};

/// A room as the windows, views and tutorials see it.
class IRoom : public Engine::Object {
public:
    using ItemStateList = std::vector<std::pair<std::string, std::string>>;
    using SelectedVariant = std::pair<const RoomStage*, std::string>;

    virtual Engine::Event<std::string, std::string, RoomItemGroup::LockType>& OnVariantUnlocked() = 0;
    virtual Engine::Event<std::string, std::string>& OnVariantPicked() = 0;
    virtual Engine::Event<std::vector<Item>, int32_t>& OnRoomCollectReward() = 0;
    /// Raised with no stage (and no variant) when the selection is cleared.
    virtual Engine::Event<const RoomStage*, std::string>& OnSelectVariant() = 0;
    virtual Engine::Event<>& OnRoomFirstOpen() = 0;

    /// Item name to the variant it shows, in item order; an empty text shows nothing.
    virtual const ItemStateList& ItemState() const = 0;
    virtual const RoomData& Data() const = 0;
    virtual const std::vector<VariantUnlock>& Unlocks() const = 0;
    virtual bool IsUnlock() const = 0;
    virtual bool WasOpen() const = 0;
    virtual int32_t LastRewardingStep() const = 0;
    virtual const SelectedVariant& CurrentSelectedVariant() const = 0;

    virtual void FirstOpen() = 0;
    /// A null stage clears the selection.
    virtual void SelectVariant(const RoomStage* stage, const std::string& variant) = 0;
    virtual std::string GetItemState(const std::string& item) const = 0;
    virtual void UnlockRoom() = 0;
    virtual const RoomItemGroup::LockedStepVariant* CheckItemVariantUnlock(const RoomItemGroup& group,
                                                                           const std::string& variant) const = 0;
    virtual void ToDefaultState() = 0;
    virtual int32_t GetFinishedCount() const = 0;
    virtual void UnlockVariant(const RoomItemGroup& group, const std::string& variant,
                               RoomItemGroup::LockType lockType) = 0;
    virtual void PickVariantInStage(const RoomStage& stage, const std::string& variant) = 0;
    virtual bool StepComplete(const RoomStage& stage) const = 0;
    virtual bool HaveProgress() const = 0;
    virtual std::vector<const RoomStage*> GetNextSteps() const = 0;
    virtual std::vector<const RoomStage*> GetRepeatable() const = 0;
    virtual bool RewardCollected(int32_t finished) const = 0;
    virtual bool RewardAvailable() const = 0;
    virtual bool GiveReward(Engine::Object* source, std::function<void()> onCollected) = 0;
};

/// The room's progress: the look of every item, the unlocked looks, the lock, the first opening and the next
/// milestone. Completion, next and repeatable stages are derived from the looks alone. Saved as one entry of the
/// "room" section, keyed by item and look names so that the save survives a reordering of the tables; a state
/// value that is not a text fails the section's reading, a look the item lost becomes its first look.
class Room : public IRoom, public std::enable_shared_from_this<Room> {
public:
    Room(InteriorController* controller, const RoomData* data);
    Room(InteriorController* controller, const RoomData* data, const JsonObject* saved);

    Engine::Event<std::string, std::string, RoomItemGroup::LockType>& OnVariantUnlocked() override {
        return onVariantUnlocked;
    }
    Engine::Event<std::string, std::string>& OnVariantPicked() override { return onVariantPicked; }
    Engine::Event<std::vector<Item>, int32_t>& OnRoomCollectReward() override { return onRoomCollectReward; }
    Engine::Event<const RoomStage*, std::string>& OnSelectVariant() override { return onSelectVariant; }
    Engine::Event<>& OnRoomFirstOpen() override { return onRoomFirstOpen; }

    const ItemStateList& ItemState() const override { return itemState; }
    const RoomData& Data() const override { return *_roomData; }
    const std::vector<VariantUnlock>& Unlocks() const override { return unlocks; }
    bool IsUnlock() const override { return roomUnlock; }
    void IsUnlock(bool value) { roomUnlock = value; }
    bool WasOpen() const override { return wasOpen; }
    int32_t LastRewardingStep() const override { return lastRewardingStep; }
    int32_t NextRewardingStep() const { return nextRewardingStep; }
    const SelectedVariant& CurrentSelectedVariant() const override { return currentSelectedVariant; }
    void CurrentSelectedVariant(SelectedVariant value) { currentSelectedVariant = std::move(value); }

    void FirstOpen() override;
    void SelectVariant(const RoomStage* stage, const std::string& variant) override;
    std::string GetItemState(const std::string& item) const override;
    void UnlockRoom() override { roomUnlock = true; }
    const RoomItemGroup::LockedStepVariant* CheckItemVariantUnlock(const RoomItemGroup& group,
                                                                   const std::string& variant) const override;
    /// Every item back to its default look, the lock as the content sets it, no unlocks and no milestone paid, not
    /// opened yet: the state of a profile that has no entry for the room.
    void ToDefaultState() override;
    int32_t GetFinishedCount() const override;
    void UnlockVariant(const RoomItemGroup& group, const std::string& variant,
                       RoomItemGroup::LockType lockType) override;
    void PickVariantInStage(const RoomStage& stage, const std::string& variant) override;
    bool StepComplete(const RoomStage& stage) const override;
    bool HaveProgress() const override { return haveProgress; }
    std::vector<const RoomStage*> GetNextSteps() const override;
    std::vector<const RoomStage*> GetRepeatable() const override;
    bool RewardCollected(int32_t finished) const override;
    bool RewardAvailable() const override { return nextRewardingStep > 0; }
    bool GiveReward(Engine::Object* source, std::function<void()> onCollected) override;

    JsonObject Serialize() const;
    /// Throws for a state that is not an object of texts.
    void Deserialize(const JsonObject* json);

    /// Takes over the presentation of milestone rewards (items, completion callback); unset, rewards are added with
    /// the normal item display.
    static inline std::function<void(const std::vector<Item>&, std::function<void()>)> OnCollectReward;

private:
    bool GroupLevelComplete(const std::string& group, int32_t level) const;
    bool UpgradeIncomplete(const RoomItemGroup::ItemUpgrade& upgrade) const;
    void PickVariant(const std::string& item, const std::string& variant);
    void SetState(const std::string& item, std::string variant);
    std::string* FindState(const std::string& item);
    int32_t MilestoneAfter(int32_t count) const;
    void Migrate(std::vector<std::string> unmatched);
    std::vector<std::pair<std::string, std::string>> BuildLook(const RoomStage& stage,
                                                               const std::string& variant) const;

    const RoomData* _roomData;
    ItemStateList itemState;
    InteriorController* _controller;
    std::vector<VariantUnlock> unlocks;
    int32_t lastRewardingStep = 0;
    int32_t nextRewardingStep = -1;
    bool wasOpen = false;
    bool haveProgress = false;
    bool roomUnlock = false;
    SelectedVariant currentSelectedVariant{nullptr, ""};

    Engine::Event<std::string, std::string, RoomItemGroup::LockType> onVariantUnlocked;
    Engine::Event<std::string, std::string> onVariantPicked;
    Engine::Event<std::vector<Item>, int32_t> onRoomCollectReward;
    Engine::Event<const RoomStage*, std::string> onSelectVariant;
    Engine::Event<> onRoomFirstOpen;
};

}  // namespace Dravik
