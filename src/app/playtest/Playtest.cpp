#include "app/playtest/Playtest.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/Game.h"
#include "app/playtest/Autoplay.h"
#include "app/playtest/BoardCells.h"
#include "app/playtest/LoggedLinks.h"
#include "app/playtest/Monkey.h"
#include "base/Log.h"
#include "board/model/BubbleSpawner.h"
#include "board/model/MergeContext.h"
#include "core/tools/NativeTools.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/text/MissingTextKey.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"
#include "platform/Screenshot.h"
#include "player/Player.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestManager.h"

namespace Dravik {
namespace {

constexpr double kUntilSeconds = 30;
constexpr int kDragSteps = 12;
// Fingers count from 1; the mouse is 0.
constexpr int kFinger = 1;

}  // namespace

Playtest::Playtest(PlayScript scriptValue, PlaytestOptions optionsValue)
    : script(std::move(scriptValue)),
      options(std::move(optionsValue)),
      clock(options.startUtcMicroseconds),
      monkeyRandom(options.seed ^ 0x6d6f6e6b6579ull) {
    logSink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) { OnLog(level, text); });
}

Playtest::~Playtest() {
    Engine::Log::RemoveSink(logSink);
    MarkDestroyed();
}

PlaytestResult Playtest::Run() {
    PlaytestResult result;
    try {
        Start();
        for (size_t index = 0; index < script.commands.size(); ++index) {
            const PlayCommand& command = script.commands[index];
            if (index < options.firstCommand) {
                // Announced errors stay announced after a restart.
                if (command.verb == PlayVerb::AllowError) Execute(command);
                continue;
            }
            currentCommand = index;
            if (Execute(command)) {
                result = {PlaytestResult::Outcome::Restart, {}, index + 1, clock.UtcMicroseconds(), scene};
                break;
            }
        }
        application->Shutdown();
        ThrowIfFailed();
    } catch (const PlayScriptError& e) {
        result = {PlaytestResult::Outcome::Failed, e.what()};
    } catch (const std::exception& e) {
        result = {PlaytestResult::Outcome::Failed, script.Where(currentCommand) + e.what()};
    }
    StopGame();
    NativeTools::SetLinks(nullptr);
    return result;
}

void Playtest::StopGame() {
    if (application) application->Shutdown();
    Engine::World::Main().Clear();
    application.reset();
    Game::Stop();
}

void Playtest::RestartGame() {
    if (paused) SetAway(false);
    paused = false;
    // The game quits as it does at the end of a run, saving, and starts again on the same data. The window and its
    // graphics context stay.
    Engine::World::Main().BroadcastQuit();
    ThrowIfFailed();
    Engine::World::Main().Clear();
    Game::Stop();
    std::string error;
    if (!Game::Start(*application, {options.dataDir, scene}, error)) Fail("the game did not start again: " + error);
    Step();
}

void Playtest::ExpectCell(const PlayTarget& target, const std::string& name) {
    const BoardCells cells(application->GetWindow()->DrawableSize());
    if (const std::string* missing = cells.Missing()) Fail("expect " + target.Written() + ": " + *missing);
    const auto content = cells.Content(target.position);
    if (!content) Fail("expect " + target.Written() + ": the cell is not on the board");
    if (*content != name) Fail(fmt::format("expect {}: {} stands there, not {}", target.Written(), *content, name));
}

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

void Playtest::ChangeScene(const std::string& name) {
    Dravik::Player* player = Dravik::Player::Current();
    // A load under way finishes first: it reads the sections of the scene it began in.
    for (int frame = 0;
         frame < 600 && player && player->LoadingPhase != Dravik::Player::LoadPhase::NotLoaded && !player->IsLoaded();
         ++frame)
        Step();
    const bool reload = player && player->IsLoaded();
    if (reload) {
        player->TrySave(false);
        player->Unload();
    }
    Engine::SceneManager::Load(name);
    scene = name;
    Step();
    if (!reload || !Dravik::Player::Current()) return;
    // A loading screen holds the load until its scene is there; the script then plays on while it loads.
    Dravik::Player* again = Dravik::Player::Current();
    again->LoadUnlessHeld();
    if (again->LoadingPhase == Dravik::Player::LoadPhase::NotLoaded) return;
    for (int frame = 0; frame < 600 && !again->IsLoaded(); ++frame) Step();
    if (!again->IsLoaded()) Fail("scene: the profile did not load again in " + name);
}

void Playtest::Start() {
    scene = options.scene;
    // Offscreen is asked for explicitly: the window refuses to fall back to it on its own.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Sound is mixed and dropped, so that a playtest is silent and the same on every machine.
    setenv("ALSOFT_DRIVERS", "null", 0);
    Engine::Random::Shared().Seed(options.seed);
    // Whatever the script or the monkey taps, no browser opens.
    NativeTools::SetLinks(std::make_shared<LoggedLinks>());
    Engine::ApplicationOptions appOptions;
    appOptions.window.size = options.size;
    appOptions.window.hidden = true;
    appOptions.window.resizable = false;
    appOptions.clock = &clock;
    appOptions.drawOnRequest = true;
    application = std::make_unique<Engine::Application>(appOptions);
    std::string error;
    if (!application->Open(error)) throw PlayScriptError(fmt::format("{}: {}", script.name, error));
    application->OnFrameDrawn.Add(this, &Playtest::SaveShot);
    Engine::MissingTextKey::OnShown().Add(this, &Playtest::OnMissingText);
    if (!Game::Start(*application, {options.dataDir, options.scene}, error))
        throw PlayScriptError(fmt::format("{}: the game did not start: {}", script.name, error));
    // The script begins once the game takes input: after its first frame.
    Step();
}

bool Playtest::Execute(const PlayCommand& command) {
    switch (command.verb) {
        case PlayVerb::Tap: TapAt(Aim(command.targets.at(0), true), 0); break;
        case PlayVerb::Hold: TapAt(Aim(command.targets.at(0), true), command.number); break;
        case PlayVerb::Drag: {
            const Engine::Vec2 from = Aim(command.targets.at(0), true);
            DragBetween(from, Aim(command.targets.at(1), false), command.number);
            break;
        }
        case PlayVerb::Pinch: {
            Engine::InputEvent event{.type = Engine::InputEventType::Pinch, .touchId = kFinger};
            event.position = ToInput(Engine::Vec2(options.size) / 2.0f);
            event.pinch = static_cast<float>(command.number);
            application->Inject(event);
            Step();
            break;
        }
        case PlayVerb::Back:
            Inject(Engine::InputEventType::Back);
            Step();
            break;
        case PlayVerb::Type: TypeText(command.text); break;
        case PlayVerb::Wait: Wait(command.number); break;
        case PlayVerb::Until: Until(command.targets.at(0)); break;
        case PlayVerb::Skip:
            clock.Skip(command.number);
            Step();
            break;
        case PlayVerb::Pause:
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
            std::lock_guard guard(failureLock);
            allowedErrors.push_back(command.text);
            break;
        }
        case PlayVerb::ExpectItem: ExpectItem(command.text, command.number); break;
        case PlayVerb::Give: Give(command.text, command.number); break;
        case PlayVerb::Complete: Complete(command.text); break;
        case PlayVerb::ExpectCell: ExpectCell(command.targets.at(0), command.text); break;
        case PlayVerb::Bubble: Bubble(command.targets.at(0)); break;
        case PlayVerb::Autoplay: RunAutoplay(command); break;
    }
    return false;
}

Dravik::PlayerItems& Playtest::Items() {
    // Right after a start the profile is still loading, a frame at a time.
    for (int frame = 0; frame < 600; ++frame) {
        const Dravik::Player* player = Dravik::Player::Current();
        if (player && player->IsLoaded()) break;
        Step();
    }
    Dravik::PlayerItems* items = Dravik::PlayerItems::Current();
    if (!items) Fail("the player's items are not there: the player has not loaded");
    return *items;
}

const Dravik::ItemData& Playtest::ItemNamed(const std::string& name) {
    const Dravik::ItemDatabase* table = Dravik::ItemDatabase::Instance();
    const Dravik::ItemData* item = table ? (*table)[std::string_view(name)] : nullptr;
    if (!item) Fail(fmt::format("there is no item \"{}\"", name));
    return *item;
}

void Playtest::ExpectItem(const std::string& name, double count) {
    const double held = Items().ItemCount(ItemNamed(name).ID());
    if (held != count) Fail(fmt::format("expect item {} {}: the player has {}", name, count, held));
}

void Playtest::Give(const std::string& name, double count) {
    const int32_t id = ItemNamed(name).ID();
    Dravik::PlayerItems& items = Items();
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
    if (quests->IsComplete(quest)) Fail(fmt::format("complete {}: the quest is complete already", name));
    quests->MarkComplete(quest);
}

void Playtest::Step() {
    clock.Step();
    application->Frame();
    ThrowIfFailed();
    if (application->QuitRequested()) Fail("the game quit before the script ended");
}

void Playtest::Wait(double seconds) {
    const auto frames = static_cast<long long>(std::ceil(seconds / clock.FrameSeconds() - 1e-9));
    for (long long i = 0; i < frames; ++i) Step();
}

void Playtest::TapAt(Engine::Vec2 at, double holdSeconds) {
    Inject(Engine::InputEventType::PointerDown, at);
    Step();
    Wait(holdSeconds);
    Inject(Engine::InputEventType::PointerUp, at);
    Step();
}

void Playtest::DragBetween(Engine::Vec2 start, Engine::Vec2 end, double holdSeconds) {
    Inject(Engine::InputEventType::PointerDown, start);
    Step();
    Wait(holdSeconds);
    for (int i = 1; i <= kDragSteps; ++i) {
        Inject(Engine::InputEventType::PointerMove, start + (end - start) * (float(i) / kDragSteps));
        Step();
    }
    Inject(Engine::InputEventType::PointerUp, end);
    Step();
}

void Playtest::SetAway(bool away) {
    if (away) {
        Inject(Engine::InputEventType::FocusLost);
        Inject(Engine::InputEventType::Minimised);
    } else {
        Inject(Engine::InputEventType::Restored);
        Inject(Engine::InputEventType::FocusGained);
    }
    Step();
}

void Playtest::TypeText(const std::string& text) {
    Engine::InputEvent event{.type = Engine::InputEventType::Text};
    const size_t room = event.text.size() - 1;
    for (size_t start = 0; start < text.size();) {
        size_t end = std::min(start + room, text.size());
        // Never split a UTF-8 sequence: back off over continuation bytes.
        while (end < text.size() && end > start && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
        event.text.fill(0);
        text.copy(event.text.data(), end - start, start);
        application->Inject(event);
        start = end;
    }
    Step();
}

void Playtest::Until(const PlayTarget& target) {
    const double deadline = clock.RealSeconds() + kUntilSeconds;
    while (!Look().Shows(target)) {
        if (clock.RealSeconds() >= deadline)
            Fail(fmt::format("until {}: not on screen after {} game seconds", target.Written(), kUntilSeconds));
        Step();
    }
}

void Playtest::Screenshot(const std::string& file) {
    pendingShot = file;
    application->DrawNextFrame();
    Step();
    if (!pendingShot.empty()) Fail(fmt::format("screenshot {}: nothing was drawn", file));
}

void Playtest::SaveShot() {
    if (pendingShot.empty()) return;
    const std::string file = std::exchange(pendingShot, {});
    std::vector<uint8_t> pixels;
    Engine::Window& window = *application->GetWindow();
    window.ReadFrame(pixels);
    const Engine::IVec2 size = window.DrawableSize();
    if (const auto folder = std::filesystem::path(file).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder);
    Engine::SaveScreenshotPng(file, size.x, size.y, pixels);
}

void Playtest::RunMonkey(const PlayCommand& command) {
    const int steps = static_cast<int>(command.number);
    if (command.seed) {
        Monkey monkey(*this, Engine::Random(*command.seed ^ 0x6d6f6e6b6579ull), true, *command.seed);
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
    if (command.seed) Engine::Random::Shared().Seed(*command.seed);
    Autoplay player(*this, command.seed.value_or(options.seed), command.number);
    player.Run();
}

void Playtest::Tap(Engine::Vec2 pixel, double holdSeconds) { TapAt(ToInput(pixel), holdSeconds); }

void Playtest::Drag(Engine::Vec2 from, Engine::Vec2 to, double holdSeconds) {
    DragBetween(ToInput(from), ToInput(to), holdSeconds);
}

void Playtest::PressBack() {
    Inject(Engine::InputEventType::Back);
    Step();
}

void Playtest::Away(double seconds) {
    if (paused) return;
    SetAway(true);
    clock.Skip(seconds);
    SetAway(false);
}

void Playtest::SkipClock(double seconds) {
    clock.Skip(seconds);
    Step();
}

double Playtest::GameSeconds() const { return static_cast<double>(clock.UtcMicroseconds()) / 1e6; }

Engine::IVec2 Playtest::ScreenPixels() const { return application->GetWindow()->DrawableSize(); }

Engine::Vec2 Playtest::Aim(const PlayTarget& target, bool mustBeTappable) {
    switch (target.kind) {
        case PlayTarget::Kind::Pixel:
            if (!Look().Shows(target)) Fail(fmt::format("{} is outside the screen", target.Written()));
            return ToInput(Engine::Vec2(target.position) + 0.5f);
        case PlayTarget::Kind::Cell: {
            const BoardCells cells(application->GetWindow()->DrawableSize());
            if (const std::string* missing = cells.Missing()) Fail(target.Written() + ": " + *missing);
            const auto centre = cells.Centre(target.position);
            if (!centre) Fail(target.Written() + " is not on the board");
            return ToInput(*centre);
        }
        case PlayTarget::Kind::Path:
        case PlayTarget::Kind::Text: break;
    }
    const ScreenObjects screen = Look();
    const auto found = screen.Matching(target);
    if (found.empty()) Fail(fmt::format("{} is not on screen", target.Written()));
    const auto centre = found.front()->Centre();
    if (!centre) Fail(fmt::format("{} ({}) takes up no room on screen", target.Written(), found.front()->path));
    if (mustBeTappable && !found.front()->tappable)
        Fail(fmt::format("{} ({}) cannot be tapped: it is covered or disabled", target.Written(), found.front()->path));
    return ToInput(*centre);
}

Engine::Vec2 Playtest::ToInput(Engine::Vec2 pixel) const {
    const Engine::IVec2 size = application->GetWindow()->DrawableSize();
    return {pixel.x, static_cast<float>(size.y) - pixel.y};
}

ScreenObjects Playtest::Look() const { return ScreenObjects::Collect(application->GetWindow()->DrawableSize()); }

void Playtest::Inject(Engine::InputEventType type, Engine::Vec2 position) {
    application->Inject({.type = type, .touchId = kFinger, .position = position});
}

void Playtest::Fail(const std::string& what) const { throw PlayScriptError(script.Where(currentCommand) + what); }

void Playtest::ThrowIfFailed() {
    std::lock_guard guard(failureLock);
    if (!failure.empty()) throw PlayScriptError(failure);
}

void Playtest::OnLog(Engine::LogLevel level, std::string_view text) {
    if (level != Engine::LogLevel::Error && level != Engine::LogLevel::Exception) return;
    std::lock_guard guard(failureLock);
    for (const auto& allowed : allowedErrors)
        if (text.find(allowed) != std::string_view::npos) return;
    if (failure.empty()) failure = fmt::format("{}logged: {}", script.Where(currentCommand), text);
}

void Playtest::OnMissingText(std::string_view key) {
    std::lock_guard guard(failureLock);
    if (failure.empty())
        failure =
            fmt::format("{}the text key \"{}\" reached the screen without a text", script.Where(currentCommand), key);
}

}  // namespace Dravik
