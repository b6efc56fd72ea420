#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/anim/Pose.h"

namespace Engine {

class Node;

/// One clip playing on a node: the clip's tracks bound to the fields below that node, and the clip's time,
/// unwrapped (a loop's second pass runs from length to twice the length). A track that does not resolve is
/// logged once, when the clip is bound, and skipped.
class ClipPlayback {
public:
    /// Binds `clip` below `root` and stands at `time` seconds; the events at that very time are still to come.
    /// `wrap`, when given, replaces the clip's own wrap mode for this playback.
    void Start(const Clip& clip, Node& root, double time, std::optional<WrapMode> wrap = std::nullopt);
    void Reset();
    bool IsSet() const { return clip.IsSet(); }
    const Clip* GetClip() const { return clip.Get(); }

    /// Moves by `seconds` (backwards when negative) and appends the events passed.
    void Advance(double seconds, std::vector<EventHit>& events);
    /// Adds the tracks' values at the current time to `pose`.
    void Sample(float weight, Pose& pose) const;
    /// Adds what the tracks drive, as it stands now, to `pose`, except what it holds already.
    void Capture(Pose& pose) const;

    double Time() const { return time; }
    /// The unwrapped time over the clip's length: 2.5 is half way through a loop's third pass.
    double NormalizedTime() const;
    /// Whether a clip that plays once has reached its end.
    bool Ended() const;
    WrapMode Wrap() const;

private:
    struct Track {
        AnimatedTarget target;
        std::array<const AnimationCurve*, 4> curves{};
    };
    void Bind(Node& root);

    Ref<Clip> clip;
    std::vector<Track> tracks;
    double time = 0;
    std::optional<WrapMode> wrapOverride;
    bool fresh = true;  // no move yet: an event at the starting time counts as passed by the first one
};

/// Calls the methods of `events` on `root`'s components, in order; a missing method or a failure is logged and
/// the rest still run. The node may be destroyed by a call: the rest then go nowhere.
void FireClipEvents(Node& root, const std::vector<EventHit>& events);

}  // namespace Engine
