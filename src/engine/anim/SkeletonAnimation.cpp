/*
 * Plays clips on numbered tracks and blends them into one pose. SetAnimation and AddAnimation turn
 * a clip name into an entry, which Start makes current at once or the track's queue holds until
 * its delay has passed. Advance first moves all tracks and promotes queued entries, then samples
 * the running clips into the shared pose, applies it and fires the clip events collected on the
 * way. Setting an animation writes no pose itself; that waits for the next Advance.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <stdexcept>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/Time.h"

namespace Engine {

DESCRIBE(SkeletonAnimation)

void SkeletonAnimation::Describe(Type<SkeletonAnimation>& type) {
    type.Field("animations", &SkeletonAnimation::animations);
    type.Field("defaultMix", &SkeletonAnimation::defaultMix);
    type.Field("timeScale", &SkeletonAnimation::timeScale);
    type.Field("startingAnimation", &SkeletonAnimation::startingAnimation);
}

// Empty references in the list are skipped, and of two clips with the same name the first wins.
const Clip* SkeletonAnimation::FindAnimation(std::string_view name) const {
    for (const auto& clip : animations)
        if (clip && clip->name == name) return clip.Get();
    return nullptr;
}

SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
    if (track < 0) throw std::out_of_range("a skeleton animation has no track " + std::to_string(track));
    // Growing may move the Track objects, so a Track& taken earlier must not be used after this;
    // entries live on the heap and stay put. Asking for track 3 of an empty character makes four
    // tracks, and the idle ones have no current.
    if (static_cast<size_t>(track) >= tracks.size()) tracks.resize(static_cast<size_t>(track) + 1);
    return tracks[static_cast<size_t>(track)];
}

std::shared_ptr<TrackEntry> SkeletonAnimation::MakeEntry(const Clip& clip, bool loop) const {
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = clip.name;
    entry->loop = loop;
    entry->mixDuration = defaultMix;
    entry->duration = clip.Length();
    return entry;
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    Track& at = TrackAt(track);
    const Clip* clip = FindAnimation(name);
    if (!clip) {
        Log::Warning("{}: no animation \"{}\"", GetNode().Path(), name);
        return nullptr;
    }
    // Cleared only once the clip is found, so a wrong name leaves the queue playing on.
    at.queue.clear();
    auto entry = MakeEntry(*clip, loop);
    Start(at, entry);
    return entry.get();
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    Track& at = TrackAt(track);
    const Clip* clip = FindAnimation(name);
    if (!clip) {
        Log::Warning("{}: no animation \"{}\"", GetNode().Path(), name);
        return nullptr;
    }
    auto entry = MakeEntry(*clip, loop);
    // The delay counts from the start of the last queued entry, or of the current one when the
    // queue is empty.
    const TrackEntry* before = !at.queue.empty() ? at.queue.back().get()
                               : at.current      ? at.current->entry.get()
                                                 : nullptr;
    if (!before) {
        Start(at, entry);
        return entry.get();
    }
    // After an entry of 2 seconds, a delay of 0 starts this one at 2, -0.5 at 1.5 and 0.5 at 0.5.
    // A looping entry counts as one pass here.
    entry->delay = delay > 0 ? delay : before->duration + delay;
    at.queue.push_back(entry);
    return entry.get();
}

// Unlike TrackAt this neither grows the tracks nor throws: a track out of range just plays
// nothing.
const TrackEntry* SkeletonAnimation::Current(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks.size()) return nullptr;
    const auto& current = tracks[static_cast<size_t>(track)].current;
    return current ? current->entry.get() : nullptr;
}

void SkeletonAnimation::ClearTracks() { tracks.clear(); }

// The outgoing animation becomes previous and replaces one still fading out, so a track blends at
// most two clips.
void SkeletonAnimation::Start(Track& track, std::shared_ptr<TrackEntry> entry) {
    const Clip* clip = FindAnimation(entry->animation);
    if (!clip) return;
    // Kept even without a mix: the caller may set the entry's mix duration after this call.
    track.previous = std::move(track.current);
    track.mixElapsed = 0;
    track.current = std::make_unique<Playing>();
    track.current->entry = std::move(entry);
    track.current->playback.Start(*clip, GetNode(), 0, track.current->entry->loop ? WrapMode::Loop : WrapMode::Once);
}

void SkeletonAnimation::OnEnable() {
    // An animation set before enabling, or kept from before a disable, is not replaced. Advance(0)
    // then poses the character without waiting for the next Update.
    if (!startingAnimation.empty() && !Current(0)) SetAnimation(0, startingAnimation, true);
    Advance(0);
}

void SkeletonAnimation::Update() { Advance(static_cast<float>(Time::Delta())); }

void SkeletonAnimation::Advance(float seconds) {
    events.clear();
    const double step = static_cast<double>(seconds) * timeScale;
    for (Track& track : tracks) {
        if (!track.current) continue;
        track.current->playback.Advance(step, events);
        track.current->time += step;
        if (track.previous) {
            track.previous->playback.Advance(step, events);
            track.mixElapsed += static_cast<float>(step);
            if (track.mixElapsed >= track.current->entry->mixDuration) track.previous.reset();
        }
        // A long step may pass several short queued animations; each starts where the one before asks.
        while (!track.queue.empty() && track.current->time >= track.queue.front()->delay) {
            // The time past the delay carries over to the next entry. With the current at 1.2
            // seconds and two queued delays of 0.5, the first starts 0.7 in, which passes the
            // second's delay, so that one starts 0.2 in.
            const double over = track.current->time - track.queue.front()->delay;
            auto next = track.queue.front();
            track.queue.erase(track.queue.begin());
            Start(track, std::move(next));
            track.current->playback.Advance(over, events);
            track.current->time = over;
        }
    }
    pose.Clear();
    for (const Track& track : tracks) {
        if (!track.current) continue;
        const float mix = track.current->entry->mixDuration;
        // A mix of 0.2 seconds with 0.05 elapsed gives the current clip 0.25 and the previous
        // 0.75. Testing mix > 0 avoids dividing by zero for an entry that cuts over at once.
        const float weight = track.previous && mix > 0 ? track.mixElapsed / mix : 1.0f;
        track.current->playback.Sample(weight, pose);
        if (track.previous) track.previous->playback.Sample(1 - weight, pose);
    }
    pose.Apply();
    if (events.empty()) return;
    // Fired last and from a copy: a listener may set or clear animations, which changes tracks, or
    // call Advance, which empties events.
    const std::vector<EventHit> passed = events;
    FireClipEvents(GetNode(), passed);
}

}  // namespace Engine
