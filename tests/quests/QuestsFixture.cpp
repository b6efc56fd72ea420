/*
 * Builds a loaded player with items and quests from content that the test writes into a temporary
 * folder, and takes it apart again. A test calls Quests first to write the table and templates,
 * then Start, which keeps the chain text and hands over to MakePlayer. Restart saves, clears the
 * world and goes through MakePlayer again with the same text and the same preferences store, so
 * the profile carries over. Two handlers on the quest manager's static events record the names of
 * begun and completed quests for the tests to read.
 */
#include "QuestsFixture.h"

#include "../items/PlayerItemsFixture.h"

#include <fstream>

#include "core/config/DataManager.h"
#include "core_ext/database/Database.h"
#include "engine/assets/Assets.h"
#include "items/PlayerItems.h"
#include "platform/Files.h"
#include "player/PlayerData.h"
#include "player/storage/PlayerProfile.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestList.h"
#include "quests/stages/TutorialBase.h"

namespace QuestsTesting {

namespace {
// An ofstream does not create missing folders and fails without throwing, so they are made first.
// The stream is a temporary that closes at the end of its statement, so the text is on disk when
// this returns.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}
}  // namespace

void QuestsFixture::SetUp() {
    CoreTesting::CoreFixture::SetUp();
    // Player and PlayerData keep static state that outlives a test, so it is dropped before
    // anything is built on it.
    Dravik::Player::ResetStatics();
    Dravik::PlayerData::ResetStatics();
    Dravik::TutorialBase::Active.clear();
    // The order of the roots decides: with the test's folder in front, its tables/Quests.json wins
    // over a file at the same path in the game's content.
    std::vector<std::filesystem::path> roots{folder.Path()};
    for (const auto& root : Engine::ContentFolders()) roots.push_back(root);
    Engine::Assets::Main().SetRoots(roots);
    data = std::make_unique<Engine::Testing::TempFolder>();
    store = std::make_unique<Engine::Preferences>(data->Path(), clock);
    // The profile gets a bare pointer while the fixture keeps ownership, so the store has to live
    // until the pointer is withdrawn in TearDown.
    Dravik::PlayerProfileLocal::UsePreferences(store.get());
    // The events are static and the lambdas capture this, so TearDown must remove them under the
    // same key before the fixture is gone.
    Dravik::QuestManager::OnQuestBegin.Add(Engine::Key("fixture"), [this](Dravik::QuestActionsOrder* order, bool) {
        begun.push_back(order->InstanceName());
    });
    Dravik::QuestManager::OnQuestComplete.Add(Engine::Key("fixture"), [this](Dravik::QuestActionsOrder* order) {
        completed.push_back(order->InstanceName());
    });
}

void QuestsFixture::TearDown() {
    // The handlers go before the world is cleared, so nothing raised while it is taken down gets
    // recorded.
    Dravik::QuestManager::OnQuestBegin.RemoveAll(Engine::Key("fixture"));
    Dravik::QuestManager::OnQuestComplete.RemoveAll(Engine::Key("fixture"));
    Engine::World::Main().Clear();
    Dravik::TutorialBase::Active.clear();
    // The order runs from user to owner: the profile lets go of the store, then the store is
    // destroyed, then the folder it lies in.
    Dravik::PlayerProfileLocal::UsePreferences(nullptr);
    store.reset();
    data.reset();
    Dravik::Player::ResetStatics();
    Dravik::PlayerData::ResetStatics();
    Engine::Assets::Main().Clear();
    Dravik::DataManager::Reset();
    CoreTesting::CoreFixture::TearDown();
}

void QuestsFixture::Quests(const std::vector<std::pair<std::string, std::string>>& templates,
                           const std::map<std::string, std::string>& entryFields) {
    std::string entries;
    int id = 1;
    for (const auto& [name, acts] : templates) {
        Write(folder.Path() / "prefabs" / "tq" / (name + ".json"),
              "{ \"name\": \"" + name + "\", \"QuestActionsOrder\": {}, \"children\": " + acts + " }");
        const auto extra = entryFields.find(name);
        // The comma goes in front of each entry but the first, as JSON allows none at the end.
        // Extra fields are pasted in as they are, so the caller passes finished JSON without a
        // leading comma.
        entries += std::string(entries.empty() ? "" : ",") + "{ \"id\": " + std::to_string(id++) + ", \"name\": \"" +
                   name + "\", \"holder\": \"tq/" + name + "\"" +
                   (extra == entryFields.end() ? "" : ", " + extra->second) + " }";
    }
    Write(folder.Path() / "tables" / "Quests.json", "{ \"class\": \"QuestDatabase\", \"entries\": [" + entries + "] }");
}

void QuestsFixture::WriteContent(const std::string& relative, const std::string& text) {
    Write(folder.Path() / relative, text);
}

void QuestsFixture::Start(const std::string& chain) {
    // Kept as text so that Restart can build the same chains anew.
    chainFields = chain;
    MakePlayer();
}

void QuestsFixture::MakePlayer() {
    Engine::Node* node = scene->CreateRoot("Player");
    // The node stays inactive while it is put together, so its components wake with the items,
    // chains and player data already in place. For the same reason startItems and questsOn must be
    // set before Start.
    node->SetActive(false);
    std::vector<Dravik::ItemLight> extra;
    for (const auto& [id, count] : startItems) extra.emplace_back(id, count);
    ItemsTesting::AddTestItems(*node, extra);
    manager = node->AddChild("Quests")->AddComponent<Dravik::QuestManager>();
    manager->isEnabled = questsOn;
    // One chain object, or a list of them; a chain that names no quests plays the whole table.
    Engine::LoadContext context("chain");
    // Accepts an object or a list; text that parses to neither leaves the manager without chains.
    const auto parsed = Engine::JsonValue::Parse(chainFields);
    Engine::JsonArray chains;
    if (parsed && parsed->IsArray()) chains = parsed->AsArray();
    if (parsed && parsed->IsObject()) chains.Add(*parsed);
    manager->QuestGroups.clear();
    for (const auto& fields : chains) {
        auto list = std::make_shared<Dravik::QuestManager::QuestList>();
        if (const auto* object = fields.TryObject()) Engine::ReadFields(*list, *object, context);
        if (list->quests.empty())
            if (const auto* table = Dravik::QuestDatabase::Instance())
                for (Dravik::QuestData* quest : table->TypedEntries()) list->quests.push_back(quest);
        manager->QuestGroups.push_back(list);
    }
    manager->CacheAllQuests();
    node->AddChild("Custom Data")->AddComponent<Dravik::PlayerData>();
    owner = node->AddComponent<Dravik::Player>();
    node->SetActive(true);
    // Loading takes a number of frames. The limit of 20 turns a load that never ends into a failed
    // assertion below instead of a hang.
    for (int i = 0; i < 20 && !owner->IsLoaded(); ++i) Frame();
    items = Dravik::PlayerItems::Current();
    ASSERT_TRUE(owner->IsLoaded());
    // gtest evaluates the streamed message only on failure, so front() is not called on an empty
    // list.
    ASSERT_TRUE(context.Errors().empty()) << context.Errors().front();
}

void QuestsFixture::Restart() {
    // The save comes first because the owner goes with the world. Store and data are left alone,
    // so the next player finds the profile just written.
    owner->Save(false);
    Engine::World::Main().Clear();
    Dravik::TutorialBase::Active.clear();
    Dravik::Player::ResetStatics();
    Dravik::PlayerData::ResetStatics();
    MakeCoreScene("again");
    // Emptied before MakePlayer, so the lists also hold what the new run raises during its load.
    begun.clear();
    completed.clear();
    MakePlayer();
}

Dravik::QuestData* QuestsFixture::Quest(const std::string& name) const {
    const auto* table = Dravik::QuestDatabase::Instance();
    return table ? (*table)[name] : nullptr;
}

Dravik::QuestActionsOrder* QuestsFixture::Running(const std::string& name) const {
    return manager->GetActive(Quest(name));
}

// Takes the first chain, so Start must have been given an object or a list that is not empty.
Dravik::QuestManager::QuestList& QuestsFixture::Chain() const { return *manager->QuestGroups.front(); }

double QuestsFixture::Held(int32_t id) const { return items->ItemCount(id); }
void QuestsFixture::Give(int32_t id, double count) { items->AddItem(id, count); }
void QuestsFixture::Take(int32_t id, double count) { items->RemoveItem(id, count); }

}  // namespace QuestsTesting
