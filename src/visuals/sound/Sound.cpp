/*
 * Turns a play call on a sound entry into running playback objects. Play refuses reference loops
 * and calls that come too soon, makes room under the instance limit, lets ChooseSubItems pick
 * indices and hands each to PlayAudioSubItem. That either passes the call on to a referenced entry
 * or sets up a SoundObject from the clip, the entry and the category. The cumulative weights
 * behind random picks come from Initialize, which Play runs before the first pick.
 */
#include "visuals/sound/Sound.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/requests/AudioController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundListener.h"
#include "engine/scene/Node.h"
#include "visuals/sound/SoundObject.h"

namespace Dravik {

DESCRIBE(Sound)
DESCRIBE(AudioSubItem)
using SoundLoopMode = Sound::LoopMode;
using SoundPickMode = Sound::AudioPickSubItemMode;
using SubItemType = AudioSubItem::Type;
// The numbers must match the enum values in the header; LoopMode has no 3.
DESCRIBE_ENUM(SoundLoopMode, {"DoNotLoop", 0}, {"LoopSubitem", 1}, {"LoopSequence", 2}, {"PlaySequenceAndLoopLast", 4},
              {"IntroLoopOutroSequence", 5})
DESCRIBE_ENUM(SoundPickMode, {"Disabled", 0}, {"Random", 1}, {"RandomNotSameTwice", 2}, {"Sequence", 3},
              {"SequenceWithRandomStart", 4}, {"AllSimultaneously", 5}, {"TwoSimultaneously", 6},
              {"StartLoopSequenceWithFirst", 7}, {"RandomNotSameTwiceOddsEvens", 8})
DESCRIBE_ENUM(SubItemType, {"Clip", 0}, {"Item", 1})

void Sound::Describe(Engine::Type<Sound>& type) {
    type.Field("Volume", &Sound::Volume);
    type.Field("DestroyOnLoad", &Sound::DestroyOnLoad);
    type.Field("MinTimeBetweenPlayCalls", &Sound::MinTimeBetweenPlayCalls);
    type.Field("MaxInstanceCount", &Sound::MaxInstanceCount);
    type.Field("Delay", &Sound::Delay);
    type.Field("SpatialBlend", &Sound::SpatialBlend);
    type.Field("Loop", &Sound::Loop);
    type.Field("LoopSequenceCount", &Sound::LoopSequenceCount);
    type.Field("LoopSequenceOverlap", &Sound::LoopSequenceOverlap);
    type.Field("LoopSequenceRandomDelay", &Sound::LoopSequenceRandomDelay);
    type.Field("LoopSequenceRandomVolume", &Sound::LoopSequenceRandomVolume);
    type.Field("LoopSequenceRandomPitch", &Sound::LoopSequenceRandomPitch);
    type.Field("OverrideSourceSettings", &Sound::OverrideSourceSettings);
    type.Field("SourceMinDistance", &Sound::SourceMinDistance);
    type.Field("SourceMaxDistance", &Sound::SourceMaxDistance);
    type.Field("SubItemPickMode", &Sound::SubItemPickMode);
    // lastChosen, lastPlayedTime and isInitialized are not registered: they are run-time state
    // that Initialize sets.
    type.Field("SubItems", &Sound::SubItems);
}

void AudioSubItem::Describe(Engine::Type<AudioSubItem>& type) {
    type.Field("SubItemType", &AudioSubItem::SubItemType);
    type.Field("Probability", &AudioSubItem::Probability);
    type.Field("ItemModeAudioID", &AudioSubItem::ItemModeAudioID);
    type.Field("Clip", &AudioSubItem::Clip);
    type.Field("DisableOtherSubitems", &AudioSubItem::DisableOtherSubitems);
    type.Field("Volume", &AudioSubItem::Volume);
    type.Field("RandomVolume", &AudioSubItem::RandomVolume);
    type.Field("PitchShift", &AudioSubItem::PitchShift);
    type.Field("RandomPitch", &AudioSubItem::RandomPitch);
    type.Field("Delay", &AudioSubItem::Delay);
    type.Field("RandomDelay", &AudioSubItem::RandomDelay);
    type.Field("Pan2D", &AudioSubItem::Pan2D);
    type.Field("ClipStartTime", &AudioSubItem::ClipStartTime);
    type.Field("ClipStopTime", &AudioSubItem::ClipStopTime);
    type.Field("FadeIn", &AudioSubItem::FadeIn);
    type.Field("FadeOut", &AudioSubItem::FadeOut);
    // SubItemId and SummedProbability are left out because Initialize computes them from the list
    // order and the weights.
    type.Field("RandomStartPosition", &AudioSubItem::RandomStartPosition);
}

namespace {
// A sound's picks and spreads draw from a stream of their own: what plays changes no draw of the game.
Engine::Random& Rng() {
    static Engine::Random& sounds = Engine::Random::Stream("sounds");
    return sounds;
}

// The entries being played in the current chain of references, innermost last.
std::vector<const Sound*>& PlayChain() {
    static std::vector<const Sound*> chain;
    return chain;
}

// Ties the push to a scope, so that every way out of Play, an exception included, pops the entry
// again. An entry left behind would make all its later plays return null.
struct ChainEntry {
    explicit ChainEntry(const Sound* sound) { PlayChain().push_back(sound); }
    ~ChainEntry() { PlayChain().pop_back(); }
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;
};

// Playable seconds from the start offset: a 10 s clip with ClipStartTime 2 and no stop time gives
// 8. A stop time above 0 replaces the clip's length.
double ClipPlayLength(const AudioSubItem& item) {
    const double length = item.ClipStopTime > 0 ? item.ClipStopTime : (item.Clip ? item.Clip->Length() : 0);
    return length - item.ClipStartTime;
}

}  // namespace

// Catches only a direct reference to the owner itself. Longer loops, such as A to B to A, are
// stopped by the chain check in Play.
bool AudioSubItem::IsValid(const std::string& ownerName) const {
    if (SubItemType == Type::Clip) return static_cast<bool>(Clip);
    return !ItemModeAudioID.empty() && ItemModeAudioID != ownerName;
}

std::string AudioSubItem::ToString() const {
    if (SubItemType == Type::Item) return "ITEM: " + ItemModeAudioID;
    return Clip ? "CLIP: " + std::string(Clip->Name()) : "CLIP: None";
}

// Resets the play state and turns weights into running sums: Probability 1 and 3 become 0.25 and
// 1. The sums are cached, so weights changed after the first play count only once this runs again.
void Sound::Initialize() {
    isInitialized = true;
    lastChosen = -1;
    lastPlayedTime = -1;
    // One valid sub-item with DisableOtherSubitems is enough to take the weight from all those
    // without the flag.
    bool exclusive = false;
    for (const AudioSubItem& item : SubItems)
        exclusive = exclusive || (item.IsValid(Name()) && item.DisableOtherSubitems);
    auto takesPart = [&](const AudioSubItem& item) {
        return item.IsValid(Name()) && (!exclusive || item.DisableOtherSubitems);
    };
    float sum = 0;
    for (size_t i = 0; i < SubItems.size(); ++i) {
        SubItems[i].SubItemId = static_cast<int>(i);
        if (takesPart(SubItems[i])) sum += SubItems[i].Probability;
    }
    // Without any positive weight there is nothing to divide by, and the sums stay as they were.
    if (sum <= 0) return;
    float running = 0;
    // A valid entry shut out by an exclusive one still gets the running sum, so its share is zero
    // wide. With three weights of 1 and only the middle one exclusive, the sums are 0, 1, 1, and a
    // draw lands on the middle.
    for (AudioSubItem& item : SubItems) {
        if (!item.IsValid(Name())) continue;
        if (takesPart(item)) running += item.Probability / sum;
        item.SummedProbability = running;
    }
}

// Draws a number and returns the first index whose running sum exceeds it. The sums must be in
// place, so Initialize has to come first.
int Sound::ChooseRandomSubitem(bool allowSame, int previous, bool alternateParity) {
    const int n = static_cast<int>(SubItems.size());
    if (n <= 1) return 0;
    auto summed = [this](int i) { return SubItems[static_cast<size_t>(i)].SummedProbability; };
    // The share of the previous pick is cut out of the draw range. With three equal weights and
    // previous 1, the range ends at 2/3: a draw of 0.2 gives index 0, and 0.5 passes it, skips 1
    // and ends at 2.
    float excluded = 0;
    if (!allowSame && previous >= 0 && previous < n)
        excluded = summed(previous) - (previous > 0 ? summed(previous - 1) : 0);
    const float r = Rng().Range(0.0f, 1 - excluded);
    // -1 counts as odd, so that a first pick takes an even index.
    const bool previousOdd = previous < 0 || previous % 2 != 0;
    // The last index is not tested: it takes whatever the others leave.
    for (int i = 0; i < n - 1; ++i) {
        float s = summed(i);
        // The sums are cumulative, so the share of an entry skipped for its parity falls to the
        // next one that passes.
        if (alternateParity && (i % 2 != 0) == previousOdd) continue;
        if (!allowSame) {
            // An exclusive entry that holds the whole weight may repeat, since nothing else could
            // be picked in its place.
            if (i == previous &&
                !(summed(previous) == 1 && SubItems[static_cast<size_t>(previous)].DisableOtherSubitems))
                continue;
            // Sums behind the previous pick still contain its share, so they move down by it to
            // fit the shortened range.
            if (previous >= 0 && i > previous) s -= excluded;
        }
        if (s > r) return i;
    }
    return n - 1;
}

// An empty result means that nothing plays. AllSimultaneously leaves `previous` untouched;
// TwoSimultaneously stores its second pick there.
std::vector<size_t> Sound::ChooseSubItems(AudioPickSubItemMode mode, int& previous) {
    const size_t count = SubItems.size();
    if (count == 0) return {};
    const auto modeValue = static_cast<int>(mode);
    // A single sub-item plays in whatever mode, Disabled included. A mode value outside the enum
    // plays the first sub-item.
    if (count == 1 || modeValue < 0 || modeValue > 8) {
        previous = 0;
        return {0};
    }
    const int n = static_cast<int>(count);
    int chosen = 0;
    switch (mode) {
        case AudioPickSubItemMode::Disabled: return {};
        case AudioPickSubItemMode::AllSimultaneously: {
            std::vector<size_t> all(count);
            for (size_t i = 0; i < count; ++i) all[i] = i;
            return all;
        }
        case AudioPickSubItemMode::TwoSimultaneously: {
            const int first = ChooseRandomSubitem(false, previous, false);
            // The second draw excludes the first pick, and the next call's first draw will exclude
            // this second one.
            const int second = ChooseRandomSubitem(false, first, false);
            previous = second;
            return {static_cast<size_t>(first), static_cast<size_t>(second)};
        }
        case AudioPickSubItemMode::Random: chosen = ChooseRandomSubitem(true, previous, false); break;
        case AudioPickSubItemMode::RandomNotSameTwice: chosen = ChooseRandomSubitem(false, previous, false); break;
        case AudioPickSubItemMode::RandomNotSameTwiceOddsEvens:
            chosen = ChooseRandomSubitem(false, previous, true);
            break;
        // The initial -1 makes the sequence start at 0; with three sub-items it runs 0, 1, 2, 0.
        case AudioPickSubItemMode::Sequence: chosen = (previous + 1) % n; break;
        case AudioPickSubItemMode::SequenceWithRandomStart:
            chosen = previous == -1 ? Rng().Range(0, n) : (previous + 1) % n;
            break;
        case AudioPickSubItemMode::StartLoopSequenceWithFirst: chosen = 0; break;
    }
    previous = chosen;
    return {static_cast<size_t>(std::clamp(chosen, 0, n - 1))};
}

// Makes room before a new instance starts; a limit below 1 means no limit. Paused objects are not
// counted.
void Sound::LimitInstances() {
    if (MaxInstanceCount < 1) return;
    const std::vector<SoundObject*> playing = GetPlayingSoundObjects(false);
    const auto n = static_cast<int>(playing.size());
    if (n < MaxInstanceCount) return;
    // Exactly at the limit, the oldest instance not yet fading gets a 0.2 fade; above it, the
    // oldest is stopped with no fade, even if already fading. With a limit of 3, a fourth play
    // starts over the fading one, and a fifth while four are live cuts the oldest.
    const bool atLimit = n == MaxInstanceCount;
    SoundObject* oldest = nullptr;
    for (SoundObject* object : playing) {
        if (atLimit && object->IsFadingOut()) continue;
        if (!oldest || object->startedPlaying < oldest->startedPlaying) oldest = object;
    }
    if (oldest) oldest->Stop(atLimit ? 0.2 : 0);
}

SoundObject* Sound::Play(float volume, Engine::Vec3 position, Engine::Node* parent, float delay, float startTime,
                         SoundObject* existing, double audioTime) {
    // Must be tested before this entry joins the chain, or it would find itself and never play.
    if (std::find(PlayChain().begin(), PlayChain().end(), this) != PlayChain().end()) return nullptr;
    ChainEntry entry(this);
    if (!isInitialized) Initialize();
    const double now = Engine::Audio::Now();
    // A refused call returns before the time is stamped, so it neither extends the gap nor stops
    // an older instance. With a gap of 0.1 and a last play at 5.00, a call at 5.05 is dropped and
    // one at 5.20 plays.
    if (audioTime <= 0 && lastPlayedTime > 0 && now - lastPlayedTime < MinTimeBetweenPlayCalls) return nullptr;
    LimitInstances();
    // Stamped before the pick, so a call that then plays nothing opens the gap too.
    lastPlayedTime = now;
    // A running sequence continues from its object's own choice.
    int& previous = existing ? existing->lastChosen : lastChosen;
    SoundObject* last = nullptr;
    for (size_t index : ChooseSubItems(SubItemPickMode, previous)) {
        SoundObject* object = PlayAudioSubItem(index, volume, position, parent, delay, startTime, existing, audioTime);
        if (!object) continue;
        // Runs after a referenced entry's own Play has returned, so the object ends up belonging
        // to the outermost entry, whose instance limit and Stop then cover it.
        object->sound = Engine::Ref<Sound>(this);
        if (OverrideSourceSettings) {
            object->Primary().SetDistances(SourceMinDistance, SourceMaxDistance);
            if (object->HasSecondary()) object->Secondary().SetDistances(SourceMinDistance, SourceMaxDistance);
        }
        last = object;
    }
    // When several sub-items start together, the caller gets only the last object.
    return last;
}

SoundObject* Sound::PlayAudioSubItem(size_t index, float volume, Engine::Vec3 position, Engine::Node* parent,
                                     float delay, float startTime, SoundObject* existing, double audioTime) {
    const AudioSubItem& item = SubItems.at(index);
    if (item.SubItemType == AudioSubItem::Type::Item) {
        Sound* other = item.ItemModeAudioID.empty() ? nullptr : GetAudioItem(item.ItemModeAudioID);
        // Only the call's own values travel on: this sub-item's volume, pitch and delays do not
        // apply to the referenced entry, which runs its own gap, limit and pick.
        return other ? other->Play(volume, position, parent, delay, startTime, existing, audioTime) : nullptr;
    }
    if (!item.Clip) return nullptr;
    // Sub-item, entry and call volume multiply: 0.5 * 0.8 * 1 gives 0.4, and a spread of 0.1 moves
    // that to between 0.3 and 0.5. The category's part stays out, so that it can change while the
    // object plays.
    float withoutCategory = item.Volume * Volume * volume;
    if (const float spread = item.RandomVolume + LoopSequenceRandomVolume; spread != 0)
        withoutCategory = Engine::Clamp01(withoutCategory + Rng().Range(-spread, spread));
    SoundCategorySettings* category = Settings();
    const float categoryVolume = category ? category->VolumeTotal() : 1;
    // Silent plays end here, before a template is looked up, unless the category asks for them.
    // Muting is not tested, so muted sounds still start.
    if (!(category && category->PlayWithZeroVolume) && (withoutCategory * categoryVolume <= 0 || masterVolume <= 0))
        return nullptr;
    Engine::Node* playbackTemplate = category ? category->PlaybackTemplate() : nullptr;
    if (!playbackTemplate) {
        Engine::Log::Error("Audio Prefab for sound {} is not set", Name());
        return nullptr;
    }
    SoundObject* object = existing;
    if (!object) {
        // The category is not null from here on, because the template came from it. DestroyOnLoad
        // off wins over pooling.
        const bool pooled = DestroyOnLoad && category->UsePooledSoundObjects;
        const Engine::SoundLifetime lifetime = !DestroyOnLoad ? Engine::SoundLifetime::Persistent
                                               : pooled       ? Engine::SoundLifetime::Pooled
                                                              : Engine::SoundLifetime::Scene;
        object =
            dynamic_cast<SoundObject*>(&Engine::SoundPlayback::Make(*playbackTemplate, lifetime, position, parent));
        if (!object) throw std::invalid_argument(fmt::format("the sound template of {} has no SoundObject", Name()));
        // The entry's choice is already stored by now, so a sequence on this object goes on from
        // the sub-item being started.
        object->lastChosen = lastChosen;
        object->BeginSequence();
    }
    object->subItemId = static_cast<int>(index);
    Engine::SoundSource& source = object->Primary();
    source.SetClip(item.Clip.Get());
    object->GetNode().SetName("SoundObject:" + std::string(item.Clip->Name()));
    // Twelve semitones double the speed: a shift of 12 gives 2, and -12 gives 0.5.
    float pitch = std::exp2(item.PitchShift / 12);
    source.SetPan(item.Pan2D);
    source.SetSpatialBlend(SpatialBlend);
    source.SetLoop(Loop == LoopMode::LoopSubitem);
    // Replaces the caller's start time. The draw is relative to ClipStartTime, which the next step
    // adds: start 2 and stop 10 draw from 0 to 8 and begin between 2 and 10.
    if (item.RandomStartPosition) startTime = Rng().Range(0.0f, static_cast<float>(ClipPlayLength(item)));
    object->SetClipRange(startTime + item.ClipStartTime, item.ClipStopTime);
    object->SetDefaultFadeOut(item.FadeOut);
    object->SetEqualPowerFades(category->EqualPowerCrossfade);
    object->callVolume = volume;
    object->volumeWithoutCategory = withoutCategory;
    object->category = Engine::Ref<SoundCategorySettings>(category);
    // The spread is in semitones as well, so it multiplies the pitch instead of adding to it.
    if (const float spread = item.RandomPitch + LoopSequenceRandomPitch; spread != 0)
        pitch *= std::exp2(Rng().Range(-spread, spread) / 12);
    source.SetPitch(pitch);
    if (item.RandomDelay > 0) delay += Rng().Range(0.0f, item.RandomDelay);
    const double wait = static_cast<double>(delay) + item.Delay + Delay;
    // The time of the call, not of the first audible sample; LimitInstances finds the oldest
    // instance by it.
    object->startedPlaying = Engine::Audio::Now();
    if (audioTime > 0) {
        // The delays also push back a scheduled start, counted from the given audio time.
        object->PlayScheduled(audioTime + wait);
    } else {
        object->Play(wait);
    }
    object->ApplyVolume();
    if (item.FadeIn > 0) object->FadeIn(item.FadeIn);
    return object;
}

}  // namespace Dravik
