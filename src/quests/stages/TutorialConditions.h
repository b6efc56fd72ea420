#pragma once
// The general waiting steps: a designer parameter, an unlock condition and a truth condition.
#include <memory>
#include <string>

#include "core/conditions/ICondition.h"
#include "core/conditions/UnlockCondition.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

/// Names a parameter for the editor and completes at once.
class TutorialConditionCustomParameter : public TutorialCondition {
    DESCRIBED(TutorialConditionCustomParameter, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/CustomParameter";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override { return TutorialCondition::Autoname() + ": " + parameterNeeded; }

    std::string parameterNeeded;

protected:
    void Begin() override { Complete(); }
};

/// Completes once `condition` is unlocked for the device owner's player. Without a condition it logs an error and
/// completes, so the sequence is not held.
class TutorialConditionOnUnlocked : public TutorialCondition {
    DESCRIBED(TutorialConditionOnUnlocked, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/OnUnlocked";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    TutorialConditionOnUnlocked();
    std::shared_ptr<IUnlockCondition> condition;

protected:
    void Begin() override;
    void End() override;

private:
    void Unlocked() { Complete(); }
};

/// Completes once `condition` reads `isTrue`. Without a condition it logs an error and completes.
class TutorialOnCondition : public TutorialCondition {
    DESCRIBED(TutorialOnCondition, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/OnCondition";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    std::shared_ptr<ICondition> condition;
    bool isTrue = true;

protected:
    void Begin() override;
    void End() override;

private:
    void Changed(ICondition* sender);
};

}  // namespace Dravik
