// The driver's commands: what each line of a script does, and the checks and set-ups that read or change the game.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "app/playtest/Autoplay.h"
#include "app/playtest/BoardCells.h"
#include "app/playtest/Monkey.h"
#include "app/playtest/Playtest.h"
#include "app/playtest/PlaytestServer.h"
#include "base/Random.h"
#include "board/model/BubbleSpawner.h"
#include "board/model/MergeContext.h"
#include "core/clock/Clocks.h"
#include "engine/render/SceneRenderer.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"
#include "network/Invitations.h"
#include "network/NetworkController.h"
#include "network/ProfileController.h"
#include "network/ProfileDispatcher.h"
#include "network/promo/BannerRouter.h"
#include "platform/Image.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/ShareSheet.h"
#include "player/Player.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestManager.h"
#include "statistics/StatisticsHandleDravik.h"
#include "town/map/Map.h"
#include "town/map/Node.h"
#include "town/units/Unit.h"

namespace Dravik {
namespace {

// Counted on the stepped clock, so the limit falls after the same amount of game time however fast
// the machine runs the frames.
constexpr double kUntilSeconds = 30;

}  // namespace

// Plays one command. True tells the caller that the game must restart before the script goes on:
// `restart`, `damage save` and `device` return it themselves, and `server` passes on what
// ServerCommand answers. The other verbs leave the switch by break and return false. A failed
// check does not return at all, because Fail throws.
bool Playtest::Execute(const PlayCommand& command) {
    switch (command.verb) {
        case PlayVerb::Tap: TapAt(Aim(command.targets.at(0), true), 0); break;
        case PlayVerb::Hold: TapAt(Aim(command.targets.at(0), true), command.number); break;
        case PlayVerb::Drag: {
            // The start is worked out in a statement of its own because C++ leaves the order of
            // function arguments open; this way a drag with two bad targets reports the start
            // first. The start must be tappable, while the end need not be.
            const Engine::Vec2 from = Aim(command.targets.at(0), true);
            DragBetween(from, Aim(command.targets.at(1), false), command.number);
            break;
        }
        case PlayVerb::Pinch: Pinch(command.number); break;
        case PlayVerb::Back: PressBack(); break;
        case PlayVerb::Type: TypeText(command.text); break;
        case PlayVerb::Wait: Wait(command.number); break;
        case PlayVerb::Until: Until(command.targets.at(0)); break;
        case PlayVerb::Skip: SkipClock(command.number); break;
        // Reseeds the shared generator alone. The unseeded monkey draws from monkeyRandom, which
        // goes on from where it was.
        case PlayVerb::Seed: Engine::Random::Shared().Seed(*command.seed); break;
        case PlayVerb::Pause:
            // Pause and resume must come in pairs. The flag remembers which of them came last, so
            // a second `pause` or a stray `resume` fails the script instead of sending the game
            // the same change twice.
            if (paused) Fail("pause: the game is paused already");
            paused = true;
            SetAway(true);
            break;
        case PlayVerb::Resume:
            if (!paused) Fail("resume: the game is not paused");
            paused = false;
            SetAway(false);
            break;
        case PlayVerb::Restart: return true;
        // The copies are just noted here. The cutting waits until the game has quit, since a
        // normal quit saves the game and would write over damage done while it still runs.
        case PlayVerb::DamageSave: damageCopies = command.copies; return true;
        case PlayVerb::Expect:
            if (!Look().Shows(command.targets.at(0)))
                Fail(fmt::format("expect {}: not on screen", command.targets[0].Written()));
            break;
        case PlayVerb::ExpectNo:
            if (Look().Shows(command.targets.at(0)))
                Fail(fmt::format("expect no {}: it is on screen", command.targets[0].Written()));
            break;
        case PlayVerb::Look:
            std::fputs(Look().Describe().c_str(), stdout);
            std::fputs(BoardCells(application->GetWindow()->DrawableSize()).Describe().c_str(), stdout);
            break;
        case PlayVerb::Screenshot: Screenshot(command.text); break;
        case PlayVerb::Scene: ChangeScene(command.text); break;
        case PlayVerb::Monkey: RunMonkey(command); break;
        case PlayVerb::AllowError: {
            // The log sink may be reading this list from another thread, and push_back may move
            // the list's storage, so the lock is held while it grows.
            std::lock_guard guard(failureLock);
            allowedErrors.push_back(command.text);
            break;
        }
        case PlayVerb::ExpectItem: ExpectItem(command.text, command.number); break;
        // For the recorded checks the target's value holds the name of the record and the
        // command's text holds what to look for in it.
        case PlayVerb::ExpectRecorded: ExpectRecorded(command.targets.at(0).value, command.text, true); break;
        case PlayVerb::ExpectNotRecorded: ExpectRecorded(command.targets.at(0).value, command.text, false); break;
        case PlayVerb::Give: Give(command.text, command.number); break;
        case PlayVerb::Complete: Complete(command.text); break;
        case PlayVerb::ExpectCell: ExpectCell(command.targets.at(0), command.text); break;
        case PlayVerb::ExpectWalkers: ExpectWalkers(); break;
        case PlayVerb::Bubble: Bubble(command.targets.at(0)); break;
        case PlayVerb::Autoplay: RunAutoplay(command); break;
        case PlayVerb::Server: return ServerCommand(command.text);
        // The device changes at the restart that the returned true asks for; until then the game
        // goes on with the present one.
        case PlayVerb::Device: nextDevice = command.text; return true;
        case PlayVerb::Link: {
            // The word "clipboard" stands for whatever the clipboard holds at this moment; any
            // other text is itself the link.
            const std::string link = command.text == "clipboard" ? Engine::ClipboardText() : command.text;
            if (link.empty()) Fail("link clipboard: the clipboard is empty");
            Invitations::OpenLink(link);
            break;
        }
        case PlayVerb::ExpectServerCopy:
        case PlayVerb::ExpectNoServerCopy: {
            const PlaytestServer* server = PlaytestServer::Current();
            if (!server) Fail("expect server copy: no server was started");
            const std::string& value = command.targets.at(0).value;
            const int copies = server->Copies(command.text, value);
            // Both verbs share one check. With 2 copies kept, `expect server copy` passes (true
            // against true) and the `no` form fails (false against true); with 0 copies it is the
            // other way round.
            const bool wanted = command.verb == PlayVerb::ExpectServerCopy;
            if (wanted != (copies > 0))
                Fail(fmt::format("expect {}server copy {} {}: the server keeps {} such copies", wanted ? "" : "no ",
                                 command.text, value, copies));
            break;
        }
        case PlayVerb::ExpectServer: {
            const PlaytestServer* server = PlaytestServer::Current();
            if (!server) Fail("expect server: no server was started");
            const int rows = server->Rows(command.text);
            // The number is a lower bound: with 3 rows held, asking for 2 passes and asking for 4
            // fails. ExpectItem, by contrast, wants the exact count.
            if (rows < command.number)
                Fail(fmt::format("expect server {} {}: the server holds {} rows", command.text, command.number, rows));
            break;
        }
    }
    return false;
}

// Tells three failures apart, in this order: there is no board to read, the position lies outside
// the board, or something else stands in the cell. An empty cell is not a failure by itself, as
// its content can be compared with the name "empty".
void Playtest::ExpectCell(const PlayTarget& target, const std::string& name) {
    const BoardCells cells(application->GetWindow()->DrawableSize());
    if (const std::string* missing = cells.Missing()) Fail("expect " + target.Written() + ": " + *missing);
    const auto content = cells.Content(target.position);
    if (!content) Fail("expect " + target.Written() + ": the cell is not on the board");
    if (*content != name) Fail(fmt::format("expect {}: {} stands there, not {}", target.Written(), *content, name));
}

// Checks every walker against the map and against its place at the previous call. The stuck check
// compares two positions and not the path between them, so a script has to let enough game time
// pass between two calls; two calls with no frame between them would find everybody where they
// stood.
void Playtest::ExpectWalkers() {
    Dravik::Map* map = Dravik::Map::Instance();
    if (!map) Fail("expect walkers: there is no town");
    if (Dravik::TownUnit::Units.empty()) Fail("expect walkers: nobody walks the town");
    std::map<std::string, Engine::Vec3> positions;
    for (Dravik::Unit* unit : Dravik::TownUnit::Units) {
        const std::string name = unit->GetNode().Path();
        const Engine::Vec3 at = unit->Position();
        const Engine::IVec2 cell = map->World2Map(at);
        // Must come before the map is indexed below, as a walker off the map has no cell to look
        // up.
        if (!Dravik::Map::IsInBounds(cell, map->Size()))
            Fail(fmt::format("expect walkers: {} is off the map at ({:.1f}, {:.1f})", name, at.x, at.z));
        // A cell without a node, a node without an object and a node with a dynamic object all
        // pass; an object that is not dynamic counts as a building.
        const Dravik::Node* node = (*map)[cell];
        if (node && node->GetObject() && !node->GetObject()->IsDynamic())
            Fail(fmt::format("expect walkers: {} stands inside a building at ({:.1f}, {:.1f})", name, at.x, at.z));
        // A walker pauses a few seconds at a stop; one found on the same spot at the next check is stuck.
        if (const auto last = walkerPositions.find(name); last != walkerPositions.end())
            if (glm::length(at - last->second) < Dravik::Unit::MoveStopThreshold)
                Fail(fmt::format("expect walkers: {} has not moved from ({:.1f}, {:.1f})", name, at.x, at.z));
        // Gathered in a separate map, so the lookup above still sees the positions of the previous
        // call while this one goes on.
        positions[name] = at;
    }
    // Replaces the old positions as a whole, and only after every walker has passed. Walkers that
    // have left the town drop out, and one that is new has no earlier position, so its first check
    // cannot find it stuck.
    walkerPositions = std::move(positions);
}

// Rules out a missing board, an empty cell and a board that makes no bubbles before the spawner is
// called, so that each gives a message of its own with the script's line.
void Playtest::Bubble(const PlayTarget& target) {
    const BoardCells cells(application->GetWindow()->DrawableSize());
    if (const std::string* missing = cells.Missing()) Fail("bubble " + target.Written() + ": " + *missing);
    const ElementPtr element = cells.Element(target.position);
    if (!element) Fail("bubble " + target.Written() + ": no element stands there");
    Dravik::BubbleSpawner* spawner = cells.Context() ? cells.Context()->BubbleSpawner() : nullptr;
    if (!spawner || !spawner->BubbleData()) Fail("bubble " + target.Written() + ": the board makes no bubbles");
    // The spawner places the bubble in the free cell nearest the element; a full board sends it to the tray.
    spawner->SpawnBubble(element.get());
}

// Returns the player's items, running up to 600 frames while the profile loads. A call may
// therefore move the game clock forward, and an error logged during the load ends the run from
// here, because Step throws. Once the player is loaded the loop breaks before its first Step and
// costs no game time.
Dravik::PlayerItems& Playtest::Items() {
    // Right after a start the profile is still loading, a frame at a time.
    for (int frame = 0; frame < 600; ++frame) {
        // Asked for again on each turn, because the player may not exist yet when the wait begins
        // and may appear in a later frame.
        const Dravik::Player* player = Dravik::Player::Current();
        if (player && player->IsLoaded()) break;
        Step();
    }
    Dravik::PlayerItems* items = Dravik::PlayerItems::Current();
    if (!items) Fail("the player's items are not there: the player has not loaded");
    return *items;
}

// A missing item table and an unknown name fail alike, so callers get a valid reference or an
// exception and need no check of their own.
const Dravik::ItemData& Playtest::ItemNamed(const std::string& name) {
    const Dravik::ItemDatabase* table = Dravik::ItemDatabase::Instance();
    const Dravik::ItemData* item = table ? (*table)[std::string_view(name)] : nullptr;
    if (!item) Fail(fmt::format("there is no item \"{}\"", name));
    return *item;
}

// Builds the lines afresh at each call from the present state. An unknown name reaches Fail at the
// end, which does not return, so a misspelt record cannot pass as an empty one.
std::vector<std::string> Playtest::Recorded(const std::string& name) {
    // Gives one line even when the clipboard is empty. ExpectRecorded passes over empty lines, so
    // an empty clipboard still counts as holding nothing.
    if (name == "clipboard") return {Engine::ClipboardText()};
    if (name == "notifications") {
        std::vector<std::string> lines;
        const int64_t now = Dravik::Clocks::UnixTime();
        for (const auto& planned : Engine::RecordedNotifications::Shared().planned) {
            // The planned time is cut to whole seconds before the subtraction: a notification
            // planned for 1,000,090,500,000 microseconds, with the clock at 1,000,000 seconds, is
            // 90 s away.
            const int64_t delay = planned.fireUtcMicroseconds / 1'000'000 - now;
            // The local time is found by adding the delay to the game's local time now. With
            // 23:59:00 on the clock and a delay of 90 s the line reads 00:00.
            const Dravik::DateTime local = Dravik::Clocks::DateTimeNow().AddSeconds(delay);
            lines.push_back(fmt::format("{} at {:02}:{:02} in {} s: {}", planned.id, local.Hour(), local.Minute(),
                                        delay, planned.text));
        }
        return lines;
    }
    if (name == "server") {
        std::vector<std::string> lines;
        if (Dravik::ProfileController::IsInitializing()) lines.emplace_back("connected");
        if (Dravik::NetworkController::TechMode()) lines.emplace_back(Dravik::NetworkController::TECH_LABEL);
        if (Dravik::ProfileDispatcher::OfflineMode()) lines.emplace_back("offline");
        // The user and profile lines are there in every state, while the ones above appear just
        // when their condition holds. A check of this record with an empty text therefore finds
        // something even when the game is offline.
        lines.push_back(fmt::format("user {}", Dravik::ProfileDispatcher::DravikUserId()));
        lines.push_back(fmt::format("profile {}", Dravik::ProfileDispatcher::DravikProfileId()));
        if (Dravik::ProfileDispatcher::lastSaveTime != 0) lines.emplace_back("save copied");
        for (const int32_t id : Dravik::ProfileDispatcher::Friends) lines.push_back(fmt::format("friend {}", id));
        for (const int32_t id : Dravik::ProfileDispatcher::Invoked) lines.push_back(fmt::format("invited {}", id));
        return lines;
    }
    auto& analytics = Engine::RecordingAnalytics::Shared();
    if (name == "fire") return analytics.first.Lines();
    if (name == "fbk") return analytics.social.Lines();
    if (name == "appsf") return analytics.attribution.Lines();
    if (name == "yam") return analytics.second.Lines();
    Fail(fmt::format("there is no record \"{}\"", name));
}

void Playtest::ExpectRecorded(const std::string& name, const std::string& text, bool present) {
    const std::vector<std::string> lines = Recorded(name);
    // The text may stand anywhere in a line, so "friend 1" is also found in "friend 12". An empty
    // text is found in every string, which is why empty lines are ruled out first: the question
    // then becomes whether the record holds anything.
    const bool found = std::any_of(lines.begin(), lines.end(), [&text](const std::string& line) {
        return !line.empty() && line.find(text) != std::string::npos;
    });
    if (found == present) return;
    // The whole record goes into the message, one line each, so that a failed script shows what
    // was recorded instead.
    std::string all;
    for (const std::string& line : lines) all += "\n  " + line;
    Fail(fmt::format("expect {}recorded {} {}: {}{}", present ? "" : "no ", name, text,
                     present ? "no line holds it" : "a line holds it", all));
}

void Playtest::ExpectItem(const std::string& name, double count) {
    const double held = Items().ItemCount(ItemNamed(name).ID());
    if (held != count) Fail(fmt::format("expect item {} {}: the player has {}", name, count, held));
}

void Playtest::Give(const std::string& name, double count) {
    // Looked up before Items(), so that an unknown name fails at once and not after the frames
    // spent waiting for the profile.
    const int32_t id = ItemNamed(name).ID();
    Dravik::PlayerItems& items = Items();
    // The difference decides the direction. A player holding 3 who is given 10 gets 7 added; given
    // 1, has 2 removed. An equal count goes to AddItem with a difference of 0.
    const double held = items.ItemCount(id);
    // A situation is set, not added to: the player ends up holding exactly the count.
    const bool done = count >= held ? items.AddItem(id, count - held, nullptr, Dravik::ProcessMethod::NoCheck,
                                                    Dravik::DisplayType::Hidden)
                                    : items.RemoveItem(id, held - count, nullptr, Dravik::DisplayType::Hidden);
    if (!done) Fail(fmt::format("give {} {}: the player's items refused it", name, count));
}

void Playtest::Complete(const std::string& name) {
    const Dravik::QuestDatabase* table = Dravik::QuestDatabase::Instance();
    Dravik::QuestData* quest = table ? (*table)[std::string_view(name)] : nullptr;
    if (!quest) Fail(fmt::format("there is no quest \"{}\"", name));
    Items();  // waits for the profile, whose quests load with it
    Dravik::QuestManager* quests = Dravik::QuestHelpers::Quests(Dravik::Player::Current());
    if (!quests) Fail(fmt::format("complete {}: the player has no quests", name));
    // A quest completed twice points to a script that has lost track of the story, so it fails
    // here and does not pass silently.
    if (quests->IsComplete(quest)) Fail(fmt::format("complete {}: the quest is complete already", name));
    quests->MarkComplete(quest);
}

// Looks before it runs a frame, so a target already on screen costs no game time. The look also
// comes before the deadline test, so a target that appears in the very frame that reaches the
// deadline still passes.
void Playtest::Until(const PlayTarget& target) {
    const double deadline = clock.RealSeconds() + kUntilSeconds;
    while (!Look().Shows(target)) {
        if (clock.RealSeconds() >= deadline)
            Fail(fmt::format("until {}: not on screen after {} game seconds", target.Written(), kUntilSeconds));
        Step();
    }
}

// Asks for one drawn frame and lets SaveShot write it. The overflow check comes after the picture
// is saved, so that a script failing on it leaves the PNG to look at.
void Playtest::Screenshot(const std::string& file) {
    // Set before the frame runs, because SaveShot does nothing while this is empty.
    pendingShot = file;
    // A screenshot shows the settled picture, never the small mip levels an atlas is first drawn from.
    if (Engine::SceneRenderer* renderer = application->GetSceneRenderer()) renderer->Atlases().FinishDetail();
    application->DrawNextFrame();
    Step();
    // SaveShot empties the name when it takes the picture; a name still here means that the frame
    // went by without one.
    if (!pendingShot.empty()) Fail(fmt::format("screenshot {}: nothing was drawn", file));
    // What a player would see cut off or spilling over its button fails the script, naming each label.
    if (const std::string overflowing = Look().Overflowing(); !overflowing.empty())
        Fail(fmt::format("screenshot {}: a text overflows its label:\n{}", file, overflowing));
}

void Playtest::SaveShot() {
    if (pendingShot.empty()) return;
    // Takes the name and clears it in one step, which both tells Screenshot that the picture was
    // taken and keeps a later frame from saving it again.
    const std::string file = std::exchange(pendingShot, {});
    std::vector<uint8_t> pixels;
    Engine::Window& window = *application->GetWindow();
    window.ReadFrame(pixels);
    const Engine::IVec2 size = window.DrawableSize();
    // A bare name such as "a.png" has an empty parent path and needs no folder; "shots/a.png" has
    // "shots" made first, along with any folders above it.
    if (const auto folder = std::filesystem::path(file).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder);
    Engine::Image{size.x, size.y, std::move(pixels)}.Save(file);
}

void Playtest::RunMonkey(const PlayCommand& command) {
    // The fraction is dropped, so 2.9 means 2 steps.
    const int steps = static_cast<int>(command.number);
    if (command.seed) {
        if (command.text == "server" && !PlaytestServer::Current()) Fail("monkey: no server was started");
        // Mixing the seed with a constant gives the monkey a different stream from a generator
        // seeded with the same plain number. A seeded monkey leaves monkeyRandom untouched, so
        // adding one to a script does not change what the unseeded ones draw.
        Monkey monkey(*this, Engine::Random(*command.seed ^ 0x6d6f6e6b6579ull), true, *command.seed,
                      command.text == "server");
        monkey.Run(steps);
    } else {
        // Without a seed of its own the monkey goes on with the run's generator, from one command to the next.
        Monkey monkey(*this, monkeyRandom, false);
        monkey.Run(steps);
        monkeyRandom = monkey.Generator();
    }
}

void Playtest::RunAutoplay(const PlayCommand& command) {
    // A seed of its own names the whole game from here on: the game's generator draws from it too.
    if (command.seed) Engine::Random::SeedAll(*command.seed);
    // Made after the reseeding above, so whatever the player does meets a game already on the new
    // seed. Without a seed in the command the player uses the run's seed and the game's generator
    // goes on undisturbed.
    Autoplay player(*this, command.seed.value_or(options.seed), command.number, command.text);
    player.Run();
}

}  // namespace Dravik

namespace Dravik {

// True means that the game must restart to be pointed at the server, which happens when `start`
// makes one. Bringing back a stopped server, and every other command, returns false and the script
// goes straight on.
bool Playtest::ServerCommand(const std::string& what) {
    PlaytestServer* server = PlaytestServer::Current();
    if (what == "start") {
        if (server && !server->Running()) {
            // The game's settings name it already: it comes back where it was, and the game goes on.
            server->StartAgain();
            return false;
        }
        PlaytestServer::Start(options.dataDir);
        return true;
    }
    // Everything but `start` needs a server, so this one check covers all the branches below.
    if (!server) Fail("server " + what + ": no server was started");
    if (what == "settle") {
        SettleNetwork();
    } else if (what == "stop") {
        server->Stop();
    } else {
        // "maintenance on", "garbage off", ...
        const size_t blank = what.find(' ');
        // "maintenance on" splits at position 11 into the flag "maintenance" and the word "on",
        // which sets it. Any word other than "on" clears the flag.
        server->Flag(what.substr(0, blank), what.substr(blank + 1) == "on");
    }
    return false;
}

void Playtest::SettleNetwork() {
    // An answer reaches the game a fixed number of frames after its request (SteppedExchanges), but the game's own
    // exchanges may hold the gate for a while in real time. Once no exchange has been under way for a while the
    // frames go on to the next whole span of game time from the start, so that the game goes on from the same
    // moment however long that took, and a seeded script plays the same game on a slow build as on a fast one.
    constexpr int kQuietFrames = 60;
    // Frames run on to the next multiple of this, counted from the start. From 100 s, falling
    // quiet at 107.2 s gives ceil(7.2 / 5) = 2 spans and an end at 110 s, and falling quiet at
    // 109.9 s gives the same end. A quiet moment exactly on a multiple adds no frames.
    constexpr double kSpanSeconds = 5;
    const double start = GameSeconds();
    // This limit runs on the real clock, unlike the one in Until, because the exchanges waited for
    // here take real time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int quiet = 0;
    while (quiet < kQuietFrames && std::chrono::steady_clock::now() < end) {
        Step();
        // Frames on the stepped clock can run faster than real time, so the pause gives the
        // exchanges time to proceed. It also makes 60 quiet frames last at least 0.6 real seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const BannerRouter* router = BannerRouter::Instance();
        const bool busy = NetworkController::semaphor || StatisticsHandleDravik::Sending() ||
                          !StatisticsHandleDravik::InFlight.empty() || (router && router->IsLoading());
        // The quiet frames must follow one another: a single busy frame after 59 quiet ones starts
        // the count again, which bridges the short gaps between one exchange and the next.
        quiet = busy ? 0 : quiet + 1;
    }
    // Tests the count and not the time, so a wait that falls quiet just as the limit runs out
    // still passes.
    if (quiet < kQuietFrames) Fail("server settle: an exchange is still under way after 30 s");
    // Frames to a moment rather than a number of them: the frames' times from the start are the same in every run.
    const double until = start + kSpanSeconds * std::ceil((GameSeconds() - start) / kSpanSeconds);
    while (GameSeconds() < until) Step();
}

}  // namespace Dravik
