/*
 * Runs one-shot audio steps: each makes its sound call in `Begin` and completes straight after it,
 * with no callback or routine that would hold the sequence until the sound ends.
 */
#include "tasks/tutorial_steps/TutorialSoundSteps.h"

#include "base/Describe.h"
#include "effects/sound/SoundManager.h"
#include "visuals/sound/Sound.h"

namespace Dravik {

DESCRIBE(TutorialActionChangeMusic)
void TutorialActionChangeMusic::Describe(Engine::Type<TutorialActionChangeMusic>& type) {
    type.Field("musicName", &TutorialActionChangeMusic::musicName);
}

void TutorialActionChangeMusic::Begin() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->ChangeMusic(musicName);
    Complete();
}

DESCRIBE(TutorialActionPlaySound)
void TutorialActionPlaySound::Describe(Engine::Type<TutorialActionPlaySound>& type) {
    type.Field("SoundName", &TutorialActionPlaySound::SoundName);
}

void TutorialActionPlaySound::Begin() {
    Dravik::Sound::Play(SoundName, 1, 0, 0);
    Complete();
}

DESCRIBE(TutorialActionSFX)
void TutorialActionSFX::Describe(Engine::Type<TutorialActionSFX>& type) {
    type.Field("MuteSFX", &TutorialActionSFX::MuteSFX);
    type.Field("Sound", &TutorialActionSFX::Sound);
}

void TutorialActionSFX::Begin() {
    // The mute state is set first, so with `MuteSFX` false the forced mute is lifted before
    // `Sound` plays; with it true, `Sound` is ignored.
    SoundManager::ForceMute(MuteSFX);
    if (!MuteSFX) Dravik::Sound::Play(Sound, 1, 0, 0);
    Complete();
}

}  // namespace Dravik
