#pragma once
// `autoplay`: a simple player that plays the quests a profile is given, through the same input as a finger.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "base/Random.h"

namespace Dravik {

class Playtest;
struct ScreenObject;
class ScreenObjects;
class BoardCells;
class QuestData;

/// Plays with taps, drags and waiting only, choosing from what the game shows and holds: it hands in and claims
/// quests, merges toward what the running objectives ask for, taps tool boxes while there is energy, closes
/// windows and taps through conversations and comics, pays the stages of the inn's rooms as their prices come in
/// and places a free look, and waits for energy when it must. It prints the moves, the game time waited and the
/// gems spent per quest and per room stage, then the totals, the level reached, the least energy it held and the
/// rooms' stages. When nothing moves on for a long game time it throws PlayScriptError saying what it saw.
class Autoplay {
public:
    /// `minutes` of game time at most (0: until every quest and room stage is done); with `lastStage` it stops
    /// once the room stage of that name is done and no quest is left, or, when it names a quest, on the board once
    /// that quest can be handed in.
    Autoplay(Playtest& driver, uint64_t seed, double minutes, std::string lastStage = {});

    /// Plays until no quest is left to play or the time is up; returns the summary it printed.
    std::string Run();

private:
    enum class Turn { Played, Idle };

    Turn PlayTurn();
    Turn OnWindow(const ScreenObjects& screen);
    Turn OnBoard(const BoardCells& cells);
    Turn OnFunnel(const BoardCells& cells);
    /// Opens the journal by its button when a quest can be claimed; the claim itself is a window's button.
    Turn OnClaim(const ScreenObjects& screen, std::string_view journalButton);
    Turn InTown(const ScreenObjects& screen);
    /// Enlarges a storage that a running objective asks for: from the town its building, then the storage's
    /// window and the upgrade dialog.
    Turn OnStorageUpgrade(const ScreenObjects& screen, bool inTown);
    /// Repairs the building a running objective asks for: from the town a tap on it, the repair dialog's confirm,
    /// the builders' time waited out, and the tap and confirm of the final step. A building out of view is brought
    /// into it by a drag of the town.
    Turn OnRepair(const ScreenObjects& screen, bool inTown);
    /// Buys from the trader while an errand waits for a purchase: from the town its stall, then the first card the
    /// player can pay for.
    Turn OnPurchase(const ScreenObjects& screen, bool inTown);
    /// Follows a running lesson: closes the board when the lesson waits for the town alone, else taps what its
    /// pointer shows while it waits.
    Turn OnLesson(const ScreenObjects& screen, bool inTown);
    /// Pays the shown room's next stage whose price is held: from the town its button, then the stage's cell and a
    /// free look; with nothing to pay the room screen is left for the town.
    Turn OnRoom(const ScreenObjects& screen, bool inTown);
    /// The first object that can be tapped whose path ends in one of the names, in the order of the names.
    /// Whether the quest the play stops at can be handed in: its claim is left to the script.
    bool StopQuestClaimable() const;
    static const ScreenObject* Button(const ScreenObjects& screen, std::initializer_list<std::string_view> tails);
    /// Moves the wall clock on, as a player who puts the game down and comes back.
    void WaitFor(double seconds);
    /// Taps or drags the centres of screen objects or cells (screenshot pixels), counting moves.
    void Tap(float x, float y);
    void Drag(float fromX, float fromY, float toX, float toY);
    void Rest(double seconds);

    /// What counts as moving on: quests done, objectives' progress, the level.
    std::string Progress() const;
    void NoteFinishedQuests();
    /// One line per room stage newly done.
    void NoteFinishedStages();
    /// Counts the gems that went since the last look at them.
    void NoteGems();
    /// One line per level reached, with the coins held then: what the player has to spend as the story goes on.
    void NoteLevel();
    std::string RoomsSummary() const;
    /// Keeps the least and the most energy held so far (a player who never runs dry never has to wait for it), and
    /// the most coins.
    void NoteEnergy();
    /// No quest is running, waiting for its claim or about to start.
    bool QuestsDone() const;
    bool AllDone() const;
    [[noreturn]] void Stuck(const ScreenObjects& screen) const;
    std::string Clock(double seconds) const;
    /// A person's time at the game so far, then the energy and the coins held now: the last columns of a finished
    /// quest's or stage's line.
    std::string Held() const;
    /// A person's time at the game so far: the waiting, and a few seconds a move where the player takes half of one.
    double PlayedByHand() const;
    /// Keeps the longest stretch of a person's play between two finished quests or stages, `done` the one now.
    void NoteStretch(const std::string& done);

    Playtest& driver;
    Engine::Random random;
    double limitSeconds = 0;
    std::string lastStage;
    double startSeconds = 0;

    int moves = 0;
    double waited = 0;
    int questMoves = 0;
    double questWaited = 0;
    int stageMoves = 0;
    double stageWaited = 0;
    double gemsSpent = 0;
    double questGems = 0;
    double stageGems = 0;
    /// Below 0 until the player's items are loaded.
    double lastGems = -1;
    /// "room/stage/level" of the stages seen done.
    std::set<std::string> stagesDone;
    double claimRetryAt = 0;
    /// The quests that were claimable when the journal was last opened for a claim.
    std::string claimTried;
    size_t questsSeen = 0;
    std::vector<std::string> lines;

    std::string lastProgress;
    double lastProgressAt = 0;
    int idleTurns = 0;
    int windowTurns = 0;
    int journalScrolls = 0;
    /// The drags in a row that were to bring a wanted building cut by the screen's edge into view.
    int repairDrags = 0;
    /// Where the last drag of the town found the building it was to bring in, and along which axes it went (0 both,
    /// 1 across, 2 up and down).
    std::optional<Engine::Vec2> lastDragAt;
    int dragAxis = 0;
    /// Below 0 until the player's items are loaded.
    double lowestEnergy = -1;
    /// The game time, from the start of the play, when the least energy was first held.
    double lowestEnergyAt = 0;
    double lowestEnergyByHand = 0;
    double highestEnergy = -1;
    double highestCoins = -1;
    /// Moves that were taps on a tool box, of all moves: how much of the play is tapping rather than merging.
    int toolBoxTaps = 0;
    /// The stretches of a person's play between finished quests and stages: where the last ended, and the longest.
    double lastDoneByHand = 0;
    std::string lastDone = "the start";
    double longestStretch = 0;
    std::string longestStretchWhere = "none";
    /// 0 until the player is loaded.
    int lastLevel = 0;
    /// Board elements whose panel offered no sale (a fed oven, say): they are passed over when selling.
    std::vector<std::shared_ptr<const void>> unsellable;
};

}  // namespace Dravik
