#pragma once
// Sub-orders attached to a main order that some owner hands out.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Object.h"
#include "base/Type.h"
#include "tasks/orders/QuestInfo.h"

namespace Dravik {

class TaskData;
class Tasks;

/// Something that hands out orders of a generator.
class ITaskUser {
public:
    virtual ~ITaskUser() = default;
    virtual TaskData* GetTaskGenerator() = 0;
    virtual std::vector<QuestPtr> GetTasks() = 0;
};

/// An order owner that also tells when it makes orders, when one is handed in, rewarded or dropped.
class ITaskUserEx : public ITaskUser {
public:
    virtual Engine::Event<ITaskUserEx*>& OnGenerateTasks() = 0;
    virtual Engine::Event<ITaskUserEx*, const QuestPtr&>& OnRequestComplete() = 0;
    virtual Engine::Event<ITaskUserEx*, const QuestPtr&>& OnTakeReward() = 0;
    virtual Engine::Event<ITaskUserEx*, const QuestPtr&>& OnDropRequest() = 0;
};

/// Keeps `groupSize` sub-orders of its generator in the shown player's store while the main order is live:
/// when every sub-order is done the main order waits (`Pending`) for the owner, completing the main order
/// completes them silently, and dropping it removes them. A main order already `Complete` keeps its state. It
/// passes the owner's notifications about the main order on as its own, so an owner's view can show a group.
class TaskGroup : public Engine::Object, public ITaskUserEx {
    DESCRIBED(TaskGroup, Engine::Object)

public:
    void Init(ITaskUserEx* owner, QuestPtr mainTask);
    void DeInit();
    void FillTasks();
    void ClearTasks();
    void CompleteTasks();

    TaskData* TaskGenerator() const;
    ITaskUserEx* Owner() const { return owner; }
    const std::string& Key() const { return key; }
    int32_t GroupSize() const { return groupSize; }
    const QuestPtr& MainTask() const { return mainTask; }

    TaskData* GetTaskGenerator() override;
    std::vector<QuestPtr> GetTasks() override { return _tasks; }
    Engine::Event<ITaskUserEx*>& OnGenerateTasks() override { return onGenerateTasks; }
    Engine::Event<ITaskUserEx*, const QuestPtr&>& OnRequestComplete() override { return onRequestComplete; }
    Engine::Event<ITaskUserEx*, const QuestPtr&>& OnTakeReward() override { return onTakeReward; }
    Engine::Event<ITaskUserEx*, const QuestPtr&>& OnDropRequest() override { return onDropRequest; }

    int32_t taskGenerator = -1;
    std::string key;
    int32_t groupSize = 3;
    std::vector<QuestPtr> _tasks;

private:
    bool IsSubTask(const QuestInfo* order) const;
    void StateChanged(QuestInfo* order);
    void GlobalComplete(Tasks* store, const QuestPtr& order);

    QuestPtr mainTask;
    ITaskUserEx* owner = nullptr;
    Engine::Event<ITaskUserEx*> onGenerateTasks;
    Engine::Event<ITaskUserEx*, const QuestPtr&> onRequestComplete;
    Engine::Event<ITaskUserEx*, const QuestPtr&> onTakeReward;
    Engine::Event<ITaskUserEx*, const QuestPtr&> onDropRequest;
};

}  // namespace Dravik
