#pragma once
// The records of a unit's walk along waypoints that the appearance needs first.
#include <cstdint>

#include "base/Describe.h"
#include "core/numbers/StringHashed.h"

namespace Dravik {

/// The mirroring to apply when a state is entered at a waypoint.
enum class UnitFlipState : uint8_t { Unchanged = 0, Right = 1, Left = 2 };

/// The waypoint walk's shared records.
struct UnitPath {
    using FlipState = UnitFlipState;

    /// A controller state to enter; the walk waits out its length plus the offset.
    struct AnimationState {
        DESCRIBED_STRUCT(AnimationState)

    public:
        AnimationState() = default;
        AnimationState(StringHashed name, FlipState flip = FlipState::Unchanged, float offset = 0)
            : AnimationName(std::move(name)), FlipState(flip), DurationOffset(offset) {}
        uint32_t Hash() const { return AnimationName.Hash(); }
        std::string ToString() const { return AnimationName.ToString(); }

        StringHashed AnimationName{"Idle"};
        UnitPath::FlipState FlipState = UnitPath::FlipState::Unchanged;
        /// Seconds.
        float DurationOffset = 0;
    };
};

}  // namespace Dravik
