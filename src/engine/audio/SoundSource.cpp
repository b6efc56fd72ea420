/*
 * Drives one device voice from a component's stored sound settings. Setters clean up and store a
 * value first, then pass it on if a voice exists; Voice() makes the voice when it is first needed
 * and loads it from the fields. Volume and pan go through ApplyPlacement, which mixes in the
 * listener's distance and side, so they are worked out again at a start, on a change of setting
 * and while a positional sound plays. Disabling stops the voice and destroying drops it.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundListener.h"

namespace Engine {
DESCRIBE(SoundSource)
void SoundSource::Describe(Type<SoundSource>& type) {
    type.Field("clip", &SoundSource::clip);
    type.Field("volume", &SoundSource::volume);
    type.Field("pitch", &SoundSource::pitch);
    type.Field("pan", &SoundSource::pan);
    type.Field("loop", &SoundSource::loop);
    type.Field("playOnEnable", &SoundSource::playOnEnable);
    type.Field("spatialBlend", &SoundSource::spatialBlend);
    type.Field("minDistance", &SoundSource::minDistance);
    type.Field("maxDistance", &SoundSource::maxDistance);
    type.Method("Play", &SoundSource::Play);
    type.Method("Stop", &SoundSource::Stop);
}

// A change of Audio::Generation() makes the held voice stale, so it is replaced. Because the
// stored settings are loaded here, the setters can skip a missing voice without losing a value.
AudioSource& SoundSource::Voice() {
    if (!voice || generation != Audio::Generation()) {
        voice = Audio::Device().CreateSource();
        generation = Audio::Generation();
        if (AudioClip* c = clip.Get()) voice->SetBuffer(c->Buffer());
        voice->SetPitch(pitch);
        voice->SetLoop(loop);
        ApplyPlacement();
    }
    return *voice;
}

void SoundSource::SetClip(AudioClip* value) {
    clip = Ref<AudioClip>(value);
    if (voice) voice->SetBuffer(value ? value->Buffer() : nullptr);
}

void SoundSource::SetVolume(float value) {
    volume = std::max(0.0f, FiniteOr(value, 1.0f));
    if (voice) ApplyPlacement();
}

void SoundSource::SetPitch(float value) {
    pitch = std::clamp(FiniteOr(value, 1.0f), 0.01f, 16.0f);
    if (voice) voice->SetPitch(pitch);
}

void SoundSource::SetPan(float value) {
    pan = std::clamp(FiniteOr(value, 0.0f), -1.0f, 1.0f);
    if (voice) ApplyPlacement();
}

void SoundSource::SetLoop(bool value) {
    loop = value;
    if (voice) voice->SetLoop(loop);
}

void SoundSource::SetSpatialBlend(float value) {
    spatialBlend = std::clamp(FiniteOr(value, 0.0f), 0.0f, 1.0f);
    if (voice) ApplyPlacement();
}

void SoundSource::SetDistances(float nearDistance, float farDistance) {
    minDistance = std::max(0.0f, FiniteOr(nearDistance, 1.0f));
    // The far distance never falls below the near one: 10 and 5 become 10 and 10. AudibleVolume
    // then goes from full to silent at 10 and never divides by zero.
    maxDistance = std::max(minDistance, FiniteOr(farDistance, 500.0f));
    if (voice) ApplyPlacement();
}

void SoundSource::Play() {
    if (!clip) return;
    AudioSource& v = Voice();
    // Only a running or waiting voice is stopped, which makes it start over. A paused one is left
    // as it is, so that Play resumes it.
    if (v.State() == PlayState::Playing || v.State() == PlayState::Scheduled) v.Stop();
    ApplyPlacement();
    v.Play();
}

void SoundSource::PlayDelayed(double seconds) {
    if (!clip) return;
    ApplyPlacement();
    Voice().PlayAfter(std::isfinite(seconds) ? seconds : 0);
}

void SoundSource::PlayScheduled(double audioTime) { PlayDelayed(audioTime - Audio::Now()); }

void SoundSource::Pause() {
    if (voice) voice->Pause();
}

void SoundSource::UnPause() {
    // The state check keeps a stopped or ended voice from being started by a resume.
    if (voice && voice->State() == PlayState::Paused) voice->Play();
}

void SoundSource::Stop() {
    if (voice) voice->Stop();
}

bool SoundSource::IsPlaying() {
    if (!voice) return false;
    const PlayState state = voice->State();
    return state == PlayState::Playing || state == PlayState::Scheduled;
}

bool SoundSource::IsPaused() { return voice && voice->State() == PlayState::Paused; }

bool SoundSource::IsScheduled() { return voice && voice->State() == PlayState::Scheduled; }

double SoundSource::Time() { return voice ? voice->Time() : 0; }

void SoundSource::Seek(double seconds) {
    if (clip) Voice().Seek(seconds);
}

// With volume 0.8, distances 1 to 5, a blend of 0.5 and the listener 3 away, fading is 1 - 2/4 =
// 0.5 and the result is 0.8 * (1 - 0.5 * 0.5) = 0.6.
float SoundSource::AudibleVolume() const {
    const SoundListener* listener = SoundListener::Current();
    if (spatialBlend <= 0 || !listener || !NodePtr()) return volume;
    const float distance = glm::length(GetNode().WorldPosition() - listener->Position());
    float fading = 1;
    if (distance >= maxDistance) {
        fading = 0;
    } else if (distance > minDistance) {
        fading = 1 - (distance - minDistance) / (maxDistance - minDistance);
    }
    return volume * (1 + std::min(spatialBlend, 1.0f) * (fading - 1));
}

float SoundSource::AudiblePan() const {
    const SoundListener* listener = SoundListener::Current();
    if (spatialBlend <= 0 || !listener || !NodePtr()) return pan;
    const Vec3 offset = GetNode().WorldPosition() - listener->Position();
    const float distance = glm::length(offset);
    // A source on top of the listener has no direction, and dividing by its distance would give
    // NaN, so it counts as centred.
    const float side = distance > 1e-6f ? std::clamp(glm::dot(offset / distance, listener->Right()), -1.0f, 1.0f) : 0;
    return pan + std::min(spatialBlend, 1.0f) * (side - pan);
}

void SoundSource::ApplyPlacement() {
    if (!voice) return;
    voice->SetVolume(AudibleVolume());
    voice->SetPan(AudiblePan());
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::OnDisable() { Stop(); }

void SoundSource::OnDestroy() { voice.reset(); }

void SoundSource::LateUpdate() {
    // Only positional sounds change with movement; flat ones were set when their values were.
    if (spatialBlend > 0 && voice && voice->State() == PlayState::Playing) ApplyPlacement();
}

}  // namespace Engine
