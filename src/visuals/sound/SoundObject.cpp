#include "visuals/sound/SoundObject.h"

#include <cmath>

#include "base/Describe.h"
#include "visuals/sound/Sound.h"

namespace Dravik {

DESCRIBE(SoundObject)

void SoundObject::Describe(Engine::Type<SoundObject>&) {}

void SoundObject::SetDirectVolume(float value) {
    const float categoryVolume = category ? category->VolumeTotal() : 1;
    volumeWithoutCategory = categoryVolume > 0 ? value / categoryVolume : value;
    ApplyVolume();
}

float SoundObject::VolumeFor(float fade) const {
    if (Sound::SoundMuted()) return 0;
    const float categoryVolume = category ? category->VolumeTotal() : 1;
    return std::pow(categoryVolume * volumeWithoutCategory * Sound::MasterVolume() * fade, 1.6f);
}

}  // namespace Dravik
