/*
 * Moves a play head over tracks of clips and tells each clip when the head enters it, stays inside
 * and leaves. Update works out the next time, Advance hands the old and new times to the tracks
 * that are not muted, and Evaluate compares them with each clip's span. A track remembers which
 * clips it has entered, so begin and end calls pair up across frames, and LeaveAll ends the open
 * ones on a stop, a restart or the end.
 */
#include "engine/timeline/Timeline.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Routine.h"
#include "engine/Time.h"
#include "engine/scene/Calls.h"

namespace Engine {

DESCRIBE(TimelineClip)
DESCRIBE(TimelineTrack)
DESCRIBE(TimelineDirector)
DESCRIBE(CallClip)
DESCRIBE(CallTrack)

void TimelineClip::Describe(Type<TimelineClip>& type) {
    type.Field("Start", &TimelineClip::Start);
    type.Field("Duration", &TimelineClip::Duration);
    type.Field("ClipIn", &TimelineClip::ClipIn);
    type.Field("EaseIn", &TimelineClip::EaseIn);
    type.Field("EaseOut", &TimelineClip::EaseOut);
}

// The end itself is outside, so clips that touch do not overlap. The smaller ramp wins: with Start
// 2, length 4, EaseIn 1 and EaseOut 2, the weight is 0.5 at 2.5 and 0.25 at 5.5.
float TimelineClip::WeightAt(float time) const {
    const float end = End();
    if (time < Start || time >= end) return 0;
    float weight = 1;
    if (EaseIn > 0) weight = std::min(weight, (time - Start) / EaseIn);
    if (EaseOut > 0) weight = std::min(weight, (end - time) / EaseOut);
    return std::clamp(weight, 0.0f, 1.0f);
}

void TimelineTrack::Describe(Type<TimelineTrack>& type) {
    type.Field("Clips", &TimelineTrack::Clips);
    type.Field("Muted", &TimelineTrack::Muted);
}

float TimelineTrack::End() const {
    float end = 0;
    for (const auto& clip : Clips)
        if (clip) end = std::max(end, clip->End());
    return end;
}

void TimelineTrack::Evaluate(TimelineDirector& director, float from, float to) {
    // Grows with Clips; new slots start as not entered.
    entered.resize(Clips.size(), 0);
    std::vector<float> weights(Clips.size(), 0);
    for (size_t i = 0; i < Clips.size(); ++i) {
        TimelineClip* clip = Clips[i].get();
        if (!clip) continue;
        const bool inside = to >= clip->Start && to < clip->End();
        // A clip the head jumped over in one frame still begins and ends.
        const bool passed = !inside && from < clip->Start && to >= clip->End();
        if ((inside || passed) && !entered[i]) {
            // Marked before the call, so the clip already counts as entered while its hook runs.
            entered[i] = 1;
            // A clip that was jumped over gets the time since its start, which can exceed its
            // length: Start 1, length 0.1 and a step from 0.9 to 1.3 give 0.3 plus ClipIn.
            clip->OnBegin(director, std::max(to - clip->Start, 0.0f) + clip->ClipIn);
        }
        if (inside) {
            weights[i] = clip->WeightAt(to);
            clip->OnFrame(director, to - clip->Start + clip->ClipIn, weights[i]);
        } else if (entered[i]) {
            entered[i] = 0;
            clip->OnEnd(director);
        }
    }
    Mix(director, weights);
}

void TimelineTrack::Leave(TimelineDirector& director) {
    for (size_t i = 0; i < entered.size() && i < Clips.size(); ++i) {
        if (!entered[i]) continue;
        entered[i] = 0;
        if (Clips[i]) Clips[i]->OnEnd(director);
    }
    // A last mix with all weights at 0 lets a blending track drop what its clips contributed.
    Mix(director, std::vector<float>(Clips.size(), 0));
}

void TimelineDirector::Describe(Type<TimelineDirector>& type) {
    type.Field("Tracks", &TimelineDirector::Tracks);
    type.Field("PlayOnStart", &TimelineDirector::PlayOnStart);
    type.Field("Loop", &TimelineDirector::Loop);
    type.Field("Duration", &TimelineDirector::Duration);
    type.Method("Play", &TimelineDirector::Play);
    type.Method("Stop", &TimelineDirector::Stop);
}

// Muted tracks still count towards the end, so muting one does not shorten the timeline.
float TimelineDirector::Length() const {
    if (Duration > 0) return Duration;
    float end = 0;
    for (const auto& track : Tracks)
        if (track) end = std::max(end, track->End());
    return end;
}

void TimelineDirector::OnStart() {
    if (PlayOnStart) Play();
}

void TimelineDirector::Play() {
    if (!IsActiveAndEnabled()) return;
    if (!built) {
        built = true;
        for (const auto& track : Tracks)
            if (track) Guard("timeline " + GetNode().Path(), [&] { track->Build(*this); });
    }
    // Restarting ends the open clips first, so that they can begin again.
    if (playing) LeaveAll();
    playing = true;
    // Below 0, so that even a clip without length at time 0 counts as passed by the first step.
    time = -1;
    startFrame = RoutineScheduler::Main().Frame();
    Advance(0);
}

void TimelineDirector::Stop() {
    if (!playing) return;
    // Cleared before the clips are told, so a Stop called from one of their end hooks returns at
    // once.
    playing = false;
    LeaveAll();
}

void TimelineDirector::Seek(float seconds) { Advance(std::max(seconds, 0.0f)); }

void TimelineDirector::OnDisable() { Stop(); }

void TimelineDirector::Update() {
    // A play begun by the start hook of this frame moves on from the next one.
    if (!playing || RoutineScheduler::Main().Frame() == startFrame) return;
    const float length = Length();
    const float to = time + static_cast<float>(Engine::Time::Delta());
    if (to < length) {
        Advance(to);
        return;
    }
    // The last step lands exactly on the end: with length 2, a step to 2.006 evaluates 2. LeaveAll
    // then ends clips that reach beyond a given Duration.
    Advance(length);
    LeaveAll();
    OnFinished.Raise();
    // The active state is tested after OnFinished, whose listeners may disable the director. A
    // length of 0 does not loop, as it would finish every frame.
    if (Loop && length > 0 && IsActiveAndEnabled()) {
        time = -1;
        Advance(0);
    } else {
        playing = false;
    }
}

void TimelineDirector::Advance(float to) {
    const float from = time;
    // Set before the tracks run, so hooks that ask for Time() read the new position. After a step
    // back, from is the later time, and clips jumped over are not begun.
    time = to;
    for (const auto& track : Tracks)
        if (track && !track->Muted) Guard("timeline " + GetNode().Path(), [&] { track->Evaluate(*this, from, to); });
}

void TimelineDirector::LeaveAll() {
    // Includes muted tracks, since one may have been muted while its clips were entered.
    for (const auto& track : Tracks)
        if (track) Guard("timeline " + GetNode().Path(), [&] { track->Leave(*this); });
}

void CallClip::Describe(Type<CallClip>& type) {
    type.Field("Target", &CallClip::Target);
    type.Field("Component", &CallClip::Component);
    type.Field("Method", &CallClip::Method).Required();
    type.Field("Argument", &CallClip::Argument);
}

void CallClip::OnBegin(TimelineDirector& director, float /*localTime*/) {
    // Runs once per entry, also when a single frame jumps over the whole clip.
    CallMethod(Target ? *Target : director.GetNode(), Component, Method, Argument);
}

void CallTrack::Describe(Type<CallTrack>&) {}

}  // namespace Engine
