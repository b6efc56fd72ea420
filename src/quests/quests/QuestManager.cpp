/*
 * Drives the quest chains of one player profile together with those of the shown scene, and
 * reports what happens through static events. CacheAllQuests joins both kinds into allQuests, so
 * it has to run before chains are searched, started or stopped. Loading restores each chain and
 * merges its completed quests into completeQuests; once the player has loaded, OnStart sets the
 * chains going. Loops that start or stop chains run over a copy of allQuests, because the chains'
 * own code can rebuild that list.
 */
#include "quests/quests/QuestManager.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/json/JSONHelper.h"
#include "core/scene/SceneData.h"
#include "items/PlayerItems.h"
#include "player/Player.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestList.h"
#include "quests/quests/objectives/QuestLogic.h"
#include "quests/stages/TutorialBase.h"

namespace Dravik {

DESCRIBE(QuestManager)
void QuestManager::Describe(Engine::Type<QuestManager>& type) {
    DeclareNames(type.Info(), NameShort, NameFull);
    // Just the configured values are described here; progress travels through Serialize and
    // Deserialize.
    type.Field("isEnabled", &QuestManager::isEnabled);
    type.Field("MaxQuestsActive", &QuestManager::MaxQuestsActive);
    type.Field("QuestGroups", &QuestManager::QuestGroups);
}

namespace {
const Engine::Key forwarderKey("QuestManager");

// Compares pointers, so a null quest would match an empty slot in the list. IsComplete and
// AddComplete test for null first.
bool Contains(const std::vector<QuestData*>& list, const QuestData* quest) {
    return std::find(list.begin(), list.end(), quest) != list.end();
}
}  // namespace

void QuestManager::OnCreate() {
    // One forwarder serves every manager: the objectives' events are static.
    QuestLogic::OnGlobalProgressUpdate.RemoveAll(forwarderKey);
    // Clearing the key before adding keeps a single subscription however many managers are
    // created; otherwise one objective change would be raised once per manager.
    QuestLogic::OnGlobalProgressUpdate.Add(forwarderKey, &QuestManager::ForwardProgress);
    QuestLogic::OnGlobalProgressReady.RemoveAll(forwarderKey);
    QuestLogic::OnGlobalProgressReady.Add(forwarderKey, &QuestManager::ForwardReady);
    CacheAllQuests();
}

// Static, as it touches no manager state: it looks up the act that owns the objective and raises
// the manager's own event. A null objective is passed on with a null act.
void QuestManager::ForwardProgress(QuestLogic* objective) {
    OnQuestUpdateProgress.Raise(objective ? objective->OwnerActions() : nullptr, objective);
}

void QuestManager::ForwardReady(QuestLogic* objective, bool ready) {
    OnQuestProgressReady.Raise(objective ? objective->OwnerActions() : nullptr, objective, ready);
}

bool QuestManager::IsComplete(const QuestData* quest) const { return quest && Contains(completeQuests, quest); }

bool QuestManager::IsPlaying(const QuestData* quest) const { return GetActive(quest) != nullptr; }

// Asks the chains in allQuests order and returns the first running instance, so a profile chain
// wins over a scene chain when both run the quest.
QuestActionsOrder* QuestManager::GetActive(const QuestData* quest) const {
    if (!quest) return nullptr;
    for (const auto& chain : allQuests)
        if (chain)
            if (QuestActionsOrder* found = chain->GetActive(quest)) return found;
    return nullptr;
}

// One chain with IgnoreCommonMaxCount is enough to exempt the quest, even if other chains without
// the flag list it too.
bool QuestManager::IsIgnoredInCommonCount(const QuestData* quest) const {
    if (!quest) return false;
    return std::any_of(allQuests.begin(), allQuests.end(), [quest](const auto& chain) {
        return chain && chain->IgnoreCommonMaxCount && Contains(chain->Quests(), quest);
    });
}

// Parses the scene's chains once and then hands out the same shared objects, so progress held in
// them survives repeated calls. The cache is renewed when the scene data object changes or when
// data appears or disappears.
std::vector<std::shared_ptr<QuestManager::QuestList>> QuestManager::SceneQuestGroups() {
    SceneData* data = SceneData::InstanceMain();
    // A scene without designer data after one with it must not keep the chains of the scene that is gone: the
    // reference to that scene's data reads empty then, like the missing data.
    if (sceneGroupsRead && sceneGroupsSource.Get() == data && sceneGroupsFromData == (data != nullptr))
        return sceneGroups;
    // Recorded before parsing, so a scene that has no chains is remembered as an empty result and
    // not looked up again.
    sceneGroupsRead = true;
    sceneGroupsFromData = data != nullptr;
    sceneGroupsSource = Engine::Ref<SceneData>(data);
    sceneGroups.clear();
    const JsonValue* stored = data ? data->serializedData.Find(SceneDataKey) : nullptr;
    if (!stored) return sceneGroups;
    Engine::LoadContext context("the scene's quest chains");
    Engine::Codec<std::vector<std::shared_ptr<QuestList>>>::Read(sceneGroups, *stored, context);
    for (const auto& error : context.Errors()) Engine::Log::Error("{}", error);
    return sceneGroups;
}

// Profile chains come first, scene chains after: two groups and one scene chain take indexes 0, 1
// and 2. Lookups that stop at the first match depend on this order. Each chain gets its Owner
// here, before it can be started.
void QuestManager::CacheAllQuests() {
    std::vector<std::shared_ptr<QuestList>> all = QuestGroups;
    for (auto& chain : SceneQuestGroups()) all.push_back(chain);
    for (auto& chain : all)
        if (chain) chain->Owner = Engine::Ref<QuestManager>(this);
    allQuests = std::move(all);
}

std::vector<QuestActionsOrder*> QuestManager::LiveQuests() const {
    std::vector<QuestActionsOrder*> live;
    for (const auto& chain : allQuests) {
        if (!chain) continue;
        for (const auto& instance : chain->GetCurrents())
            if (instance && std::find(live.begin(), live.end(), instance.Get()) == live.end())
                live.push_back(instance.Get());
    }
    // The pointers are borrowed from the chains' references, so use the list at once and do not
    // store it.
    return live;
}

void QuestManager::IsEnabled(bool value) {
    isEnabled = value;
    // The chains' own calls may rebuild the list; work on a copy.
    const auto chains = allQuests;
    // Runs from the last chain to the first. The test compares before decrementing, so index 0 is
    // still visited and an empty list ends at once despite the unsigned type.
    for (size_t i = chains.size(); i-- > 0;) {
        if (!chains[i]) {
            Engine::Log::Error("One fo AllQuest Link is Null at {} quest", i);
            continue;
        }
        if (value)
            chains[i]->Begin(false);
        else
            chains[i]->Stop();
    }
}

void QuestManager::BeginAll(bool ignoreTimeouts) {
    const auto chains = allQuests;
    for (const auto& chain : chains)
        if (chain) chain->Begin(ignoreTimeouts);
}

void QuestManager::AddComplete(QuestData* quest) {
    if (quest && !Contains(completeQuests, quest)) completeQuests.push_back(quest);
}

// Starts the quest in the first chain that lists it, or in the very first chain when none does,
// and skips the Timeout wait. False means there was no chain or the quest is already running; true
// means the request was handed to the chain, whose BeginQuest reports no result.
bool QuestManager::QuestBegin(QuestData* quest) {
    std::shared_ptr<QuestList> chain;
    for (const auto& each : allQuests)
        if (each && Contains(each->Quests(), quest)) {
            chain = each;
            break;
        }
    if (!chain && !allQuests.empty()) chain = allQuests.front();
    if (!chain) {
        Engine::Log::Error("Couldn't find QuestList for {}", quest ? quest->ToString() : std::string("null"));
        return false;
    }
    if (chain->IsActive(quest)) return false;
    chain->BeginQuest(quest, true);
    return true;
}

void QuestManager::MarkComplete(QuestData* quest) {
    if (!quest) return;
    const auto chains = allQuests;
    for (const auto& chain : chains) {
        if (!chain) continue;
        // Every chain is told, since several may list the same quest. Completion is recorded
        // before the stop, so the quest already counts as complete when its instance ends.
        chain->MarkComplete(quest);
        chain->Stop(quest);
    }
}

// Raises the event just when the front of the queue changes. Queuing A into an empty queue
// announces A; queuing B behind it announces nothing, and B's turn comes in QuestPendingBegin.
void QuestManager::PendingEnqueue(QuestData* quest) {
    QuestData* head = QuestPending();
    questsQueued.push_back(quest);
    if (QuestPending() != head) OnQuestPending.Raise(QuestPending());
}

bool QuestManager::QuestPendingBegin() {
    if (questsQueued.empty()) {
        Engine::Log::Error("Trying to begin NULL quest!");
        return false;
    }
    // Taken off the queue before a chain is asked, so QuestPending already names the next quest
    // while this one starts. With A and B queued, starting A announces B and then lets all chains
    // try again, with their Timeout waits respected.
    QuestData* quest = questsQueued.front();
    questsQueued.erase(questsQueued.begin());
    bool started = false;
    const auto chains = allQuests;
    for (const auto& chain : chains)
        if (chain && chain->BeginPending(quest)) {
            started = true;
            break;
        }
    if (!started) return false;
    if (!questsQueued.empty()) {
        OnQuestPending.Raise(QuestPending());
        BeginAll(false);
    }
    return true;
}

void QuestManager::PutReward(QuestActionsOrder* instance) {
    if (!instance) return;
    pendingReward.emplace_back(instance);
    OnQuestWaitForClaim.Raise(instance->OwnerQuest);
}

// Pays the reward of a finished act and takes the instance off the pending list. False means there
// is no finished act or the items were not accepted; a refused reward stays pending and can be
// claimed again. An instance that is not pending has nothing to pay, yet still counts as claimed,
// with an empty item list.
bool QuestManager::GetReward(QuestActionsOrder* instance, std::vector<Dravik::Item>* given) {
    if (!instance || !instance->Active()) return false;
    if (given) given->clear();
    QuestActions* act = instance->Active();
    if (!act->IsComplete()) return false;
    const auto pending = std::find_if(pendingReward.begin(), pendingReward.end(),
                                      [instance](const auto& each) { return each.Get() == instance; });
    static const std::vector<Dravik::Item> nothing;
    if (pending == pendingReward.end()) {
        OnQuestClaimed.Raise(instance->OwnerQuest, nothing);
        return true;
    }
    // IsComplete marks a reward that was already handed out, so this entry is dropped without
    // paying twice.
    if (instance->IsComplete) {
        pendingReward.erase(pending);
        OnQuestClaimed.Raise(instance->OwnerQuest, nothing);
        return true;
    }
    const std::vector<Dravik::Item> reward = act->GetReward();
    PlayerItems* items = PlayerItems::Get(Player.Get());
    if (!items || !items->AddItems(&reward, nullptr, ProcessMethod::NoCheck, DisplayType::Normal)) return false;
    if (given) given->insert(given->end(), reward.begin(), reward.end());
    instance->IsComplete = true;
    // Searches again instead of using the earlier iterator, which any change to the list during
    // AddItems would invalidate. Entries whose instance is gone are dropped as well. Listeners are
    // called last and so see the claim settled.
    std::erase_if(pendingReward, [instance](const auto& each) { return !each || each.Get() == instance; });
    OnQuestClaimed.Raise(instance->OwnerQuest, reward);
    return true;
}

void QuestManager::ResetQuests() {
    // Unsubscribed while the chains stop, so a tutorial that ends as a result cannot start them
    // again through OnTutorEnd.
    TutorialBase::OnGlobalStopEvent.Remove(this, &QuestManager::OnTutorEnd);
    const auto chains = allQuests;
    for (const auto& chain : chains)
        if (chain) chain->Stop();
    // Cleared after the chains have stopped, so whatever stopping adds to these lists is wiped
    // too.
    pendingReward.clear();
    questsQueued.clear();
    activeQuests.clear();
    completeQuests.clear();
    TutorialBase::OnGlobalStopEvent.Add(this, &QuestManager::OnTutorEnd);
    StopAllRoutines();
    for (const auto& chain : chains)
        if (chain) chain->timer = {};
}

void QuestManager::OnActivated() {
    ResetQuests();
    // Each Remove before Add keeps one subscription when activation repeats. No chain starts here;
    // that waits for the player's loaded event.
    Player::OnAfterLoaded.Remove(this, &QuestManager::OnStart);
    Player::OnAfterLoaded.Add(this, &QuestManager::OnStart);
    Player::OnLevelUpAnimation.Remove(this, &QuestManager::OnStartNoTimeout);
    Player::OnLevelUpAnimation.Add(this, &QuestManager::OnStartNoTimeout);
    TutorialBase::OnGlobalStopEvent.Remove(this, &QuestManager::OnTutorEnd);
    TutorialBase::OnGlobalStopEvent.Add(this, &QuestManager::OnTutorEnd);
}

void QuestManager::OnDeactivated() {
    Player::OnAfterLoaded.Remove(this, &QuestManager::OnStart);
    Player::OnLevelUpAnimation.Remove(this, &QuestManager::OnStartNoTimeout);
    TutorialBase::OnGlobalStopEvent.Remove(this, &QuestManager::OnTutorEnd);
    ResetQuests();
}

void QuestManager::Unload() {
    IsLoaded = false;
    ResetQuests();
}

void QuestManager::OnDestroy() {
    Player::OnAfterLoaded.Remove(this, &QuestManager::OnStart);
    Player::OnLevelUpAnimation.Remove(this, &QuestManager::OnStartNoTimeout);
    PlayerStored<QuestManager>::OnDestroy();
}

void QuestManager::OnStart(Dravik::Player* player, bool) {
    // The event is raised for any player, so a manager reacts to its own alone.
    if (player != Player.Get()) return;
    // Passing the current value back applies it to the chains: begin all when enabled, stop all
    // when not.
    IsEnabled(isEnabled);
}

void QuestManager::OnStartNoTimeout(Dravik::Player*, int32_t) {
    if (isEnabled) BeginAll(true);
}

void QuestManager::OnTutorEnd(TutorialBase*) { BeginAll(false); }

JsonObject QuestManager::Serialize(const std::vector<std::shared_ptr<QuestList>>& chains) {
    JsonObject section;
    // The last chain is written first, so the first of two chains with one key is the one kept.
    for (size_t i = chains.size(); i-- > 0;)
        if (chains[i]) section.Set(chains[i]->Key, chains[i]->Serialize());
    return section;
}

std::optional<JsonObject> QuestManager::Serialize() {
    JsonObject section = Serialize(QuestGroups);
    JsonArray complete;
    for (const QuestData* quest : completeQuests) complete.Add(quest->ID());
    // Written after the chains, so a chain whose Key is also "_cmp" would lose its section to this
    // list.
    section.Set("_cmp", std::move(complete));
    return section;
}

std::optional<JsonObject> QuestManager::SerializeScene() {
    const auto chains = SceneQuestGroups();
    if (chains.empty()) return std::nullopt;
    return Serialize(chains);
}

// Does nothing and returns false unless the manager's player is the current one. A chain without
// stored data is still called, with null, so it is not left out of the load.
bool QuestManager::Deserialize(const std::vector<std::shared_ptr<QuestList>>& chains, const JsonObject* section) {
    if (Player.Get() != Player::Current() || !Player) return false;
    for (const auto& chain : chains) {
        if (!chain) continue;
        const JsonValue* stored = section ? section->Find(chain->Key) : nullptr;
        chain->Deserialize(this, stored ? stored->TryObject() : nullptr);
        for (QuestData* quest : chain->CompleteQuestsLocal()) AddComplete(quest);
    }
    return true;
}

namespace {
// Ignores a value that is not an array. An element that cannot be converted falls back to -1, and
// ids the database does not know are skipped.
void AddIds(QuestManager& manager, const JsonValue& ids) {
    const JsonArray* array = ids.TryArray();
    if (!array) return;
    for (const JsonValue& element : *array)
        if (QuestData* quest = QuestDatabase::Find(ExSystemObject::Cast<int32_t>(element, -1)))
            manager.AddComplete(quest);
}
}  // namespace

void QuestManager::Deserialize(const JsonObject* section) {
    if (!Deserialize(QuestGroups, section)) return;
    IsLoaded = true;
    // An empty "_cmp" array also counts as present, so the older layout is searched just when the
    // entry is missing.
    if (const JsonValue* complete = section ? section->Find("_cmp") : nullptr) {
        AddIds(*this, *complete);
        return;
    }
    // An older profile kept the completed quests only in the chains of each scene.
    const SaveDictionary* profile = Player::GetCurrentlyLoadingProfile();
    if (!profile) return;
    const std::string prefix = GetNameShort() + "_";
    for (const auto& [key, text] : *profile) {
        // Keeps keys that begin with the prefix: with "qm_", a key "qm_1" passes and plain "qm"
        // does not.
        if (key.rfind(prefix, 0) != 0) continue;
        const std::optional<JsonObject> scene = JsonObject::FromJson(text);
        if (!scene) continue;
        for (const auto& [chainKey, chain] : *scene)
            if (const JsonObject* object = chain.TryObject())
                if (const JsonValue* ids = object->Find("c"); ids && ids->IsArray()) AddIds(*this, *ids);
    }
}

void QuestManager::DeserializeScene(const JsonObject* scene) { Deserialize(SceneQuestGroups(), scene); }

void QuestManager::BeforeDeserialize(const JsonObject*) {
    if (Player.Get() == Player::Current()) CacheAllQuests();
}

void QuestManager::DeserializeCompatibility(const JsonObject* global, const JsonObject* scene, bool isMainScene,
                                            SerializationSystem stored) {
    if (Player.Get() == Player::Current()) CacheAllQuests();
    // In the single-scene layout the main scene's chains were stored in the global section, so
    // they are read from there. The global read comes last, and it alone sets IsLoaded, so the
    // flag follows the scene's chains.
    DeserializeScene(isMainScene && stored == SerializationSystem::LegacySingleScene ? global : scene);
    Deserialize(global);
}

bool QuestManager::LaunchPadTest() {
    CacheAllQuests();
    bool brokenChain = false;
    size_t total = 0;
    for (size_t i = allQuests.size(); i-- > 0;) {
        const auto& chain = allQuests[i];
        if (!chain) {
            Engine::Log::Error("Quests. 2. One of AllQuest Link is Null at {} quest", i);
            brokenChain = true;
            continue;
        }
        const auto& list = chain->Quests();
        // Empty quest slots are counted too: lists of 4 and 3 entries give 7 even if one entry is
        // null. Such a slot is logged but does not change the result.
        total += list.size();
        for (size_t q = 0; q < list.size(); ++q)
            if (!list[q]) Engine::Log::Error("{}. 4. One of quest in list {} is Null at {}", "Quests", i, q);
    }
    if (!brokenChain) Engine::Log::Info("{} is Ok. Total: {} quests in {} groups", "Quests", total, allQuests.size());
    // The answer tells whether a chain slot was empty; the caller only reads the log.
    return brokenChain;
}

}  // namespace Dravik
