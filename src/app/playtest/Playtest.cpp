#include "app/playtest/Playtest.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "app/Game.h"
#include "app/playtest/LoggedLinks.h"
#include "app/playtest/PlaytestServer.h"
#include "base/Log.h"
#include "core/tools/NativeTools.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/text/MissingTextKey.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/services/Device.h"
#include "platform/services/ShareSheet.h"
#include "player/Player.h"
#include "player/storage/PlayerProfile.h"

namespace Dravik {

Playtest::Playtest(PlayScript scriptValue, PlaytestOptions optionsValue)
    : script(std::move(scriptValue)),
      options(std::move(optionsValue)),
      clock(options.startUtcMicroseconds),
      monkeyRandom(options.seed ^ 0x6d6f6e6b6579ull) {
    logSink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) { OnLog(level, text); });
}

Playtest::~Playtest() {
    // The processes a restart made have ended by now: a server this one started goes with it.
    PlaytestServer::StopOwn();
    Engine::Log::RemoveSink(logSink);
    MarkDestroyed();
}

PlaytestResult Playtest::Run() {
    PlaytestResult result;
    try {
        {
            // Announced errors stay announced after a restart, also for the load at the start.
            std::lock_guard guard(failureLock);
            allowedErrors = options.allowedErrors;
            for (size_t index = 0; index < options.firstCommand && index < script.commands.size(); ++index)
                if (script.commands[index].verb == PlayVerb::AllowError)
                    allowedErrors.push_back(script.commands[index].text);
        }
        Start();
        for (size_t index = options.firstCommand; index < script.commands.size(); ++index) {
            const PlayCommand& command = script.commands[index];
            currentCommand = index;
            if (Execute(command)) {
                const auto away = static_cast<int64_t>(command.verb == PlayVerb::Restart ? command.number * 1e6 : 0);
                result = {PlaytestResult::Outcome::Restart, {}, index + 1, clock.UtcMicroseconds() + away, scene};
                result.device = nextDevice.value_or(options.device);
                result.clipboard = Engine::ClipboardText();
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
    if (result.outcome == PlaytestResult::Outcome::Restart && !damageCopies.empty()) {
        try {
            DamageStoredSave();
        } catch (const std::exception& e) {
            result = {PlaytestResult::Outcome::Failed, e.what()};
        }
    }
    NativeTools::SetLinks(nullptr);
    return result;
}

void Playtest::DamageStoredSave() {
    Engine::Preferences store(Engine::DataFolder(DeviceFolder()), clock);
    for (const int copy : damageCopies) {
        const std::string key = PlayerProfileLocal::Key(copy);
        const std::optional<std::string> text = store.Get(key);
        if (!text || text->empty()) Fail(fmt::format("damage save: there is no copy {} ({}) to damage", copy, key));
        // Cut inside the archive: what is left does not read whole.
        store.Set(key, text->substr(0, text->size() / 2));
    }
    store.Flush();
}

void Playtest::StopGame() {
    if (application) application->Shutdown();
    // As the program ends: the next run in this process, maybe on other content, starts from nothing, as a new
    // process does. The window and the sound device go last.
    Game::End();
    application.reset();
}

void Playtest::RestartGame(bool newWindow) {
    if (paused) SetAway(false);
    paused = false;
    // The game quits as it does at the end of a run, saving, and starts again on the same data.
    Engine::World::Main().BroadcastQuit();
    ThrowIfFailed();
    Engine::World::Main().Clear();
    Game::Stop();
    if (newWindow) {
        // As a player closing the game and opening it again: a new window, graphics context and sound device.
        application.reset();
        OpenApplication();
    }
    std::string error;
    if (!Game::Start(*application, {DeviceFolder(), scene}, error)) Fail("the game did not start again: " + error);
    Step();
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
    Engine::Random::SeedAll(options.seed);
    // Whatever the script or the monkey taps, no browser opens.
    NativeTools::SetLinks(std::make_shared<LoggedLinks>());
    // An exchange takes a tenth of a second of game time, however long the server takes to answer.
    exchanges = std::make_unique<SteppedExchanges>(static_cast<int>(std::ceil(0.1 / clock.FrameSeconds() - 1e-9)));
    OpenApplication();
    if (!options.clipboard.empty()) Engine::SetClipboardText(options.clipboard);
    // Each data folder is a device of its own to the server, as two phones are.
    Engine::DesktopDevice::installFolder = std::filesystem::absolute(DeviceFolder()).string();
    Engine::MissingTextKey::OnShown().Add(this, &Playtest::OnMissingText);
    std::string error;
    if (!Game::Start(*application, {DeviceFolder(), options.scene}, error))
        throw PlayScriptError(fmt::format("{}: the game did not start: {}", script.name, error));
    // The script begins once the game takes input: after its first frame.
    Step();
}

void Playtest::OpenApplication() {
    Engine::ApplicationOptions appOptions;
    appOptions.window.size = options.size;
    appOptions.window.hidden = true;
    appOptions.window.resizable = false;
    appOptions.clock = &clock;
    appOptions.drawOnRequest = true;
    application = std::make_unique<Engine::Application>(appOptions);
    // As the game starts: the settings load while the window opens.
    Game::Prepare({DeviceFolder(), scene});
    std::string error;
    if (!application->Open(error)) {
        Game::Stop();
        throw PlayScriptError(fmt::format("{}: {}", script.name, error));
    }
    application->OnFrameDrawn.Add(this, &Playtest::SaveShot);
}

void Playtest::Step() {
    if (exchanges) exchanges->BeforeFrame();
    clock.Step();
    application->Frame();
    ThrowIfFailed();
    if (application->QuitRequested()) Fail("the game quit before the script ended");
}

void Playtest::Wait(double seconds) {
    const auto frames = static_cast<long long>(std::ceil(seconds / clock.FrameSeconds() - 1e-9));
    for (long long i = 0; i < frames; ++i) Step();
}

std::filesystem::path Playtest::DeviceFolder() const {
    if (options.device.empty()) return options.dataDir;
    const std::filesystem::path own = std::filesystem::absolute(options.dataDir).lexically_normal();
    const std::filesystem::path folder = own.has_filename() ? own : own.parent_path();
    return folder.parent_path() / (folder.filename().string() + "-" + options.device);
}

double Playtest::GameSeconds() const { return static_cast<double>(clock.UtcMicroseconds()) / 1e6; }

Engine::IVec2 Playtest::ScreenPixels() const { return application->GetWindow()->DrawableSize(); }

ScreenObjects Playtest::Look() const { return ScreenObjects::Collect(application->GetWindow()->DrawableSize()); }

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
