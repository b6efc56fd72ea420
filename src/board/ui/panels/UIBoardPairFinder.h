#pragma once
// Pointing the player to a possible merge.
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "board/model/elements/IElement.h"
#include "board/ui/UISubMergeElement.h"

namespace Dravik {

/// Picks two equal elements on the board that can still be merged, at least one of them unlocked, and after
/// `tipDelay` seconds pulses both views, again and again, until an element enters or leaves the board. Moves,
/// swaps and selections do not disturb it; without such a pair nothing pulses.
class UIBoardPairFinder : public UISubMergeElement {
    DESCRIBED(UIBoardPairFinder, UISubMergeElement)

public:
    const ElementPtr& ElementA() const { return boardElementA; }
    const ElementPtr& ElementB() const { return boardElementB; }
    void Refresh();
    bool CanMerge(const ElementPtr& element);

    std::vector<Engine::Vec3> pulseScaleAnim{Engine::Vec3(1)};
    /// Seconds of one pulse.
    float animDuration = 1;
    /// Seconds before the first pulse and between pulses.
    float tipDelay = 3;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnElementUpdate(const ElementPtr& element);
    void OnInited();
    static Engine::Routine ShowTip(Engine::Ref<UIBoardPairFinder> self);

    ElementPtr boardElementA;
    ElementPtr boardElementB;
    Engine::RoutineHandle pulse;
};

}  // namespace Dravik
