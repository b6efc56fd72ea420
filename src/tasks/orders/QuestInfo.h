#pragma once
// Delivery orders: what they ask for, what they pay and how owners save them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/json/ISerializable.h"
#include "items/values/Item.h"

namespace Dravik {

class TaskData;

enum class QuestState : uint8_t { None = 0, Pending = 1, Active = 2, Complete = 3 };
/// How the views present a reward line.
enum class QuestRewardVisibility : uint8_t { None = 0, Normal = 1, Hidden = 2, Mystery = 3 };

/// One requested line of an order: an item and a count.
class QuestTask : public Dravik::Item {
public:
    QuestTask() = default;
    QuestTask(int32_t id, double count) : Dravik::Item(id, count) {}
    QuestTask(const ItemData* data, double count) : Dravik::Item(data, count) {}
    explicit QuestTask(const Dravik::Item& item) : Dravik::Item(item.id(), item.Count()) {}
    explicit QuestTask(const JsonObject& json) : Dravik::Item(json) {}

    int32_t itemID() const { return id(); }
    void itemID(int32_t value) { id(value); }
    double itemCount() const { return Count(); }
    void itemCount(double value) { Count(value); }
    Dravik::Item Item() const { return Dravik::Item(id(), Count()); }
};

/// One reward line of an order: an item, a count and how it is shown. Saved as the item JSON plus "v".
class QuestReward : public Dravik::Item {
public:
    QuestReward() = default;
    QuestReward(const Dravik::Item& item, QuestRewardVisibility visibility)
        : Dravik::Item(item.id(), item.Count()), Visibility(visibility) {}
    QuestReward(int32_t id, double count, QuestRewardVisibility visibility)
        : Dravik::Item(id, count), Visibility(visibility) {}
    QuestReward(const ItemData* data, double count, QuestRewardVisibility visibility)
        : Dravik::Item(data, count), Visibility(visibility) {}
    explicit QuestReward(const JsonObject& json) { Deserialize(&json); }

    int32_t itemID() const { return id(); }
    double itemCount() const { return Count(); }
    Dravik::Item Item() const { return Dravik::Item(id(), Count()); }
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* json) override;
    std::string ToString() const;

    QuestRewardVisibility Visibility = QuestRewardVisibility::None;
};

/// One delivery order, shared by the store and the feature that handed it out. A reward entry left empty
/// separates the reward groups of an order made with separate tasks. Every write of `State` is announced on
/// `OnStateChange`. Reading tolerates any damage: missing or mistyped keys take their defaults, and lines whose
/// item is gone (or above the player's level) are drawn again from the generator when the device owner reads them.
class QuestInfo : public ISerializable {
public:
    QuestInfo() = default;
    QuestInfo(const QuestInfo&) = default;
    QuestInfo& operator=(const QuestInfo&) = default;
    ~QuestInfo() override = default;

    QuestState State() const { return state; }
    /// Stores the state and raises `OnStateChange`, also when it does not change.
    void State(QuestState value);
    TaskData* Owner() const;
    void Owner(const TaskData* generator);
    bool IsComplete() const { return state == QuestState::Complete; }
    /// Complete, or the current player can hand over every requested line now.
    bool Ready() const;
    bool IsValid() const;
    int32_t ComplexID() const { return MakeComplexID(ID, OwnerID); }
    static int32_t MakeComplexID(int32_t id, int32_t owner);
    static int32_t GetOwnerID(int32_t complexId) { return (complexId >> 16) - 1; }
    static int32_t GetQuestID(int32_t complexId) { return complexId & 0xFFFF; }

    virtual std::string ToString() const;
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* json) override;
    virtual std::string GetLabel() const;
    std::shared_ptr<QuestInfo> Clone() const { return std::make_shared<QuestInfo>(*this); }
    /// Draws new items (count 1) for the lines at those indexes from the owner's request list.
    void ReplaceInvalidTasks(const std::vector<size_t>& indexes);

    static inline Engine::Event<QuestInfo*> OnStateChange;

    int8_t questGiver = -1;
    std::vector<QuestTask> Tasks;
    std::vector<std::optional<QuestReward>> Rewards;
    bool IsSkipable = true;
    bool IsBuyable = true;
    int32_t OwnerID = -1;
    int16_t ID = -1;
    int64_t time = -1;
    QuestState state = QuestState::None;

protected:
    /// The keys both kinds of order write: "id" (always when `idAlways`), "ow", "g", "st" and a future "tm".
    void WriteHeader(JsonObject& json, bool idAlways) const;
};

using QuestPtr = std::shared_ptr<QuestInfo>;

/// A hand-made order as a designer places it in a generator. Its lines always come from the content, so its
/// save holds only the header keys.
class PremadeQuest : public QuestInfo {
public:
    DESCRIBED_STRUCT(PremadeQuest)

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* json) override;
    std::shared_ptr<PremadeQuest> Clone() const { return std::make_shared<PremadeQuest>(*this); }

    uint8_t Level = 1;
    /// `ID`s of hand-made orders of the same generator that must be completed first.
    std::vector<int32_t> PreviousQuests;
    /// Ids of story quests that must be playing or complete.
    std::vector<int32_t> RequiredQuests;
};

}  // namespace Dravik
