/*
 * Reads orders from content and keeps them in player saves. An ordinary order saves its header and
 * its lines, and on reading may have unusable lines drawn again from its generator; a hand-made
 * order saves the header alone. The owner is held as an id and looked up in the order table on
 * each use, so an order keeps no pointer to its generator. State changes go through one setter
 * that tells the listeners.
 */
#include "tasks/orders/QuestInfo.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "items/PlayerItems.h"
#include "items/values/ItemCodec.h"
#include "player/Player.h"
#include "tasks/orders/TaskDatabase.h"

namespace Engine {

// Content writes a requested line as an item, { "id": 4, "count": 2 }.
template <>
struct Codec<Dravik::QuestTask> {
    static void Read(Dravik::QuestTask& out, const JsonValue& value, LoadContext& context) {
        Dravik::Item item;
        Codec<Dravik::Item>::Read(item, value, context);
        out = Dravik::QuestTask(item);
    }
    static JsonValue Write(const Dravik::QuestTask& v) { return Codec<Dravik::Item>::Write(v.Item()); }
    static void Copy(Dravik::QuestTask& target, const Dravik::QuestTask& source, CloneContext&) { target = source; }
    static std::string Name() { return "requested item"; }
};

// A reward line is an item with an optional "Visibility" (default Normal).
template <>
struct Codec<Dravik::QuestReward> {
    static void Read(Dravik::QuestReward& out, const JsonValue& value, LoadContext& context) {
        const JsonObject* object = value.TryObject();
        if (!object) {
            context.Error("expected a reward: { \"id\": number, \"count\": number, \"Visibility\": name }");
            return;
        }
        // Visibility is taken out here and all other fields go on to the item codec, which judges
        // them by its own rules.
        JsonObject item;
        auto visibility = Dravik::QuestRewardVisibility::Normal;
        for (const auto& [key, field] : *object) {
            if (key == "Visibility") {
                LoadContext::Scope scope(context, key);
                Codec<Dravik::QuestRewardVisibility>::Read(visibility, field, context);
            } else {
                item.Set(key, field);
            }
        }
        Dravik::Item read;
        Codec<Dravik::Item>::Read(read, JsonValue(item), context);
        out = Dravik::QuestReward(read, visibility);
    }
    static JsonValue Write(const Dravik::QuestReward& v) {
        JsonValue written = Codec<Dravik::Item>::Write(v.Item());
        written.AsObject().Set("Visibility", Codec<Dravik::QuestRewardVisibility>::Write(v.Visibility));
        return written;
    }
    static void Copy(Dravik::QuestReward& target, const Dravik::QuestReward& source, CloneContext&) { target = source; }
    static std::string Name() { return "reward"; }
};

}  // namespace Engine

namespace Dravik {

DESCRIBE_ENUM(QuestState, {"None", 0}, {"Pending", 1}, {"Active", 2}, {"Complete", 3})
DESCRIBE_ENUM(QuestRewardVisibility, {"None", 0}, {"Normal", 1}, {"Hidden", 2}, {"Mystery", 3})

DESCRIBE(PremadeQuest)
void PremadeQuest::Describe(Engine::Type<PremadeQuest>& type) {
    type.Field("questGiver", &PremadeQuest::questGiver);
    type.Field("Tasks", &PremadeQuest::Tasks);
    type.Field("Rewards", &PremadeQuest::Rewards);
    type.Field("IsSkipable", &PremadeQuest::IsSkipable);
    type.Field("IsBuyable", &PremadeQuest::IsBuyable);
    type.Field("OwnerID", &PremadeQuest::OwnerID);
    type.Field("ID", &PremadeQuest::ID);
    type.Field("Level", &PremadeQuest::Level);
    type.Field("PreviousQuests", &PremadeQuest::PreviousQuests);
    type.Field("RequiredQuests", &PremadeQuest::RequiredQuests);
}

std::optional<JsonObject> QuestReward::Serialize() {
    std::optional<JsonObject> json = Dravik::Item::Serialize();
    json->Set("v", JSONHelper::ToValue(Visibility));
    return json;
}

void QuestReward::Deserialize(const JsonObject* json) {
    Dravik::Item::Deserialize(json);
    // A save without "v" reads as None, whereas a content line without Visibility reads as Normal.
    Visibility = JSONHelper::Get(json, "v", QuestRewardVisibility::None);
}

std::string QuestReward::ToString() const {
    return fmt::format("{}, {}", Dravik::Item::ToString(), JSONHelper::ToValue(Visibility).AsString());
}

void QuestInfo::State(QuestState value) {
    // Stored before the event is raised, so listeners that ask the order for its state get the new
    // one.
    state = value;
    OnStateChange.Raise(this);
}

TaskData* QuestInfo::Owner() const {
    const TaskDatabase* table = TaskDatabase::Instance();
    // A negative OwnerID means no owner, so the table is not asked.
    return table && OwnerID >= 0 ? (*table)[OwnerID] : nullptr;
}

void QuestInfo::Owner(const TaskData* generator) { OwnerID = generator ? generator->ID() : -1; }

bool QuestInfo::Ready() const {
    if (IsComplete()) return true;
    PlayerItems* items = PlayerItems::Current();
    // Each line is tested by itself. An order without lines is ready, even when there is no
    // current player inventory.
    for (const QuestTask& line : Tasks)
        if (!items || !items->CanRemoveItem(line.id(), line.Count())) return false;
    return true;
}

bool QuestInfo::IsValid() const {
    for (const QuestTask& line : Tasks)
        if (!line.Data()) return false;
    for (const auto& line : Rewards)
        if (line && !line->Data()) return false;
    return true;
}

int32_t QuestInfo::MakeComplexID(int32_t id, int32_t owner) {
    // The id fills the low 16 bits and owner + 1 the high ones, so owner -1 is stored as 0. Id 5
    // of owner 2 gives 5 + 3 * 65536 = 196613, from which GetOwnerID gets 3 - 1 = 2 and GetQuestID
    // gets 5. The id must lie within 0 to 65535, or its upper bits mix with the owner's.
    const auto packed = static_cast<uint32_t>(id) | (static_cast<uint32_t>(owner + 1) << 16);
    return static_cast<int32_t>(packed);
}

std::string QuestInfo::ToString() const {
    std::string text = fmt::format("Quest from {}\nTasks: \n", questGiver);
    for (const QuestTask& line : Tasks) text += line.ToString() + "\n";
    text += "Reward: \n";
    for (const auto& line : Rewards)
        if (line) text += line->ToString() + "\n";
    return text;
}

std::string QuestInfo::GetLabel() const {
    std::string label = fmt::format("Quest [{0}]", ID);
    auto names = [](const auto& lines) {
        std::string joined;
        for (const auto& line : lines) {
            const Dravik::Item* item = nullptr;
            // Task lines are plain items while reward lines are optional, so the element type
            // decides at compile time how the item is reached; empty reward entries are left out
            // of the label.
            if constexpr (std::is_same_v<std::decay_t<decltype(line)>, QuestTask>) {
                item = &line;
            } else {
                if (!line) continue;
                item = &*line;
            }
            if (!joined.empty()) joined += ", ";
            joined += item->Name();
        }
        return joined;
    };
    if (!Tasks.empty()) label += " [ tasks: " + names(Tasks) + " ]";
    if (!Rewards.empty()) label += " [ reward: " + names(Rewards) + " ]";
    return label;
}

void QuestInfo::WriteHeader(JsonObject& json, bool idAlways) const {
    if (idAlways || ID >= 0) json.Set("id", static_cast<int64_t>(ID));
    // Negative values are left out because reading a missing key gives -1 again.
    if (OwnerID >= 0) json.Set("ow", static_cast<int64_t>(OwnerID));
    if (questGiver >= 0) json.Set("g", static_cast<int64_t>(questGiver));
    json.Set("st", JSONHelper::ToValue(state));
    // A time already past is not saved, so it comes back as -1.
    if (time > Clocks::time()) json.Set("tm", time);
}

std::optional<JsonObject> QuestInfo::Serialize() {
    JsonObject json;
    WriteHeader(json, false);
    JsonArray tasks;
    for (QuestTask& line : Tasks) tasks.Add(*line.Serialize());
    json.Set("task", std::move(tasks));
    JsonArray rewards;
    // A separator between the reward groups of a separate-task order is written as null.
    for (auto& line : Rewards) rewards.Add(line ? JsonValue(*line->Serialize()) : JsonValue());
    json.Set("rew", std::move(rewards));
    return json;
}

void QuestInfo::Deserialize(const JsonObject* json) {
    ID = JSONHelper::Get<int16_t>(json, "id", -1);
    OwnerID = JSONHelper::Get<int32_t>(json, "ow", -1);
    questGiver = JSONHelper::Get<int8_t>(json, "g", -1);
    // The setter raises OnStateChange here, before the saved lines are read, so a listener cannot
    // yet count on Tasks and Rewards.
    State(JSONHelper::Get(json, "st", QuestState::Active));
    time = JSONHelper::Get<int64_t>(json, "tm", -1);

    const JsonValue* taskValue = json ? json->Find("task") : nullptr;
    if (const JsonArray* tasks = taskValue ? taskValue->TryArray() : nullptr) {
        TaskData* owner = Owner();
        // Lines are checked only when the generator is found and the active player is also the
        // current one; otherwise they stay as saved. OwnerID must have been read by now for Owner
        // to work.
        const bool validate = owner && Player::Active() == Player::Current();
        const int32_t level = TaskData::ReferenceLevel();
        std::vector<QuestTask> read;
        read.reserve(tasks->Count());
        std::vector<size_t> invalid;
        for (const JsonValue& element : *tasks) {
            const JsonObject* object = element.TryObject();
            // An element that is not an object still takes a place, as id -1 with count 0, so it
            // can be marked and drawn again instead of shortening the order.
            read.emplace_back(object ? QuestTask(*object) : QuestTask(-1, 0));
            if (!validate) continue;
            const ItemData* data = read.back().Data();
            // A line is unusable if its item has no definition, or if the item's level is above
            // the reference level and the request list checks levels. With reference level 5, an
            // item of level 6 is replaced only in the second case.
            if (!data || (level < data->Level && owner->RequestList.CheckItemLevels))
                invalid.push_back(read.size() - 1);
        }
        Tasks = std::move(read);
        // Must follow the move, since the indexes refer to the lines now in Tasks.
        if (!invalid.empty()) ReplaceInvalidTasks(invalid);
    }
    const JsonValue* rewardValue = json ? json->Find("rew") : nullptr;
    if (const JsonArray* rewards = rewardValue ? rewardValue->TryArray() : nullptr) {
        std::vector<std::optional<QuestReward>> read;
        for (const JsonValue& element : *rewards) {
            const JsonObject* object = element.TryObject();
            // Only null is a separator. Any other element that is not an object becomes a
            // placeholder reward, so damage to a line does not shift the borders between reward
            // groups.
            if (element.IsNull()) {
                read.emplace_back(std::nullopt);
            } else {
                read.emplace_back(object ? QuestReward(*object) : QuestReward(-1, 0, QuestRewardVisibility::None));
            }
        }
        Rewards = std::move(read);
    }
}

void QuestInfo::ReplaceInvalidTasks(const std::vector<size_t>& indexes) {
    TaskData* owner = Owner();
    if (!owner) return;
    constexpr int kDraws = 10;
    for (size_t index : indexes) {
        if (index >= Tasks.size()) continue;
        const ItemData* current = Tasks[index].Data();
        ItemData* drawn = nullptr;
        // Up to ten draws look for an item that no other line requests. The tenth is accepted even
        // if it is a duplicate, which ends the search when the list is small; an order with one
        // line takes its first draw.
        for (int draw = 1; draw <= kDraws; ++draw) {
            drawn = owner->RequestList.FindRandom(nullptr);
            // An empty draw ends the whole replacement, so this line and those after it keep what
            // they had.
            if (!drawn) return;
            if (Tasks.size() == 1 || draw == kDraws) break;
            bool taken = false;
            // Lines with the same item as the one being replaced are not counted as rivals, which
            // also leaves out the line itself.
            for (const QuestTask& other : Tasks)
                if (other.Data() != current && other.Data() == drawn) taken = true;
            if (!taken) break;
        }
        Tasks[index].Data(drawn);
        Tasks[index].Count(1);
    }
}

std::optional<JsonObject> PremadeQuest::Serialize() {
    JsonObject json;
    // The id is written even when negative, unlike in an ordinary order.
    WriteHeader(json, true);
    return json;
}

void PremadeQuest::Deserialize(const JsonObject* json) {
    // Tasks and Rewards are not touched, so the lines already held from content stay in place.
    ID = JSONHelper::Get<int16_t>(json, "id", -1);
    OwnerID = JSONHelper::Get<int16_t>(json, "ow", -1);
    questGiver = JSONHelper::Get<int8_t>(json, "g", -1);
    State(JSONHelper::Get(json, "st", QuestState::Active));
    time = JSONHelper::Get<int64_t>(json, "tm", -1);
}

}  // namespace Dravik
