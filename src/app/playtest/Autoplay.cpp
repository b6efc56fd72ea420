#include "app/playtest/Autoplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "app/playtest/BoardCells.h"
#include "app/playtest/OpenWindows.h"
#include "app/playtest/PlayScript.h"
#include "app/playtest/Playtest.h"
#include "app/playtest/ScreenObjects.h"
#include "board/model/Funnel.h"
#include "board/model/IBoard.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/definitions/IRecipe.h"
#include "board/model/elements/ConverterElements.h"
#include "board/model/elements/IElement.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/model/states/StateMachine.h"
#include "board/model/states/ToolBoxState.h"
#include "core_ext/localization/Language.h"
#include "entities/EntityData.h"
#include "gui/windows/WindowBase.h"
#include "items/PlayerItems.h"
#include "player/Player.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestLogic.h"
#include "quests/quests/QuestLogicCollect.h"
#include "quests/quests/QuestLogicExtendStorage.h"
#include "quests/quests/QuestLogicGetDrop.h"
#include "quests/quests/QuestManager.h"

namespace Dravik {
namespace {

// Game time without a quest, an objective or the level moving on before the player gives up.
constexpr double kStuckSeconds = 2 * 3600;
// How far the wall clock moves while the player waits for energy (one unit comes back) or for a tool box to rest.
constexpr double kEnergyWaitSeconds = 120;
constexpr double kIdleWaitSeconds = 120;
// A journal opened for a claim that showed none is not opened again for this long (game seconds).
constexpr double kClaimRetrySeconds = 30;
constexpr int32_t kEnergyId = 9;
// Below this many free cells the player merges whatever it can, to make room.
constexpr int kRoomyCells = 6;
// Turns with nothing to do (half a second each) before the player puts the game down for a while.
constexpr int kIdleTurnsBeforeWaiting = 3;

/// An element the running objectives ask for, and how many are still missing.
struct Wanted {
    const ElementData* element = nullptr;
    const IRecipe* recipe = nullptr;
    int index = -1;
    double missing = 0;
    double count = 0;
    double have = 0;
    /// Handed in at the claim: the elements must still be there then.
    bool keep = false;
};

int IndexIn(const IRecipe* recipe, const ElementData* element) {
    if (!recipe || !element) return -1;
    const auto& list = recipe->Elements();
    const auto found = std::find(list.begin(), list.end(), element);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

QuestManager* Quests() {
    QuestManager* quests = Player::Current() && Player::Current()->IsLoaded() ? QuestManager::Current() : nullptr;
    return quests && quests->IsLoaded ? quests : nullptr;
}

/// The quests whose claim can be tapped: their reward waits, or their current act has every objective met. Empty
/// when there is none.
std::string Claimable() {
    std::string claimable;
    QuestManager* quests = Quests();
    if (!quests) return claimable;
    for (const auto& pending : quests->GetRewardsPending())
        claimable += (pending && pending->OwnerQuest ? pending->OwnerQuest->Name() : "?") + " ";
    for (QuestActionsOrder* quest : quests->LiveQuests()) {
        QuestActions* act = quest ? quest->Active() : nullptr;
        if (!act || !act->IsConditionalStage()) continue;
        const auto objectives = act->GetObjectives();
        if (!objectives.empty() &&
            std::all_of(objectives.begin(), objectives.end(), [](const auto& o) { return o.IsComplete(); }))
            claimable += (quest->OwnerQuest ? quest->OwnerQuest->Name() : "?") + " ";
    }
    return claimable;
}

bool AnyClaimable() { return !Claimable().empty(); }

/// Whether a running objective counts energy spent, which every paid tap of a tool box moves on.
bool EnergyWanted() {
    QuestManager* quests = Quests();
    if (!quests) return false;
    for (QuestActionsOrder* quest : quests->LiveQuests()) {
        QuestActions* act = quest ? quest->Active() : nullptr;
        if (!act) continue;
        for (const auto& logic : act->AllObjectives()) {
            auto* collect = dynamic_cast<QuestLogicCollect*>(logic.Get());
            if (collect && !collect->IsObjectiveComplete() && collect->QuestKind == QuestLogicCollect::Kind::Spend &&
                collect->Item.id() == kEnergyId)
                return true;
        }
    }
    return false;
}

/// The storage upgrade a running objective waits for; null when none does.
const QuestLogicExtendStorage* StorageWanted() {
    QuestManager* quests = Quests();
    if (!quests) return nullptr;
    for (QuestActionsOrder* quest : quests->LiveQuests()) {
        QuestActions* act = quest ? quest->Active() : nullptr;
        if (!act) continue;
        for (const auto& logic : act->AllObjectives())
            if (auto* upgrade = dynamic_cast<QuestLogicExtendStorage*>(logic.Get()); upgrade && !upgrade->isComplete)
                return upgrade;
    }
    return nullptr;
}

std::vector<Wanted> WantedElements(const IBoard& board) {
    std::vector<Wanted> wanted;
    QuestManager* quests = Quests();
    if (!quests) return wanted;
    for (QuestActionsOrder* quest : quests->LiveQuests()) {
        QuestActions* act = quest ? quest->Active() : nullptr;
        if (!act) continue;
        for (const auto& logic : act->AllObjectives()) {
            ElementData* element = nullptr;
            double count = 0;
            if (!logic) continue;
            double have = 0;
            bool keep = true;
            // A met objective still counts: what it asks for must be there when the quest is handed in.
            if (auto* find = dynamic_cast<QuestLogicGetDrop*>(logic.Get()); find && find->Obj()) {
                // A drawn item the board gives: held at the act's end.
                const Item& target = find->Obj()->Target();
                element = ElementDatabase::GetElementDataFromItemData(target.Data());
                count = target.Count();
                PlayerItems* items = PlayerItems::Current();
                have = items ? items->ItemCount(target.id()) : 0;
                if (!element) continue;
            } else if (ExQuestLogicElements::IsRequestingElement(logic.Get(), element, count)) {
                auto* collect = dynamic_cast<QuestLogicCollect*>(logic.Get());
                have = collect ? collect->Progress() : 0;
                keep = !collect || collect->QuestKind == QuestLogicCollect::Kind::Bring ||
                       collect->QuestKind == QuestLogicCollect::Kind::Store;
            } else {
                continue;
            }
            const IRecipe* recipe = board.GetRecipe(element);
            wanted.push_back(
                {element, recipe, IndexIn(recipe, element), std::max(0.0, count - have), count, have, keep});
        }
    }
    return wanted;
}

ToolBoxState* ToolBoxOf(IElement* element) {
    auto* machine = dynamic_cast<StateMergeElement*>(element);
    if (!machine || !machine->Machine()) return nullptr;
    return dynamic_cast<ToolBoxState*>(machine->Machine()->CurrentState());
}

bool DropsFor(const ToolBoxState& box, const std::vector<Wanted>& wanted) {
    for (const auto& drop : box.BoxDatas().DropSettings()) {
        const ElementData* element = drop.Element();
        for (const auto& want : wanted)
            if (want.missing > 0 && want.recipe && IndexIn(want.recipe, element) >= 0 &&
                IndexIn(want.recipe, element) <= want.index)
                return true;
    }
    return false;
}

bool EndsWith(std::string_view path, std::string_view tail) {
    return path == tail ||
           (path.size() > tail.size() && path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/');
}

/// The first object that can be tapped whose path ends in one of the names, in the order of the names.
const ScreenObject* Button(const ScreenObjects& screen, std::initializer_list<std::string_view> tails) {
    // Names that are not the button they look like: the board's own close button ends the board, not a window.
    for (const std::string_view tail : tails)
        for (const auto& object : screen.All())
            if (object.tappable && object.Centre() && EndsWith(object.path, tail) &&
                !EndsWith(object.path, "Merge/Close"))
                return &object;
    return nullptr;
}

struct Move {
    int score = 0;
    Int2 from = kNoCell;
    /// kNoCell for a tap on `from`.
    Int2 to = kNoCell;
};

}  // namespace

Autoplay::Autoplay(Playtest& driverValue, uint64_t seed, double minutes)
    : driver(driverValue), random(seed), limitSeconds(minutes * 60) {}

std::string Autoplay::Run() {
    startSeconds = driver.GameSeconds();
    lastProgressAt = startSeconds;
    std::printf("autoplay: %-24s %6s %10s\n", "quest", "moves", "waited");
    int quietTurns = 0;
    while (true) {
        NoteFinishedQuests();
        const double now = driver.GameSeconds();
        if (limitSeconds > 0 && now - startSeconds >= limitSeconds) break;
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
    const std::string summary =
        fmt::format("autoplay: {} quests in {} moves, waited {} of {} played, level {}, energy never below {}",
                    questsSeen, moves, Clock(waited), Clock(driver.GameSeconds() - startSeconds),
                    player ? player->level() : 0, std::max(0.0, lowestEnergy));
    std::printf("%s\n", summary.c_str());
    std::fflush(stdout);
    return summary;
}

Autoplay::Turn Autoplay::PlayTurn() {
    // A look at the whole screen is dear; the board alone needs none until a quest can be claimed.
    const BoardCells cells(driver.ScreenPixels());
    Int2 free = kNoCell;
    const MergeContext* context = PlayerMergeContext();
    // What arrives for the board (a new tool box, a gift) waits in the funnel until it is tapped out onto a free cell.
    const bool arrived = context && context->Funnel() && context->Funnel()->Count() > 0 && cells.Board() &&
                         cells.Board()->TryFindFreeCell(free);
    const bool upgradeWanted = StorageWanted() != nullptr;
    if (!OpenWindows().empty() || cells.Missing() || arrived || AnyClaimable() || upgradeWanted) {
        const ScreenObjects screen = driver.Look();
        if (upgradeWanted && OnStorageUpgrade(screen, cells.Missing()) == Turn::Played) return Turn::Played;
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

Autoplay::Turn Autoplay::OnFunnel(const BoardCells& cells) {
    // A reward the board won while it was closed waits in the funnel; a tap sets the oldest down in a free cell.
    const MergeContext* context = cells.Context();
    Int2 free = kNoCell;
    if (!context || !context->Funnel() || context->Funnel()->Count() == 0 || !cells.Board()->TryFindFreeCell(free))
        return Turn::Idle;
    const ScreenObjects screen = driver.Look();
    const ScreenObject* entry = Button(screen, {"Funnel/Icons/Entry"});
    if (!entry) return Turn::Idle;
    Tap(entry->Centre()->x, entry->Centre()->y);
    Rest(0.4);
    return Turn::Played;
}

Autoplay::Turn Autoplay::OnWindow(const ScreenObjects& screen) {
    // Claims first: they are what the play is for. Then whatever moves a conversation or a comic on.
    if (const ScreenObject* claim = Button(screen, {"Claim", "Collect"})) {
        Tap(claim->Centre()->x, claim->Centre()->y);
        return Turn::Played;
    }
    if (const ScreenObject* next = Button(screen, {"Conversation/Next", "Comics", "Answer", "Continue"})) {
        Tap(next->Centre()->x, next->Centre()->y);
        return Turn::Played;
    }
    if (OpenWindows().empty()) {
        windowTurns = 0;
        return Turn::Idle;
    }
    // Any other window is closed: by its close button, else by the back key, else by a tap on what it offers.
    ++windowTurns;
    if (const ScreenObject* close = Button(screen, {"Close"}); close && windowTurns % 3 != 0) {
        Tap(close->Centre()->x, close->Centre()->y);
    } else if (windowTurns % 3 == 1) {
        driver.PressBack();
        ++moves;
        ++questMoves;
    } else {
        std::vector<const ScreenObject*> tappable;
        for (const auto& object : screen.All())
            if (object.tappable && object.Centre()) tappable.push_back(&object);
        if (tappable.empty()) return Turn::Idle;
        const ScreenObject* any = tappable[static_cast<size_t>(random.Range(0, static_cast<int>(tappable.size())))];
        Tap(any->Centre()->x, any->Centre()->y);
    }
    Rest(0.3);
    return Turn::Played;
}

Autoplay::Turn Autoplay::OnClaim(const ScreenObjects& screen, std::string_view journalButton) {
    // A claim the journal did not show is not looked for again for a while, but a quest newly met is at once.
    const std::string claimable = Claimable();
    if (claimable.empty() || (driver.GameSeconds() < claimRetryAt && claimable == claimTried)) return Turn::Idle;
    const ScreenObject* journal = Button(screen, {journalButton});
    if (!journal) return Turn::Idle;
    claimRetryAt = driver.GameSeconds() + kClaimRetrySeconds;
    claimTried = claimable;
    Tap(journal->Centre()->x, journal->Centre()->y);
    Rest(1);
    return Turn::Played;
}

Autoplay::Turn Autoplay::InTown(const ScreenObjects& screen) {
    if (OnClaim(screen, "QuestButton") == Turn::Played) return Turn::Played;
    if (Quests() && !Quests()->LiveQuests().empty()) {
        if (const ScreenObject* play = Button(screen, {"Interface/Play"})) {
            Tap(play->Centre()->x, play->Centre()->y);
            Rest(1.5);
            return Turn::Played;
        }
    }
    return Turn::Idle;
}

Autoplay::Turn Autoplay::OnStorageUpgrade(const ScreenObjects& screen, bool inTown) {
    const ScreenObject* target = Button(screen, {"Storage/Body/Extend"});
    if (!target) {
        // The upgrade dialog's button says what it does.
        const std::string enlarge = Language::Get("storage_upgrade_button");
        for (const auto& object : screen.All())
            if (object.tappable && object.Centre() && object.text == enlarge && !EndsWith(object.path, "Extend/Label"))
                target = &object;
    }
    if (!target && OpenWindows().empty()) {
        if (!inTown) {
            target = Button(screen, {"Merge/Bar/Home"});
        } else if (const QuestLogicExtendStorage* upgrade = StorageWanted(); upgrade && upgrade->StorageEntity) {
            // The building itself: a tap on it opens the storage's window.
            const std::string building = "Entities/" + upgrade->StorageEntity->Name();
            target = Button(screen, {building});
        }
    }
    if (!target) return Turn::Idle;
    Tap(target->Centre()->x, target->Centre()->y);
    Rest(1);
    return Turn::Played;
}

Autoplay::Turn Autoplay::OnBoard(const BoardCells& cells) {
    IBoard& board = *cells.Board();
    PlayerItems* items = PlayerItems::Current();
    const double energy = items ? items->ItemCount(kEnergyId) : 0;
    const std::vector<Wanted> wanted = WantedElements(board);
    const bool spendWanted = EnergyWanted();
    Int2 free = kNoCell;
    int freeCells = 0;
    const Int2 size = board.Size();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (!board.GetItem({x, y})) ++freeCells;
    const bool roomy = board.TryFindFreeCell(free);

    // How far below a wanted element of its chain the element stands; none when it is no step toward one.
    auto StepsBelow = [&](const IElement& element) -> std::optional<int> {
        std::optional<int> best;
        for (const auto& want : wanted) {
            if (want.missing <= 0 || !want.recipe) continue;
            const int index = IndexIn(want.recipe, element.Data());
            if (index >= 0 && index < want.index && (!best || want.index - index < *best)) best = want.index - index;
        }
        return best;
    };
    // An element handed in at a claim is not merged away while the board holds no more of it than asked for.
    auto Kept = [&](const IElement& element) {
        for (const auto& want : wanted)
            if (want.element == element.Data() && want.keep && want.have <= want.count) return true;
        return false;
    };

    Move best;
    auto Consider = [&](Move move) {
        if (move.score > best.score) best = move;
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const ElementPtr& element = board.GetItem({x, y});
            if (!element || !element->Data() || element->IsBubble()) continue;
            const bool enabled = element->IsEnable();
            if (enabled) {
                if (auto* converter = dynamic_cast<TapConverterElement*>(element.get())) {
                    const bool isEnergy = converter->ConvertData().id() == kEnergyId;
                    if (!isEnergy || energy < 20) Consider({90, {x, y}});
                }
                if (ToolBoxState* box = ToolBoxOf(element.get());
                    box && roomy && box->CurrentCount() < box->MaxElementsSpawn()) {
                    double price = 0;
                    for (const auto& cost : box->price)
                        if (cost.id() == kEnergyId) price += cost.Count();
                    // Energy goes where an objective is served by it; a free tap is always worth it.
                    const int score = price == 0 ? 70 : DropsFor(*box, wanted) ? 50 : spendWanted ? 30 : 0;
                    if (price <= energy) Consider({score, {x, y}});
                }
            }
            if (!enabled || !element->CanMove()) continue;
            // Every element it could be dropped on: a merge, or a feed for something that takes it.
            for (int ty = 0; ty < size.y; ++ty) {
                for (int tx = 0; tx < size.x; ++tx) {
                    const ElementPtr& target = board.GetItem({tx, ty});
                    if (!target || target == element || target->IsBubble() || !target->CanDrop(element.get())) continue;
                    const bool same = target->Data() == element->Data();
                    if (Kept(*element)) continue;
                    int score = 0;
                    if (!same)
                        score = 60;
                    else if (const auto steps = StepsBelow(*element))
                        score = 80 - *steps;
                    else if (!target->IsEnable())
                        score = 40;
                    else
                        score = freeCells < kRoomyCells ? 10 : 0;
                    Consider({score, {x, y}, {tx, ty}});
                }
            }
        }
    }
    if (best.score == 0) {
        if (energy < 1) {
            WaitFor(kEnergyWaitSeconds);
            return Turn::Played;
        }
        return Turn::Idle;
    }
    const auto from = cells.Centre(best.from);
    if (!from) return Turn::Idle;
    if (best.to == kNoCell) {
        // The first tap picks the element; the next one works it.
        const ElementPtr& element = board.GetItem(best.from);
        if (board.SelectedElement() != element) Tap(from->x, from->y);
        if (board.GetItem(best.from) == element) Tap(from->x, from->y);
    } else {
        const auto to = cells.Centre(best.to);
        if (!to) return Turn::Idle;
        Drag(from->x, from->y, to->x, to->y);
    }
    Rest(0.4);
    return Turn::Played;
}

void Autoplay::WaitFor(double seconds) {
    driver.SkipClock(seconds);
    waited += seconds;
    questWaited += seconds;
    Rest(0.2);
}

void Autoplay::Tap(float x, float y) {
    driver.Tap({x, y}, 0);
    ++moves;
    ++questMoves;
}

void Autoplay::Drag(float fromX, float fromY, float toX, float toY) {
    driver.Drag({fromX, fromY}, {toX, toY}, 0);
    ++moves;
    ++questMoves;
}

void Autoplay::Rest(double seconds) { driver.Wait(seconds); }

std::string Autoplay::Progress() const {
    const QuestManager* quests = Quests();
    const Player* player = Player::Current();
    std::string progress = fmt::format("level {}", player ? player->level() : 0);
    if (!quests) return progress;
    progress += fmt::format(" done {} pending {}", quests->completeQuests.size(), quests->GetRewardsPending().size());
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
    PlayerItems* items = PlayerItems::Current();
    if (!items) return;
    const double energy = items->ItemCount(kEnergyId);
    if (lowestEnergy < 0 || energy < lowestEnergy) lowestEnergy = energy;
}

void Autoplay::NoteFinishedQuests() {
    const QuestManager* quests = Quests();
    if (!quests) return;
    for (; questsSeen < quests->completeQuests.size(); ++questsSeen) {
        const QuestData* quest = quests->completeQuests[questsSeen];
        std::printf("autoplay: %-24s %6d %10s\n", quest ? quest->Name().c_str() : "?", questMoves,
                    Clock(questWaited).c_str());
        questMoves = 0;
        questWaited = 0;
    }
    std::fflush(stdout);
}

bool Autoplay::AllDone() const {
    const QuestManager* quests = Quests();
    return quests && !quests->completeQuests.empty() && quests->LiveQuests().empty() &&
           quests->GetRewardsPending().empty() && !quests->QuestPending() && OpenWindows().empty();
}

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
    driver.Fail(what);
}

std::string Autoplay::Clock(double seconds) const {
    const auto whole = static_cast<long long>(std::llround(std::max(0.0, seconds)));
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace Dravik
