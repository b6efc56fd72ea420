#pragma once
// The tool box: a state that drops elements when tapped.
#include <vector>

#include "board/model/definitions/RandomDropBox.h"
#include "board/model/states/MorphStates.h"
#include "items/values/Item.h"

namespace Dravik {

/// Each tap pays the price (when there is one) and drops one element from the table next to the box; after
/// `maxElementsSpawn` drops the state moves on. A recoverable box regains one tap per `UpdateInterval` seconds,
/// while the game runs and while it is away. A full board or an empty table makes a tap do nothing; a price that
/// cannot be paid raises `OnTapDecline`.
class ToolBoxState : public NextState {
    DESCRIBED(ToolBoxState, NextState)

public:
    static inline Engine::Event<> OnTapAccept;
    static inline Engine::Event<> OnTapDecline;

    ~ToolBoxState() override;

    Engine::Event<const ElementPtr&>& OnElementCreate() { return onElementCreate; }
    const RandomDropBox& BoxDatas() const { return _boxDatas; }
    ElementData* ForceElementData() const { return forceElementData; }
    void ForceElementData(ElementData* value) { forceElementData = value; }
    void ForceSetCurrentCount(int32_t value) { _currentCount = value; }
    int32_t CurrentCount() const { return _currentCount; }
    int32_t MaxElementsSpawn() const { return _maxElementsSpawn; }

    void OnTap() override;
    bool CanDrop(IElement* dropped) override;
    void OnInitialization() override;
    void OnDeInitialization() override;
    void Reset() override { _currentCount = 0; }
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

    RandomDropBox _boxDatas;
    int32_t _maxElementsSpawn = 1;
    bool Recoverable = false;
    int32_t UpdateInterval = 0;
    std::vector<Item> price;
    bool blockMergeAfterTap = false;

private:
    void OnTick();
    void Recover(int64_t now);

    int64_t startTime = 0;
    int32_t _currentCount = 0;
    ElementData* forceElementData = nullptr;
    Engine::Event<const ElementPtr&> onElementCreate;
};

}  // namespace Dravik
