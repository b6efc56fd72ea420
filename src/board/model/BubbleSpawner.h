#pragma once
// Bubbles offered after merges.
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Type.h"
#include "board/model/IBoard.h"
#include "core/numbers/Pairs.h"

namespace Dravik {

class ElementData;
class MergeContext;

/// One rule of the spawner: the chain levels it covers, the lowest player level, and the chances for an item
/// that current quests ask for and for any other.
struct BubbleSpawnerSettings {
    DESCRIBED_STRUCT(BubbleSpawnerSettings)

public:
    bool IsInclude(const IElement* element) const;
    /// Draws from the shared generator.
    bool CanSpawn(const IElement* element) const;

    IntPair recipeLevelBubble{1, 3};
    int32_t playerLevel = 1;
    float targetBubbleProbability = 0.5f;
    float recipeBubbleProbability = 0.3f;
};

/// After a merge on its own board, may wrap a second element of the result's kind in a bubble next to it, by the
/// first rule that covers the result's chain level. A spawner that is off when its board is set up stays off.
class BubbleSpawner : public Engine::Object {
    DESCRIBED(BubbleSpawner, Engine::Object)

public:
    ~BubbleSpawner() override;

    void Initialization(MergeContext* context);
    void DeInitialization();
    void OnMerge(IBoard* board, const ElementPtr& element);
    void SpawnBubble(const IElement* parentElement);
    ElementData* BubbleData() const;

    std::string bubbleData;
    std::vector<BubbleSpawnerSettings> bubbleSettings;
    int32_t maxBubbleCount = -1;
    bool spawnerEnable = false;

private:
    MergeContext* _context = nullptr;
};

}  // namespace Dravik
