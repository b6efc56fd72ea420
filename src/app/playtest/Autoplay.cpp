#include "app/playtest/Autoplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/playtest/AutoplayGoals.h"
#include "app/playtest/BoardCells.h"
#include "app/playtest/OpenWindows.h"
#include "app/playtest/PlayScript.h"
#include "app/playtest/Playtest.h"
#include "app/playtest/ScreenObjects.h"
#include "board/model/Funnel.h"
#include "board/model/MergeContext.h"
#include "engine/scene/World.h"
#include "gui/windows/WindowBase.h"
#include "items/PlayerItems.h"
#include "player/Player.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/objectives/QuestLogicCollect.h"
#include "services/ads/networks/UITestAd.h"

namespace Dravik {
namespace {

using AutoplayGoals::kEnergyId;
using AutoplayGoals::Quests;

// Game time without a quest, an objective or the level moving on before the player gives up.
constexpr double kStuckSeconds = 2 * 3600;
// How far the wall clock moves while the player waits for a tool box to rest.
constexpr double kIdleWaitSeconds = 120;
// Turns with nothing to do (half a second each) before the player puts the game down for a while.
constexpr int kIdleTurnsBeforeWaiting = 3;
// What a person takes for a move, where the automatic player takes half a second.
constexpr double kSecondsAMoveByHand = 2.5;

}  // namespace

Autoplay::Autoplay(Playtest& driverValue, uint64_t seed, double minutes, std::string lastStageValue)
    : driver(driverValue), random(seed), limitSeconds(minutes * 60), lastStage(std::move(lastStageValue)) {}

std::string Autoplay::Run() {
    startSeconds = driver.GameSeconds();
    lastProgressAt = startSeconds;
    std::printf("autoplay: %-24s %6s %10s %5s %10s %10s %6s %6s\n", "quest or room stage", "moves", "waited", "gems",
                "at", "by hand", "energy", "coins");
    int quietTurns = 0;
    while (true) {
        NoteGems();
        NoteLevel();
        NoteFinishedQuests();
        NoteFinishedStages();
        const double now = driver.GameSeconds();
        if (limitSeconds > 0 && now - startSeconds >= limitSeconds) break;
        if (!lastStage.empty() && QuestsDone() &&
            std::any_of(stagesDone.begin(), stagesDone.end(), [this](const std::string& done) {
                return done.find("/" + lastStage + "/") != std::string::npos;
            }))
            break;
        // A quest named instead stops the play on the board once it can be handed in, for the script to hand it in.
        if (StopQuestClaimable() && OpenWindows().empty() && !BoardCells(driver.ScreenPixels()).Missing()) break;
        if (const std::string progress = Progress(); progress != lastProgress) {
            lastProgress = progress;
            lastProgressAt = now;
        } else if (now - lastProgressAt > kStuckSeconds) {
            Stuck(driver.Look());
        }
        if (AllDone()) {
            // A quest may begin a moment after the last ended: only a quiet while means the end.
            if (++quietTurns > 10) break;
            Rest(1);
            continue;
        }
        quietTurns = 0;
        NoteEnergy();
        if (PlayTurn() == Turn::Played) {
            idleTurns = 0;
        } else if (++idleTurns % kIdleTurnsBeforeWaiting == 0) {
            // Nothing to do for a while: a person would put the game down and come back later.
            WaitFor(kIdleWaitSeconds);
        } else {
            Rest(0.5);
        }
    }
    const Player* player = Player::Current();
    const std::string summary = fmt::format(
        "autoplay: {} quests in {} moves ({} on tool boxes), waited {} of {} played, {} gems spent, level {}, "
        "energy between {} (at {}, by hand about {}) and {}, coins at most {}; rooms {}; by hand about {}, the "
        "longest stretch without a quest or stage done {} ({})",
        questsSeen, moves, toolBoxTaps, Clock(waited), Clock(driver.GameSeconds() - startSeconds), gemsSpent,
        player ? player->level() : 0, std::max(0.0, lowestEnergy), Clock(lowestEnergyAt), Clock(lowestEnergyByHand),
        std::max(0.0, highestEnergy), std::max(0.0, highestCoins), RoomsSummary(), Clock(PlayedByHand()),
        Clock(longestStretch), longestStretchWhere);
    std::printf("%s\n", summary.c_str());
    std::fflush(stdout);
    return summary;
}

Autoplay::Turn Autoplay::PlayTurn() {
    // A full-screen ad is no window, and it takes every tap: once its countdown ends it is closed by its own button.
    if (Engine::World::Main().FindComponent<UITestAd>()) {
        const ScreenObjects screen = driver.Look();
        const ScreenObject* close = Button(screen, {"TestAd/Panel/Close"});
        if (!close) return Turn::Idle;
        Tap(close->Centre()->x, close->Centre()->y);
        Rest(0.5);
        return Turn::Played;
    }
    // A look at the whole screen is dear; the board alone needs none until a quest can be claimed.
    const BoardCells cells(driver.ScreenPixels());
    Int2 free = kNoCell;
    const MergeContext* context = PlayerMergeContext();
    // What arrives for the board (a new tool box, a gift) waits in the funnel until it is tapped out onto a free cell.
    const bool arrived = context && context->Funnel() && context->Funnel()->Count() > 0 && cells.Board() &&
                         cells.Board()->TryFindFreeCell(free);
    const bool upgradeWanted = AutoplayGoals::StorageWanted() != nullptr;
    // A repair whose price is not held waits while the board earns its coins.
    const bool repairWanted = AutoplayGoals::RepairWanted() != nullptr && !AutoplayGoals::RepairShortOfCoins();
    const bool purchaseWanted = !repairWanted && AutoplayGoals::PurchaseWanted();
    const bool lessonRunning = AutoplayGoals::LessonWaiting();
    const bool stagePayable = AutoplayGoals::PayableStage() != nullptr;
    if (!OpenWindows().empty() || cells.Missing() || arrived || !AutoplayGoals::Claimable().empty() || upgradeWanted ||
        repairWanted || purchaseWanted || lessonRunning || stagePayable) {
        const ScreenObjects screen = driver.Look();
        if (lessonRunning && OnLesson(screen, cells.Missing()) == Turn::Played) return Turn::Played;
        if (upgradeWanted && OnStorageUpgrade(screen, cells.Missing()) == Turn::Played) return Turn::Played;
        if (repairWanted && OnRepair(screen, cells.Missing()) == Turn::Played) return Turn::Played;
        if (purchaseWanted && OnPurchase(screen, cells.Missing()) == Turn::Played) return Turn::Played;
        if (!lessonRunning && OnRoom(screen, cells.Missing()) == Turn::Played) return Turn::Played;
        if (OnWindow(screen) == Turn::Played) return Turn::Played;
        if (cells.Missing()) return InTown(screen);
        if (OnClaim(screen, "Merge/Quests") == Turn::Played) return Turn::Played;
        if (const ScreenObject* entry = Button(screen, {"Funnel/Icons/Entry"}); entry && arrived) {
            Tap(entry->Centre()->x, entry->Centre()->y);
            Rest(0.5);
            return Turn::Played;
        }
    }
    if (OnFunnel(cells) == Turn::Played) return Turn::Played;
    return OnBoard(cells);
}

bool Autoplay::StopQuestClaimable() const {
    return !lastStage.empty() && (" " + AutoplayGoals::Claimable()).find(" " + lastStage + " ") != std::string::npos;
}

const ScreenObject* Autoplay::Button(const ScreenObjects& screen, std::initializer_list<std::string_view> tails) {
    // Names that are not the button they look like: the board's own close button ends the board, not a window.
    return screen.FirstTappable(tails, "Merge/Close");
}

void Autoplay::WaitFor(double seconds) {
    driver.SkipClock(seconds);
    waited += seconds;
    questWaited += seconds;
    stageWaited += seconds;
    Rest(0.2);
}

void Autoplay::Tap(float x, float y) {
    driver.Tap({x, y}, 0);
    ++moves;
    ++questMoves;
    ++stageMoves;
}

void Autoplay::Drag(float fromX, float fromY, float toX, float toY) {
    driver.Drag({fromX, fromY}, {toX, toY}, 0);
    ++moves;
    ++questMoves;
    ++stageMoves;
}

void Autoplay::Rest(double seconds) { driver.Wait(seconds); }

std::string Autoplay::Progress() const {
    const QuestManager* quests = Quests();
    const Player* player = Player::Current();
    std::string progress = fmt::format("level {}", player ? player->level() : 0);
    if (!quests) return progress;
    progress += fmt::format(" done {} pending {} rooms {}", quests->completeQuests.size(),
                            quests->GetRewardsPending().size(), RoomsSummary());
    // Coins coming in for a room's next stage are moving on too, once no quest is left to move on.
    if (AutoplayGoals::CoinsWanted())
        if (PlayerItems* items = PlayerItems::Current())
            progress += fmt::format(" coins {}", items->ItemCount(AutoplayGoals::kCoinsId));
    for (QuestActionsOrder* quest : quests->LiveQuests()) {
        QuestActions* act = quest ? quest->Active() : nullptr;
        progress += fmt::format(" {}#{}", quest && quest->OwnerQuest ? quest->OwnerQuest->Name() : "?",
                                quest ? quest->ActiveIndex() : -1);
        if (act)
            for (const auto& objective : act->GetObjectives()) progress += fmt::format(":{}", objective.Progress());
    }
    return progress;
}

void Autoplay::NoteEnergy() {
    const Player* player = Player::Current();
    PlayerItems* items = PlayerItems::Current();
    if (!player || !player->IsLoaded() || !items) return;
    const double energy = items->ItemCount(kEnergyId);
    if (lowestEnergy < 0 || energy < lowestEnergy) {
        lowestEnergy = energy;
        lowestEnergyAt = driver.GameSeconds() - startSeconds;
        lowestEnergyByHand = PlayedByHand();
    }
    highestEnergy = std::max(highestEnergy, energy);
    highestCoins = std::max(highestCoins, items->ItemCount(AutoplayGoals::kCoinsId));
}

void Autoplay::NoteGems() {
    PlayerItems* items = PlayerItems::Current();
    if (!items) return;
    const double gems = items->ItemCount(AutoplayGoals::kGemsId);
    if (lastGems >= 0 && gems < lastGems) {
        gemsSpent += lastGems - gems;
        questGems += lastGems - gems;
        stageGems += lastGems - gems;
    }
    lastGems = gems;
}

void Autoplay::NoteLevel() {
    const Player* player = Player::Current();
    PlayerItems* items = PlayerItems::Current();
    if (!player || !player->IsLoaded() || !items || player->level() == lastLevel) return;
    lastLevel = player->level();
    std::printf("autoplay: level %-18d coins %6.0f %10s\n", lastLevel, items->ItemCount(AutoplayGoals::kCoinsId),
                Clock(driver.GameSeconds() - startSeconds).c_str());
    std::fflush(stdout);
}

void Autoplay::NoteFinishedQuests() {
    const QuestManager* quests = Quests();
    if (!quests) return;
    for (; questsSeen < quests->completeQuests.size(); ++questsSeen) {
        const QuestData* quest = quests->completeQuests[questsSeen];
        std::printf("autoplay: %-24s %6d %10s %5.0f %10s %s\n", quest ? quest->Name().c_str() : "?", questMoves,
                    Clock(questWaited).c_str(), questGems, Clock(driver.GameSeconds() - startSeconds).c_str(),
                    Held().c_str());
        NoteStretch(quest ? quest->Name() : "?");
        questMoves = 0;
        questWaited = 0;
        questGems = 0;
    }
    std::fflush(stdout);
}

bool Autoplay::QuestsDone() const {
    const QuestManager* quests = Quests();
    return quests && !quests->completeQuests.empty() && quests->LiveQuests().empty() &&
           quests->GetRewardsPending().empty() && !quests->QuestPending();
}

bool Autoplay::AllDone() const { return QuestsDone() && OpenWindows().empty() && !AutoplayGoals::RoomWorkLeft(); }

void Autoplay::Stuck(const ScreenObjects& screen) const {
    std::string what = fmt::format("autoplay: nothing moved on for {} of game time ({} moves in); {}",
                                   Clock(kStuckSeconds), moves, lastProgress);
    for (WindowBase* window : OpenWindows()) what += fmt::format("; window {} open", window->GetNode().Name());
    if (const QuestManager* quests = Quests())
        for (QuestActionsOrder* quest : quests->LiveQuests())
            if (QuestActions* act = quest ? quest->Active() : nullptr)
                for (const auto& objective : act->GetObjectives())
                    what += fmt::format("; objective \"{}\" {}/{}", objective.Text, objective.Progress(),
                                        objective.MaxProgress);
    if (PlayerItems* items = PlayerItems::Current()) what += fmt::format("; energy {}", items->ItemCount(kEnergyId));
    what += "\n" + screen.Describe() + BoardCells(driver.ScreenPixels()).Describe();
    // What the player would have seen, beside the log.
    driver.Screenshot("autoplay_stuck.png");
    driver.Fail(what);
}

std::string Autoplay::Held() const {
    PlayerItems* items = PlayerItems::Current();
    if (!items) return {};
    return fmt::format("{:>10} {:6.0f} {:6.0f}", Clock(PlayedByHand()), items->ItemCount(kEnergyId),
                       items->ItemCount(AutoplayGoals::kCoinsId));
}

double Autoplay::PlayedByHand() const { return waited + moves * kSecondsAMoveByHand; }

void Autoplay::NoteStretch(const std::string& done) {
    const double now = PlayedByHand();
    if (now - lastDoneByHand > longestStretch) {
        longestStretch = now - lastDoneByHand;
        longestStretchWhere = fmt::format("from {} to {}, {} in", lastDone, done, Clock(lastDoneByHand));
    }
    lastDoneByHand = now;
    lastDone = done;
}

std::string Autoplay::Clock(double seconds) const {
    const auto whole = static_cast<long long>(std::llround(std::max(0.0, seconds)));
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace Dravik
