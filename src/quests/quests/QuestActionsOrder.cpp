/*
 * Plays the acts of a quest in order and keeps its place in `stage` and `active`. `Begin` starts
 * the act at `stage`; when that act stops, `ActStopped` steps forward and calls `Begin` again,
 * until the list runs out and `Stop` reports the end. Acts may stop inside their own start, so
 * these calls can nest, and state is set before each call that could come back here. Saving writes
 * the place and one state per act, and loading must come before `Begin` for the place to count.
 */
#include "quests/quests/QuestActionsOrder.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/json/JSONHelper.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestDataCodec.h"
#include "quests/quests/objectives/QuestLogic.h"

namespace Dravik {

DESCRIBE(QuestActionsOrder)
void QuestActionsOrder::Describe(Engine::Type<QuestActionsOrder>& type) {
    type.Field("OwnerQuest", &QuestActionsOrder::OwnerQuest);
    type.Field("Acts", &QuestActionsOrder::Acts);
}

std::vector<QuestActions*> QuestActionsOrder::ActList() const {
    std::vector<QuestActions*> acts;
    if (!Acts.empty()) {
        // Dead references are left out, so positions here, and with them `stage`, count live acts.
        for (const auto& act : Acts)
            if (act) acts.push_back(act.Get());
        return acts;
    }
    for (const auto& child : GetNode().Children())
        if (auto* act = child->GetComponent<QuestActions>()) acts.push_back(act);
    return acts;
}

void QuestActionsOrder::PrepareTemplate(QuestData* quest) {
    if (!OwnerQuest) OwnerQuest = quest;
    // `ActList` returns a separate vector, so `Acts` can grow during the loop.
    if (Acts.empty())
        for (QuestActions* act : ActList()) Acts.emplace_back(act);
    for (QuestActions* act : ActList()) {
        // An owner that is already set is kept.
        if (!act->OwnerQuest) act->OwnerQuest = OwnerQuest;
        act->PrepareTemplate();
    }
}

QuestActionsOrder* QuestActionsOrder::Instantiate(Engine::Node* parent) const {
    Engine::Node* copy = Engine::World::Main().Instantiate(GetNode(), parent);
    if (OwnerQuest) copy->SetName(OwnerQuest->Name());
    auto* instance = copy->GetComponent<QuestActionsOrder>();
    if (!instance) throw std::runtime_error("the copy of the template has no act order");
    const auto sources = ActList();
    const auto acts = instance->ActList();
    // Linked ahead of the objective setup below, so `ActIndex` already works while it runs.
    for (QuestActions* act : acts) act->Orders = Engine::Ref<QuestActionsOrder>(instance);
    // Template and copy are paired by position, up to the shorter list. The test reads the counter
    // before lowering it, so two acts are visited as 1 and 0 and the unsigned value ends the loop
    // without being used.
    for (size_t a = std::min(sources.size(), acts.size()); a-- > 0;) {
        const auto& from = sources[a]->AllObjectives();
        const auto& to = acts[a]->AllObjectives();
        for (size_t o = std::min(from.size(), to.size()); o-- > 0;) {
            if (!from[o] || !to[o]) continue;
            // Setup comes first so that the template's values, copied next, have the last word.
            to[o]->InitObjectives(true);
            from[o]->CopyObjectiveTo(*to[o]);
        }
    }
    return instance;
}

QuestActions* QuestActionsOrder::Active() const { return active.Get(); }

int QuestActionsOrder::ActiveIndex() const {
    if (!active) return -1;
    const auto acts = ActList();
    const auto found = std::find(acts.begin(), acts.end(), active.Get());
    return found == acts.end() ? -1 : static_cast<int>(found - acts.begin());
}

std::string QuestActionsOrder::InstanceName() const { return OwnerQuest ? OwnerQuest->Name() : GetNode().Name(); }

void QuestActionsOrder::Begin() {
    if (active) return;
    const auto acts = ActList();
    while (stage >= 0 && static_cast<size_t>(stage) < acts.size() && acts[static_cast<size_t>(stage)]->Skip) ++stage;
    // Running past the last act is the normal end of a quest; a negative stage ends it the same
    // way.
    if (stage < 0 || static_cast<size_t>(stage) >= acts.size()) {
        Stop();
        return;
    }
    QuestActions* act = acts[static_cast<size_t>(stage)];
    // `Stop` does not reset this flag, so beginning the same instance again does not announce the
    // quest a second time.
    if (!isStarted) {
        isStarted = true;
        OnQuestBegin.Raise(this);
        // A handler may have ended the quest already.
        if (active || !IsAlive()) return;
    }
    onGlobalActionBegin.Raise(InstanceName(), stage, act->GetNode().Name());
    // Set before the act begins: if it stops at once, `ActStopped` must recognise it as the
    // current act, or the quest would stay on it.
    active = Engine::Ref<QuestActions>(act);
    act->OnStopEvent().Add(this, &QuestActionsOrder::ActStopped);
    act->Orders = Engine::Ref<QuestActionsOrder>(this);
    act->Begin();
    // If the act stopped inside its own `Begin`, the nested call has already moved on, and the
    // start of a finished act is not announced.
    if (active.Get() == act) OnStartEvent.Raise(act);
}

void QuestActionsOrder::ActStopped(ITutorialStageController* controller) {
    auto* act = dynamic_cast<QuestActions*>(&controller->Self());
    if (act) act->OnStopEvent().Remove(this, &QuestActionsOrder::ActStopped);
    if (!active || active.Get() != act) return;
    onGlobalActionEnd.Raise(InstanceName(), stage, act->GetNode().Name());
    // `Begin` returns early while an act is set, so this must be cleared first. After act 0 stops,
    // the end event carries 0 and the next act begins at 1.
    active = {};
    ++stage;
    Begin();
}

void QuestActionsOrder::Stop() {
    IsLoaded = false;
    stage = 0;
    if (QuestActions* act = active.Get()) {
        // The handler goes and `active` is cleared before the act is stopped; otherwise its stop
        // event would start the next act.
        act->OnStopEvent().Remove(this, &QuestActionsOrder::ActStopped);
        active = {};
        act->Stop();
        onGlobalActionEnd.Raise(InstanceName(), 0, act->GetNode().Name());
    } else {
        onGlobalActionEnd.Raise(InstanceName(), 0, std::string());
    }
    active = {};
    OnStopEvent.Raise();
    OnQuestComplete.Raise(this);
}

void QuestActionsOrder::Destroy() {
    // The instance's own listeners are dropped first, so they hear nothing of this stop.
    // `OnQuestComplete` is still raised, and its handlers can tell the cases apart by
    // `IsDestroying`.
    OnStopEvent.Clear();
    IsDestroying = true;
    Stop();
    IsDestroying = false;
    GetNode().Destroy();
}

std::optional<JsonObject> QuestActionsOrder::Serialize() {
    QuestActions* act = active.Get();
    if (!act) return std::nullopt;
    JsonObject json;
    // A weak act is saved as already passed: at stage 2 it writes 3, so a load continues after it.
    // For a weak last act this is one past the end, and `Begin` then ends the quest.
    json.Set("s", stage + (act->IsWeak() ? 1 : 0));
    if (IsComplete) json.Set("cmp", true);
    JsonArray acts;
    for (QuestActions* each : ActList()) {
        std::optional<JsonObject> state = each->Serialize();
        // Null slots keep the states lined up with the acts.
        acts.Add(state ? JsonValue(std::move(*state)) : JsonValue());
    }
    json.Set("da", std::move(acts));
    return json;
}

void QuestActionsOrder::Deserialize(const JsonObject* data) {
    IsLoaded = data != nullptr;
    // Null data gives stage 0 and not complete, which is a fresh start.
    stage = JSONHelper::Get<int32_t>(data, "s", 0);
    IsComplete = JSONHelper::Get<bool>(data, "cmp", false);
    if (!data) return;
    const auto acts = ActList();
    // "d" holds a single state, meant for the act at the saved stage. "da" is read after it, so
    // its entry for that act is applied last when both are present.
    if (const JsonValue* single = data->Find("d"); single && stage >= 0 && static_cast<size_t>(stage) < acts.size())
        acts[static_cast<size_t>(stage)]->Deserialize(single->TryObject());
    const JsonValue* stored = data->Find("da");
    const JsonArray* states = stored ? stored->TryArray() : nullptr;
    if (!states) return;
    for (size_t i = 0; i < states->Count() && i < acts.size(); ++i) acts[i]->Deserialize((*states)[i].TryObject());
}

}  // namespace Dravik
