/*
 * Plays scene sounds by passing ids to the static calls of Sound, except for one component that
 * loads clips by path and plays them on sound sources it manages itself. Scene hooks and methods
 * registered by name in the Describe functions start the plays. Where a sound may have to be
 * stopped or waited for, the returned handle is kept and tested before use, since a play can end
 * on its own. An empty id or path plays nothing. The script task at the end starts its sound in
 * Execute and polls it in Update.
 */
#include "effects/sound/SoundTriggers.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/LoadContext.h"
#include "base/Log.h"
#include "effects/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "visuals/sound/Sound.h"

namespace Dravik {

DESCRIBE(PlaySoundOnStart)
DESCRIBE(PlayMusicOnStart)
DESCRIBE(PlaySoundMechanim)
DESCRIBE(PlaySoundMechanimDirect)
DESCRIBE(SoundEventHandler)
DESCRIBE(SoundPlay)

void PlaySoundOnStart::Describe(Engine::Type<PlaySoundOnStart>& type) {
    type.Field("audioID", &PlaySoundOnStart::audioID);
    type.Field("PlayOnStart", &PlaySoundOnStart::PlayOnStart);
    type.Field("PlayOnEnable", &PlaySoundOnStart::PlayOnEnable);
    type.Field("PlayOnDisable", &PlaySoundOnStart::PlayOnDisable);
    type.Field("StopOnDisable", &PlaySoundOnStart::StopOnDisable);
    type.Method("Play", &PlaySoundOnStart::Play);
}

void PlayMusicOnStart::Describe(Engine::Type<PlayMusicOnStart>& type) {
    type.Field("audioID", &PlayMusicOnStart::audioID);
}

void PlaySoundMechanim::Describe(Engine::Type<PlaySoundMechanim>& type) {
    type.Method("Play", &PlaySoundMechanim::Play);
    type.Method("PlaySound", &PlaySoundMechanim::PlaySound);
}

void PlaySoundMechanimDirect::Describe(Engine::Type<PlaySoundMechanimDirect>& type) {
    type.Field("source", &PlaySoundMechanimDirect::source);
    type.Method("Play", &PlaySoundMechanimDirect::Play);
}

// stopSound and stopPermanent are both registered although the second only forwards to the first,
// so content may use either name with the same result.
void SoundEventHandler::Describe(Engine::Type<SoundEventHandler>& type) {
    type.Field("preventOverlap", &SoundEventHandler::preventOverlap);
    type.Field("remainOnDestroy", &SoundEventHandler::remainOnDestroy);
    type.Method("playSound", &SoundEventHandler::playSound);
    type.Method("stopSound", &SoundEventHandler::stopSound);
    type.Method("stopPermanent", &SoundEventHandler::stopPermanent);
}

// Overwrites the handle without stopping the earlier play, so when start and enable both trigger a
// sound, only the later one can be stopped through it.
void PlaySoundOnStart::Play() {
    if (audioID.empty()) return;
    sound = Sound::Play(audioID, &GetNode(), 1, 0, 0);
}

void PlaySoundOnStart::OnStart() {
    if (PlayOnStart) Play();
}

void PlaySoundOnStart::OnEnable() {
    if (PlayOnEnable) Play();
}

void PlaySoundOnStart::OnDisable() {
    if (PlayOnDisable) Play();
    if (!StopOnDisable) return;
    // A play that has ended is not this component's to stop: its object may be playing another sound by now.
    if (SoundObject* playing = sound.Get(); playing && playing->IsPlaying()) {
        // Detached before the stop, so that the one-second fade is not tied to the node being
        // disabled.
        playing->GetNode().SetParent(nullptr, true);
        playing->Stop(1);
    }
    sound.Reset();
}

void PlayMusicOnStart::OnStart() {
    if (!audioID.empty()) Sound::Play(audioID, 1, 0, 0);
}

// The position is read once and no parent is given, so the sound stays where the object stood when
// the event fired.
void PlaySoundMechanim::PlaySound(const std::string& id) {
    if (id.empty()) return;
    Sound::Play(id, GetNode().WorldPosition(), nullptr, 1);
}

// Looks for a free voice in a fixed order: the object's own source, then an idle extra, then a new
// extra, then a busy extra. MaxVoices counts the extras alone, so up to five clips can sound
// together. A path that cannot be loaded is logged with the node's path and leaves the voices as
// they were.
void PlaySoundMechanimDirect::Play(const std::string& path) {
    if (path.empty()) return;
    Engine::AudioClip* clip = nullptr;
    try {
        clip = Engine::AudioClip::Load(path);
    } catch (const Engine::ContentError& error) {
        Engine::Log::Error("{}: {}", GetNode().Path(), error.what());
        return;
    }
    if (!source) source = Engine::Ref<Engine::SoundSource>(GetNode().GetComponent<Engine::SoundSource>());
    if (!source) return;
    Engine::SoundSource* voice = nullptr;
    if (!source->IsPlaying()) voice = source.Get();
    for (const auto& extra : voices)
        if (!voice && extra && !extra->IsPlaying()) voice = extra.Get();
    if (!voice && voices.size() < MaxVoices) {
        voice = source->GetNode().AddComponent<Engine::SoundSource>();
        // The settings are copied once, when the voice is made; later changes to the source do not
        // reach it.
        voice->SetVolume(source->Volume());
        voice->SetPitch(source->Pitch());
        voice->SetSpatialBlend(source->SpatialBlend());
        voice->SetDistances(source->MinDistance(), source->MaxDistance());
        voices.emplace_back(voice);
    }
    // With every voice busy, the longest-playing extra one gives way.
    if (!voice) {
        // Reached only with MaxVoices extras in the list, so begin() + 1 is valid. The front voice
        // moves to the back and takes the clip: A, B, C, D becomes B, C, D, A, and the next call
        // that finds all busy takes B.
        std::rotate(voices.begin(), voices.begin() + 1, voices.end());
        voice = voices.back().Get();
    }
    if (!voice) return;
    voice->SetClip(clip);
    voice->Play();
}

void SoundEventHandler::playSound(const std::string& id) {
    if (!SoundManager::sfx() || id.empty()) return;
    if (player && preventOverlap) stopSound(-1);
    // Still set only when overlapping is allowed, because stopSound empties the handle. The older
    // sound plays on, but its end must no longer clear a handle that will hold the new one.
    if (SoundObject* previous = player.Get())
        previous->OnCompletelyPlayed.Remove(this, &SoundEventHandler::OnSoundEnded);
    player = Sound::Play(id, &GetNode(), 1, 0, 0);
    if (SoundObject* started = player.Get(); started && !remainOnDestroy)
        started->OnCompletelyPlayed.Add(this, &SoundEventHandler::OnSoundEnded);
}

// The handle is emptied and the listener removed before Stop, so ending this sound cannot call
// back into OnSoundEnded. A fade of 0 is passed on as -1.
void SoundEventHandler::stopSound(float fade) {
    SoundObject* playing = player.Get();
    player.Reset();
    if (!playing) return;
    playing->OnCompletelyPlayed.Remove(this, &SoundEventHandler::OnSoundEnded);
    playing->Stop(fade > 0 ? fade : -1);
}

void SoundEventHandler::OnSoundEnded(Engine::SoundPlayback& finished) {
    // The playback object may be used again for another sound, whose end must not reach this
    // handler.
    finished.OnCompletelyPlayed.Remove(this, &SoundEventHandler::OnSoundEnded);
    player.Reset();
}

void SoundEventHandler::OnDestroy() { stopSound(-1); }

void SoundPlay::Describe(Engine::Type<SoundPlay>& type) {
    type.Field("Sound", &SoundPlay::Sound);
    type.Field("Wait", &SoundPlay::Wait);
}

Engine::TaskStatus SoundPlay::Execute(Engine::ScriptGraph& graph) {
    // The field Sound hides the class of that name in here, hence the qualified Dravik::Sound.
    Dravik::Sound* entry = Dravik::Sound::GetAudioItem(Sound);
    audioPlaying = entry ? entry->Play(1, graph.AgentNode().WorldPosition(), nullptr, 0, 0, nullptr, 0) : nullptr;
    // Running is returned only if a play really began; otherwise a missing entry would leave a
    // waiting step with nothing to wait for.
    return Wait && audioPlaying ? Engine::TaskStatus::Running : Engine::TaskStatus::Success;
}

Engine::TaskStatus SoundPlay::Update(Engine::ScriptGraph& /*graph*/) {
    return audioPlaying && audioPlaying->IsPlaying() ? Engine::TaskStatus::Running : Engine::TaskStatus::Success;
}

std::string SoundPlay::Info() const {
    const Dravik::Sound* entry = Dravik::Sound::GetAudioItem(Sound);
    return entry ? "Play " + entry->Name() : fmt::format("Play {0}", Sound);
}

}  // namespace Dravik
