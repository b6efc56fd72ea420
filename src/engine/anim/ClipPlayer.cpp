/*
 * Drives a single ClipPlayback from the component's frame update. Each advance collects events,
 * writes the pose at full weight and then fires the events, so the called methods see the new
 * values.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/Time.h"

namespace Engine {

DESCRIBE(ClipPlayer)

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("clip", &ClipPlayer::clip);
    type.Field("playOnEnable", &ClipPlayer::playOnEnable);
    type.Field("speed", &ClipPlayer::speed);
    // Content calls "Play" without a clip, so the name leads to the parameterless version.
    type.Method("Play", &ClipPlayer::PlayDefault);
    type.Method("Stop", &ClipPlayer::Stop);
}

bool ClipPlayer::Play(const Clip* which, double time) {
    if (!which) return false;
    playback.Start(*which, GetNode(), time);
    playing = true;
    // Shows the starting pose at once and fires events at the starting time, before this returns.
    // The flag must be set first, or Advance would do nothing.
    Advance(0);
    return true;
}

void ClipPlayer::PlayDefault() { Play(clip.Get()); }

void ClipPlayer::Stop() { playing = false; }

void ClipPlayer::OnEnable() {
    if (playOnEnable) PlayDefault();
}

void ClipPlayer::OnDisable() { Stop(); }

void ClipPlayer::Update() {
    if (playing) Advance(static_cast<float>(Time::Delta()) * speed);
}

void ClipPlayer::Advance(float seconds) {
    if (!playing || !playback.IsSet()) return;
    events.clear();
    playback.Advance(seconds, events);
    pose.Clear();
    playback.Sample(1, pose);
    pose.Apply();
    // Cleared before the events fire, so a method that starts the player again is not undone.
    if (playback.Ended()) playing = false;
    if (events.empty()) return;
    // An event may play another clip on this player, which refills the list.
    const std::vector<EventHit> passed = events;
    FireClipEvents(GetNode(), passed);
}

}  // namespace Engine
