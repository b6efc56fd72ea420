#pragma once
// A running quest: the act order of a quest's template, copied for each run.
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/json/ISerializable.h"
#include "engine/scene/Component.h"

namespace Dravik {

class QuestActions;
class QuestData;
class ITutorialStageController;

/// Plays a quest's acts one after another, passing over skipped ones, remembers where it is and writes that into
/// the save. On the template it is the act order content describes; `Instantiate` makes the running copy. An act
/// that cannot begin stops at once, so the instance moves on to the next one in the same call.
class QuestActionsOrder : public Engine::Component {
    DESCRIBED(QuestActionsOrder, Engine::Component)

public:
    QuestData* OwnerQuest = nullptr;
    std::vector<Engine::Ref<QuestActions>> Acts;
    Engine::Event<QuestActions*> OnStartEvent;
    Engine::Event<> OnStopEvent;
    int32_t stage = 0;
    bool IsComplete = false;
    bool isStarted = false;
    bool IsLoaded = false;
    /// True while `Destroy` stops the instance: the quest is put away, not ended.
    bool IsDestroying = false;

    static inline Engine::Event<std::string, int, std::string> onGlobalActionBegin;
    static inline Engine::Event<std::string, int, std::string> onGlobalActionEnd;
    static inline Engine::Event<QuestActionsOrder*> OnQuestBegin;
    static inline Engine::Event<QuestActionsOrder*> OnQuestComplete;

    /// The acts in play order (the children's acts when content leaves `Acts` out).
    std::vector<QuestActions*> ActList() const;
    /// Links a template's acts and objectives to each other and to their quest before anything reads them.
    void PrepareTemplate(QuestData* quest);
    /// A running copy of this template under `parent`, its objectives given the targets the template chose.
    QuestActionsOrder* Instantiate(Engine::Node* parent) const;

    QuestActions* Active() const;
    /// The position of the current act, -1 without one.
    int ActiveIndex() const;
    void Begin();
    void Stop();
    /// Stops without ending the quest in its chain and destroys the instance's object.
    void Destroy();

    std::optional<JsonObject> Serialize();
    void Deserialize(const JsonObject* data);
    std::string InstanceName() const;

private:
    void ActStopped(ITutorialStageController* act);
    Engine::Ref<QuestActions> active;
};

}  // namespace Dravik
