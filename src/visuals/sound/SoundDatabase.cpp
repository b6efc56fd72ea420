/*
 * Registers the category's fields under their content names and converts requested volumes into
 * the stored attenuation, which runs opposite to volume.
 */
#include "visuals/sound/SoundDatabase.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "engine/assets/Assets.h"
#include "visuals/sound/Sound.h"

namespace Dravik {

DESCRIBE(SoundCategorySettings)
DESCRIBE(SoundDatabase)

void SoundCategorySettings::Describe(Engine::Type<SoundCategorySettings>& type) {
    type.Field("volume", &SoundCategorySettings::volume);
    type.Field("globalVolume", &SoundCategorySettings::globalVolume);
    type.Field("PlayWithZeroVolume", &SoundCategorySettings::PlayWithZeroVolume);
    // Keys that begin with "_" are designer notes, so content names it by its property.
    type.Field("PlaybackTemplate", &SoundCategorySettings::_playbackTemplateObject);
    type.Field("UsePooledSoundObjects", &SoundCategorySettings::UsePooledSoundObjects);
    type.Field("EqualPowerCrossfade", &SoundCategorySettings::EqualPowerCrossfade);
}

void SoundDatabase::Describe(Engine::Type<SoundDatabase>&) {}

void SoundCategorySettings::Volume(float value) { globalVolume = std::clamp(1 - value, 0.0f, 1.0f); }

// Solves volume * (1 - globalVolume) = value: with volume 0.8, a value of 0.4 stores 0.5. Values
// above the designer volume clamp to no attenuation; a designer volume of 0 would divide by zero,
// so the value is then taken as a plain level.
void SoundCategorySettings::VolumeTotal(float value) {
    globalVolume = std::clamp(volume > 0 ? 1 - value / volume : 1 - value, 0.0f, 1.0f);
}

Engine::Node* SoundCategorySettings::PlaybackTemplate() const {
    if (_playbackTemplateObject.empty()) return nullptr;
    return &Engine::Assets::Main().Prefab(_playbackTemplateObject);
}

}  // namespace Dravik
