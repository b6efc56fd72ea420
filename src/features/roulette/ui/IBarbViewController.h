#pragma once
// What the roulette window asks of its wheel.
#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "items/values/Item.h"

namespace Dravik {

/// A wheel of prize sectors under a fixed pointer: it spins, tells when it starts, when the prize under the
/// pointer changes and when it stops.
class IBarbViewController {
public:
    virtual ~IBarbViewController() = default;

    /// Raised when a spin starts (the name OnStart is the components' own start hook).
    virtual Engine::Event<>& OnStartEvent() = 0;
    virtual Engine::Event<const Item&>& OnFinish() = 0;
    virtual Engine::Event<const Item&>& OnChangeReward() = 0;
    /// Starts a spin unless one is already under way and still fast.
    virtual void Run() = 0;
    virtual void SetRewards(const std::vector<Item>& rewards) = 0;
    /// Measures the sector under the pointer and gives its prize.
    virtual Item GetReward() = 0;
    /// Turns the wheel so that the sector stands under the pointer.
    virtual void SetPosition(int32_t sector) = 0;
    virtual int32_t GetPrizesCount() const = 0;
};

}  // namespace Dravik
