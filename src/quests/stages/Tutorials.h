#pragma once
// The player-stored registry of stand-alone sequences.
#include <map>
#include <string>
#include <vector>

#include "player/PlayerStored.h"
#include "quests/stages/Tutorial.h"

namespace Dravik {

/// Keeps the play counts of the own profile in the save section "tut", lists the running tutorials, raises the
/// frame event polling steps use, and refuses non-forced saves while a tutorial that is not weak runs. When a
/// profile other than the first own one loads, the running tutorials are stopped without `OnEnd`. Counts that are
/// not numbers read as 0.
class Tutorials : public PlayerStored<Tutorials> {
    DESCRIBED(Tutorials, PlayerStored<Tutorials>)

public:
    static constexpr const char* NameShort = "tut";
    static constexpr const char* NameFull = "Tutorials";

    static inline std::vector<Engine::Ref<Tutorial>> ActiveTutorials;
    static inline Engine::Event<Tutorial*, int> OnBegin;
    static inline Engine::Event<Tutorial*, int> OnEnd;
    static inline Engine::Event<> OnUpdate;
    /// False while the load path stops tutorials; suppresses `OnEnd` and what runs at a sequence's end.
    static inline bool executeEvents = true;

    static void Begin(Tutorial& tutorial);
    static void Stop(Tutorial& tutorial);
    static bool IsPlaying(const Tutorial& tutorial);
    static int PlayCount(const Tutorial* tutorial);
    static void PlayeCountSet(const Tutorial& tutorial, int count);
    /// Whether a load starting now is the first one of the device owner's player in this run.
    static bool IsOwnFirstLoad(const Dravik::Player* player);
    /// The veto asked before each non-forced save.
    static std::optional<std::string> BlockSave(bool& canSave);

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;
    void Unload() override { playCount.clear(); }

    std::map<std::string, int> playCount;

protected:
    void OnCreate() override;
    void Update() override;

private:
    static void BeforeLoad(Dravik::Player* player, bool firstLoad);
    static void AfterLoaded(Dravik::Player* player, bool firstLoad);
    // The player's own first-load flag is set again by every reload, so the registry keeps its own.
    static inline Engine::Ref<Dravik::Player> ownLoaded;
};

}  // namespace Dravik
