#pragma once
// The step that waits until a bubble on the board is opened.
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "core/types/TypeSerialized.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class BubbleElement;
class MergeContext;

/// Picks the first bubble of the window's board (or, with `onlySelected`, the selected element when it is a
/// bubble) and completes when it is bought, or with `byTimer` when its timer runs out. With `freeSpeedup` the
/// bubble costs nothing while the step runs. Without a bubble it waits for ever; without the window or its
/// context it logs an error and completes. Each run starts from an empty list of bubbles.
class TutorialConditionOpenBubble : public TutorialCondition {
    DESCRIBED(TutorialConditionOpenBubble, TutorialCondition)

public:
    static constexpr const char* Name = "Merge/OpenBubble";
    std::string_view EditorPath() const override { return Name; }

    bool onlySelected = false;
    bool byTimer = false;
    bool freeSpeedup = false;
    TypeSerialized WindowType;
    std::vector<std::shared_ptr<BubbleElement>> targetElements;
    Engine::Ref<MergeContext> mergeContext;
    double defaultPriceCoef = 1;

protected:
    void Begin() override;
    void End() override;

private:
    void TimerEnded() { Complete(); }
    void Bought(BubbleElement* bubble);
    bool pricesChanged = false;
};

}  // namespace Dravik
