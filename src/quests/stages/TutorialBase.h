#pragma once
// The root of a scripted sequence.
#include <vector>

#include "quests/stages/TutorialStage.h"

namespace Dravik {

/// Runs its stages one after another, performs gotos and keeps the target lists its stages share; when it stops
/// it ends the running stage and lifts the camera restrictions and pointers its stages set up. Content lists the
/// stages in `Stages` or, leaving that out, as the children of the root's object in order. Gotos nested deeper
/// than `MaxNestedGotos` in one call are taken for a loop: the root logs an error and stops.
class TutorialBase : public Engine::Component, public ITutorialStageController {
    DESCRIBED(TutorialBase, Engine::Component)

public:
    static constexpr int MaxNestedGotos = 100;

    TutorialBase();

    std::vector<Engine::Ref<TutorialStage>> Stages;

    static inline std::vector<Engine::Ref<TutorialBase>> Active;
    static inline Engine::Event<TutorialBase*> OnGlobalStartEvent;
    static inline Engine::Event<TutorialBase*> OnGlobalStopEvent;
    static inline Engine::Event<TutorialBase*, int> OnGlobalContinueEvent;
    static inline Engine::Event<TutorialBase*, TutorialStage*> OnGlobalStageBegin;
    static inline Engine::Event<TutorialBase*, TutorialStage*> OnGlobalStageEnd;

    TutorialStage* Stage() const;
    void SetStage(TutorialStage* stage);
    int StageIndex() const { return stageIndex; }

    void Begin();
    void Stop();
    /// Ends the sequence without the stop notifications: the root stays in `Active` and its pointers stay.
    void Break();
    /// Drops every stop subscriber, stops and destroys the root's object.
    void DestroyRoot();
    virtual bool IsPlaying() const { return isPlaying; }

    /// Counts a goto into the calls under way; false (after stopping the root) when they nest too deep.
    bool EnterGoto();
    void LeaveGoto() { --nestedGotos; }

    void RefreshLinks() override;
    std::vector<TutorialStage*> GetStages() const override;
    bool IsWeak() const override { return isWeak; }
    void SetWeak(bool value) override { isWeak = value; }
    ITutorialStageController* Root() override { return this; }
    const Engine::Object* TargetsKey() override { return this; }
    TutorialTargets& Targets() override { return targets; }
    TutorialUITargets& UITargets() override { return uiTargets; }
    std::vector<std::function<bool()>>& Conditions() override { return conditions; }
    TutorialStage* currentStage() const override { return Stage(); }
    void StateChange(TutorialStage* stage) override;
    void TryContinue() override;
    int GetCost() const override;
    TutorialControllerEvent& OnStartEvent() override { return onStart; }
    TutorialControllerEvent& OnStopEvent() override { return onStop; }
    Engine::Component& Self() override { return *this; }

protected:
    void OnEnable() override;
    virtual void OnBegin();
    virtual void OnStop();
    /// Ends the running stage, lifts the camera restrictions and leaves the root idle.
    void Halt();

    bool isWeak = false;
    bool isPlaying = false;

private:
    void Started(ITutorialStageController*);
    void Stopped(ITutorialStageController*);

    int stageIndex = -1;
    int nestedGotos = 0;
    TutorialTargets targets;
    TutorialUITargets uiTargets;
    std::vector<std::function<bool()>> conditions;
    TutorialControllerEvent onStart;
    TutorialControllerEvent onStop;
};

/// Collects the stages that content lists as an object's children: the first stage on each child, in order.
std::vector<Engine::Ref<TutorialStage>> ChildStages(const Engine::Node& node);

}  // namespace Dravik
