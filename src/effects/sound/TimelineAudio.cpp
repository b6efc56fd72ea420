/*
 * Connects timeline clips to the sound system. Sound clips start their entry once, when the
 * timeline enters them, and do not keep hold of the play. Volume clips are copied into a mixer by
 * Build, and Mix then turns the clips' weights into one volume for the music that is playing.
 */
#include "effects/sound/TimelineAudio.h"

#include <algorithm>

#include "base/Describe.h"
#include "effects/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "visuals/sound/Sound.h"
#include "visuals/sound/SoundObject.h"

namespace Dravik {

DESCRIBE(AudioFXPlayable)
DESCRIBE(AudioFX)
DESCRIBE(AudioFXTrack)
DESCRIBE(TimelineBGMVolumeAsset)
DESCRIBE(TimelineBGMVolumeTrack)

void AudioFXPlayable::Describe(Engine::Type<AudioFXPlayable>& type) {
    type.Field("Sound", &AudioFXPlayable::Sound);
    type.Field("Position", &AudioFXPlayable::Position);
    type.Field("Volume", &AudioFXPlayable::Volume);
}

void AudioFX::Describe(Engine::Type<AudioFX>& type) {
    type.Field("Settings", &AudioFX::Settings);
    type.Field("Parent", &AudioFX::Parent);
}

float AudioFX::NaturalDuration() const {
    const Sound* entry = Settings.Sound.empty() ? nullptr : Sound::GetAudioItem(Settings.Sound);
    // Only the first sub-item is measured, whichever one is played later.
    const Engine::AudioClip* clip = entry && !entry->SubItems.empty() ? entry->SubItems.front().Clip.Get() : nullptr;
    return clip && clip->Length() > 0 ? static_cast<float>(clip->Length()) : 1;
}

void AudioFX::OnBegin(Engine::TimelineDirector& director, float /*localTime*/) {
    if (Settings.Sound.empty()) return;
    Engine::Node* parent = Parent ? Parent.Get() : &director.GetNode();
    // The offset is added in world units, without the parent's rotation or size. Only the sign of
    // its own x scale counts: an offset of (2, 1, 0) under a scale x of -1 becomes (-2, 1, 0).
    Engine::Vec3 offset = Settings.Position;
    if (parent->LocalScale().x <= 0) offset.x = -offset.x;
    Sound::Play(Settings.Sound, parent->WorldPosition() + offset, nullptr, Settings.Volume);
}

void AudioFXTrack::Describe(Engine::Type<AudioFXTrack>&) {}

void AudioFXTrack::Build(Engine::TimelineDirector& /*director*/) {
    for (const auto& clip : Clips) {
        auto* sound = dynamic_cast<AudioFX*>(clip.get());
        if (!sound) continue;
        const Sound* entry = Sound::GetAudioItem(sound->Settings.Sound);
        sound->DisplayName = entry ? entry->Name() : "None";
    }
}

void TimelineBGMVolumeAsset::Describe(Engine::Type<TimelineBGMVolumeAsset>& type) {
    type.Field("Volume", &TimelineBGMVolumeAsset::Volume);
}

void TimelineBGMVolumeTrack::Describe(Engine::Type<TimelineBGMVolumeTrack>&) {}

float TimelineBGMVolumeMixerPlayable::Mix(const std::vector<float>& weights) const {
    float sum = 0;
    float weight = 0;
    // Inputs and weights are paired by index, and the shorter list sets the end.
    for (size_t i = 0; i < inputs.size() && i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        sum += weights[i] * inputs[i].Volume;
        weight += weights[i];
    }
    return 1 + (sum - 1) * std::clamp(weight, 0.0f, 1.0f);
}

void TimelineBGMVolumeTrack::Build(Engine::TimelineDirector& /*director*/) {
    // One input is pushed for each clip, in order, because the weights arrive by clip index;
    // skipping a clip would shift the later ones.
    mixer.inputs.clear();
    for (const auto& clip : Clips) {
        const auto* volume = dynamic_cast<const TimelineBGMVolumeAsset*>(clip.get());
        // A clip of another kind on the track carries the neutral volume.
        mixer.inputs.push_back(volume ? volume->CreatePlayable() : TimelineBGMVolumePlayable{});
    }
}

void TimelineBGMVolumeTrack::Mix(Engine::TimelineDirector& director, const std::vector<float>& weights) {
    // This notices only a changed number of clips; a volume edited later is picked up at the next
    // Build.
    if (mixer.inputs.size() != Clips.size()) Build(director);
    const float volume = mixer.Mix(weights);
    // The list is fetched anew on each call, so music that starts midway through a clip gets the
    // volume too.
    for (SoundObject* music : SoundManager::GetCurrentMusic()) music->SetDirectVolume(volume);
}

}  // namespace Dravik
