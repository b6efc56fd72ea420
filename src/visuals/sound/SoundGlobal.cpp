// The static side of sound entries: plays by id, stops, pauses, categories, master volume and muting.
#include <cmath>

#include "core/requests/AudioController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundListener.h"
#include "engine/scene/Node.h"
#include "visuals/sound/Sound.h"
#include "visuals/sound/SoundObject.h"

namespace Dravik {

namespace {
// Returns the first category of that name, or null when there is no table or no match.
SoundCategorySettings* FindCategory(const std::string& name) {
    SoundDatabase* table = SoundDatabase::Instance();
    if (!table) return nullptr;
    for (DatabaseSettings* settings : table->GetSettings())
        if (auto* category = dynamic_cast<SoundCategorySettings*>(settings); category && category->Name == name)
            return category;
    return nullptr;
}

// A negative length stands for the sub-item's own fade-out.
double FadeLength(float length) { return length < 0 ? -1 : length; }
}  // namespace

Sound* Sound::GetAudioItem(const std::string& id) {
    SoundDatabase* table = SoundDatabase::Instance();
    return table ? (*table)[std::string_view(id)] : nullptr;
}

Sound* Sound::GetAudioItem(int32_t id) {
    SoundDatabase* table = SoundDatabase::Instance();
    return table ? (*table)[id] : nullptr;
}

Engine::SoundListener* Sound::GetCurrentListener() { return Engine::SoundListener::Current(); }

// Places the sound one unit along the listener's local z. It gets no parent, so it stays there
// when the listener moves on. Without a listener nothing plays, which also holds for plays by id
// alone.
SoundObject* Sound::PlayInFront(float volume, float delay, float startTime) {
    Engine::SoundListener* listener = GetCurrentListener();
    if (!listener) return nullptr;
    const Engine::Node& node = listener->GetNode();
    const Engine::Vec3 front = node.WorldPosition() + node.WorldRotation() * Engine::Vec3(0, 0, 1);
    return Play(volume, front, nullptr, delay, startTime, nullptr, 0);
}

SoundObject* Sound::Play(const std::string& id, float volume, float delay, float startTime) {
    Sound* sound = GetAudioItem(id);
    return sound ? sound->PlayInFront(volume, delay, startTime) : nullptr;
}

SoundObject* Sound::Play(const std::string& id, Engine::Vec3 position, Engine::Node* parent, float volume, float delay,
                         float startTime) {
    Sound* sound = GetAudioItem(id);
    return sound ? sound->Play(volume, position, parent, delay, startTime, nullptr, 0) : nullptr;
}

// A null parent plays nothing here, as the position is taken from it; the overload with a position
// accepts null.
SoundObject* Sound::Play(const std::string& id, Engine::Node* parent, float volume, float delay, float startTime) {
    Sound* sound = GetAudioItem(id);
    if (!sound || !parent) return nullptr;
    return sound->Play(volume, parent->WorldPosition(), parent, delay, startTime, nullptr, 0);
}

// An audio time of 0 or less is not scheduled: it plays at once and is subject to the gap between
// calls.
SoundObject* Sound::PlayScheduled(const std::string& id, double audioTime, Engine::Vec3 position, Engine::Node* parent,
                                  float volume, float startTime) {
    Sound* sound = GetAudioItem(id);
    return sound ? sound->Play(volume, position, parent, 0, startTime, nullptr, audioTime) : nullptr;
}

bool Sound::Stop(const std::string& id, float fadeLength) {
    Sound* sound = GetAudioItem(id);
    return sound && sound->Stop(fadeLength);
}

// True if at least one unpaused instance was found, even one already fading out. Paused instances
// are left alone.
bool Sound::Stop(float fadeLength) {
    const std::vector<SoundObject*> playing = GetPlayingSoundObjects(false);
    for (SoundObject* object : playing) object->Stop(FadeLength(fadeLength));
    return !playing.empty();
}

// Counts by the entry that Play stored last, so an object started through a reference is listed
// under the entry that was called, not the one that owns the clip.
std::vector<SoundObject*> Sound::GetPlayingSoundObjects(bool includePaused) const {
    std::vector<SoundObject*> out;
    for (SoundObject* object : GetPlayingSoundObjectsAll(includePaused))
        if (object->sound.Get() == this) out.push_back(object);
    return out;
}

// Builds a new list on each call, so callers can stop objects while looping over it without
// touching the live list they came from.
std::vector<SoundObject*> Sound::GetPlayingSoundObjectsAll(bool includePaused) {
    std::vector<SoundObject*> out;
    for (Engine::SoundPlayback* playback : Engine::SoundPlayback::Live())
        if (auto* object = dynamic_cast<SoundObject*>(playback))
            if (includePaused || !object->IsPaused()) out.push_back(object);
    return out;
}

std::vector<SoundObject*> Sound::GetPlayingSoundObjectsInCategory(const std::string& name, bool includePaused) {
    std::vector<SoundObject*> out;
    for (SoundObject* object : GetPlayingSoundObjectsAll(includePaused))
        if (object->category && object->category->Name == name) out.push_back(object);
    return out;
}

void Sound::StopAll(float fadeLength) {
    for (SoundObject* object : GetPlayingSoundObjectsAll(false)) object->Stop(FadeLength(fadeLength));
}

void Sound::StopCategory(const std::string& name, float fadeLength) {
    for (SoundObject* object : GetPlayingSoundObjectsInCategory(name, false)) object->Stop(FadeLength(fadeLength));
}

// Objects already paused are not in the list, so a second call does not pause them again.
void Sound::PauseAll(float fadeLength) {
    for (SoundObject* object : GetPlayingSoundObjectsAll(false)) object->Pause(fadeLength);
}

// Paused objects must be asked for explicitly, since the default list leaves them out; the running
// ones are then skipped.
void Sound::UnpauseAll(float fadeInLength) {
    for (SoundObject* object : GetPlayingSoundObjectsAll(true))
        if (object->IsPaused()) object->Unpause(fadeInLength);
}

void Sound::PauseCategory(const std::string& name, float fadeLength) {
    for (SoundObject* object : GetPlayingSoundObjectsInCategory(name, false)) object->Pause(fadeLength);
}

void Sound::UnpauseCategory(const std::string& name, float fadeInLength) {
    for (SoundObject* object : GetPlayingSoundObjectsInCategory(name, true))
        if (object->IsPaused()) object->Unpause(fadeInLength);
}

// Includes paused objects, so that they do not resume at an outdated volume.
void Sound::ReapplyVolumes() {
    for (SoundObject* object : GetPlayingSoundObjectsAll(true)) object->ApplyVolume();
}

// Changes the run-time attenuation, not the designer volume. Running objects need the reapply; new
// plays read the category themselves.
void Sound::SetCategoryVolume(const std::string& name, float volume) {
    SoundCategorySettings* category = FindCategory(name);
    if (!category) return;
    category->Volume(volume);
    ReapplyVolumes();
}

// Gives back the level set by SetCategoryVolume, without the designer volume: 0.5 set on a
// category of volume 0.8 reads 0.5, not 0.4.
float Sound::GetCategoryVolume(const std::string& name) {
    SoundCategorySettings* category = FindCategory(name);
    return category ? category->Volume() : 0;
}

// Nothing is stopped: objects keep running while muted, and new ones still start.
void Sound::SoundMuted(bool muted) {
    soundMuted = muted;
    ReapplyVolumes();
}

void Sound::MasterVolume(float volume) {
    // Compares with the last accepted value, so small steps add up: from 0.5, a call with 0.505 is
    // ignored and a following 0.515 is taken.
    if (std::abs(volume - masterVolume) <= 0.01f) return;
    masterVolume = volume;
    ReapplyVolumes();
}

void Sound::ServeAudioRequests() {
    // Mute and master volume are static and would otherwise keep their last values.
    soundMuted = false;
    masterVolume = 1;
    // Removing the key first keeps a repeated call from adding a second handler, which would play
    // each request twice.
    AudioController::OnAudioRequested2D.RemoveAll(Engine::Key("Sound"));
    AudioController::OnAudioRequested3D.RemoveAll(Engine::Key("Sound"));
    AudioController::OnAudioRequested2D.Add(Engine::Key("Sound"),
                                            [](const std::string& id, float volume) { Play(id, volume, 0, 0); });
    // A 3D request plays at a fixed world position with no parent; a 2D one goes in front of the
    // listener.
    AudioController::OnAudioRequested3D.Add(Engine::Key("Sound"), [](const std::string& id, Engine::Vec3 at,
                                                                     float volume) { Play(id, at, nullptr, volume); });
}

}  // namespace Dravik
