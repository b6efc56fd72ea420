/*
 * Waiting steps that hold a sequence until a condition reports the wanted state. Begin prepares
 * the condition and completes at once when that state is already there; otherwise it subscribes,
 * and the callback completes the step later. End drops the subscription and closes the condition
 * down.
 */
#include "quests/stages/TutorialConditions.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "items/levels/UnlockConditionLevel.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(TutorialConditionCustomParameter)
void TutorialConditionCustomParameter::Describe(Engine::Type<TutorialConditionCustomParameter>& type) {
    type.Field("parameterNeeded", &TutorialConditionCustomParameter::parameterNeeded);
}

DESCRIBE(TutorialConditionOnUnlocked)
void TutorialConditionOnUnlocked::Describe(Engine::Type<TutorialConditionOnUnlocked>& type) {
    type.Field("condition", &TutorialConditionOnUnlocked::condition);
}

// The default does not make the null checks in Begin and End redundant: condition is a public
// field and can be reset.
TutorialConditionOnUnlocked::TutorialConditionOnUnlocked() : condition(std::make_shared<UnlockConditionLevel>()) {}

std::string TutorialConditionOnUnlocked::Autoname() const {
    return TutorialCondition::Autoname() + ": " + (condition ? condition->GetType().Name() : std::string("null"));
}

void TutorialConditionOnUnlocked::Begin() {
    if (!condition) {
        Engine::Log::Error("Unlock condition is empty");
        Complete();
        return;
    }
    condition->Init(Player::Current());
    // Checked before subscribing, because a condition that is already unlocked may have no later
    // event to raise.
    if (condition->IsUnlocked(false)) {
        Complete();
        return;
    }
    condition->OnUnlocked.Add(this, &TutorialConditionOnUnlocked::Unlocked);
}

void TutorialConditionOnUnlocked::End() {
    if (!condition) return;
    condition->OnUnlocked.Remove(this, &TutorialConditionOnUnlocked::Unlocked);
    condition->Unsubscribe();
}

DESCRIBE(TutorialOnCondition)
void TutorialOnCondition::Describe(Engine::Type<TutorialOnCondition>& type) {
    type.Field("condition", &TutorialOnCondition::condition);
    type.Field("isTrue", &TutorialOnCondition::isTrue);
}

std::string TutorialOnCondition::Autoname() const {
    return TutorialCondition::Autoname() + ": " + (condition ? condition->GetType().Name() : std::string("null"));
}

void TutorialOnCondition::Begin() {
    if (!condition) {
        Engine::Log::Error("Unlock condition is empty");
        Complete();
        return;
    }
    condition->Init();
    // Compared with isTrue and not simply tested: with isTrue false, the step passes when the
    // condition reads false.
    if (condition->IsTrue() == isTrue) {
        Complete();
        return;
    }
    condition->OnChanged.Add(this, &TutorialOnCondition::Changed);
}

void TutorialOnCondition::Changed(ICondition* sender) {
    // A change alone is not enough: with isTrue false, a switch to true leaves the step waiting.
    if (sender && sender->IsTrue() == isTrue) Complete();
}

void TutorialOnCondition::End() {
    if (!condition) return;
    condition->OnChanged.Remove(this, &TutorialOnCondition::Changed);
    condition->DeInit();
}

}  // namespace Dravik
