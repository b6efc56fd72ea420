/*
 * Ties building repairs to quests and unlock requirements by listening to the static repair
 * events. The quest objective finds its building in InitObjectives, and ShouldAbandon, OnStart,
 * Show and the bubble all work from that result, so the lookup has to come first. OnStart either
 * completes at once or subscribes; a repair event then reaches CheckRepaired, which completes the
 * objective, and OnEnd takes back the subscriptions and the bubble. The unlock condition keeps no
 * progress of its own: each repair event makes it test its whole list again.
 */
#include "features/repair/RepairQuests.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core_ext/localization/Language.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityDataCodec.h"
#include "entities/PlayerEntities.h"
#include "features/repair/CCRepairable.h"
#include "features/repair/ComponentRepairable.h"
#include "quests/ui/ObjectiveBubble.h"
#include "town/ExShow.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(QuestLogicRepairEntitySecond)
DESCRIBE(UnlockConditionRepairingEntity)

void QuestLogicRepairEntitySecond::Describe(Engine::Type<QuestLogicRepairEntitySecond>& type) {
    type.Field("Description", &QuestLogicRepairEntitySecond::Description);
    type.Field("Target", &QuestLogicRepairEntitySecond::Target);
}

void UnlockConditionRepairingEntity::Describe(Engine::Type<UnlockConditionRepairingEntity>& type) {
    type.Field("RepairableEntities", &UnlockConditionRepairingEntity::RepairableEntities);
}

std::string QuestLogicRepairEntitySecond::Autoname() const {
    std::string text = QuestLogic::Autoname();
    if (Target) text += ": " + Target->Name();
    return text;
}

void QuestLogicRepairEntitySecond::InitObjectives(bool forced) {
    QuestLogic::InitObjectives(forced);
    PlayerEntities* entities = EntitiesHelpers::Entities(Player::Current());
    // With no player entities or no Target the result is null, which leaves ent and ExistingTarget
    // empty too.
    EntityBase* found = entities && Target ? entities->GetEntity(Target) : nullptr;
    ent = Engine::Ref<EntityBase>(found);
    ExistingTarget = Engine::Ref<ComponentRepairableData>(found ? found->GetData<ComponentRepairableData>() : nullptr);
    CCExistingTarget = CCRepairableController::GetRepairData(found);
    if (!ExistingTarget && !CCExistingTarget)
        Engine::Log::Warning("Entity {} does not contain ComponentRepairableData!", Target ? Target->Name() : "");
}

// Both fields start empty and are filled by InitObjectives, so asking before that call would
// answer true for a valid target.
bool QuestLogicRepairEntitySecond::ShouldAbandon() { return !ExistingTarget && !CCExistingTarget; }

// The component form is read through the held reference, while the add-on form is asked again
// through the entity. CCExistingTarget is only tested for null in this class and never followed.
bool QuestLogicRepairEntitySecond::IsRepaired() const {
    if (ExistingTarget && ExistingTarget->IsRepaired()) return true;
    // The add-on may have been replaced by a load since the objective looked it up.
    return ent && CCRepairableController::IsRepairable(ent.Get()) &&
           CCRepairableController::GetRepairState(ent.Get()) == CCRepairable::State::Complete;
}

void QuestLogicRepairEntitySecond::OnStart() {
    // The events announce only repairs still to come, so a building repaired earlier is settled
    // here; otherwise the objective would wait for another repair of the same kind.
    if (IsRepaired()) {
        Complete();
        return;
    }
    // Dropping both handlers first keeps a repeated start from registering them twice.
    Unsubscribe();
    if (ExistingTarget) ComponentRepairable::OnRepaired.Add(this, &QuestLogicRepairEntitySecond::CheckRepaired);
    if (CCExistingTarget)
        CCRepairableController::OnRepairComplete.Add(this, &QuestLogicRepairEntitySecond::CheckRepaired);
    ShowBubble(true);
}

void QuestLogicRepairEntitySecond::ShowBubble(bool visible) {
    // A tap on the bubble over the building flies the camera to it; a town without its view goes without one.
    if (Engine::Node* view = ent ? ent->ViewObject() : nullptr)
        ObjectiveBubbleUtilities::SetIndicator(*this, view, visible);
}

// Compares names of kinds rather than the entity held in ent, because the events are shared by all
// buildings.
void QuestLogicRepairEntitySecond::CheckRepaired(EntityBase* entity) {
    if (!entity || !Target || entity->Name() != Target->Name()) return;
    // Progress is announced before completion, and also while the objective is not playing; only a
    // playing objective goes on to Complete.
    OnProgressUpdate.Raise();
    if (IsPlaying()) Complete();
}

void QuestLogicRepairEntitySecond::Unsubscribe() {
    ComponentRepairable::OnRepaired.Remove(this, &QuestLogicRepairEntitySecond::CheckRepaired);
    CCRepairableController::OnRepairComplete.Remove(this, &QuestLogicRepairEntitySecond::CheckRepaired);
}

// The events hold a pointer to this objective, so its handlers and bubble are withdrawn before the
// base class ends it.
void QuestLogicRepairEntitySecond::OnEnd() {
    Unsubscribe();
    ShowBubble(false);
    QuestLogic::OnEnd();
}

std::optional<QuestActions::Objective> QuestLogicRepairEntitySecond::GetObjectivesInfo() {
    const std::string name = Target ? ComponentRepairable::KindTitle(*Target) : std::string();
    return QuestActions::Objective(this, Language::Get("QuestRepairEntity", {name}), {},
                                   Target ? Target->Icon() : Engine::SpriteHandle(), IsRepaired());
}

void QuestLogicRepairEntitySecond::Show() {
    if (ent) ExShow::ShowObject(GameCamera::Instance(), this, ent.Get(), false);
}

// Checks the content rather than the player's town: it reads the template of Target, so no
// building has to exist. An empty result means valid and a string is the complaint. Component data
// alone is not enough, since isRepairable must be set as well.
std::optional<std::string> QuestLogicRepairEntitySecond::GetObjectivesCorrect() {
    if (!Target) return std::string("Target is not specified");
    const ComponentRepairableData* repair = Target->GetData<ComponentRepairableData>();
    if (repair && repair->isRepairable) return std::nullopt;
    // The repair may come as the template's add-on instead.
    if (const EntityBase* shape = Target->SerializedBahaviour.get()) {
        for (const auto& component : shape->Components())
            if (dynamic_cast<const CCRepairable*>(component.get())) return std::nullopt;
    }
    return std::string("Target has no repairable data");
}

// True means the condition is already met, and then nothing is subscribed. Otherwise the handler
// is removed before it is added, so calling Init again still leaves one subscription.
bool UnlockConditionRepairingEntity::Init(Dravik::Player* player) {
    UnlockConditionPlayer::Init(player);
    if (IsAllRepaired()) return true;
    isUnlocked = false;
    ComponentRepairable::OnRepaired.Remove(this, &UnlockConditionRepairingEntity::OnRepaired);
    ComponentRepairable::OnRepaired.Add(this, &UnlockConditionRepairingEntity::OnRepaired);
    return false;
}

// One existing, unrepaired building is enough to fail. With the list {5, 9}, where 5 does not
// exist and 9 is still broken, the answer is false, and it turns true once 9 is repaired. An empty
// list, or no player entities, gives true.
bool UnlockConditionRepairingEntity::IsAllRepaired() const {
    PlayerEntities* entities = EntitiesHelpers::Entities(Player::Current());
    if (!entities) return true;
    for (uint16_t id : RepairableEntities) {
        const EntityBase* entity = entities->GetEntityByID(id);
        const ComponentRepairableData* data = entity ? entity->GetData<ComponentRepairableData>() : nullptr;
        if (data && !data->IsRepaired()) return false;
    }
    return true;
}

// The repaired entity is not looked at, since the full list is tested anyway. The handler goes
// before TryUnlock, so a repair raised during the unlock cannot enter here again.
void UnlockConditionRepairingEntity::OnRepaired(EntityBase*) {
    if (!IsAllRepaired()) return;
    ComponentRepairable::OnRepaired.Remove(this, &UnlockConditionRepairingEntity::OnRepaired);
    TryUnlock();
}

bool UnlockConditionRepairingEntity::CheckUnlocked(bool) { return IsAllRepaired(); }

void UnlockConditionRepairingEntity::Unsubscribe() {
    ComponentRepairable::OnRepaired.Remove(this, &UnlockConditionRepairingEntity::OnRepaired);
    UnlockConditionPlayer::Unsubscribe();
}

}  // namespace Dravik
