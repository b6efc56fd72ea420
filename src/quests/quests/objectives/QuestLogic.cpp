/*
 * Runs the life of one objective within a quest act. Enabling ties it to its root's stop event and
 * to the quest's begin and completion, which bound the quest-time; OnBegin and OnEnd bound the
 * shorter time in which its stage is active. An objective can also finish early, by being skipped
 * or by abandoning the whole quest. Its own progress events are passed on to global ones, and the
 * helpers at the end find out which item, board element or scene it points at.
 */
#include "quests/quests/objectives/QuestLogic.h"

#include "base/Describe.h"
#include "board/model/definitions/ElementDatabase.h"
#include "core/json/JSONHelper.h"
#include "core_ext/localization/ExLocalization.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestManager.h"

namespace Dravik {

DESCRIBE(QuestLogic)
void QuestLogic::Describe(Engine::Type<QuestLogic>& type) {
    type.Field("useCustomDescription", &QuestLogic::useCustomDescription);
    type.Field("customIcon", &QuestLogic::customIcon);
    type.Field("customDescription", &QuestLogic::customDescription);
    type.Field("IsSkipped", &QuestLogic::IsSkipped);
}

DESCRIBE(Objective)
void Objective::Describe(Engine::Type<Objective>& type) { type.Field("Level", &Objective::Level); }

std::optional<JsonObject> Objective::Serialize() { return JsonObject{{"l", Level}}; }
// A save without the key gives level 0, not the member's initial 1.
void Objective::Deserialize(const JsonObject* data) { Level = JSONHelper::Get<int32_t>(data, "l", 0); }

// The objective listens to its own events and raises the global ones with itself as sender, so a
// listener can follow all objectives without hooking each one.
QuestLogic::QuestLogic() {
    OnProgressUpdate.Add(this, &QuestLogic::ForwardProgress);
    OnProgressReady.Add(this, &QuestLogic::ForwardReady);
}

QuestActions* QuestLogic::OwnerActions() const {
    ITutorialStageController* root = TutorialStage::Root();
    return root ? dynamic_cast<QuestActions*>(&root->Self()) : nullptr;
}

// A fixed level above 0 wins: with LevelFixed 5 and a player at level 12 the result is 5, with
// LevelFixed 0 it is 12. Without a player it is 0, at which a variant with Level 1 is not yet
// chosen.
int32_t ObjectiveLevel(const QuestLogic& logic) {
    if (QuestActions* act = logic.OwnerActions(); act && act->LevelFixed > 0) return act->LevelFixed;
    return Player::Current() ? Player::Current()->level() : 0;
}

// Raises the event only on a change, so setting the same value twice tells listeners once.
void QuestLogic::IsProgressReady(bool value) {
    if (value == isProgressReady) return;
    isProgressReady = value;
    OnProgressReady.Raise(value);
}

std::string QuestLogic::objective() {
    try {
        auto model = GetFinalObjectivesInfo();
        return model ? model->Text : std::string();
    } catch (const std::exception& e) {
        return e.what();
    }
}

// The flag is written only when set, and its absence reads back as false. An object is returned
// even when empty, because QuestLogicT::Serialize adds its variant to it without a check.
std::optional<JsonObject> QuestLogic::Serialize() {
    JsonObject json;
    if (IsSkipped) json.Set("skp", true);
    return json;
}

void QuestLogic::Deserialize(const JsonObject* data) { IsSkipped = JSONHelper::Get<bool>(data, "skp", false); }

// Text and icon are replaced independently. A description of nothing but white space keeps the
// generated text, and an icon without a path keeps the generated icon.
std::optional<QuestActions::Objective> QuestLogic::GetFinalObjectivesInfo() {
    std::optional<QuestActions::Objective> model = GetObjectivesInfo();
    if (!model || !useCustomDescription) return model;
    if (customDescription.find_first_not_of(" \t\r\n") != std::string::npos)
        model->Text = ExLocalization::Localize(customDescription);
    if (!customIcon.Path().empty()) model->Icon(customIcon);
    return model;
}

// The flag is set before Complete so that a save made from then on records the skip, which OnBegin
// honours after a restart. A second call does nothing.
void QuestLogic::Skip() {
    if (IsSkipped) return;
    IsSkipped = true;
    Complete();
}

// The order is marked complete before it is stopped, so code that runs during Stop already sees it
// as finished. Without an owning act, only this objective completes.
void QuestLogic::Abandon() {
    if (QuestActions* act = OwnerActions()) {
        if (QuestActionsOrder* order = act->Orders.Get()) {
            order->IsComplete = true;
            order->Stop();
        }
        act->Stop();
    }
    Complete();
}

void QuestLogic::OnBegin() {
    // An objective paid off before a restart is done: the act starts over, the player does not pay again.
    if (IsSkipped) return Complete();
    // The target is settled before ShouldAbandon is asked, so an override can judge by it. Passing
    // false keeps a target that QuestLogicT has already chosen.
    InitObjectives(false);
    if (ShouldAbandon())
        Abandon();
    else
        OnStart();
}

void QuestLogic::OnEnd() { IsProgressReady(false); }

void QuestLogic::OnEnable() {
    TutorialPrefab::OnEnable();
    if (ITutorialStageController* root = TutorialStage::Root()) {
        // The root is remembered so that OnDisable unhooks from the same one, even if Root answers
        // differently by then.
        subscribedRoot = Engine::Ref<Engine::Component>(&root->Self());
        root->OnStopEvent().Add(this, &QuestLogic::OnStop);
    }
    QuestActions* act = OwnerActions();
    if (!act) {
        // Outside a quest act there are no quest events to wait for, so quest-time lasts as long
        // as the objective is enabled.
        OnQuestBegin();
        return;
    }
    QuestActionsOrder::OnQuestBegin.Add(this, &QuestLogic::CheckQuestBegin);
    QuestActionsOrder::OnQuestComplete.Add(this, &QuestLogic::CheckQuestComplete);
    // If the quest is already playing, its begin event may have passed, so quest-time is started
    // directly.
    QuestManager* manager = QuestManager::Current();
    if (manager && manager->IsPlaying(act->OwnerQuest)) OnQuestBegin();
}

// Undoes OnEnable. Within an act only the hooks are removed and OnQuestEnd is not called; without
// one, disabling is what ends quest-time.
void QuestLogic::OnDisable() {
    if (subscribedRoot)
        if (auto* root = dynamic_cast<ITutorialStageController*>(subscribedRoot.Get()))
            root->OnStopEvent().Remove(this, &QuestLogic::OnStop);
    subscribedRoot = {};
    if (OwnerActions()) {
        QuestActionsOrder::OnQuestBegin.Remove(this, &QuestLogic::CheckQuestBegin);
        QuestActionsOrder::OnQuestComplete.Remove(this, &QuestLogic::CheckQuestComplete);
        return;
    }
    OnQuestEnd();
}

// The event is raised for other quests' orders too, so only the order that owns this objective's
// act counts.
void QuestLogic::CheckQuestBegin(QuestActionsOrder* order) {
    QuestActions* act = OwnerActions();
    if (act && order && act->Orders.Get() == order) OnQuestBegin();
}

void QuestLogic::CheckQuestComplete(QuestActionsOrder* order) {
    QuestActions* act = OwnerActions();
    if (act && order && act->Orders.Get() == order) OnQuestEnd();
}

void QuestLogic::OnStop(ITutorialStageController*) { OnOwnerEnd(); }

// The output is cleared first, so a false answer leaves no old item behind. An item without data
// counts as no request.
bool ExQuestLogicItems::IsRequestingItem(const QuestLogic* logic, std::optional<Dravik::Item>& item) {
    item.reset();
    const auto* requesting = dynamic_cast<const IQuestLogicItem*>(logic);
    if (!requesting) return false;
    Dravik::Item requested = requesting->ItemRequested();
    if (!requested.Data()) return false;
    item = requested;
    return true;
}

// Goes from objective to item to element. The count is set only once an element is found, so a
// false answer leaves null and 0.
bool ExQuestLogicElements::IsRequestingElement(const QuestLogic* _logic, ElementData*& _element, double& _count) {
    _element = nullptr;
    _count = 0;
    std::optional<Dravik::Item> item;
    if (!ExQuestLogicItems::IsRequestingItem(_logic, item)) return false;
    _element = ElementDatabase::GetElementDataFromItemData(item->Data());
    if (!_element) return false;
    _count = item->Count();
    return true;
}

// True means only that the objective can point at a scene; the scene itself may still be empty, so
// callers must test it as well.
bool ExQuestLogicScenes::GetTargetScene(const QuestLogic* logic, std::optional<std::string>& scene) {
    scene.reset();
    const auto* pointing = dynamic_cast<const IQuestLogicScene*>(logic);
    if (!pointing) return false;
    scene = pointing->TargetScene();
    return true;
}

}  // namespace Dravik
