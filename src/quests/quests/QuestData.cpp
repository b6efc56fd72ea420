/*
 * Leads from a quest's table entry to the act template in its prefab, and checks the whole table
 * for broken links. Holder loads the prefab, Order finds and prepares the act order in it, and
 * Stages and GetStage read the acts through Order. CheckReferences walks the same path but reports
 * to the load context, so problems appear as content errors rather than log lines.
 */
#include "quests/quests/QuestData.h"

#include <set>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/json/ISerializable.h"
#include "engine/assets/Assets.h"
#include "entities/EntityDataCodec.h"
#include "items/values/ItemCodec.h"
#include "player/Player.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestManager.h"

namespace Dravik {

// The cached `order` is not registered: it is derived from `holder` on first use.
DESCRIBE(QuestData)
void QuestData::Describe(Engine::Type<QuestData>& type) {
    type.Field("Title", &QuestData::Title);
    type.Field("Description", &QuestData::Description);
    type.Field("GiverPrefab", &QuestData::GiverPrefab);
    type.Field("RequiredQuests", &QuestData::RequiredQuests);
    type.Field("Reward", &QuestData::Reward);
    type.Field("Level", &QuestData::Level);
    type.Field("UsePending", &QuestData::UsePending);
    type.Field("LevelBinding", &QuestData::LevelBinding);
    type.Field("holder", &QuestData::holder);
}

DESCRIBE(QuestDatabase)
void QuestDatabase::Describe(Engine::Type<QuestDatabase>&) {}

// An unset `holder` returns null without a log line, while a prefab that fails to load is caught
// and logged here, so callers test for null and need no try block.
Engine::Node* QuestData::Holder() const {
    if (holder.empty()) return nullptr;
    try {
        return &Engine::Assets::Main().Prefab(holder);
    } catch (const std::exception& e) {
        Engine::Log::Error("Quest {} (act{}): {}", Name(), ID(), e.what());
        return nullptr;
    }
}

// Only success is cached: a prepared template is returned at once on later calls, whereas a
// failure is looked up and logged again each time.
QuestActionsOrder* QuestData::Order() const {
    if (order) return order.Get();
    Engine::Node* root = Holder();
    if (root) order = Engine::Ref<QuestActionsOrder>(root->GetComponent<QuestActionsOrder>());
    if (!order) {
        Engine::Log::Error("Quest {} (act{}) lost it's action order! Prefab is {}", Name(), ID(),
                           root ? "present." : "missing!");
        return nullptr;
    }
    // The accessor is const for its callers, but preparing the template takes a mutable entry,
    // hence the cast.
    order->PrepareTemplate(const_cast<QuestData*>(this));
    return order.Get();
}

std::vector<QuestActions*> QuestData::Stages() const {
    QuestActionsOrder* found = Order();
    return found ? found->ActList() : std::vector<QuestActions*>();
}

// Positions count from zero: with three acts, 0 to 2 are valid, and -1 or 3 gives null.
QuestActions* QuestData::GetStage(int position) const {
    const auto acts = Stages();
    if (position < 0 || static_cast<size_t>(position) >= acts.size()) return nullptr;
    return acts[static_cast<size_t>(position)];
}

// An id that has no entry is dropped, so QuestList::CheckConditions does not wait for it;
// CheckReferences reports such ids.
std::vector<QuestData*> QuestData::RequiredQuestsData() const {
    std::vector<QuestData*> found;
    for (int32_t id : RequiredQuests)
        if (QuestData* quest = QuestDatabase::Find(id)) found.push_back(quest);
    return found;
}

QuestData* QuestDatabase::Find(int32_t id) {
    const QuestDatabase* table = Instance();
    return table ? table->Item(id) : nullptr;
}

namespace {
// Names must be unique among siblings only; the same name under different parents is fine. For a
// root path "Q" and a node path "Q/Act/Step", the prefix is "Q/" and the lookup is
// Find("Act/Step").
void CheckPaths(const Engine::Node& root, const Engine::Node& node, Engine::LoadContext& context) {
    std::set<std::string> names;
    for (const auto& child : node.Children()) {
        if (!names.insert(child->Name()).second)
            context.Error(fmt::format("{}: two objects are named \"{}\"", node.Name(), child->Name()));
        CheckPaths(root, *child, context);
    }
    if (&node == &root) return;
    // A step is found by its path below the template's root: it must lead back to this very object.
    const std::string path = node.Path();
    const std::string prefix = root.Path() + "/";
    if (path.rfind(prefix, 0) != 0 || root.Find(path.substr(prefix.size())) != &node)
        context.Error(fmt::format("\"{}\" cannot be found by its path", path));
}
}  // namespace

// Collects as many errors as it can: an unknown required id does not end the entry's check, but a
// missing template does, because the later tests need it. The scope ties each message to the
// quest's name.
void QuestDatabase::CheckReferences(Engine::LoadContext& context) {
    for (const QuestData* quest : TypedEntries()) {
        Engine::LoadContext::Scope scope(context, quest->Name());
        for (int32_t id : quest->RequiredQuests)
            if (!Item(id)) context.Error(fmt::format("RequiredQuests: no quest has the id {}", id));
        if (quest->holder.empty()) {
            context.Error("holder: a quest needs a template");
            continue;
        }
        Engine::Node* root = nullptr;
        try {
            root = &Engine::Assets::Main().Prefab(quest->holder);
        } catch (const std::exception& e) {
            context.Error(fmt::format("holder: {}", e.what()));
            continue;
        }
        auto* order = root->GetComponent<QuestActionsOrder>();
        if (!order) {
            context.Error(fmt::format("holder: prefabs/{}.json has no QuestActionsOrder", quest->holder));
            continue;
        }
        // The acts are read from a prepared template, so this has to come before ActList.
        order->PrepareTemplate(const_cast<QuestData*>(quest));
        if (order->ActList().empty()) context.Error("holder: the template has no acts");
        CheckPaths(*root, *root, context);
    }
}

QuestManager* QuestHelpers::Quests(Dravik::Player* player) { return player ? QuestManager::Get(player) : nullptr; }

}  // namespace Dravik
