#pragma once
// A playtest script: one command per line, `#` starts a comment, texts in double quotes, `include FILE` plays another
// script's commands in its place, and `size WIDTHxHEIGHT` before the first command asks for a screen of that size.
// Parsing checks every line of every included script before anything runs and throws PlayScriptError naming the line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace Dravik {

/// A line the driver cannot read or a check that failed; the message begins with the script's name and line.
class PlayScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a command points at: the tail of an object path, a visible text, a board cell or a screenshot pixel
/// (x to the right, y down from the top).
struct PlayTarget {
    enum class Kind { Path, Text, Cell, Pixel };
    Kind kind = Kind::Path;
    std::string value;
    Engine::IVec2 position{0, 0};

    /// The target as the script wrote it, for messages.
    std::string Written() const;
};

enum class PlayVerb {
    Tap,
    Hold,
    Drag,
    Pinch,
    Back,
    Type,
    Wait,
    Until,
    Skip,
    /// Seeds the game's shared random generator, so that what a script meets next does not hang on draws before.
    Seed,
    Pause,
    Resume,
    Restart,
    Expect,
    ExpectNo,
    ExpectItem,
    ExpectCell,
    /// Every walker of the town stands on the map and on no building, and has moved since the last such check.
    ExpectWalkers,
    ExpectRecorded,
    ExpectNotRecorded,
    Give,
    Look,
    Screenshot,
    Monkey,
    Autoplay,
    AllowError,
    Scene,
    Complete,
    Bubble,
    DamageSave,
    /// Our own game server: "start" (then a restart pointed at it), "maintenance on|off", "settle" (waits in real
    /// time until no exchange is under way).
    Server,
    /// At least `number` rows in the server's table `text`.
    ExpectServer,
    /// A save copy on the server whose summary holds the key `text` with the value of `targets[0]`, or none.
    ExpectServerCopy,
    ExpectNoServerCopy,
    /// A restart on the data folder of the device named `text` (empty: the script's own), beside the script's.
    Device,
    /// Opens the game with the link `text` (or the clipboard's text, for "clipboard"), as the link service does.
    Link,
};

struct PlayCommand {
    PlayVerb verb = PlayVerb::Look;
    /// The line in the script that holds the command, which may be an included one.
    int line = 0;
    /// "name:line: " for messages about the command; an included command also names the line that included it.
    std::string where;
    std::vector<PlayTarget> targets;
    /// Seconds (hold, wait, skip), the factor of a pinch, the steps of a monkey, the minutes of an automatic
    /// player (0: no limit), a count (give, expect item).
    double number = 0;
    /// A name (give, complete, expect item, expect cell, scene, the room stage an automatic player stops after), a
    /// file (screenshot), a text (type, allow error, the text an expected record holds) or "server" after a
    /// monkey's seed (with the server's faults).
    std::string text;
    /// The seed a monkey or an automatic player was given; without one it uses the run's.
    std::optional<uint64_t> seed;
    /// The stored copies of the save that `damage save` cuts (0 is the save, 1 and 2 its backups).
    std::vector<int> copies;
};

struct PlayScript {
    std::string name;
    /// Every command in playing order, those of included scripts in the place of their `include`.
    std::vector<PlayCommand> commands;
    /// The screen in pixels that the played script asks for with `size`; the driver's own otherwise.
    std::optional<Engine::IVec2> size;

    /// `folder` is where the files that `include` names are found (empty: the working folder); an included script
    /// finds its own includes beside itself.
    static PlayScript Parse(std::string_view source, std::string name, const std::filesystem::path& folder = {});
    /// The command's "name:line: " for messages, or "name: " for what happens before the first command.
    std::string Where(size_t command) const;
    /// Reads WIDTHxHEIGHT, each from 64 to 8192 pixels; nothing for anything else.
    static std::optional<Engine::IVec2> ScreenSize(std::string_view text);
};

}  // namespace Dravik
