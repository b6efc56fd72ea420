/*
 * Turns a play's stored volume into source volume and chains sub-items for the sequence loop
 * modes. BeginSequence resets the counters for a new play; Update then watches the time left in
 * the current clip, and ScheduleNext prepares the following one on the idle source and swaps the
 * two. The counters decide whether another item may still be scheduled.
 */
#include "visuals/sound/SoundObject.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

#include "base/Describe.h"
#include "visuals/sound/Sound.h"

namespace Dravik {

DESCRIBE(SoundObject)

void SoundObject::Describe(Engine::Type<SoundObject>&) {}

void SoundObject::SetDirectVolume(float value) {
    const float categoryVolume = category ? category->VolumeTotal() : 1;
    // With a category volume of 0.5 and a value of 0.4, 0.8 is stored, and VolumeFor multiplies it
    // back to 0.4 before master, fade and the power. A category at 0 cannot be divided out, so the
    // value is stored as given.
    volumeWithoutCategory = categoryVolume > 0 ? value / categoryVolume : value;
    ApplyVolume();
}

float SoundObject::VolumeFor(float fade) const {
    if (Sound::SoundMuted()) return 0;
    const float categoryVolume = category ? category->VolumeTotal() : 1;
    return std::pow(categoryVolume * volumeWithoutCategory * Sound::MasterVolume() * fade, 1.6f);
}

void SoundObject::BeginSequence() {
    sequencePlayed = 1;
    nextStartsAt = 0;
    finishRequested = false;
}

void SoundObject::Update() {
    Engine::SoundPlayback::Update();
    if (!sound || !IsPlaying()) return;
    const Sound::LoopMode mode = sound->Loop;
    if (mode != Sound::LoopMode::LoopSequence && mode != Sound::LoopMode::PlaySequenceAndLoopLast &&
        mode != Sound::LoopMode::IntroLoopOutroSequence)
        return;
    // A count of 0 means the sequence has no end. Without an explicit count, the two modes other
    // than LoopSequence play as many items as the entry has.
    const int count = sound->LoopSequenceCount >= 1           ? sound->LoopSequenceCount
                      : mode == Sound::LoopMode::LoopSequence ? 0
                                                              : static_cast<int>(sound->SubItems.size());
    // After the swap the primary source is the one still waiting for its start time, so nothing
    // further is decided until that moment has passed.
    if (nextStartsAt > 0) {
        if (Engine::Audio::Now() < nextStartsAt) return;
        nextStartsAt = 0;
    }
    // The intro-loop-outro sequence holds on its loop until told to finish.
    if (mode == Sound::LoopMode::IntroLoopOutroSequence && Primary().Loop()) {
        if (!finishRequested) return;
        Primary().SetLoop(false);
    }
    if (count > 0 && sequencePlayed >= count) return;
    // An overlap of 0.5 schedules the next item once less than 1.5 seconds remain.
    if (ClipPlayLength() - CurrentTime() < std::max(sound->LoopSequenceOverlap, 0.0f) + 1) ScheduleNext(count);
}

void SoundObject::ScheduleNext(int count) {
    std::vector<size_t> chosen = sound->ChooseSubItems(sound->SubItemPickMode, lastChosen);
    if (chosen.empty()) return;
    const AudioSubItem& item = sound->SubItems.at(chosen.front());
    if (item.SubItemType != AudioSubItem::Type::Clip || !item.Clip) return;
    const double left = ClipPlayLength() - CurrentTime();
    double at = Engine::Audio::Now() + left - sound->LoopSequenceOverlap;
    if (sound->LoopSequenceRandomDelay > 0)
        at += Engine::Random::Stream("sounds").Range(0.0f, sound->LoopSequenceRandomDelay);
    Engine::SoundSource& next = Secondary();
    next.SetClip(item.Clip.Get());
    next.SetPitch(std::exp2(item.PitchShift / 12));
    next.SetPan(item.Pan2D);
    next.SetSpatialBlend(sound->SpatialBlend);
    ++sequencePlayed;
    const bool last = count > 0 && sequencePlayed == count;
    // With a count of 3 in the intro-loop-outro mode, item 2 loops and item 3 is the outro.
    const bool loops = (sound->Loop == Sound::LoopMode::PlaySequenceAndLoopLast && last) ||
                       (sound->Loop == Sound::LoopMode::IntroLoopOutroSequence && sequencePlayed == count - 1);
    next.SetLoop(loops);
    next.Seek(item.ClipStartTime);
    next.PlayScheduled(std::max(at, Engine::Audio::Now()));
    SwapSources();
    SetClipRange(item.ClipStartTime, item.ClipStopTime);
    subItemId = static_cast<int>(chosen.front());
    nextStartsAt = std::max(at, Engine::Audio::Now());
    ApplyVolume();
}

}  // namespace Dravik
