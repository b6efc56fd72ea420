#pragma once
// Elements whose tap acts on the whole board.
#include "board/model/elements/SimpleMergeElement.h"

namespace Dravik {

/// Applies its effect when tapped while unlocked, and stays on the board.
class BoosterElement : public SimpleMergeElement {
    DESCRIBED(BoosterElement, SimpleMergeElement)

public:
    void Tap() override;
    virtual void Boost() = 0;
};

/// Shortens every running delay on its board by `speedUpTime` seconds.
class ToolBoxSpeedUpBoosterElement : public BoosterElement {
    DESCRIBED(ToolBoxSpeedUpBoosterElement, BoosterElement)

public:
    int32_t SpeedUpTime() const { return speedUpTime; }
    void Boost() override;

    int32_t speedUpTime = 0;
};

}  // namespace Dravik
