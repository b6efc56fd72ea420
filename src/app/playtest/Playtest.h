#pragma once
// Plays the whole game from a script on a stepped clock, offscreen, drawing only for screenshots. Input is injected
// into the application's event stream, so it takes the path a finger takes. A failed check, a logged error or
// exception that no `allow error` (or `--allow-error`) announced, or a missing text key on screen ends the run with
// a message naming the script's line.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/playtest/PlayScript.h"
#include "app/playtest/ScreenObjects.h"
#include "app/playtest/SteppedExchanges.h"
#include "base/Math.h"
#include "base/Random.h"
#include "engine/Application.h"
#include "platform/Clock.h"

namespace Dravik {

class ItemData;
class PlayerItems;

struct PlaytestOptions {
    std::filesystem::path dataDir;
    Engine::IVec2 size{540, 960};
    uint64_t seed = 1;
    int64_t startUtcMicroseconds = Engine::SteppedClock::ParseUtc("2027-03-01T12:00:00");
    std::string scene = "gallery";
    /// The commands before this one (counted from 0 in playing order) were played by the process before a `restart`.
    size_t firstCommand = 0;
    /// Errors announced before the game starts: a logged error containing one of these texts does not fail the run,
    /// also while the profile loads at the start.
    std::vector<std::string> allowedErrors;
    /// The device played on: empty for the script's own data folder, otherwise the name of one beside it.
    std::string device;
    /// What the clipboard held when the process before a restart ended: the desktop's clipboard outlives the game.
    std::string clipboard;
};

/// How a run ended. After Restart the caller goes on from `nextCommand` in a new process, at `utcMicroseconds`.
struct PlaytestResult {
    enum class Outcome { Passed, Failed, Restart };
    Outcome outcome = Outcome::Passed;
    std::string message;
    size_t nextCommand = 0;
    int64_t utcMicroseconds = 0;
    /// The scene the game was in, where the next process starts.
    std::string scene;
    /// The device the next process plays on, and what the clipboard held.
    std::string device;
    std::string clipboard;
};

class Playtest : public Engine::Object {
public:
    Playtest(PlayScript script, PlaytestOptions options);
    ~Playtest() override;

    /// Starts the game, plays the commands and quits the game normally. Never throws.
    PlaytestResult Run();

    /// Runs one frame on the stepped clock; throws PlayScriptError when the frame logged an error.
    void Step();
    /// Runs frames for at least `seconds` of game time.
    void Wait(double seconds);

    // What the automatic players use: input at screenshot pixels (x to the right, y down), the clock and a look.
    void Tap(Engine::Vec2 pixel, double holdSeconds);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double holdSeconds);
    void PressBack();
    /// Goes to the background for `seconds` of wall clock and comes back.
    void Away(double seconds);
    /// Moves the wall clock while the game runs (may be negative), then runs a frame.
    void SkipClock(double seconds);
    /// Quits the game normally (saving) and starts it again in this process, on the same data and in the same scene;
    /// with `newWindow` in a new window, graphics context and sound device, otherwise in the same window.
    void RestartGame(bool newWindow);
    /// The wall clock, in seconds.
    double GameSeconds() const;
    Engine::IVec2 ScreenPixels() const;
    ScreenObjects Look() const;
    /// Saves what the window shows as a PNG in the working folder.
    void Screenshot(const std::string& file);
    /// Throws PlayScriptError naming the script's line.
    [[noreturn]] void Fail(const std::string& what) const;
    /// The data folder of the device played on: the script's own, or for a named device `DIR-NAME` beside it.
    std::filesystem::path DeviceFolder() const;
    /// "script:line: " of the command playing now.
    std::string Where() const { return script.Where(currentCommand); }

private:
    void Start();
    /// Makes the application and opens its window.
    void OpenApplication();
    /// Returns true when the command asks for a restart.
    bool Execute(const PlayCommand& command);
    /// Positions are input positions, pixels from the bottom left.
    void TapAt(Engine::Vec2 at, double holdSeconds);
    void DragBetween(Engine::Vec2 start, Engine::Vec2 end, double holdSeconds = 0);
    /// Goes to the background (focus lost, minimised) or comes back.
    void SetAway(bool away);
    void TypeText(const std::string& text);
    /// Pinches about the middle of the window by `factor`, as the wheel does.
    void Pinch(double factor);
    /// Replaces the scenes with the named one and loads the profile again in it, as the game does when it changes
    /// scene: the profile's town sections belong to the scene.
    void ChangeScene(const std::string& name);
    void Until(const PlayTarget& target);
    void RunMonkey(const PlayCommand& command);
    void RunAutoplay(const PlayCommand& command);
    /// Shuts the game down and lets go of its scenes.
    void StopGame();
    void ExpectItem(const std::string& name, double count);
    /// Returns true when the command starts the server, which takes a restart pointed at it.
    bool ServerCommand(const std::string& what);
    /// Runs frames with short real pauses until no exchange with the server has been under way for a while.
    void SettleNetwork();
    /// What a desktop stand-in recorded: "clipboard", "notifications" (planned ones, with their local times), an
    /// analytics destination's key ("fire", "fbk", "appsf", "yam") or "server", the game's state towards its server
    /// ("connected", "technical works", "offline", "user N", "profile N", "save copied", "friend N" for each
    /// friend and "invited N" for each player invited and not yet answered). An unknown name fails.
    std::vector<std::string> Recorded(const std::string& name);
    /// Whether a line of that record holds the text; an empty text asks whether the record holds anything.
    void ExpectRecorded(const std::string& name, const std::string& text, bool present);
    /// `name` is an element's name or "empty".
    void ExpectCell(const PlayTarget& target, const std::string& name);
    void ExpectWalkers();
    /// Sets how many of the item the player holds.
    void Give(const std::string& name, double count);
    /// Marks the named quest complete, so that a script can begin later in the story; a running quest stops and
    /// pays its reward, as the quest service does for any quest stopped before its claim.
    void Complete(const std::string& name);
    /// Wraps a copy of the cell's element in a bubble beside it, as a lucky merge does.
    void Bubble(const PlayTarget& target);
    Dravik::PlayerItems& Items();
    const Dravik::ItemData& ItemNamed(const std::string& name);
    void ThrowIfFailed();
    /// Cuts the stored copies that `damage save` named, once the game has quit and before it starts again.
    void DamageStoredSave();
    void OnLog(Engine::LogLevel level, std::string_view text);
    void OnMissingText(std::string_view key);
    void SaveShot();

    /// Where a target is, as an input position (pixels from the bottom left); fails when it is not on screen.
    Engine::Vec2 Aim(const PlayTarget& target, bool mustBeTappable);
    Engine::Vec2 ToInput(Engine::Vec2 screenshotPixel) const;
    void Inject(Engine::InputEventType type, Engine::Vec2 position = {0, 0});

    PlayScript script;
    PlaytestOptions options;
    Engine::SteppedClock clock;
    Engine::Random monkeyRandom;
    std::unique_ptr<Engine::Application> application;
    std::unique_ptr<SteppedExchanges> exchanges;
    /// Past the end until the first command plays.
    size_t currentCommand = SIZE_MAX;
    std::string scene;
    int logSink = -1;
    bool paused = false;
    std::string pendingShot;

    // Written by the log sink, which may be called from another thread.
    mutable std::mutex failureLock;
    std::string failure;
    std::vector<std::string> allowedErrors;
    std::vector<int> damageCopies;
    /// The device that `device` switches to at the restart it asks for.
    std::optional<std::string> nextDevice;
    /// Where each walker of the town stood at the last `expect walkers`, by its node's path.
    std::map<std::string, Engine::Vec3> walkerPositions;
};

}  // namespace Dravik
