#pragma once
// Named animations of a cut-out character, played on tracks with cross-fades.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayback.h"
#include "engine/scene/Component.h"

namespace Engine {

/// One animation set on or queued for a track. Valid while the track plays or holds it.
struct TrackEntry {
    std::string animation;
    bool loop = false;
    /// Seconds after the start of the entry before it that this one starts (queued entries only).
    float delay = 0;
    /// Seconds of cross-fade from what the track played before.
    float mixDuration = 0;
    /// The animation's length in seconds.
    float duration = 0;
};

/// Plays the named animations (clips, by their names) of a character made of parts below its node. Each track plays
/// one animation at a time, fading from the one before over its entry's mix duration, and starts its queued
/// animations one after another; tracks meant to play together drive different parts. An unknown animation name is
/// a warning and changes nothing; a negative track throws.
class SkeletonAnimation : public Component {
    DESCRIBED(SkeletonAnimation, Component)

public:
    /// The clip of an animation; null when the character has none of that name.
    const Clip* FindAnimation(std::string_view name) const;
    /// Replaces what the track plays, and its queue; null for an unknown animation.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation after the last one of the track, `delay` seconds after that one starts (0 or less:
    /// after its duration, plus delay); plays it at once on an empty track. Null for an unknown animation.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    /// What the track plays; null when nothing.
    const TrackEntry* Current(int track) const;
    void ClearTracks();
    /// Moves every track by `seconds` times `timeScale` and writes the pose; 0 only writes it.
    void Advance(float seconds);

    std::vector<Ref<Clip>> animations;
    /// The mix duration of new entries, in seconds.
    float defaultMix = 0.2f;
    float timeScale = 1;
    /// Played, looping, when the character is enabled with nothing to play.
    std::string startingAnimation;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Playing {
        std::shared_ptr<TrackEntry> entry;
        ClipPlayback playback;
        double time = 0;
    };
    struct Track {
        std::unique_ptr<Playing> current;
        std::unique_ptr<Playing> previous;
        float mixElapsed = 0;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };

    Track& TrackAt(int track);
    std::shared_ptr<TrackEntry> MakeEntry(const Clip& clip, bool loop) const;
    void Start(Track& track, std::shared_ptr<TrackEntry> entry);

    std::vector<Track> tracks;
    Pose pose;
    std::vector<EventHit> events;
};

}  // namespace Engine
