#pragma once
#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace Engine {

class IAnimatedTarget;

/// What an animated value is: a described field of a component, or a node's own placement and active flag.
enum class AnimatedKind : uint8_t {
    Float,
    Double,
    Int,
    Bool,
    Vec2,
    Vec3,
    Vec4,
    Color,
    NodePosition,
    NodeEuler,
    NodeScale,
    NodeActive,
};

/// One animated value: whose it is and where it lives. `address` points into `owner` and is used only while the
/// owner is alive.
struct AnimatedTarget {
    Ref<Object> owner;
    void* address = nullptr;
    AnimatedKind kind = AnimatedKind::Float;
    /// The component to tell after writing, when it derives something from the field.
    IAnimatedTarget* notify = nullptr;

    /// How many channels the value has: 1 for numbers and flags, 2 to 4 for vectors and colours.
    int Channels() const;
    bool SameAs(const AnimatedTarget& other) const {
        return address == other.address && kind == other.kind && owner == other.owner;
    }
};

/// Gathers the values that one or more clips give their targets in a frame, blends those given twice by weight,
/// and writes them. Channels that no clip gives keep their values. Targets that are gone are skipped.
class Pose {
public:
    void Clear() { entries.clear(); }
    void Add(const AnimatedTarget& target, int channel, float value, float weight);
    /// Adds the target's current value of a channel unless the pose already holds that channel.
    void Capture(const AnimatedTarget& target, int channel);
    /// Writes the blended values, then tells each notified component once.
    void Apply();
    bool Empty() const { return entries.empty(); }

private:
    struct Entry {
        AnimatedTarget target;
        float sum[4] = {};
        float weight[4] = {};
    };
    Entry* Find(const AnimatedTarget& target);

    std::vector<Entry> entries;
};

}  // namespace Engine
