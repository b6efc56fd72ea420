#pragma once
// The sound table: every sound of the game is an entry, grouped in categories with their own volume.
#include <string>

#include "core_ext/database/TypedDatabase.h"

namespace Engine {
class Node;
}

namespace Dravik {

/// A sound category ("SFX", "Music"): a designer volume, a run-time attenuation and the template of the objects
/// that play its sounds.
class SoundCategorySettings : public DatabaseSettings {
    DESCRIBED(SoundCategorySettings, DatabaseSettings)

public:
    /// 1 minus the run-time attenuation.
    float Volume() const { return 1 - globalVolume; }
    void Volume(float value);
    float VolumeTotal() const { return volume * (1 - globalVolume); }
    void VolumeTotal(float value);
    /// The playback template, a prefab with a SoundObject; null when none is set.
    Engine::Node* PlaybackTemplate() const;

    float volume = 1;
    /// 0: full volume, 1: silent.
    float globalVolume = 0;
    bool PlayWithZeroVolume = false;
    /// Prefab path, as "audio/game_sound".
    std::string _playbackTemplateObject;
    bool UsePooledSoundObjects = true;
    bool EqualPowerCrossfade = false;
};

class Sound;

/// The table of sound entries, found by its class; ids and names as in every table.
class SoundDatabase : public TypedDatabase<SoundDatabase, Sound, SoundCategorySettings> {
    DESCRIBED(SoundDatabase, Database)
};

}  // namespace Dravik
