#pragma once
// The player's order store.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "core/formula/Expression.h"
#include "items/PlayerItems.h"
#include "player/PlayerStored.h"
#include "tasks/orders/QuestInfo.h"

namespace Dravik {

class TaskData;

/// The orders handed out to one player and not yet finished, which hand-made orders are done, and what the
/// active orders ask for, which the player's item demand includes. The features that hand orders out own and
/// save them, and give them back after a load; the store saves only the completed hand-made orders (section
/// "cq"). A missing generator gives no order; a saved hand-made order that no longer exists is dropped with an
/// error.
class Tasks : public PlayerStored<Tasks>, public PlayerItems::IItemRequester {
    DESCRIBED(Tasks, PlayerStored<Tasks>)

public:
    QuestPtr AddQuest(TaskData* generator);
    void AddQuest(const QuestPtr& order);
    QuestPtr AddQuest(const JsonObject& saved);
    /// Up to `count` orders at once, hand-made first, without events; fewer when the generator runs out of things
    /// to ask for. None for a missing generator.
    std::optional<std::vector<QuestPtr>> AddQuests(TaskData* generator, int count);
    QuestPtr AddQuestMultipleTask(TaskData* generator);

    bool QuestComplete(const QuestPtr& order, bool silent = false);
    bool QuestReject(const QuestPtr& order);
    bool QuestCancel(const QuestPtr& order);
    void CallQuestComplete(const QuestPtr& order) { OnQuestComplete.Raise(order); }
    void ResetCompletionFlag(int32_t complexId);

    bool QuestIsComplete(const QuestInfo* order) const;
    static std::shared_ptr<PremadeQuest> GetPremadeById(int32_t complexId);
    bool QuestIsAvaliable(const PremadeQuest& order) const;
    QuestPtr GetPremade(std::vector<PremadeQuest>& orders);
    QuestPtr GetPremade(TaskData* generator);
    bool GotPremade(TaskData* generator) { return GetPremade(generator) != nullptr; }
    QuestPtr FindQuest(int16_t id) const;
    QuestPtr FindQuest(const ItemData* item) const;
    bool IsReady() const;
    bool IsAvailable() const { return IsReady(); }

    Engine::Event<>& OnUpdate() override { return onUpdate; }
    double GetItemRequested(int32_t id) override;

    std::optional<JsonObject> Serialize() override;
    void BeforeDeserialize(const JsonObject* global) override;
    void Deserialize(const JsonObject* global) override;
    bool LaunchPadTest() override;

    static inline Engine::Event<Tasks*, const QuestPtr&> OnGlobalQuestNew;
    static inline Engine::Event<Tasks*, const QuestPtr&> OnGlobalQuestComplete;
    static inline Engine::Event<Tasks*, const QuestPtr&> OnGlobalQuestReject;
    static inline Engine::Event<Tasks*> OnGlobalUpdate;

    /// A designer value that the features read as they like.
    Expression QuestWaitTime{"60 + L * 5"};
    Engine::Event<const QuestPtr&> OnQuestNew;
    Engine::Event<const QuestPtr&> OnQuestComplete;
    Engine::Event<const QuestPtr&> OnQuestReject;
    std::vector<QuestPtr> ActiveQuests;
    int32_t AppearLevel = 0;
    /// Packed ids of completed hand-made orders, in completion order; the same one may appear twice.
    std::vector<int32_t> CompletePremades;
    std::optional<JsonObject> serialized;
    bool changed = false;
    std::vector<double> requestList;

protected:
    void OnCreate() override;

private:
    static bool IsPremade(const QuestInfo& order) { return order.ComplexID() > 0xFFFF; }
    bool IsActive(const QuestInfo* order) const;
    void Leave(const QuestPtr& order);
    void ForgetCompletion(int32_t complexId);
    void RefreshRequestList();

    Engine::Event<> onUpdate;
};

}  // namespace Dravik
