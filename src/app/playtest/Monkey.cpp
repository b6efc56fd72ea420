#include "app/playtest/Monkey.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "app/playtest/BoardCells.h"
#include "app/playtest/OpenWindows.h"
#include "app/playtest/PlayScript.h"
#include "app/playtest/Playtest.h"
#include "app/playtest/PlaytestServer.h"
#include "board/model/IBoard.h"
#include "board/ui/UIMerge.h"
#include "core/queue/Delay.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Node.h"
#include "gui/GUIManager.h"
#include "gui/windows/WindowBase.h"
#include "gui/windows/WindowHold.h"
#include "items/PlayerItems.h"
#include "player/Player.h"
#include "quests/quests/QuestManager.h"
#include "quests/stages/TutorialBase.h"
#include "town/GameCamera.h"
#include "windows/hints/UIHint.h"

namespace Dravik {
namespace {

// Moves between two looks at whether a tap still reaches the town or the board.
constexpr int kProbeEvery = 200;
// Samples of the resident size over a run.
constexpr int kMemorySamples = 20;
// Growth of the resident size through the second half of a run that counts as not levelling off.
constexpr double kGrowthShare = 0.25;
constexpr double kGrowthFloorMegabytes = 48;
// Presses of the back key, taps on a close button and waits that closing the windows may take.
constexpr int kCloseAttempts = 40;
// Frames that the closing animations of the windows may take, at most.
constexpr int kClosingFrames = 60;
// Frames that a call the queue may make now may take to come, at most: the queue looks again a moment after a
// window has closed.
constexpr int kQueueFrames = 30;
// Frames that loading the profile after a restart may take.
constexpr int kLoadFrames = 600;
// The chance, per move, that an answering server is killed or starts answering garbage, and that a killed or
// garbage-answering one is back to normal: faults come every 150 moves or so and last about 40.
constexpr float kServerFaultChance = 1.0f / 150;
constexpr float kServerMendChance = 1.0f / 40;

Engine::Vec2 AnyPixel(Engine::IVec2 screen, Engine::Random& random) {
    return {random.Range(0.0f, float(screen.x - 1)), random.Range(0.0f, float(screen.y - 1))};
}

/// Mostly the centre of something that can be tapped, sometimes anywhere. The screen is looked at only when needed:
/// a look is the dearest part of a move.
Engine::Vec2 Aim(const std::function<const ScreenObjects&()>& look, Engine::IVec2 pixels, Engine::Random& random) {
    if (random.Value() < 0.2f) return AnyPixel(pixels, random);
    std::vector<Engine::Vec2> tappable;
    for (const auto& object : look().All())
        if (object.tappable && object.Centre()) tappable.push_back(*object.Centre());
    if (tappable.empty()) return AnyPixel(pixels, random);
    return tappable[static_cast<size_t>(random.Range(0, static_cast<int>(tappable.size())))];
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool AnyLesson() {
    return std::any_of(TutorialBase::Active.begin(), TutorialBase::Active.end(), [](const auto& t) { return bool(t); });
}

/// A lesson holds the input while its camera restrictions keep taps from the town or the interface, letting
/// through only what it points at, and while a window it holds stays open. Errands run on the same machinery
/// without holding anything, so a running sequence alone says nothing.
bool LessonHoldsInput() {
    if (!AnyLesson()) return false;
    constexpr int32_t taps = GameCamera::Restrictions::Clicks | GameCamera::Restrictions::UI;
    if ((GameCamera::GetRestrictions() & taps) != 0) return true;
    const auto open = OpenWindows();
    return std::any_of(open.begin(), open.end(), [](const WindowBase* window) { return WindowHold::IsHeld(*window); });
}

bool ProfileLoaded() { return Player::Current() && Player::Current()->IsLoaded(); }

/// What a restart must never take away: the level, the experience held towards the next and the quests finished.
struct MonkeyProgress {
    int32_t level = 0;
    double experience = 0;
    size_t quests = 0;

    static std::optional<MonkeyProgress> Now() {
        Player* player = Player::Current();
        const QuestManager* manager = ProfileLoaded() ? QuestManager::Current() : nullptr;
        PlayerItems* items = manager && manager->IsLoaded ? PlayerItems::Current() : nullptr;
        if (!items) return std::nullopt;
        return MonkeyProgress{player->level(), items->ItemCount("exp"), manager->completeQuests.size()};
    }
    /// Where this is behind `before`; empty when it is not.
    std::string Behind(const MonkeyProgress& before) const {
        if (level < before.level || (level == before.level && experience < before.experience))
            return fmt::format("level {} with {} experience after level {} with {}", level, experience, before.level,
                               before.experience);
        if (quests < before.quests) return fmt::format("{} quests finished after {}", quests, before.quests);
        return {};
    }
};

bool AnyWindowClosing() {
    const GUIManager* root = GUIManager::Instance();
    if (!root) return false;
    for (WindowBase* window : root->GetWindows(WindowBase::StaticType()))
        if (window->GetNode().ActiveInHierarchy() && !window->IsOpened()) return true;
    return false;
}

/// Some entry of the call queue, such as a window queued behind the ones open, may run now: all it waits for holds.
bool QueuedCallDue() {
    const Delay* queue = Delay::Queue();
    if (!queue) return false;
    for (const auto& entry : queue->Entries())
        if (queue->CheckQueueValid(entry.Conditions)) return true;
    return false;
}

/// Where a tap closes the hints when nothing else is open: a hint bubble closes at the next tap anywhere, the back
/// key leaves it open, and a tap near the top of its bubble, on its title, reaches nothing behind it.
std::optional<Engine::Vec2> HintBubbleSpot(const std::vector<WindowBase*>& open, Engine::IVec2 screen) {
    const UIHint* hint = nullptr;
    for (WindowBase* window : open) {
        hint = dynamic_cast<const UIHint*>(window);
        if (!hint || !hint->Bubble()) return std::nullopt;
    }
    if (!hint) return std::nullopt;
    const auto rect = ScreenObjects::InterfaceRectOf(hint->Bubble()->GetNode(), screen);
    if (!rect || rect->width <= 0 || rect->height <= 0) return std::nullopt;
    return Engine::Vec2{rect->x + rect->width / 2, rect->y + std::min(rect->height / 2, 40.0f)};
}

}  // namespace

Monkey::Monkey(Playtest& driverValue, Engine::Random generator, bool thoroughValue, uint64_t seedValue,
               bool serverFaultsValue)
    : driver(driverValue),
      random(generator),
      thorough(thoroughValue),
      seed(seedValue),
      serverFaults(serverFaultsValue),
      faults(seedValue ^ 0x7365727665720000ull) {}

MonkeyMove Monkey::Next(const std::function<const ScreenObjects&()>& screen, Engine::IVec2 pixels,
                        Engine::Random& random, bool restarts) {
    // Percentages of each move; taps dominate so that the monkey gets somewhere.
    const int roll = random.Range(0, 1000);
    MonkeyMove move;
    if (roll < 560) {
        move.kind = MonkeyMove::Kind::Tap;
        move.from = Aim(screen, pixels, random);
    } else if (roll < 610) {
        move.kind = MonkeyMove::Kind::Hold;
        move.from = Aim(screen, pixels, random);
        move.seconds = random.Range(0.5f, 2.0f);
    } else if (roll < 750) {
        move.kind = MonkeyMove::Kind::Drag;
        move.from = Aim(screen, pixels, random);
        move.to = random.Value() < 0.5f ? Aim(screen, pixels, random) : AnyPixel(pixels, random);
    } else if (roll < 850) {
        move.kind = MonkeyMove::Kind::Wait;
        move.seconds = random.Range(0.1f, 1.5f);
    } else if (roll < 920) {
        move.kind = MonkeyMove::Kind::Back;
    } else if (roll < 955) {
        move.kind = MonkeyMove::Kind::Pause;
        move.seconds = random.Range(1.0f, 4 * 3600.0f);
    } else if (roll < 995 || !restarts) {
        move.kind = MonkeyMove::Kind::ClockJump;
        // Mostly hours ahead, now and then a whole day, sometimes a clock set back an hour.
        const float kind = random.Value();
        move.seconds = kind < 0.15f   ? random.Range(-3600.0f, 0.0f)
                       : kind < 0.85f ? random.Range(60.0f, 6 * 3600.0f)
                                      : random.Range(24 * 3600.0f, 26 * 3600.0f);
    } else {
        move.kind = MonkeyMove::Kind::Restart;
        // Half the time as a player who closes the game: a new window, graphics context and sound device.
        move.newWindow = random.Value() < 0.5f;
    }
    return move;
}

void Monkey::Run(int steps) {
    const int sampleEvery = std::max(1, steps / kMemorySamples);
    for (step = 0; step < steps; ++step) {
        try {
            std::optional<ScreenObjects> screen;
            const std::function<const ScreenObjects&()> look = [&]() -> const ScreenObjects& {
                if (!screen) screen = driver.Look();
                return *screen;
            };
            Play(Next(look, driver.ScreenPixels(), random, thorough));
            CheckCounts();
            if (serverFaults) ServerFault();
            if (thorough && (step + 1) % kProbeEvery == 0) ProbeInput();
            if (thorough && (step + 1) % sampleEvery == 0) {
                resident.push_back(ResidentMegabytes());
                // A long run shows how far it got, and its memory so far, even when it ends early.
                std::printf("monkey: step %d of %d, resident %.0f MB\n", step + 1, steps, resident.back());
                std::fflush(stdout);
            }
        } catch (const std::exception& e) {
            if (!thorough) throw;
            // A failed check names the script's line already; anything else thrown is named here.
            const bool named = dynamic_cast<const PlayScriptError*>(&e);
            throw PlayScriptError(fmt::format("{}{}\nmonkey: failed at step {} of seed {}; replay with: monkey {} {}",
                                              named ? "" : driver.Where(), e.what(), step + 1, seed, step + 1, seed));
        }
    }
    // The script goes on against a server that answers, as it was before the run.
    if (serverFaults) {
        PlaytestServer* server = PlaytestServer::Current();
        if (server && serverState == ServerState::Killed) server->StartAgain();
        if (server && serverState == ServerState::Garbage) server->Flag("garbage", false);
        serverState = ServerState::Answering;
    }
    if (!thorough) return;
    try {
        ProbeInput();
    } catch (const std::exception& e) {
        throw PlayScriptError(fmt::format("{}\nmonkey: failed after the last step of seed {}", e.what(), seed));
    }
    CheckMemory();
}

void Monkey::Play(const MonkeyMove& move) {
    switch (move.kind) {
        case MonkeyMove::Kind::Tap: driver.Tap(move.from, 0); break;
        case MonkeyMove::Kind::Hold: driver.Tap(move.from, move.seconds); break;
        case MonkeyMove::Kind::Drag: driver.Drag(move.from, move.to, 0); break;
        case MonkeyMove::Kind::Back: driver.PressBack(); break;
        case MonkeyMove::Kind::Wait: driver.Wait(move.seconds); break;
        case MonkeyMove::Kind::Pause: driver.Away(move.seconds); break;
        case MonkeyMove::Kind::ClockJump: driver.SkipClock(move.seconds); break;
        case MonkeyMove::Kind::Restart: {
            const std::optional<MonkeyProgress> before = MonkeyProgress::Now();
            driver.RestartGame(move.newWindow);
            // The profile loads over the first frames, before input reaches it.
            driver.Wait(1);
            for (int frame = 0; frame < kLoadFrames && !ProfileLoaded(); ++frame) driver.Step();
            if (!ProfileLoaded()) driver.Fail("monkey: the profile did not load after a restart");
            // The quests' section loads a moment after the profile.
            std::optional<MonkeyProgress> after = MonkeyProgress::Now();
            for (int frame = 0; frame < kLoadFrames && !after; ++frame) {
                driver.Step();
                after = MonkeyProgress::Now();
            }
            if (before && !after) driver.Fail("monkey: the quests did not load after a restart");
            if (before && after && !after->Behind(*before).empty())
                driver.Fail("monkey: progress lost in a restart: " + after->Behind(*before));
            break;
        }
    }
}

void Monkey::ServerFault() {
    PlaytestServer* server = PlaytestServer::Current();
    if (!server) return;
    const float roll = faults.Value();
    switch (serverState) {
        case ServerState::Answering:
            if (roll >= kServerFaultChance) return;
            if (faults.Value() < 0.5f) {
                server->Stop();
                serverState = ServerState::Killed;
            } else {
                server->Flag("garbage", true);
                serverState = ServerState::Garbage;
            }
            break;
        case ServerState::Killed:
            if (roll >= kServerMendChance) return;
            server->StartAgain();
            serverState = ServerState::Answering;
            break;
        case ServerState::Garbage:
            if (roll >= kServerMendChance) return;
            server->Flag("garbage", false);
            serverState = ServerState::Answering;
            break;
    }
}

void Monkey::CheckCounts() const {
    PlayerItems* items = Player::Current() && Player::Current()->IsLoaded() ? PlayerItems::Current() : nullptr;
    if (!items) return;
    const auto negative = items->GetItems([](const Item& item) { return item.Count() < 0; });
    if (negative.empty()) return;
    const ItemData* data = negative.front().Data();
    driver.Fail(fmt::format("monkey: the player holds {} of \"{}\"", negative.front().Count(),
                            data ? data->Name() : std::to_string(negative.front().id())));
}

void Monkey::ProbeInput() {
    if (!Player::Current() || !Player::Current()->IsLoaded()) return;
    CloseWindows();
    // The player follows the lesson there.
    if (LessonHoldsInput()) return;
    if (BoardCells(driver.ScreenPixels()).Board())
        ProbeBoard();
    else if (GameCamera::Instance())
        ProbeTown();
}

void Monkey::CloseWindows() {
    // The back key and a button take turns on each window that is the newest open. Turns over all the tries fall
    // in step with a window that the back key opens over one that takes only its buttons, the quit window over the
    // room screen: the button would then only ever close the quit window.
    std::map<const WindowBase*, int> tries;
    // A window that a lesson holds stays open until the player has done what the lesson teaches there, which a
    // player does before anything else; held without a lesson under way it is stuck.
    const auto unheld = [] {
        auto open = OpenWindows();
        if (AnyLesson()) std::erase_if(open, [](WindowBase* window) { return WindowHold::IsHeld(*window); });
        return open;
    };
    for (int attempt = 0; attempt < kCloseAttempts; ++attempt) {
        const auto open = unheld();
        if (open.empty()) {
            // A closed window stays on screen until its closing animation ends.
            for (int frame = 0; frame < kClosingFrames && AnyWindowClosing(); ++frame) driver.Wait(1.0 / 60);
            // A window queued behind the closed ones (a gift, a level reached) opens a moment later: the player
            // closes it too.
            for (int frame = 0; frame < kQueueFrames && QueuedCallDue(); ++frame) driver.Wait(1.0 / 60);
            if (!unheld().empty()) continue;
            // A full-screen ad and the offer wall are no windows: each stays until its own close button is tapped,
            // the ad after its countdown.
            const ScreenObjects screen = driver.Look();
            const ScreenObject* close = screen.FirstTappable({"TestAd/Panel/Close", "TestOfferWall/Panel/Close"});
            if (!close) return;
            driver.Tap(*close->Centre(), 0);
            driver.Wait(0.5);
            continue;
        }
        if (const auto spot = HintBubbleSpot(open, driver.ScreenPixels())) {
            driver.Tap(*spot, 0);
            driver.Wait(0.5);
            continue;
        }
        // A player closes by the window's own button when there is one, moves a conversation or comic on, and
        // otherwise uses the back key; the room screen and its chooser take only their own buttons.
        const ScreenObjects screen = driver.Look();
        const ScreenObject* button =
            screen.FirstTappable({"Close", "Conversation/Next", "Skip", "Comics", "Answer", "Bar/Home", "Back"});
        if (button && tries[open.back()]++ % 2 == 1)
            driver.Tap(*button->Centre(), 0);
        else
            driver.PressBack();
        driver.Wait(0.5);
    }
    // A window a lesson holds names the hold's reason, and the lessons under way name the stage they are at.
    std::string names;
    for (WindowBase* window : OpenWindows()) {
        if (AnyLesson() && WindowHold::IsHeld(*window)) continue;
        names += (names.empty() ? "" : ", ") + window->GetNode().Name();
        if (const std::string reason = WindowHold::Reason(*window); !reason.empty()) names += " (held: " + reason + ")";
    }
    std::string lessons;
    for (const auto& lesson : TutorialBase::Active)
        if (lesson)
            lessons += fmt::format("; lesson {} at {}", lesson->GetNode().Name(),
                                   lesson->Stage() ? lesson->Stage()->name() : std::string("no stage"));
    if (!names.empty())
        driver.Fail(
            fmt::format("monkey: input stuck: {} did not close after {} tries{}", names, kCloseAttempts, lessons));
}

void Monkey::ProbeBoard() {
    // An element takes a tap; an empty cell may let it fall through to nothing, but never to something else.
    bool onElement = false;
    Engine::Vec2 input{0, 0};
    // The board may still be moving in: its cells are looked up again on every frame.
    const auto aim = [&]() -> std::optional<Engine::Vec2> {
        const BoardCells cells(driver.ScreenPixels());
        IBoard* board = cells.Board();
        if (!board) return std::nullopt;
        const Int2 size = board->Size();
        onElement = false;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (cells.Element({x, y})) {
                    onElement = true;
                    return cells.Centre({x, y});
                }
        Int2 free = kNoCell;
        return board->TryFindFreeCell(free) ? cells.Centre(free) : std::nullopt;
    };
    UIMerge* window = GUIManager::Instance() ? GUIManager::Instance()->GetWindow<UIMerge>() : nullptr;
    Engine::EventSystem* events = Engine::EventSystem::Current();
    Engine::Node* taker = nullptr;
    // The frames after the windows closed may still fade something out.
    for (int frame = 0; frame <= 30; ++frame) {
        const std::optional<Engine::Vec2> spot = aim();
        if (!spot) return;
        input = {spot->x, static_cast<float>(driver.ScreenPixels().y) - spot->y};
        taker = events ? events->PressTargetAt(input) : nullptr;
        if ((!taker && !onElement) ||
            (taker && window && (taker == &window->GetNode() || taker->IsChildOf(window->GetNode())))) {
            driver.Tap(*spot, 0);
            return;
        }
        driver.Wait(1.0 / 60);
    }
    driver.Fail(fmt::format("monkey: input stuck: a tap on {} of the board at {:.0f},{:.0f} reaches {}",
                            onElement ? "an element" : "a free cell", input.x,
                            static_cast<float>(driver.ScreenPixels().y) - input.y,
                            taker ? "\"" + taker->Name() + "\"" : std::string("nothing")));
}

void Monkey::ProbeTown() {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    const Engine::IVec2 pixels = driver.ScreenPixels();
    // A free spot: a point of the middle of the screen that no interface covers.
    std::optional<Engine::Vec2> spot;
    for (int frame = 0; frame < 30 && !spot; ++frame) {
        for (int row = 3; row <= 7 && !spot; ++row)
            for (int column = 2; column <= 8 && !spot; ++column) {
                const Engine::Vec2 pixel{pixels.x * column / 10.0f, pixels.y * row / 10.0f};
                const Engine::Vec2 input{pixel.x, static_cast<float>(pixels.y) - pixel.y};
                if (events && !events->IsPointerOverInterface(input)) spot = pixel;
            }
        if (!spot) driver.Wait(1.0 / 60);
    }
    if (!spot) {
        // What covers the centre names the culprit even when nothing there takes a tap.
        Engine::PointerEventData probe;
        probe.position = {pixels.x / 2.0f, pixels.y / 2.0f};
        std::vector<Engine::RaycastResult> hits;
        if (events) events->RaycastAll(probe, hits);
        const Engine::Node* cover = hits.empty() ? nullptr : hits.front().node.Get();
        Engine::Node* taker = events ? events->PressTargetAt(probe.position) : nullptr;
        // A window left on screen says how it was left: closed, or still closing, its animation unfinished.
        const WindowBase* window = cover ? cover->GetComponentInParent<WindowBase>() : nullptr;
        const std::string left = !window               ? std::string()
                                 : window->IsOpened()  ? std::string(" (its window open)")
                                 : window->IsClosing() ? std::string(" (its window still closing)")
                                                       : std::string(" (its window closed)");
        driver.Fail(fmt::format("monkey: input stuck: with the windows closed the interface covers the town{}{}{}",
                                cover ? " (\"" + cover->Path() + "\" at the centre)" : std::string(), left,
                                taker ? " (a tap reaches \"" + taker->Name() + "\")" : std::string()));
    }
    bool reached = false;
    const Engine::Key key("monkey probe");
    GameCamera::OnPreClick.Add(key, [&reached](bool) { reached = true; });
    // The camera may be finishing a flight to a building: a player taps again a moment later.
    for (int attempt = 0; attempt < 4 && !reached; ++attempt) {
        driver.Tap(*spot, 0);
        for (int frame = 0; frame < 30 && !reached; ++frame) driver.Wait(1.0 / 60);
    }
    GameCamera::OnPreClick.RemoveAll(key);
    if (!reached) driver.Fail("monkey: input stuck: a tap on a free spot of the town does not reach its camera");
}

void Monkey::CheckMemory() const {
    if (resident.size() < 4) return;
    std::string line = "monkey: resident MB";
    for (const double sample : resident) line += fmt::format(" {:.0f}", sample);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    // Levelled off: the second half's peak stays near the peak of the first half, whose start loads the content.
    const size_t half = resident.size() / 2;
    const double early = *std::max_element(resident.begin(), resident.begin() + static_cast<long>(half));
    const double late = *std::max_element(resident.begin() + static_cast<long>(half), resident.end());
    if (late > early * (1 + kGrowthShare) + kGrowthFloorMegabytes)
        driver.Fail(
            fmt::format("monkey: memory kept growing over seed {}: {:.0f} MB at most in the first half, "
                        "{:.0f} MB in the second",
                        seed, early, late));
}

}  // namespace Dravik
