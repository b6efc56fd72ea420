#pragma once
// A playtest script: one command per line, `#` starts a comment, texts in double quotes. Parsing checks every line
// before anything runs and throws PlayScriptError naming the line.
#include <cstdint>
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
    Pause,
    Resume,
    Restart,
    Expect,
    ExpectNo,
    ExpectItem,
    ExpectCell,
    Give,
    Look,
    Screenshot,
    Monkey,
    Autoplay,
    AllowError,
    Scene,
    Complete,
    Bubble,
};

struct PlayCommand {
    PlayVerb verb = PlayVerb::Look;
    int line = 0;
    std::vector<PlayTarget> targets;
    /// Seconds (hold, wait, skip), the factor of a pinch, the steps of a monkey, the minutes of an automatic
    /// player (0: no limit), a count (give, expect item).
    double number = 0;
    /// A name (give, complete, expect item, expect cell, scene), a file (screenshot) or a text (type, allow error).
    std::string text;
    /// The seed a monkey or an automatic player was given; without one it uses the run's.
    std::optional<uint64_t> seed;
};

struct PlayScript {
    std::string name;
    std::vector<PlayCommand> commands;

    static PlayScript Parse(std::string_view source, std::string name);
    /// "name:line: " for messages about a command, "name: " for what happens before the first line.
    std::string Where(int line) const;
};

}  // namespace Dravik
