#pragma once
// One step of a scripted sequence, and its two kinds.
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "quests/stages/ITutorialStageController.h"

namespace Dravik {

/// A step of a sequence: its controller starts it (`StageBegin`), the step reports `Complete`, and the controller
/// ends it (`StageEnd`), which runs `End` exactly once for every start. Completing a step that lost its controller
/// logs an error and looks for a controller on its own object; without one nothing moves on.
class TutorialStage : public Engine::Component, public ITutorialStage {
    DESCRIBED(TutorialStage, Engine::Component)

public:
    static constexpr const char* Name = "";
    static inline Engine::Event<TutorialStage*> OnStageBegin;
    static inline Engine::Event<TutorialStage*> OnStageEnd;

    bool IsComplete() const override { return isComplete; }
    bool IsPlaying() const { return isPlaying; }
    ITutorialStageController* Owner() const;
    void SetOwner(ITutorialStageController* owner);

    virtual ITutorialStageController* Root() const;
    /// The owner's key and lists; asking them of a stage without an owner throws.
    virtual const Engine::Object* TargetsKey() const;
    virtual TutorialTargets& Targets() const;
    virtual TutorialUITargets& UITargets() const;
    virtual void ResetComplete() { isComplete = false; }

    void StageBegin();
    void StageEnd();
    void Complete();
    /// Marks the step finished now and lets its owner move on after `seconds` of game time (one frame when
    /// negative); dropped without an active device-owner player.
    void CompleteDelayed(float seconds);
    /// Runs `StageUpdate` once per frame until the step ends.
    void EnableUpdate();

    /// The designer's name when set, else `Autoname`.
    std::string name() const;
    void SetName(std::string value) { customName = std::move(value); }
    std::string GetDefaultName() const { return Autoname(); }
    /// The display name: the last piece of the kind's editor path; kinds append their settings.
    virtual std::string Autoname() const;
    /// The kind's editor path ("Misc/Wait"); a kind that declares none answers its nearest base's.
    virtual std::string_view EditorPath() const { return Name; }

    template <typename T>
    T* GetTarget() const {
        for (const auto& target : Targets())
            if (auto* t = dynamic_cast<T*>(target.Get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetTargets() const {
        std::vector<T*> found;
        for (const auto& target : Targets())
            if (auto* t = dynamic_cast<T*>(target.Get())) found.push_back(t);
        return found;
    }

    std::string customName;

protected:
    virtual void Begin() {}
    virtual void StageUpdate() {}
    virtual void End() {}

    bool isComplete = false;
    bool isPlaying = false;

private:
    static Engine::Routine ContinueLater(Engine::Ref<TutorialStage> stage, float seconds);
    void RunUpdate() { StageUpdate(); }
    Engine::Ref<Engine::Component> owner;
};

/// A step that does something and completes; weighs 0.
class TutorialAction : public TutorialStage {
    DESCRIBED(TutorialAction, TutorialStage)

public:
    int GetCost() const override { return 0; }
};

/// A step that waits for an event or a state and then completes; weighs 1.
class TutorialCondition : public TutorialStage {
    DESCRIBED(TutorialCondition, TutorialStage)

public:
    int GetCost() const override { return 1; }
};

}  // namespace Dravik
