#pragma once
// A timeline: tracks of clips laid out in seconds, played by a director component on its object. A clip is told
// when the play head enters and leaves it; a track sees, every evaluated frame, the weight of each of its clips
// (1 inside, ramping over the clip's ease-in and ease-out), so that a track can blend what its clips carry.
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class TimelineDirector;

/// A stretch of a track. `Duration` 0 takes the clip's own length (`NaturalDuration`).
class TimelineClip : public Object {
    DESCRIBED(TimelineClip, Object)

public:
    virtual float NaturalDuration() const { return 1; }
    virtual void OnBegin(TimelineDirector& /*director*/, float /*localTime*/) {}
    virtual void OnEnd(TimelineDirector& /*director*/) {}
    /// Called once a frame while the play head is inside, with the seconds since the clip's start plus `ClipIn`.
    virtual void OnFrame(TimelineDirector& /*director*/, float /*localTime*/, float /*weight*/) {}

    float Length() const { return Duration > 0 ? Duration : NaturalDuration(); }
    float End() const { return Start + Length(); }
    /// The clip's weight at a time of the timeline: 0 outside, ramping up over `EaseIn` and down over `EaseOut`.
    float WeightAt(float time) const;

    float Start = 0;
    float Duration = 0;
    float ClipIn = 0;
    float EaseIn = 0;
    float EaseOut = 0;
    std::string DisplayName;
};

/// A row of clips. The default track tells its clips when the head enters, stays in and leaves them; a kind that
/// mixes its clips overrides `Mix`.
class TimelineTrack : public Object {
    DESCRIBED(TimelineTrack, Object)

public:
    /// Gives the clips of the track their names and anything else a kind prepares once.
    virtual void Build(TimelineDirector& /*director*/) {}
    /// Moves the track from `from` to `to` (the seconds of the timeline); `from` is below 0 at the first frame.
    virtual void Evaluate(TimelineDirector& director, float from, float to);
    /// Called after the clips were told, with every clip's weight at `to`, in the order of `Clips`.
    virtual void Mix(TimelineDirector& /*director*/, const std::vector<float>& /*weights*/) {}
    /// The head left the timeline (a stop or the end): every clip still entered is left.
    virtual void Leave(TimelineDirector& director);
    float End() const;

    std::vector<std::shared_ptr<TimelineClip>> Clips;
    bool Muted = false;

private:
    std::vector<char> entered;
};

/// Plays a timeline of tracks on its object, the timeline's owner: from `Play` (or its start with `PlayOnStart`)
/// to its end, again and again with `Loop`. Runs on game time.
class TimelineDirector : public Component {
    DESCRIBED(TimelineDirector, Component)

public:
    void Play();
    void Stop();
    /// Puts the head at a time, telling the clips on the way; a stopped director plays from there.
    void Seek(float seconds);
    bool IsPlaying() const { return playing; }
    float Time() const { return time; }
    /// `Duration` when given, else the end of the last clip.
    float Length() const;

    std::vector<std::shared_ptr<TimelineTrack>> Tracks;
    bool PlayOnStart = true;
    bool Loop = false;
    float Duration = 0;
    /// Raised when a play reaches the end (and before a loop starts again).
    Event<> OnFinished;

protected:
    void OnStart() override;
    void OnDisable() override;
    void Update() override;

private:
    void Advance(float to);
    void LeaveAll();

    bool playing = false;
    bool built = false;
    float time = -1;
    uint64_t startFrame = 0;
};

/// Calls a described operation by name on a component of `Target` (the director's object when empty) when the
/// head enters the clip.
class CallClip : public TimelineClip {
    DESCRIBED(CallClip, TimelineClip)

public:
    float NaturalDuration() const override { return 0.1f; }
    void OnBegin(TimelineDirector& director, float localTime) override;

    Ref<Node> Target;
    std::string Component;
    std::string Method;
    JsonValue Argument;
};

/// A track of calls made at their times.
class CallTrack : public TimelineTrack {
    DESCRIBED(CallTrack, TimelineTrack)
};

}  // namespace Engine
