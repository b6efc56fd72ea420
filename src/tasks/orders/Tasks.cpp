/*
 * Hands orders to one player, closes them, and totals per item what the open ones ask for. Adding
 * or closing an order changes ActiveQuests first and then, unless silent, raises an event; the
 * handlers set up in OnCreate pass it on and raise onUpdate, which rebuilds requestList before
 * global listeners hear of it. Packed ids in CompletePremades decide whether a hand-made order can
 * be offered again. Code that edits ActiveQuests directly must raise onUpdate itself, or
 * GetItemRequested goes on answering from old totals.
 */
#include "tasks/orders/Tasks.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/json/JSONHelper.h"
#include "items/definitions/ItemDatabase.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestManager.h"
#include "tasks/orders/TaskDatabase.h"

namespace Dravik {

DESCRIBE(Tasks)
void Tasks::Describe(Engine::Type<Tasks>& type) {
    DeclareNames(type.Info(), "cq", "Tasks");
    type.Field("QuestWaitTime", &Tasks::QuestWaitTime);
    type.Field("AppearLevel", &Tasks::AppearLevel);
}

void Tasks::OnCreate() {
    PlayerStored<Tasks>::OnCreate();
    // The store's own handlers come first, so every later subscriber sees the totals already refreshed.
    OnQuestNew.Add(this, [this](const QuestPtr& order) {
        OnGlobalQuestNew.Raise(this, order);
        onUpdate.Raise();
    });
    OnQuestComplete.Add(this, [this](const QuestPtr& order) {
        OnGlobalQuestComplete.Raise(this, order);
        onUpdate.Raise();
    });
    OnQuestReject.Add(this, [this](const QuestPtr& order) {
        OnGlobalQuestReject.Raise(this, order);
        onUpdate.Raise();
    });
    onUpdate.Add(this, [this] {
        RefreshRequestList();
        OnGlobalUpdate.Raise(this);
    });
    const ItemDatabase* table = ItemDatabase::Instance();
    // Item ids index this list directly, hence the extra slot: a highest id of 10 needs slots 0 to
    // 10. Without an item table it stays empty and GetItemRequested answers 0.
    requestList.assign(table ? static_cast<size_t>(table->MaxID()) + 1 : 0, 0.0);
}

bool Tasks::IsActive(const QuestInfo* order) const {
    // Compares addresses, not ids, so two separate objects for the same hand-made order count as
    // different.
    return std::any_of(ActiveQuests.begin(), ActiveQuests.end(),
                       [order](const QuestPtr& active) { return active.get() == order; });
}

void Tasks::Leave(const QuestPtr& order) {
    // The argument may refer to an element of ActiveQuests, and erasing shifts the elements under
    // it; the copy keeps the compared value steady.
    const QuestPtr keep = order;
    std::erase_if(ActiveQuests, [&keep](const QuestPtr& active) { return active == keep; });
}

void Tasks::ForgetCompletion(int32_t complexId) {
    // One entry goes per call, so an id recorded twice still counts as complete after the first.
    auto found = std::find(CompletePremades.begin(), CompletePremades.end(), complexId);
    if (found == CompletePremades.end()) return;
    CompletePremades.erase(found);
    changed = true;
}

QuestPtr Tasks::AddQuest(TaskData* generator) {
    if (!generator) return nullptr;
    QuestPtr order = GetPremade(generator);
    if (!order) order = generator->Generate();
    if (order) AddQuest(order);
    return order;
}

void Tasks::AddQuest(const QuestPtr& order) {
    if (!order || IsActive(order.get())) return;
    // State and list are set before the event because its handler rebuilds the totals from
    // ActiveQuests; raised earlier, it would miss the new order.
    order->State(QuestState::Active);
    ActiveQuests.push_back(order);
    OnQuestNew.Raise(order);
}

QuestPtr Tasks::AddQuest(const JsonObject& saved) {
    const auto id = JSONHelper::Get<int32_t>(saved, "id", -1);
    QuestPtr order;
    // With no id, or one below 0, the order is built from the saved JSON alone; otherwise its
    // hand-made template is looked up first and the saved data is read over it.
    if (id < 0) {
        order = std::make_shared<QuestInfo>();
    } else {
        const auto owner = JSONHelper::Get<int32_t>(saved, "ow", -1);
        order = GetPremadeById(QuestInfo::MakeComplexID(id, owner));
        if (!order) {
            Engine::Log::Error("Premade quest not found");
            return nullptr;
        }
    }
    order->Deserialize(&saved);
    // An order saved as complete is returned to the caller but not made active, so it raises no
    // event.
    if (order->State() != QuestState::Complete) AddQuest(order);
    return order;
}

std::optional<std::vector<QuestPtr>> Tasks::AddQuests(TaskData* generator, int count) {
    if (!generator) {
        Engine::Log::Error("TaskData is null! Can't genereate a quests.");
        return std::nullopt;
    }
    std::vector<QuestPtr> result;
    while (static_cast<int>(result.size()) < count) {
        if (QuestPtr premade = GetPremade(generator)) {
            result.push_back(premade);
            // Being in ActiveQuests makes QuestIsAvaliable refuse this order on the next pass;
            // without that, GetPremade would give the same one until count is reached.
            ActiveQuests.push_back(premade);
            continue;
        }
        const std::vector<QuestPtr> split = generator->GenerateMulti(nullptr, nullptr);
        // A generator with nothing left to ask for would give none forever.
        if (split.empty()) break;
        for (const QuestPtr& order : split) {
            // A batch may overshoot: with count 3 and one hand-made order taken, a batch of 4
            // gives its first 2 and the rest are dropped.
            if (static_cast<int>(result.size()) >= count) break;
            result.push_back(order);
            ActiveQuests.push_back(order);
        }
    }
    // The new orders are item demand at once: the board's marks and the item queries read it.
    if (!result.empty()) onUpdate.Raise();
    return result;
}

QuestPtr Tasks::AddQuestMultipleTask(TaskData* generator) {
    if (!generator) {
        Engine::Log::Error("TaskData is null! Can't genereate a quest.");
        return nullptr;
    }
    QuestPtr order = GetPremade(generator);
    if (!order) order = generator->Generate(nullptr, true, nullptr);
    if (order) AddQuest(order);
    return order;
}

bool Tasks::QuestComplete(const QuestPtr& order, bool silent) {
    if (!order) return false;
    // The caller may pass a reference into ActiveQuests, which Leave shortens; the copy keeps the
    // order valid for the event that follows.
    const QuestPtr keep = order;
    if (IsPremade(*keep)) CompletePremades.push_back(keep->ComplexID());
    keep->State(QuestState::Complete);
    Leave(keep);
    // A silent completion skips the onUpdate chain too, so requestList still counts this order
    // until the next update.
    if (!silent) OnQuestComplete.Raise(keep);
    changed = true;
    return true;
}

bool Tasks::QuestReject(const QuestPtr& order) {
    if (!order || !order->IsSkipable) return false;
    const QuestPtr keep = order;
    // A rejected hand-made order is recorded like a completed one: it is not offered again, and
    // orders that list it in PreviousQuests can follow.
    if (IsPremade(*keep)) {
        CompletePremades.push_back(keep->ComplexID());
        changed = true;
    }
    keep->State(QuestState::Complete);
    Leave(keep);
    OnQuestReject.Raise(keep);
    return true;
}

bool Tasks::QuestCancel(const QuestPtr& order) {
    if (!order) return false;
    const QuestPtr keep = order;
    keep->State(QuestState::None);
    // Unlike a rejection, a cancel ignores IsSkipable and takes back a completion mark. Both raise
    // OnQuestReject, but the state differs: None here, Complete after a rejection.
    if (IsPremade(*keep)) ForgetCompletion(keep->ComplexID());
    Leave(keep);
    OnQuestReject.Raise(keep);
    return true;
}

void Tasks::ResetCompletionFlag(int32_t complexId) { ForgetCompletion(complexId); }

bool Tasks::QuestIsComplete(const QuestInfo* order) const {
    if (!order) return false;
    // A hand-made order is judged by the saved list, since GetPremade and GetPremadeById reset the
    // template's state to None; other orders answer for themselves.
    if (IsPremade(*order))
        return std::find(CompletePremades.begin(), CompletePremades.end(), order->ComplexID()) !=
               CompletePremades.end();
    return order->IsComplete();
}

std::shared_ptr<PremadeQuest> Tasks::GetPremadeById(int32_t complexId) {
    // The same bound as IsPremade: 65535 gives null, 65536 goes on to the lookup.
    if (complexId <= 0xFFFF) return nullptr;
    const TaskDatabase* table = TaskDatabase::Instance();
    TaskData* generator = table ? (*table)[QuestInfo::GetOwnerID(complexId)] : nullptr;
    if (!generator) return nullptr;
    for (PremadeQuest& order : generator->PremadeQuests) {
        if (order.ID != QuestInfo::GetQuestID(complexId)) continue;
        order.State(QuestState::None);
        return order.Clone();
    }
    return nullptr;
}

bool Tasks::QuestIsAvaliable(const PremadeQuest& order) const {
    const Dravik::Player* current = Dravik::Player::Current();
    if (!current || current->level() < order.Level) return false;
    const int32_t packed = order.ComplexID();
    auto completed = [this](int32_t id) {
        return std::find(CompletePremades.begin(), CompletePremades.end(), id) != CompletePremades.end();
    };
    if (completed(packed)) return false;
    for (const QuestPtr& active : ActiveQuests)
        if (active && active->ComplexID() == packed) return false;
    // Previous orders belong to the same owner, so their short ids are packed with this order's
    // OwnerID before the search. An empty list passes.
    for (size_t i = order.PreviousQuests.size(); i-- > 0;)
        if (!completed(QuestInfo::MakeComplexID(order.PreviousQuests[i], order.OwnerID))) return false;
    if (order.RequiredQuests.empty()) return true;
    const QuestManager* quests = QuestManager::Get(Player.Get());
    for (size_t i = order.RequiredQuests.size(); i-- > 0;) {
        const QuestData* quest = QuestDatabase::Find(order.RequiredQuests[i]);
        if (!quest || !quests || !quests->IsPlayingOrComplete(quest)) return false;
    }
    return true;
}

QuestPtr Tasks::GetPremade(std::vector<PremadeQuest>& orders) {
    // List order is priority: the first available entry wins. Nothing is marked as taken here, so
    // a repeated call finds the same entry until it is active or completed.
    for (PremadeQuest& order : orders) {
        if (!QuestIsAvaliable(order)) continue;
        order.State(QuestState::None);
        return order.Clone();
    }
    return nullptr;
}

QuestPtr Tasks::GetPremade(TaskData* generator) { return generator ? GetPremade(generator->PremadeQuests) : nullptr; }

QuestPtr Tasks::FindQuest(int16_t id) const {
    for (const QuestPtr& order : ActiveQuests)
        if (order && order->ID == id) return order;
    return nullptr;
}

QuestPtr Tasks::FindQuest(const ItemData* item) const {
    if (!item) return nullptr;
    for (const QuestPtr& order : ActiveQuests) {
        if (!order) continue;
        for (const QuestTask& line : order->Tasks)
            if (line.Data() == item) return order;
    }
    return nullptr;
}

bool Tasks::IsReady() const { return Player && Player->level() >= AppearLevel; }

double Tasks::GetItemRequested(int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= requestList.size()) return 0;
    return requestList[static_cast<size_t>(id)];
}

void Tasks::RefreshRequestList() {
    // Rebuilding from zero means a closed order needs no subtraction. Two active orders asking for
    // 3 and 2 of one item leave 5 in its slot.
    std::fill(requestList.begin(), requestList.end(), 0.0);
    for (const QuestPtr& order : ActiveQuests) {
        if (!order) continue;
        for (size_t i = order->Tasks.size(); i-- > 0;) {
            const QuestTask& line = order->Tasks[i];
            if (line.id() >= 0 && static_cast<size_t>(line.id()) < requestList.size()) {
                requestList[static_cast<size_t>(line.id())] += line.Count();
            } else {
                Engine::Log::Error("Unknown item with ID {0} in task at pos {1} from {2}", line.id(), i, line.Name());
            }
        }
    }
}

std::optional<JsonObject> Tasks::Serialize() {
    // Until something changes, the section goes back exactly as it was loaded; a rebuilt one holds
    // only the completed ids.
    if (serialized && !changed) return serialized;
    JsonArray completed;
    for (int32_t id : CompletePremades) completed.Add(static_cast<int64_t>(id));
    serialized = JsonObject{{"cmp", std::move(completed)}};
    return serialized;
}

void Tasks::BeforeDeserialize(const JsonObject*) {
    ActiveQuests.clear();
    // Deserialize appends to this list, so without the clearing a second load would add to the ids
    // of the first.
    CompletePremades.clear();
}

void Tasks::Deserialize(const JsonObject* global) {
    serialized = global ? std::optional<JsonObject>(*global) : std::nullopt;
    changed = false;
    const JsonValue* list = global ? global->Find("cmp") : nullptr;
    const JsonArray* completed = list ? list->TryArray() : nullptr;
    if (!completed) return;
    for (const JsonValue& id : *completed) CompletePremades.push_back(ExSystemObject::Cast<int32_t>(id, 0));
}

bool Tasks::LaunchPadTest() {
    bool problem = false;
    if (const TaskDatabase* table = TaskDatabase::Instance()) {
        for (const TaskData* generator : table->TypedEntries()) {
            for (const PremadeQuest& order : generator->PremadeQuests) {
                for (const QuestTask& line : order.Tasks) {
                    if (line.Data()) continue;
                    Engine::Log::Error("{0} . 1. Premade quest's task in {1} is null", "Tasks", generator->Name());
                    problem = true;
                }
                for (const auto& line : order.Rewards) {
                    // An empty reward slot is accepted; only a reward that exists but has no item
                    // data is reported. The result is true when a problem was found.
                    if (!line || line->Data()) continue;
                    Engine::Log::Error("{0} . 2. Premade quest's reward in {1} is null", "Tasks", generator->Name());
                    problem = true;
                }
            }
        }
    }
    if (!problem) Engine::Log::Info("Tasks is Ok.");
    return problem;
}

}  // namespace Dravik
