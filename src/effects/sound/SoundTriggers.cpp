#include "effects/sound/SoundTriggers.h"

#include "effects/sound/SoundManager.h"
#include "visuals/sound/Sound.h"

namespace Dravik {

DESCRIBE(PlaySoundOnStart)
DESCRIBE(PlayMusicOnStart)
DESCRIBE(PlaySoundMechanim)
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

void SoundEventHandler::Describe(Engine::Type<SoundEventHandler>& type) {
    type.Field("preventOverlap", &SoundEventHandler::preventOverlap);
    type.Field("remainOnDestroy", &SoundEventHandler::remainOnDestroy);
    type.Method("playSound", &SoundEventHandler::playSound);
    type.Method("stopSound", &SoundEventHandler::stopSound);
    type.Method("stopPermanent", &SoundEventHandler::stopPermanent);
}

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
        playing->GetNode().SetParent(nullptr, true);
        playing->Stop(1);
    }
    sound.Reset();
}

void PlayMusicOnStart::OnStart() {
    if (!audioID.empty()) Sound::Play(audioID, 1, 0, 0);
}

void PlaySoundMechanim::PlaySound(const std::string& id) {
    if (id.empty()) return;
    Sound::Play(id, GetNode().WorldPosition(), nullptr, 1);
}

void SoundEventHandler::playSound(const std::string& id) {
    if (!SoundManager::sfx() || id.empty()) return;
    if (player && preventOverlap) stopSound(-1);
    if (SoundObject* previous = player.Get())
        previous->OnCompletelyPlayed.Remove(this, &SoundEventHandler::OnSoundEnded);
    player = Sound::Play(id, &GetNode(), 1, 0, 0);
    if (SoundObject* started = player.Get(); started && !remainOnDestroy)
        started->OnCompletelyPlayed.Add(this, &SoundEventHandler::OnSoundEnded);
}

void SoundEventHandler::stopSound(float fade) {
    SoundObject* playing = player.Get();
    player.Reset();
    if (!playing) return;
    playing->OnCompletelyPlayed.Remove(this, &SoundEventHandler::OnSoundEnded);
    playing->Stop(fade > 0 ? fade : -1);
}

void SoundEventHandler::OnSoundEnded(Engine::SoundPlayback& finished) {
    finished.OnCompletelyPlayed.Remove(this, &SoundEventHandler::OnSoundEnded);
    player.Reset();
}

void SoundEventHandler::OnDestroy() { stopSound(-1); }

void SoundPlay::Describe(Engine::Type<SoundPlay>& type) {
    type.Field("Sound", &SoundPlay::Sound);
    type.Field("Wait", &SoundPlay::Wait);
}

Engine::TaskStatus SoundPlay::Execute(Engine::ScriptGraph& graph) {
    Dravik::Sound* entry = Dravik::Sound::GetAudioItem(Sound);
    audioPlaying = entry ? entry->Play(1, graph.AgentNode().WorldPosition(), nullptr, 0, 0, nullptr, 0) : nullptr;
    return Wait && audioPlaying ? Engine::TaskStatus::Running : Engine::TaskStatus::Success;
}

Engine::TaskStatus SoundPlay::Update(Engine::ScriptGraph& /*graph*/) {
    return audioPlaying && audioPlaying->IsPlaying() ? Engine::TaskStatus::Running : Engine::TaskStatus::Success;
}

std::string SoundPlay::Info() const {
    const Dravik::Sound* entry = Dravik::Sound::GetAudioItem(Sound);
    return entry ? "Play " + entry->Name() : "Play " + std::to_string(Sound);
}

}  // namespace Dravik
