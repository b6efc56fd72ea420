#pragma once
// The two contracts between scripted steps and the sequences that run them.
#include <functional>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "entities/EntityBase.h"

namespace Dravik {

class TutorialStage;
class ITutorialStageController;

using TutorialTargets = std::vector<Engine::Ref<EntityBase>>;
using TutorialUITargets = std::vector<Engine::Ref<Engine::Node>>;
using TutorialControllerEvent = Engine::Event<ITutorialStageController*>;

/// What a controller asks of each stage in its list.
class ITutorialStage {
public:
    virtual ~ITutorialStage() = default;
    virtual bool IsComplete() const = 0;
    virtual int GetCost() const = 0;
};

/// What a stage asks of the root or nested branch whose list holds it. The target lists are live: a stage that
/// changes them changes what the whole sequence points at.
class ITutorialStageController {
public:
    virtual ~ITutorialStageController() = default;
    /// Drops missing stages and makes this controller the owner of the rest, recursively.
    virtual void RefreshLinks() = 0;
    virtual std::vector<TutorialStage*> GetStages() const = 0;
    virtual bool IsWeak() const = 0;
    virtual void SetWeak(bool value) = 0;
    virtual ITutorialStageController* Root() = 0;
    /// The identity under which the current target lists are registered with the camera.
    virtual const Engine::Object* TargetsKey() = 0;
    virtual TutorialTargets& Targets() = 0;
    virtual TutorialUITargets& UITargets() = 0;
    virtual std::vector<std::function<bool()>>& Conditions() = 0;
    virtual TutorialStage* currentStage() const = 0;
    /// The goto: ends the current stage and makes the given one current.
    virtual void StateChange(TutorialStage* stage) = 0;
    virtual void TryContinue() = 0;
    virtual int GetCost() const = 0;
    virtual TutorialControllerEvent& OnStartEvent() = 0;
    virtual TutorialControllerEvent& OnStopEvent() = 0;
    /// The component that is this controller.
    virtual Engine::Component& Self() = 0;
};

}  // namespace Dravik
