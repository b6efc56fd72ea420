/*
 * Runs a chain of quests: Begin picks quests while the limits allow, BeginQuest starts a copy of
 * the act template, and QuestEnded pays the reward and calls Begin on every chain of the owner.
 * Progress is held twice, in the chain's own lists and in the owner's shared ones, and both must
 * change together. Deserialize only refills `queued` and the saved states; a later Begin turns
 * them into running quests.
 */
#include "quests/quests/QuestList.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/clock/Clocks.h"
#include "core/helpers/ExSystemObject.h"
#include "core/json/JSONHelper.h"
#include "engine/scene/Node.h"
#include "items/PlayerItems.h"
#include "player/Player.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestDataCodec.h"
#include "quests/quests/objectives/QuestLogic.h"

namespace Dravik {

// Registers the chain's settings; progress is not part of them and travels through Serialize and
// Deserialize.
DESCRIBE_NESTED(QuestManager::QuestList, QuestList)
void QuestManager::QuestList::Describe(Engine::Type<QuestList>& type) {
    type.Field("Name", &QuestList::Name);
    type.Field("Key", &QuestList::Key);
    type.Field("IgnoreCommonMaxCount", &QuestList::IgnoreCommonMaxCount);
    type.Field("multiplayerQuests", &QuestList::multiplayerQuests);
    type.Field("quests", &QuestList::quests);
    type.Field("UseQuestPending", &QuestList::UseQuestPending);
    type.Field("MaxActive", &QuestList::MaxActive);
    type.Field("Timeout", &QuestList::Timeout);
}

using QuestList = QuestManager::QuestList;

namespace {
bool Has(const std::vector<QuestData*>& list, const QuestData* quest) {
    return quest && std::find(list.begin(), list.end(), quest) != list.end();
}
// Without a current player the level is 0, so quests of the default level 1 cannot start.
int32_t PlayerLevel() { return Player::Current() ? Player::Current()->level() : 0; }
}  // namespace

bool QuestList::Contains(const QuestData* quest) const { return Has(Quests(), quest); }

// A chain holds no pointer to itself, so it searches the owner's lists for the one that owns it.
// The result is null if it is in neither list.
std::shared_ptr<QuestList> QuestList::Shared() const {
    if (!Owner) return nullptr;
    using Chains = std::vector<std::shared_ptr<QuestList>>;
    for (const Chains* list : {&Owner->AllQuests(), static_cast<const Chains*>(&Owner->QuestGroups)})
        for (const auto& chain : *list)
            if (chain.get() == this) return chain;
    return nullptr;
}

QuestActionsOrder* QuestList::GetActive(const QuestData* quest) const {
    if (!quest) return nullptr;
    for (const auto& instance : active)
        if (instance && instance->OwnerQuest == quest) return instance.Get();
    return nullptr;
}

bool QuestList::IsComplete(const QuestData* quest) const { return Has(completeLocal, quest); }

// The pending queue belongs to the owner and spans all chains; it is separate from this chain's
// `queued`.
bool QuestList::IsPending(const QuestData* quest) const { return Owner && Has(Owner->questsQueued, quest); }

// The order of the tests sets the precedence, with completion first. A quest that is only in
// `queued` counts as Inactive.
QuestList::QuestStatus QuestList::GetQuestStatus(const QuestData* quest) const {
    if (!quest) return QuestStatus::Inactive;
    if (IsComplete(quest)) return QuestStatus::Complete;
    if (IsActive(quest)) return QuestStatus::Active;
    if (IsPending(quest)) return QuestStatus::Pending;
    return QuestStatus::Inactive;
}

QuestActions* QuestList::GetCurrent() const {
    for (const auto& instance : active)
        if (instance) return instance->Active();
    return nullptr;
}

// The static empty list gives the returned reference something lasting to point at when there is
// no owner.
const std::vector<QuestData*>& QuestList::completeGlobal() const {
    static const std::vector<QuestData*> none;
    return Owner ? Owner->completeQuests : none;
}

QuestData* QuestList::QuestPending() const { return Owner ? Owner->QuestPending() : nullptr; }

// Counts across all chains, with pending quests taking a slot like running ones. Two running and
// one pending quest, one of the running ones being ignored, give 2.
int QuestList::GetActiveQuestsCount() const {
    if (!Owner) return 0;
    int count = 0;
    for (const auto& instance : Owner->activeQuests)
        if (instance && !Owner->IsIgnoredInCommonCount(instance->OwnerQuest)) ++count;
    for (const QuestData* quest : Owner->questsQueued)
        if (!Owner->IsIgnoredInCommonCount(quest)) ++count;
    return count;
}

// When the active player is not the current one, only chains marked multiplayerQuests are enabled;
// when they are the same, only the others are.
bool QuestList::isEnabled() const { return (Player::Active() != Player::Current()) == multiplayerQuests; }

bool QuestList::IsCutsceneActive() { return QuestActions::IsCutsceneActive(); }

bool QuestList::GotSavegame(const QuestData* quest) const {
    if (!quest) return false;
    return std::any_of(__savegames.begin(), __savegames.end(),
                       [quest](const auto& saved) { return saved.first == quest->ID(); });
}

std::optional<JsonObject> QuestList::GetSavegame(const QuestData* quest, bool removeData) {
    if (!quest) return std::nullopt;
    for (auto it = __savegames.begin(); it != __savegames.end(); ++it) {
        if (it->first != quest->ID()) continue;
        // Copied before the erase below, which destroys the stored object.
        JsonObject saved = it->second;
        if (removeData) __savegames.erase(it);
        return saved;
    }
    return std::nullopt;
}

// The level is a minimum, so an equal level passes. A required quest may have been completed in
// any of the owner's chains, not just this one. The caller must pass a non-null quest.
bool QuestList::CheckConditions(const QuestData* quest) const {
    if (PlayerLevel() < quest->Level) return false;
    for (const QuestData* required : quest->RequiredQuestsData()) {
        const bool done =
            Owner && std::any_of(Owner->AllQuests().begin(), Owner->AllQuests().end(),
                                 [required](const auto& chain) { return chain && chain->IsComplete(required); });
        if (!done) return false;
    }
    return true;
}

// A blocked quest is skipped, not waited for. If the first quest needs level 5 and the second
// level 1, a level 3 player gets the second.
QuestData* QuestList::GetNext() const {
    for (QuestData* quest : Quests()) {
        if (!quest || !CheckConditions(quest) || IsActive(quest) || IsComplete(quest) || Has(queued, quest) ||
            IsPending(quest))
            continue;
        return quest;
    }
    return nullptr;
}

// An end handler may restart the chain and so reach this point again; the flag drops that nested
// call instead of recursing.
void QuestList::RaiseEnd() {
    if (checkInfiniteLoop) return;
    checkInfiniteLoop = true;
    OnEnd.Raise();
    checkInfiniteLoop = false;
}

// Fills free slots one quest per pass until a limit, a timeout, a cutscene or a lack of startable
// quests stops it. Queued quests go first and skip the level and requirement tests of GetNext.
void QuestList::Begin(bool ignoreTimeouts) {
    if (!isEnabled() || timer.IsRunning() || !Owner || IsCutsceneActive() || Owner->Player.Get() != Player::Current())
        return;
    // Keep the chain alive while its own work may drop the manager's last reference to it.
    const std::shared_ptr<QuestList> self = Shared();
    QuestData* previous = nullptr;
    for (;;) {
        // This chain's pending quests use up its slots too: with MaxActive 1, one pending quest is
        // enough to stop here.
        int own = static_cast<int>(active.size());
        for (const QuestData* pending : Owner->questsQueued)
            if (Contains(pending)) ++own;
        if (own >= MaxActive) return;
        if (!IgnoreCommonMaxCount && GetActiveQuestsCount() >= Owner->MaxQuestsActive) return;
        const bool fromQueue = !queued.empty();
        QuestData* quest = nullptr;
        if (fromQueue) {
            quest = queued.front();
        } else {
            // Nothing running and nothing complete means the chain has not got going yet. The
            // event precedes the choice, so its handlers act before a quest is picked.
            if (active.empty() && completeLocal.empty()) OnBegin.Raise();
            quest = GetNext();
        }
        // Getting the same quest twice in a row means the last pass changed nothing, for example
        // because its template is missing; without this test the loop would not end.
        if (!quest || quest == previous) return;
        previous = quest;
        if (IsComplete(quest)) {
            // A queued quest that is complete already would hold the chain for good.
            if (fromQueue) queued.erase(queued.begin());
            continue;
        }
        // A level-bound quest is passed over as complete, without a reward, once the player has
        // outgrown it: one of Level 3 is skipped at level 5. Lower levels were already ruled out
        // by GetNext.
        if (quest->LevelBinding && !fromQueue && quest->Level != PlayerLevel()) {
            MarkCompleteInternal(quest);
            continue;
        }
        QuestActionsOrder* order = quest->Order();
        if (!order) continue;
        // A restored quest resumes where it was; its objectives' saved state decides, not the template's.
        const std::optional<JsonObject> saved = GetSavegame(quest, false);
        // A quest that was merely queued when saved comes back with nothing but "_i", so it does
        // not count as resuming and still faces the abandon test.
        const bool resumes = saved && saved->Has("s");
        bool abandoned = false;
        // One objective that asks to abandon is enough to drop the whole quest. Each is
        // initialised before it is asked.
        for (QuestActions* act : order->ActList()) {
            for (const auto& objective : act->AllObjectives()) {
                if (!objective) continue;
                objective->InitObjectives(true);
                if (!resumes && objective->ShouldAbandon()) {
                    abandoned = true;
                    break;
                }
            }
            if (abandoned) break;
        }
        if (abandoned) {
            if (fromQueue) queued.erase(queued.begin());
            MarkCompleteInternal(quest);
            // With three quests and two complete, abandoning the third makes this 3 < 3, which is
            // false, and the chain ends. Otherwise the next pass looks for another quest.
            if (completeLocal.size() < quests.size()) continue;
            RaiseEnd();
            return;
        }
        // The quest moves to the owner's pending queue instead of starting, and BeginPending can
        // start it from there. A quest with saved data skips this detour.
        if ((UseQuestPending || quest->UsePending) && !GotSavegame(quest)) {
            if (!IsPending(quest)) Owner->PendingEnqueue(quest);
            if (fromQueue) queued.erase(queued.begin());
            continue;
        }
        BeginQuest(quest, ignoreTimeouts);
        if ((timer.IsRunning() && !ignoreTimeouts) || IsCutsceneActive()) return;
    }
}

void QuestList::BeginQuest(QuestData* quest, bool ignoreTimeouts) {
    if (!Owner || Owner->Player.Get() != Player::Current() || !quest) return;
    QuestActionsOrder* order = quest->Order();
    if (!order) return;
    // Dequeued before the copy is made, so a quest whose start fails does not block the front of
    // the queue.
    std::erase(queued, quest);
    QuestActionsOrder* instance = nullptr;
    try {
        instance = order->Instantiate(&Owner->GetNode());
    } catch (const std::exception& e) {
        Engine::Log::Error("An error occured while starting quest {} (act{}). {}", quest->Name(), quest->ID(),
                           e.what());
        // With a positive Timeout, a failed start is followed by another Begin once the wait is
        // over.
        if (!timer.IsRunning() && Timeout > 0) StartTimeout();
        return;
    }
    // The saved state is taken out only after the copy exists, so a failed start keeps it for
    // another try.
    const std::optional<JsonObject> saved = GetSavegame(quest, true);
    const bool isNew = !saved;
    instance->Deserialize(saved ? &*saved : nullptr);
    Engine::Ref<QuestActionsOrder> ref(instance);
    instance->OnStartEvent.Add(this, [ref](QuestActions* act) {
        if (ref) QuestManager::OnQuestStage.Raise(ref.Get(), act);
    });
    instance->OnStopEvent.Add(this, [this, ref]() {
        if (ref) QuestEnded(ref.Get());
    });
    // Both lists must hold the instance before Begin runs: if it stops during that call,
    // QuestEnded has to find it there to remove it.
    Owner->activeQuests.push_back(ref);
    active.push_back(ref);
    instance->Begin();
    QuestManager::OnQuestBegin.Raise(instance, isNew);
    // A restored quest does not start the wait; only a new one does.
    if (isNew && !ignoreTimeouts && Timeout >= 1 && !timer.IsRunning()) StartTimeout();
}

// The order matters: the quest is marked complete before OnQuestComplete, so listeners and GetNext
// see it as done, and the node is destroyed after the event, so handlers can still use the
// instance.
void QuestList::QuestEnded(QuestActionsOrder* instance) {
    const std::shared_ptr<QuestList> self = Shared();
    QuestData* quest = instance->OwnerQuest;
    if (!instance->IsComplete && quest && Owner)
        if (PlayerItems* items = PlayerItems::Get(Owner->Player.Get()))
            items->AddItems(&quest->Reward, Owner->RewardOrigin.Get(), ProcessMethod::NoCheck, DisplayType::Normal);
    // Entries that have become null are swept out along with the ended instance.
    const auto same = [instance](const Engine::Ref<QuestActionsOrder>& each) {
        return !each || each.Get() == instance;
    };
    if (Owner) std::erase_if(Owner->activeQuests, same);
    std::erase_if(active, same);
    MarkCompleteInternal(quest);
    QuestManager::OnQuestComplete.Raise(instance);
    instance->GetNode().Destroy();
    QuestData* next = GetNext();
    // A level-bound quest of another level is not queued, because Begin skips its level test for
    // queued quests.
    if (!next && active.empty())
        RaiseEnd();
    else if (next && !Has(queued, next) && (!next->LevelBinding || next->Level == PlayerLevel()))
        queued.push_back(next);
    if (!Owner) return;
    // Works on a copy, as starting quests may change the owner's list. All chains are tried
    // because this completion may meet a requirement elsewhere or free a common slot.
    const auto chains = Owner->AllQuests();
    for (const auto& chain : chains)
        if (chain) chain->Begin(false);
}

// Only running quests count against the common limit here, unlike in GetActiveQuestsCount, since
// the quest to start is itself normally among the pending ones. True means the limits allowed the
// attempt.
bool QuestList::BeginPending(QuestData* quest) {
    if (!quest || !Contains(quest) || static_cast<int>(active.size()) >= MaxActive || !Owner) return false;
    if (!IgnoreCommonMaxCount) {
        int running = 0;
        for (const auto& instance : Owner->activeQuests)
            if (instance && !Owner->IsIgnoredInCommonCount(instance->OwnerQuest)) ++running;
        if (running >= Owner->MaxQuestsActive) return false;
    }
    BeginQuest(quest, false);
    return true;
}

void QuestList::StartTimeout() {
    if (!Owner) return;
    timer = Owner->StartRoutine(TimeoutWait(Shared(), Clocks::time() + Timeout));
}

// Holds the chain weakly, so waiting does not keep it alive. Started at 100 with a Timeout of 30,
// it checks once a second and goes on at the first check that reads 130 or more.
Engine::Routine QuestList::TimeoutWait(std::weak_ptr<QuestList> chain, int64_t endTime) {
    for (;;) {
        Engine::Seconds second(1);
        co_await second;
        std::shared_ptr<QuestList> held = chain.lock();
        if (!held) co_return;
        if (Clocks::time() < endTime) continue;
        // Cleared first, because Begin returns at once while the timer is running.
        held->timer = {};
        held->Begin(false);
        co_return;
    }
}

// Discards the running instances without reward or completion. It iterates over a copy, since
// destroying an instance may alter `active`, and leaves `queued` untouched.
void QuestList::Stop() {
    const auto running = active;
    for (size_t i = running.size(); i-- > 0;)
        if (running[i]) running[i]->Destroy();
    if (Owner)
        std::erase_if(Owner->activeQuests, [&running](const Engine::Ref<QuestActionsOrder>& each) {
            return !each || std::find(running.begin(), running.end(), each) != running.end();
        });
    active.clear();
}

// Leaves the lists alone, unlike the overload above; the cleanup sits in QuestEnded, which is
// bound to the instance's OnStopEvent.
bool QuestList::Stop(QuestData* quest) {
    QuestActionsOrder* instance = GetActive(quest);
    if (!instance) return false;
    instance->Stop();
    return true;
}

void QuestList::MarkComplete(QuestData* quest) {
    if (Contains(quest)) MarkCompleteInternal(quest);
}

// Gives no reward, raises no event and does not end a running instance. An entry left in `queued`
// is dropped by Begin later.
void QuestList::MarkCompleteInternal(QuestData* quest) {
    if (!quest) return;
    if (Owner) Owner->AddComplete(quest);
    if (!IsComplete(quest)) completeLocal.push_back(quest);
}

void QuestList::EraseProgress() {
    // The owner's list has to be filtered first, because IsComplete reads the local list that is
    // cleared next.
    if (Owner) std::erase_if(Owner->completeQuests, [this](const QuestData* quest) { return IsComplete(quest); });
    completeLocal.clear();
}

// Draws without replacement, so each entry of `quests` appears once in the new order and `quests`
// itself stays as it was. The indexing relies on Range excluding its upper bound.
void QuestList::Shuffle() {
    std::vector<QuestData*> remaining = quests;
    std::vector<QuestData*> order;
    while (!remaining.empty()) {
        const int index = Engine::Random::Shared().Range(0, static_cast<int>(remaining.size()));
        order.push_back(remaining[static_cast<size_t>(index)]);
        remaining.erase(remaining.begin() + index);
    }
    customOrder = std::move(order);
}

// Takes the default settings from a fresh chain and keeps Owner. Running instances are merely
// forgotten here; Stop is what destroys them.
void QuestList::RuntimeInit() {
    QuestList fresh;
    Name = fresh.Name;
    Key = fresh.Key;
    IgnoreCommonMaxCount = fresh.IgnoreCommonMaxCount;
    multiplayerQuests = fresh.multiplayerQuests;
    quests.clear();
    customOrder.reset();
    lastJson.reset();
    queued.clear();
    active.clear();
    completeLocal.clear();
    UseQuestPending = fresh.UseQuestPending;
    MaxActive = fresh.MaxActive;
    Timeout = fresh.Timeout;
    checkInfiniteLoop = false;
    timer = {};
    __savegames.clear();
}

JsonObject QuestList::Serialize() {
    Dravik::Player* current = Player::Current();
    // While another player is the active one, an ordinary chain hands out its last snapshot
    // instead of its present state. If that text cannot be parsed, a new object is built below.
    if (!multiplayerQuests && lastJson && Player::Active() != current && current && current->IsLoaded())
        if (auto kept = JsonObject::FromJson(*lastJson)) return *kept;
    JsonObject json;
    JsonArray complete;
    for (const QuestData* quest : completeLocal) complete.Add(quest->ID());
    json.Set("c", std::move(complete));
    // "o" is written only for a custom order; its absence makes Deserialize go back to having
    // none.
    if (customOrder) {
        JsonArray order;
        for (const QuestData* quest : *customOrder) {
            if (quest)
                order.Add(quest->ID());
            else
                Engine::Log::Error("Null quests in custom quest order!");
        }
        json.Set("o", std::move(order));
    }
    // Running quests come first and queued ones after them, and this becomes the queue order on
    // loading. Quest 1 running and quest 2 waiting give an object with "_i" 1 and its state, then
    // one with "_i" 2.
    JsonArray states;
    for (const auto& instance : active) {
        std::optional<JsonObject> state = instance ? instance->Serialize() : std::nullopt;
        if (!state || !instance->OwnerQuest) {
            if (!instance)
                Engine::Log::Error("Quest from active list is null. Saves may become corrupt");
            else if (!state)
                Engine::Log::Error("Trying to serialize inactive quest! What is it doing in active quest's list?");
            else
                Engine::Log::Error("Quest's OwnerQuest is not specified for some weird reason.");
            continue;
        }
        state->Set("_i", instance->OwnerQuest->ID());
        states.Add(std::move(*state));
    }
    for (const QuestData* quest : queued) {
        // A restored quest that has not begun yet keeps the whole object it was saved with.
        if (std::optional<JsonObject> saved = GetSavegame(quest, false)) {
            saved->Set("_i", quest->ID());
            states.Add(std::move(*saved));
        } else {
            states.Add(JsonObject{{"_i", quest->ID()}});
        }
    }
    json.Set("s", std::move(states));
    if (!multiplayerQuests) lastJson = json.ToJson();
    return json;
}

// Null data leaves the chain empty. Stop comes before the lists are refilled, so no old instance
// outlives the load, and ids without a table entry are left out.
void QuestList::Deserialize(const JsonObject* data) {
    if (!multiplayerQuests) lastJson.reset();
    Stop();
    completeLocal.clear();
    queued.clear();
    auto ids = [data](const char* key) -> const JsonArray* {
        const JsonValue* stored = data ? data->Find(key) : nullptr;
        return stored ? stored->TryArray() : nullptr;
    };
    if (const JsonArray* complete = ids("c"))
        for (const JsonValue& element : *complete)
            if (QuestData* quest = QuestDatabase::Find(ExSystemObject::Cast<int32_t>(element, -1)))
                completeLocal.push_back(quest);
    if (const JsonArray* order = ids("o")) {
        std::vector<QuestData*> restored;
        for (const JsonValue& element : *order) {
            const int32_t id = ExSystemObject::Cast<int32_t>(element, 0);
            if (QuestData* quest = QuestDatabase::Find(id))
                restored.push_back(quest);
            else
                Engine::Log::Error("Failed to load custom quest order! Quest with id {} not found!", id);
        }
        customOrder = std::move(restored);
    } else {
        customOrder.reset();
    }
    active.clear();
    __savegames.clear();
    if (const JsonArray* states = ids("s")) {
        for (const JsonValue& element : *states) {
            const JsonObject* state = element.TryObject();
            QuestData* quest = QuestDatabase::Find(JSONHelper::Get<int32_t>(state, "_i", -1));
            // The first entry for a quest wins; a repeated one would otherwise queue it twice.
            if (!quest || GotSavegame(quest) || Has(queued, quest)) continue;
            queued.push_back(quest);
            __savegames.emplace_back(quest->ID(), *state);
        }
    }
}

}  // namespace Dravik
