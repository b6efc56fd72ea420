#pragma once
// A stand-alone scripted sequence in the game scene.
#include <string>

#include "quests/stages/TutorialBase.h"

namespace Dravik {

class Player;

/// A sequence that starts by itself after the own profile has loaded (every time or until played once) or when
/// another sequence runs it; each start counts one play of `SavegameKey`. While it runs and is not weak, saving is
/// refused. Its stop releases what its stages hold (save and named locks, pointers); a stop made while another
/// profile loads starts nothing that was set to run at its end.
class Tutorial final : public TutorialBase {
    DESCRIBED(Tutorial, TutorialBase)

public:
    enum class AutoStartType : int32_t { None = 0, EveryTime = 1, Once = 2 };

    std::string SavegameKey;
    AutoStartType AutoStart = AutoStartType::None;

    static inline Engine::Event<std::string> OnGlobalTutorialBegin;
    static inline Engine::Event<std::string> OnGlobalTutorialEnd;
    static inline std::vector<Engine::Ref<Tutorial>> Existing;

    void SetWeak(bool value) override;
    bool IsPlaying() const override;
    /// Runs the auto-start rule now, unless already playing.
    void TryBegin();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBegin() override;
    void OnStop() override;

private:
    void OnLoad(Player* player, bool firstLoad);
};

}  // namespace Dravik
