#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Type.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/assets/Asset.h"

namespace Engine {

/// A method called by name when a clip's time passes `time`, on every component of the player's node that has it.
struct ClipEvent {
    DESCRIBED_STRUCT(ClipEvent)

    float time = 0;
    std::string method;
    JsonValue argument;
};

/// One animated field, written "Panel/Title:Image.color": the node path below the player's node (empty for that
/// node), the component class and its described field. The class "Node" names the node's own "position",
/// "rotation" (Euler degrees), "scale" and "active". A number field has one curve; a vector or colour field has a
/// curve for each channel it animates (x y z w, or r g b a); a bool is true while its curve is at 0.5 or more.
struct ClipTrack {
    std::string binding;
    std::string path;
    std::string component;
    std::string field;
    std::array<std::optional<AnimationCurve>, 4> channels;
};

/// An event met while a clip plays: when in the player's unwrapped time, and which.
struct EventHit {
    double at;
    const ClipEvent* event;
};

/// An animation asset: curves that drive described fields of components on a node path, and events that call
/// methods by name at given times. Content: {"class": "Clip", "wrap": "Loop", "tracks": {"Icon:Image.color":
/// {"a": [[0, 0], [0.2, 1]]}, ":Node.scale": {"x": "BackOut", "y": "BackOut"}}, "events": [{"time": 0.3,
/// "method": "AnimatorFinish"}]}. A track that names a missing node, class or field is reported when a player
/// binds the clip, and skipped.
class Clip : public Asset {
    DESCRIBED(Clip, Asset)

public:
    /// The given length, or the time of the last key or event.
    float Length() const;

    /// Appends the events met as the unwrapped time moves from `from` to `to` (either way) under `wrap`: those
    /// past `from`, or at it when `includeFrom`, up to and including `to`, each pass of a loop again, in the order
    /// they are met.
    void CollectEvents(double from, double to, bool includeFrom, WrapMode wrap, std::vector<EventHit>& out) const;

    /// The name states and players know it by; the last part of its path when left out.
    std::string name;
    /// Seconds; 0 takes the time of the last key or event.
    float length = 0;
    WrapMode wrap = WrapMode::Once;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

protected:
    void OnAssetEnabled() override;
};

}  // namespace Engine
