#pragma once
// Sound entries: small recipes of clips and references to other entries, and the one way the game plays sounds.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "visuals/sound/SoundDatabase.h"

namespace Engine {
class AudioClip;
class Node;
class SoundListener;
class SoundPlayback;
}  // namespace Engine

namespace Dravik {

class SoundObject;

/// One clip of an entry, or a reference to another entry, with its weight, volume, pitch, delay and fades.
struct AudioSubItem {
    DESCRIBED_STRUCT(AudioSubItem)

public:
    enum class Type : int32_t { Clip = 0, Item = 1 };

    bool IsValid(const std::string& ownerName) const;
    std::string ToString() const;

    Type SubItemType = Type::Clip;
    float Probability = 1;
    std::string ItemModeAudioID;
    Engine::Ref<Engine::AudioClip> Clip;
    bool DisableOtherSubitems = false;
    float Volume = 1;
    float RandomVolume = 0;
    /// Semitones.
    float PitchShift = 0;
    float RandomPitch = 0;
    /// Seconds.
    float Delay = 0;
    float RandomDelay = 0;
    float Pan2D = 0;
    float ClipStartTime = 0;
    /// 0: the clip's end.
    float ClipStopTime = 0;
    float FadeIn = 0;
    float FadeOut = 0;
    bool RandomStartPosition = false;
    int SubItemId = -1;
    float SummedProbability = -1;
};

/// An entry of the sound table. Plays pick sub-items by the entry's rule, honour a minimum gap between calls and a
/// limit of simultaneous instances, and start pooled playback objects of the entry's category. An unknown id, an
/// entry without sub-items, a missing clip or a volume of 0 plays nothing and returns null, without a message; a
/// category without a template logs an error. An entry that reaches itself through its references plays nothing
/// the second time round.
class Sound : public TypedDatabaseEntry<SoundDatabase, Sound, SoundCategorySettings> {
    DESCRIBED(Sound, DatabaseEntry)

public:
    enum class LoopMode : int32_t {
        DoNotLoop = 0,
        LoopSubitem = 1,
        LoopSequence = 2,
        PlaySequenceAndLoopLast = 4,
        IntroLoopOutroSequence = 5
    };
    enum class AudioPickSubItemMode : int32_t {
        Disabled = 0,
        Random = 1,
        RandomNotSameTwice = 2,
        Sequence = 3,
        SequenceWithRandomStart = 4,
        AllSimultaneously = 5,
        TwoSimultaneously = 6,
        StartLoopSequenceWithFirst = 7,
        RandomNotSameTwiceOddsEvens = 8
    };

    // By sound id; an unknown id does nothing.
    static SoundObject* Play(const std::string& id, float volume = 1, float delay = 0, float startTime = 0);
    static SoundObject* Play(const std::string& id, Engine::Vec3 position, Engine::Node* parent, float volume = 1,
                             float delay = 0, float startTime = 0);
    static SoundObject* Play(const std::string& id, Engine::Node* parent, float volume = 1, float delay = 0,
                             float startTime = 0);
    static SoundObject* PlayScheduled(const std::string& id, double audioTime, Engine::Vec3 position,
                                      Engine::Node* parent, float volume = 1, float startTime = 0);
    static bool Stop(const std::string& id, float fadeLength = -1);
    static Sound* GetAudioItem(const std::string& id);
    static Sound* GetAudioItem(int32_t id);

    /// The general form behind all others: an audio-clock time above 0 schedules the start and skips the gap.
    SoundObject* Play(float volume, Engine::Vec3 position, Engine::Node* parent, float delay, float startTime,
                      SoundObject* existing, double audioTime);
    SoundObject* PlayInFront(float volume = 1, float delay = 0, float startTime = 0);
    bool Stop(float fadeLength = -1);
    std::vector<SoundObject*> GetPlayingSoundObjects(bool includePaused = false) const;

    // Every playing object, or those of one category.
    static std::vector<SoundObject*> GetPlayingSoundObjectsAll(bool includePaused = false);
    static std::vector<SoundObject*> GetPlayingSoundObjectsInCategory(const std::string& name,
                                                                      bool includePaused = false);
    static void StopAll(float fadeLength = -1);
    static void StopCategory(const std::string& name, float fadeLength = -1);
    static void PauseAll(float fadeLength = 0);
    static void UnpauseAll(float fadeInLength = 0);
    static void PauseCategory(const std::string& name, float fadeLength = 0);
    static void UnpauseCategory(const std::string& name, float fadeInLength = 0);
    static void SetCategoryVolume(const std::string& name, float volume);
    /// 0 for an unknown category.
    static float GetCategoryVolume(const std::string& name);
    static bool SoundMuted() { return soundMuted; }
    static void SoundMuted(bool muted);
    static float MasterVolume() { return masterVolume; }
    static void MasterVolume(float volume);
    /// The scene's audio listener; null when there is none.
    static Engine::SoundListener* GetCurrentListener();
    /// Serves the sound requests of the audio hub; once per launch.
    static void ServeAudioRequests();

    /// The indices of the sub-items a play starts; `previous` is read and the new single choice stored back.
    std::vector<size_t> ChooseSubItems(AudioPickSubItemMode mode, int& previous);
    int ChooseRandomSubitem(bool allowSame, int previous, bool alternateParity);
    void Initialize();

    float Volume = 1;
    bool DestroyOnLoad = true;
    float MinTimeBetweenPlayCalls = 0.1f;
    int MaxInstanceCount = 0;
    float Delay = 0;
    float SpatialBlend = 0;
    LoopMode Loop = LoopMode::DoNotLoop;
    int LoopSequenceCount = 0;
    float LoopSequenceOverlap = 0;
    float LoopSequenceRandomDelay = 0;
    float LoopSequenceRandomVolume = 0;
    float LoopSequenceRandomPitch = 0;
    bool OverrideSourceSettings = false;
    float SourceMinDistance = 1;
    float SourceMaxDistance = 500;
    AudioPickSubItemMode SubItemPickMode = AudioPickSubItemMode::RandomNotSameTwice;
    std::vector<AudioSubItem> SubItems;

    int lastChosen = -1;
    double lastPlayedTime = -1;
    bool isInitialized = false;

private:
    SoundObject* PlayAudioSubItem(size_t index, float volume, Engine::Vec3 position, Engine::Node* parent, float delay,
                                  float startTime, SoundObject* existing, double audioTime);
    void LimitInstances();
    static void ReapplyVolumes();

    static inline bool soundMuted = false;
    static inline float masterVolume = 1;
};

}  // namespace Dravik
