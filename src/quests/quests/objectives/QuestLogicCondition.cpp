/*
 * Ties a quest objective to a condition object that does the actual counting. Watch switches the
 * listening on at the quest's begin and off at its end, and the condition's events are passed on
 * as progress updates or completion. Saving and loading hand the condition its own nested object.
 */
#include "quests/quests/objectives/QuestLogicCondition.h"

#include "base/Describe.h"
#include "core/conditions/ConditionSerializable.h"
#include "core_ext/localization/Language.h"

namespace Dravik {

DESCRIBE(QuestLogicCondition)
void QuestLogicCondition::Describe(Engine::Type<QuestLogicCondition>& type) {
    type.Field("condition", &QuestLogicCondition::condition).Required();
    type.Field("Text", &QuestLogicCondition::Text).Required();
}

void QuestLogicCondition::Watch(bool on) {
    // Makes repeated calls harmless: OnEnd and OnQuestEnd both switch off, and DeInit still runs
    // once for each Init.
    if (!condition || on == watching) return;
    watching = on;
    if (on) {
        // The handlers are attached before Init, so a change raised during Init is not lost.
        condition->OnChanged.Add(this, &QuestLogicCondition::OnChanged);
        condition->OnProgressChanged.Add(this, &QuestLogicCondition::OnProgress);
        condition->Init();
    } else {
        condition->DeInit();
        condition->OnChanged.Remove(this, &QuestLogicCondition::OnChanged);
        condition->OnProgressChanged.Remove(this, &QuestLogicCondition::OnProgress);
    }
}

void QuestLogicCondition::OnQuestBegin() {
    QuestLogic::OnQuestBegin();
    if (!condition) Engine::Log::Error("{}: the objective has no condition", GetNode().Path());
    Watch(true);
}

void QuestLogicCondition::OnQuestEnd() {
    Watch(false);
    QuestLogic::OnQuestEnd();
}

void QuestLogicCondition::OnEnd() {
    Watch(false);
    QuestLogic::OnEnd();
}

void QuestLogicCondition::OnStart() {
    // The condition may have come true before this stage was playing, when OnChanged could not
    // complete it, so it is checked again here.
    if (!condition || condition->IsTrue()) Complete();
}

void QuestLogicCondition::OnChanged(ICondition* /*changed*/) {
    OnProgressUpdate.Raise();
    if (condition && condition->IsTrue() && IsPlaying()) Complete();
}

void QuestLogicCondition::OnProgress() { OnProgressUpdate.Raise(); }

std::optional<QuestActions::Objective> QuestLogicCondition::GetObjectivesInfo() {
    if (!condition) return std::nullopt;
    const std::string text = Language::Get(Text, condition->GetLocalizationParams());
    return QuestActions::Objective(this, text, {}, customIcon, condition->CurrentValue(), condition->TargetValue());
}

std::optional<JsonObject> QuestLogicCondition::Serialize() {
    std::optional<JsonObject> json = QuestLogic::Serialize();
    if (condition)
        if (std::optional<JsonObject> counted = condition->Serialize()) json->Set("cnd", std::move(*counted));
    return json;
}

void QuestLogicCondition::Deserialize(const JsonObject* data) {
    QuestLogic::Deserialize(data);
    if (!condition) return;
    const Engine::JsonValue* counted = data ? data->Find("cnd") : nullptr;
    // A missing or malformed entry reaches the condition as null instead of being skipped.
    condition->Deserialize(counted ? counted->TryObject() : nullptr);
    // A count read while the quest runs takes effect at once.
    if (watching) {
        // Watch(true) alone would return early because watching is already set; going off first
        // makes Init run again over the loaded count.
        Watch(false);
        Watch(true);
    }
}

}  // namespace Dravik
