#pragma once
// What quests and unlock requirements ask of repairs.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "player/conditions/UnlockConditionPlayer.h"
#include "quests/quests/objectives/QuestLogic.h"

namespace Dravik {

class CCRepairable;
class ComponentRepairableData;
class EntityBase;
class EntityData;

/// The objective "repair the building of kind Target", in either repair form: it completes when any building of
/// that kind becomes repaired, and at once when the player's building of it already is. A building of neither form
/// logs a warning and abandons the quest.
class QuestLogicRepairEntitySecond : public QuestLogic {
    DESCRIBED(QuestLogicRepairEntitySecond, QuestLogic)

public:
    static constexpr const char* Name = "Quests/RepairEntity";
    std::string_view EditorPath() const override { return Name; }

    std::string Autoname() const override;
    void InitObjectives(bool forced) override;
    bool ShouldAbandon() override;
    void OnStart() override;
    std::optional<QuestActions::Objective> GetObjectivesInfo() override;
    void Show() override;
    std::optional<std::string> GetObjectivesCorrect() override;
    /// Repaired in either form.
    bool IsRepaired() const;

    std::string Description;
    EntityData* Target = nullptr;
    Engine::Ref<ComponentRepairableData> ExistingTarget;
    CCRepairable* CCExistingTarget = nullptr;
    Engine::Ref<EntityBase> ent;

protected:
    void OnEnd() override;

private:
    void ShowBubble(bool visible);
    void CheckRepaired(EntityBase* entity);
    void Unsubscribe();
};

/// Met when every listed building (packed ids) that exists and has repair data is repaired; missing buildings and
/// buildings without repair data count as repaired. It never shows a lock message.
class UnlockConditionRepairingEntity : public UnlockConditionPlayer {
    DESCRIBED(UnlockConditionRepairingEntity, UnlockConditionPlayer)

public:
    using UnlockConditionPlayer::Init;
    bool Init(Dravik::Player* owner) override;
    void Unsubscribe() override;
    bool IsAllRepaired() const;

    std::vector<uint16_t> RepairableEntities{0};

protected:
    bool CheckUnlocked(bool showLockMessage) override;

private:
    void OnRepaired(EntityBase* entity);
};

}  // namespace Dravik
