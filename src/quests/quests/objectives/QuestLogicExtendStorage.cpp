/*
 * Waits for a storage upgrade and remembers it in isComplete. The update event is followed from
 * the quest's begin, so an upgrade made before the objective plays is recorded by OnUpdated and
 * completes it later in OnStart. Otherwise OnStart shows a bubble over the building, which OnEnd
 * hides again. The flag is saved and also keeps ShouldAbandon from dropping a quest that is
 * already fulfilled.
 */
#include "quests/quests/objectives/QuestLogicExtendStorage.h"

#include "base/Describe.h"
#include "core/json/JSONHelper.h"
#include "core_ext/localization/Language.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityDataCodec.h"
#include "entities/PlayerEntities.h"
#include "items/PlayerItems.h"
#include "quests/ui/ObjectiveBubble.h"
#include "town/ExShow.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(QuestLogicExtendStorage)
void QuestLogicExtendStorage::Describe(Engine::Type<QuestLogicExtendStorage>& type) {
    type.Field("StorageEntity", &QuestLogicExtendStorage::StorageEntity);
    type.Field("Level", &QuestLogicExtendStorage::Level);
    type.Field("StorageTag", &QuestLogicExtendStorage::StorageTag);
}

Dravik::Storage* QuestLogicExtendStorage::FindStorage() const {
    PlayerItems* items = PlayerItems::Current();
    return items ? items->GetStorage(std::string_view(StorageTag)) : nullptr;
}

// With Level at 3, a storage already at 3 abandons the quest, since no upgrade would be left to
// ask for. A storage that can't be found does not abandon it, and neither does a Level of 0 or
// less, where any later upgrade counts.
bool QuestLogicExtendStorage::ShouldAbandon() {
    // An upgrade already counted before a restart must not end the quest without its reward.
    if (isComplete || Level <= 0) return false;
    Dravik::Storage* storage = FindStorage();
    return storage && storage->StorageLevel() >= Level;
}

void QuestLogicExtendStorage::OnQuestBegin() {
    QuestLogic::OnQuestBegin();
    Dravik::Storage::OnStorageUpdate.Remove(this, &QuestLogicExtendStorage::OnUpdated);
    Dravik::Storage::OnStorageUpdate.Add(this, &QuestLogicExtendStorage::OnUpdated);
}

void QuestLogicExtendStorage::OnEnd() {
    Dravik::Storage::OnStorageUpdate.Remove(this, &QuestLogicExtendStorage::OnUpdated);
    ShowBubble(false);
    QuestLogic::OnEnd();
}

// Filters by name, then by level: with Level at 3, an update at level 2 is ignored and one at 3 or
// above counts. The flag is set before the event is raised, so listeners that read the objective
// see it done.
void QuestLogicExtendStorage::OnUpdated(Dravik::Storage* storage, Engine::Object*) {
    if (!storage) return;
    if (!StorageTag.empty() && StorageTag != storage->StorageName) return;
    if (Level > 0 && storage->StorageLevel() < Level) return;
    isComplete = true;
    OnProgressUpdate.Raise();
    if (IsPlaying()) Complete();
}

void QuestLogicExtendStorage::OnStart() {
    if (isComplete) {
        Complete();
        return;
    }
    ShowBubble(true);
}

Engine::Node* QuestLogicExtendStorage::StorageView() const {
    PlayerEntities* entities = PlayerEntities::Current();
    if (!StorageEntity || !entities) return nullptr;
    const auto& found = entities->GetEntities(StorageEntity);
    // The first building stands for all of its kind; the empty check must come first, as front()
    // on an empty list is undefined.
    return found.empty() ? nullptr : found.front()->ViewObject();
}

void QuestLogicExtendStorage::ShowBubble(bool visible) {
    // The building may have no view yet (a scene without the town): the objective then goes without its bubble.
    if (Engine::Node* view = StorageView()) ObjectiveBubbleUtilities::SetIndicator(*this, view, visible);
}

std::optional<QuestActions::Objective> QuestLogicExtendStorage::GetObjectivesInfo() {
    Engine::SpriteHandle icon = StorageEntity ? StorageEntity->Icon() : Engine::SpriteHandle();
    // Without a target level there is no number to count towards, so the flag itself serves as the
    // progress; otherwise the storage's level is shown against Level, such as 2 of 3.
    if (Level <= 0) return QuestActions::Objective(this, Language::Get("QuestExtendStorage"), {}, icon, isComplete);
    Dravik::Storage* storage = FindStorage();
    return QuestActions::Objective(this, Language::Get("QuestExtendStorage"), {}, icon,
                                   storage ? storage->StorageLevel() : 0, Level);
}

void QuestLogicExtendStorage::Show() {
    if (Engine::Node* view = StorageView())
        ExShow::ShowObject(GameCamera::Instance(), view, nullptr, true, Engine::Vec3(0), true);
}

std::optional<JsonObject> QuestLogicExtendStorage::Serialize() {
    std::optional<JsonObject> json = QuestLogic::Serialize();
    // Written only when true; a save without the key reads back as false through the default in
    // Deserialize.
    if (isComplete) json->Set("done", true);
    return json;
}

void QuestLogicExtendStorage::Deserialize(const JsonObject* data) {
    QuestLogic::Deserialize(data);
    isComplete = JSONHelper::Get<bool>(data, "done", false);
}

}  // namespace Dravik
