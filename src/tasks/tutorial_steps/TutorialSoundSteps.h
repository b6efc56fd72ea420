#pragma once
// The steps that change the music and play or mute sounds.
#include <string>

#include "quests/stages/TutorialStage.h"

namespace Dravik {

/// Cross-fades the scene's music to `musicName` (the default music when empty), then completes; without a sound
/// manager nothing changes.
class TutorialActionChangeMusic : public TutorialAction {
    DESCRIBED(TutorialActionChangeMusic, TutorialAction)

public:
    static constexpr const char* Name = "Misc/ChangeMusic";
    std::string_view EditorPath() const override { return Name; }

    std::string musicName;

protected:
    void Begin() override;
};

/// Plays the sound `SoundName` once, then completes; an unknown id plays nothing.
class TutorialActionPlaySound : public TutorialAction {
    DESCRIBED(TutorialActionPlaySound, TutorialAction)

public:
    static constexpr const char* Name = "Misc/PlaySound";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override { return "PlaySound: " + SoundName; }

    std::string SoundName;

protected:
    void Begin() override;
};

/// Mutes the sound effects (`MuteSFX`) or lets them sound again and plays `Sound`, then completes.
class TutorialActionSFX : public TutorialAction {
    DESCRIBED(TutorialActionSFX, TutorialAction)

public:
    static constexpr const char* Name = "Misc/SFX";
    std::string_view EditorPath() const override { return Name; }

    bool MuteSFX = false;
    std::string Sound;

protected:
    void Begin() override;
};

}  // namespace Dravik
