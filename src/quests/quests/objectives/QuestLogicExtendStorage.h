#pragma once
// The objective of upgrading a storage.
#include "quests/quests/objectives/QuestLogic.h"

namespace Dravik {

class EntityData;
class Storage;

/// Completes on the first paid upgrade of the storage named by `StorageTag` (any storage when empty) that reaches
/// `Level` (any upgrade when 0 or less). A storage already at the level abandons the quest at its start. The
/// completion is saved, so a restart before the claim neither asks for another upgrade nor abandons the quest.
/// While it waits, a bubble over the storage building carries the camera there when tapped.
class QuestLogicExtendStorage : public QuestLogic {
    DESCRIBED(QuestLogicExtendStorage, QuestLogic)

public:
    static constexpr const char* Name = "Quests/ExtendStorage";
    std::string_view EditorPath() const override { return Name; }

    EntityData* StorageEntity = nullptr;
    int32_t Level = -1;
    std::string StorageTag;
    bool isComplete = false;

    bool ShouldAbandon() override;
    void OnQuestBegin() override;
    void OnStart() override;
    std::optional<QuestActions::Objective> GetObjectivesInfo() override;
    void Show() override;
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

protected:
    void OnEnd() override;

private:
    Dravik::Storage* FindStorage() const;
    /// The town view of the player's first building of `StorageEntity`; none without one.
    Engine::Node* StorageView() const;
    /// Floats the objective's bubble over that building while the objective is the act's current stage.
    void ShowBubble(bool visible);
    void OnUpdated(Dravik::Storage* storage, Engine::Object* mapObject);
};

}  // namespace Dravik
