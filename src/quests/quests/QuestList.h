#pragma once
// An ordered chain of quests that the quest manager plays one after another.
#include <optional>
#include <string>
#include <vector>

#include <memory>
#include "base/Event.h"
#include "base/Routine.h"
#include "core/json/ISerializable.h"
#include "quests/quests/QuestManager.h"

namespace Dravik {

/// Chooses the next eligible quest, holds it back while limits, a cut-scene or its Timeout wait forbid a start,
/// turns it into a running instance, and records it complete when the instance ends. A saved chain brings its
/// running and queued quests back as queued quests with their saved state, begun before any other quest.
class QuestManager::QuestList : public Engine::Object {
    DESCRIBED(QuestList, Engine::Object)

public:
    enum class QuestStatus : int32_t { Inactive = 0, Pending = 1, Active = 2, Complete = 3 };

    Engine::Ref<QuestManager> Owner;
    std::string Name = "Quests";
    std::string Key = "qst";
    bool IgnoreCommonMaxCount = false;
    bool multiplayerQuests = false;
    std::vector<QuestData*> quests;
    std::optional<std::vector<QuestData*>> customOrder;
    std::optional<std::string> lastJson;
    std::vector<QuestData*> queued;
    std::vector<Engine::Ref<QuestActionsOrder>> active;
    std::vector<QuestData*> completeLocal;
    bool UseQuestPending = false;
    int32_t MaxActive = 1;
    int32_t Timeout = 0;
    Engine::Event<> OnBegin;
    Engine::Event<> OnEnd;
    bool checkInfiniteLoop = false;
    Engine::RoutineHandle timer;
    std::vector<std::pair<int32_t, JsonObject>> __savegames;

    const std::vector<QuestData*>& Quests() const { return customOrder ? *customOrder : quests; }

    void Begin(bool ignoreTimeouts);
    void BeginQuest(QuestData* quest, bool ignoreTimeouts);
    bool BeginPending(QuestData* quest);
    void Stop();
    bool Stop(QuestData* quest);
    void MarkComplete(QuestData* quest);
    void MarkCompleteInternal(QuestData* quest);
    void EraseProgress();
    void Shuffle();
    void Deshuffle() { customOrder.reset(); }

    QuestActionsOrder* GetActive(const QuestData* quest) const;
    bool IsActive(const QuestData* quest) const { return GetActive(quest) != nullptr; }
    bool IsComplete(const QuestData* quest) const;
    bool IsPending(const QuestData* quest) const;
    QuestStatus GetQuestStatus(const QuestData* quest) const;
    QuestActions* GetCurrent() const;
    const std::vector<Engine::Ref<QuestActionsOrder>>& GetCurrents() const { return active; }
    const std::vector<QuestData*>& CompleteQuestsLocal() const { return completeLocal; }
    const std::vector<QuestData*>& completeGlobal() const;
    QuestData* QuestPending() const;
    int GetActiveQuestsCount() const;
    bool isEnabled() const;
    static bool IsCutsceneActive();
    bool GotSavegame(const QuestData* quest) const;
    std::optional<JsonObject> GetSavegame(const QuestData* quest, bool removeData);

    JsonObject Serialize();
    void Deserialize(const JsonObject* data);
    void Deserialize(QuestManager* owner, const JsonObject* data) {
        Owner = Engine::Ref<QuestManager>(owner);
        Deserialize(data);
    }
    void RuntimeInit();

private:
    QuestData* GetNext() const;
    bool CheckConditions(const QuestData* quest) const;
    void QuestEnded(QuestActionsOrder* instance);
    void RaiseEnd();
    void StartTimeout();
    static Engine::Routine TimeoutWait(std::weak_ptr<QuestList> chain, int64_t endTime);
    bool Contains(const QuestData* quest) const;
    /// The manager's own handle on this chain, which keeps it alive while its work runs; none without an owner.
    std::shared_ptr<QuestList> Shared() const;
};

}  // namespace Dravik
