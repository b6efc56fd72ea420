#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayback.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip on its node without states: the clip's tracks are written every frame and its events call
/// methods on the node's components. A clip that plays once stops at its end, with its last values applied.
class ClipPlayer : public Component {
    DESCRIBED(ClipPlayer, Component)

public:
    /// Plays `clip` from its beginning; plays it when the player is enabled.
    Ref<Clip> clip;
    bool playOnEnable = true;
    float speed = 1;

    /// Plays the given clip from `time` seconds, replacing the one playing; false (changing nothing) for none.
    bool Play(const Clip* which, double time = 0);
    /// Plays `clip` from the beginning.
    void PlayDefault();
    void Stop();
    bool IsPlaying() const { return playing; }
    const Clip* Current() const { return playback.GetClip(); }
    double Time() const { return playback.Time(); }

    /// Moves the clip by `seconds` and applies it; 0 applies the current time and fires nothing new.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ClipPlayback playback;
    Pose pose;
    std::vector<EventHit> events;
    bool playing = false;
};

}  // namespace Engine
