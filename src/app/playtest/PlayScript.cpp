/*
 * Turns the text of a playtest script into a flat list of commands, each carrying its arguments
 * and the place to name in messages. A line is cut into tokens, a Reader hands these out front to
 * back, and ParseCommand fills a PlayCommand according to the verb; `include` and `size` are dealt
 * with before that, as they make no command. Included files go through the same steps and append
 * to the same PlayScript, so playing order is reading order. The helpers report a bad line as
 * std::invalid_argument without knowing where it stands, and ParseInto puts the place in front.
 */
#include "app/playtest/PlayScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/Clock.h"
#include "platform/Files.h"

namespace Dravik {
namespace {

namespace fs = std::filesystem;

// `quoted` keeps apart texts that would otherwise read the same: `tap cell 3 4` points at a board
// cell, while `tap "cell"` looks for the visible text cell.
struct Token {
    std::string text;
    bool quoted = false;
};

/// Splits a line at blanks; a double-quoted text is one token (`\"` and `\\` inside it), `#` outside quotes ends the
/// line. Throws std::invalid_argument for an unclosed quote.
std::vector<Token> Tokenise(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // A carriage return counts as a blank, so scripts with Windows line ends read the same;
        // the line feed is already cut off by ParseInto.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token token{.quoted = true};
            // The loop has no end condition of its own: it leaves at the closing quote or throws
            // at the end of the line. An empty pair of quotes still gives a token, with an empty
            // text.
            for (++i;; ++i) {
                if (i >= line.size()) throw std::invalid_argument("a text in double quotes is not closed");
                if (line[i] == '"') break;
                // Skips the backslash so that the character after it is added as plain text and a
                // `\"` does not close the token. Before any other character the backslash stays:
                // `\n` remains two characters.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
                token.text += line[i];
            }
            ++i;
            tokens.push_back(std::move(token));
        } else {
            // A word also ends at a quote or `#` with no blank between: `tap"Play"` gives the word
            // tap and the quoted text Play, and `a#b` gives just a. The character at `i` is none
            // of these, so `stop` lies beyond `i` and the outer loop moves on.
            const size_t end = line.find_first_of(" \t\r#\"", i);
            const size_t stop = end == std::string_view::npos ? line.size() : end;
            tokens.push_back({std::string(line.substr(i, stop - i)), false});
            i = stop;
        }
    }
    return tokens;
}

// Accepts the text only if the whole of it is a number: `5s` stops the conversion early and gives
// nothing. from_chars also reads `inf` and `nan`, which would slip through or upset later
// comparisons with a least value, hence the finite check.
std::optional<double> NumberOf(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Gives nothing for an empty text, for left-over characters such as the `.5` of `2.5`, and for a
// value too large for an int.
std::optional<int> IntegerOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Reads the arguments of one command, front to back.
class Reader {
public:
    explicit Reader(std::vector<Token> tokens) : tokens(std::move(tokens)) {}

    bool AtEnd() const { return next >= tokens.size(); }
    bool PeekWord(std::string_view word) const { return !AtEnd() && !tokens[next].quoted && tokens[next].text == word; }
    // `what` names the argument for the message when the line ends too early. The reference stays
    // valid while more is read, since the token list does not change after construction; Target
    // relies on this.
    const Token& Take(std::string_view what) {
        if (AtEnd()) throw std::invalid_argument(fmt::format("{} is missing", what));
        return tokens[next++];
    }
    // Takes a quoted token as well as a bare word, so a name with blanks can be given: `give "red
    // key" 2`.
    std::string Word(std::string_view what) { return Take(what).text; }
    /// The rest of the line as one text: a single quoted token as it stands, or the words joined by blanks.
    std::string Rest(std::string_view what) {
        if (AtEnd()) throw std::invalid_argument(fmt::format("{} is missing", what));
        // A lone token is handed over untouched, so blanks inside quotes survive. Several tokens
        // are joined by one blank each, whatever stood between them: `type a   b` types `a b`.
        if (tokens.size() - next == 1) return tokens[next++].text;
        std::string joined;
        while (!AtEnd()) joined += (joined.empty() ? "" : " ") + tokens[next++].text;
        return joined;
    }
    // With `inclusive` false the value `least` itself is refused too: a least of 0 then takes 0.5
    // but not 0.
    double Number(std::string_view what, double least, bool inclusive = true) {
        const std::string text = Word(what);
        const auto value = NumberOf(text);
        if (!value || *value < least || (!inclusive && *value == least))
            throw std::invalid_argument(fmt::format("{} must be a number {} {}, not \"{}\"", what,
                                                    inclusive ? "of at least" : "above", least, text));
        return *value;
    }
    // Reads the full unsigned 64-bit range, which IntegerOf could not hold. A minus sign is
    // refused, as from_chars does not take one for an unsigned type.
    uint64_t Seed() {
        const std::string text = Word("the seed");
        uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            throw std::invalid_argument(fmt::format("the seed must be a whole number, not \"{}\"", text));
        return value;
    }
    int Integer(std::string_view what, int least) {
        const std::string text = Word(what);
        const auto value = IntegerOf(text);
        if (!value || *value < least)
            throw std::invalid_argument(
                fmt::format("{} must be a whole number of at least {}, not \"{}\"", what, least, text));
        return *value;
    }
    // The order of the tests decides the kind: quotes first, then the word `cell` with two more
    // tokens, then a comma, and whatever is left is a path. An unquoted path therefore cannot hold
    // a comma.
    PlayTarget Target() {
        const Token& token = Take("a target");
        if (token.quoted) return {PlayTarget::Kind::Text, token.text};
        if (token.text == "cell") {
            const int x = Integer("the cell's column", 0);
            const int y = Integer("the cell's row", 0);
            return {PlayTarget::Kind::Cell, {}, {x, y}};
        }
        if (const size_t comma = token.text.find(','); comma != std::string::npos) {
            const auto x = IntegerOf(std::string_view(token.text).substr(0, comma));
            // Everything after the first comma must be one whole number, so `10,20,30` is refused
            // because `20,30` does not read to its end.
            const auto y = IntegerOf(std::string_view(token.text).substr(comma + 1));
            if (!x || !y || *x < 0 || *y < 0)
                throw std::invalid_argument(fmt::format("\"{}\" is not a pixel X,Y", token.text));
            return {PlayTarget::Kind::Pixel, {}, {*x, *y}};
        }
        return {PlayTarget::Kind::Path, token.text};
    }
    // Called once a command has taken what it knows, so that surplus arguments are an error
    // instead of being silently dropped.
    void End() {
        if (!AtEnd()) throw std::invalid_argument(fmt::format("unexpected \"{}\"", tokens[next].text));
    }

private:
    std::vector<Token> tokens;
    // Index of the first token not yet taken. It only grows and stops at the number of tokens, as
    // taking one at the end throws.
    size_t next = 0;
};

// Reads just the arguments the verb knows and leaves the rest to the caller's End(). `line` and
// `where` stay unset here, as the caller fills them in. The meaning of `number`, `text` and
// `targets` depends on the verb, so a new verb must agree with the code that executes it.
PlayCommand ParseCommand(const std::string& verb, Reader& in) {
    PlayCommand c;
    auto simple = [&](PlayVerb v) {
        c.verb = v;
        return c;
    };
    if (verb == "tap" || verb == "until") {
        c.verb = verb == "tap" ? PlayVerb::Tap : PlayVerb::Until;
        c.targets.push_back(in.Target());
    } else if (verb == "hold") {
        c.verb = PlayVerb::Hold;
        c.targets.push_back(in.Target());
        c.number = in.Number("the seconds", 0);
    } else if (verb == "drag") {
        c.verb = PlayVerb::Drag;
        c.targets.push_back(in.Target());
        c.targets.push_back(in.Target());
        // How long the finger rests before it moves: long enough, it lifts what needs a long press.
        if (!in.AtEnd()) c.number = in.Number("the seconds held first", 0);
    } else if (verb == "pinch") {
        c.verb = PlayVerb::Pinch;
        // Zero is refused here, unlike for the times and counts: a pinch factor has to be above
        // it.
        c.number = in.Number("the factor", 0, false);
    } else if (verb == "type") {
        c.verb = PlayVerb::Type;
        c.text = in.Rest("the text");
    } else if (verb == "wait") {
        c.verb = PlayVerb::Wait;
        c.number = in.Number("the seconds", 0);
    } else if (verb == "skip") {
        c.verb = PlayVerb::Skip;
        c.number = Engine::SteppedClock::ParseDuration(in.Word("the duration"));
    } else if (verb == "seed") {
        c.verb = PlayVerb::Seed;
        c.seed = in.Seed();
    } else if (verb == "expect") {
        // These words are keywords only when unquoted: `expect "no"` and `expect "server"` look
        // for visible texts. Each is peeked at first and taken only on a match, so that a plain
        // target is still whole for Target() at the end.
        if (in.PeekWord("no")) {
            in.Word("no");
            if (in.PeekWord("recorded")) {
                in.Word("recorded");
                c.verb = PlayVerb::ExpectNotRecorded;
                // The record's name travels in `targets[0]` as a text, because `text` holds what
                // the record should contain. Here that text may be left out, whereas `expect
                // recorded` demands it.
                c.targets.push_back({PlayTarget::Kind::Text, in.Word("the record's name"), {0, 0}});
                if (!in.AtEnd()) c.text = in.Rest("the text");
            } else if (in.PeekWord("server")) {
                in.Word("server");
                if (in.Word("\"copy\"") != "copy")
                    throw std::invalid_argument("expect no server takes: copy KEY VALUE");
                c.verb = PlayVerb::ExpectNoServerCopy;
                c.text = in.Word("the summary's key");
                c.targets.push_back({PlayTarget::Kind::Text, in.Word("the summary's value"), {0, 0}});
            } else {
                c.verb = PlayVerb::ExpectNo;
                c.targets.push_back(in.Target());
            }
        } else if (in.PeekWord("recorded")) {
            in.Word("recorded");
            c.verb = PlayVerb::ExpectRecorded;
            c.targets.push_back({PlayTarget::Kind::Text, in.Word("the record's name"), {0, 0}});
            c.text = in.Rest("the text");
        } else if (in.PeekWord("server")) {
            in.Word("server");
            if (in.PeekWord("copy")) {
                in.Word("copy");
                c.verb = PlayVerb::ExpectServerCopy;
                // Key and value are split between `text` and `targets[0]`: `expect server copy
                // level 5` stores level in `text` and 5 in the target.
                c.text = in.Word("the summary's key");
                c.targets.push_back({PlayTarget::Kind::Text, in.Word("the summary's value"), {0, 0}});
            } else {
                c.verb = PlayVerb::ExpectServer;
                c.text = in.Word("the server's table");
                c.number = in.Integer("the least count of rows", 0);
            }
        } else if (in.PeekWord("item")) {
            in.Word("item");
            c.verb = PlayVerb::ExpectItem;
            c.text = in.Word("the item's name");
            c.number = in.Number("the count", 0);
        } else if (in.PeekWord("walkers")) {
            in.Word("walkers");
            c.verb = PlayVerb::ExpectWalkers;
        } else if (in.PeekWord("cell")) {
            in.Word("cell");
            c.verb = PlayVerb::ExpectCell;
            // The column must be taken before the row, since every read moves the reader on; the
            // row is then filled into the target just added.
            c.targets.push_back({PlayTarget::Kind::Cell, {}, {in.Integer("the cell's column", 0), 0}});
            c.targets.back().position.y = in.Integer("the cell's row", 0);
            c.text = in.Word("the item's name or empty");
        } else {
            c.verb = PlayVerb::Expect;
            c.targets.push_back(in.Target());
        }
    } else if (verb == "give") {
        c.verb = PlayVerb::Give;
        c.text = in.Word("the name");
        c.number = in.Number("the count", 0);
    } else if (verb == "complete") {
        c.verb = PlayVerb::Complete;
        c.text = in.Word("the quest's name");
    } else if (verb == "screenshot") {
        c.verb = PlayVerb::Screenshot;
        c.text = in.Rest("the file");
        if (!c.text.ends_with(".png")) throw std::invalid_argument("the screenshot's file must end in .png");
    } else if (verb == "monkey") {
        c.verb = PlayVerb::Monkey;
        c.number = in.Integer("the steps", 0);
        // Whatever follows the steps is read as a seed, so `server` needs a seed before it:
        // `monkey 500 7 server` gives 500 steps, seed 7 and the text server, while `monkey 500
        // server` fails as a bad seed.
        if (!in.AtEnd()) c.seed = in.Seed();
        if (c.seed && in.PeekWord("server")) c.text = in.Word("\"server\"");
    } else if (verb == "allow") {
        if (in.Word("\"error\"") != "error") throw std::invalid_argument("allow takes: allow error TEXT");
        c.verb = PlayVerb::AllowError;
        c.text = in.Rest("the text of the error");
    } else if (verb == "damage") {
        if (in.Word("\"save\"") != "save") throw std::invalid_argument("damage takes: damage save COPY...");
        c.verb = PlayVerb::DamageSave;
        // The body runs before the end is tested, so `damage save` without a number is refused for
        // its missing copy.
        do {
            const int copy = in.Integer("the copy (0, 1 or 2)", 0);
            if (copy > 2) throw std::invalid_argument("the save has the copies 0, 1 and 2");
            c.copies.push_back(copy);
        } while (!in.AtEnd());
    } else if (verb == "scene") {
        c.verb = PlayVerb::Scene;
        c.text = in.Word("the scene's name");
    } else if (verb == "bubble") {
        c.verb = PlayVerb::Bubble;
        c.targets.push_back(in.Target());
        // Target() accepts every kind, so the kind is checked afterwards; a pixel or a path gets
        // this message, while a bad column or row has already failed with its own.
        if (c.targets.back().kind != PlayTarget::Kind::Cell)
            throw std::invalid_argument("bubble takes: bubble cell X Y");
    } else if (verb == "server") {
        c.verb = PlayVerb::Server;
        c.text = in.Word("start, stop, maintenance, garbage or settle");
        if (c.text == "maintenance" || c.text == "garbage") {
            const std::string state = in.Word("on or off");
            if (state != "on" && state != "off") throw std::invalid_argument("server " + c.text + " takes on or off");
            // The state is joined on, so that one text such as `maintenance on` carries the whole
            // request.
            c.text += " " + state;
        } else if (c.text != "start" && c.text != "stop" && c.text != "settle") {
            throw std::invalid_argument(
                "server takes: server start, server stop, server maintenance on|off, server garbage on|off, "
                "server settle");
        }
    } else if (verb == "back") {
        return simple(PlayVerb::Back);
    } else if (verb == "pause") {
        return simple(PlayVerb::Pause);
    } else if (verb == "resume") {
        return simple(PlayVerb::Resume);
    } else if (verb == "restart") {
        c.verb = PlayVerb::Restart;
        // The time the game stays closed, given, between the quit and the new start.
        if (!in.AtEnd()) c.number = Engine::SteppedClock::ParseDuration(in.Word("the time away"));
    } else if (verb == "device") {
        c.verb = PlayVerb::Device;
        if (!in.AtEnd()) {
            c.text = in.Word("the device's name");
            // The name becomes part of a folder's name: the data folder `run` and the device
            // `phone2` give `run-phone2`. A slash or a dot in it could lead to another place.
            const bool plain = std::all_of(c.text.begin(), c.text.end(), [](char ch) {
                return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_';
            });
            if (!plain) throw std::invalid_argument("a device's name takes small letters, digits and _ only");
        }
    } else if (verb == "link") {
        c.verb = PlayVerb::Link;
        c.text = in.Rest("the link, or clipboard");
    } else if (verb == "look") {
        return simple(PlayVerb::Look);
    } else if (verb == "autoplay") {
        c.verb = PlayVerb::Autoplay;
        // The arguments go by position, so `until` needs both a seed and minutes before it.
        // `autoplay 7 0 until hall` plays with seed 7 and no time limit; `autoplay until hall`
        // fails because until is no seed.
        if (!in.AtEnd()) c.seed = in.Seed();
        if (!in.AtEnd()) c.number = in.Number("the minutes", 0);
        if (in.PeekWord("until")) {
            in.Word("until");
            c.text = in.Word("a room stage or a quest");
        }
    } else {
        throw std::invalid_argument(fmt::format("unknown command \"{}\"", verb));
    }
    return c;
}

// Declared ahead because Include and ParseInto call each other.
void ParseInto(PlayScript& script, std::string_view source, const std::string& name, const fs::path& folder,
               const std::string& includedAt, std::vector<fs::path>& open);

/// Reads the script that `include` names in place of that line. `open` holds the included files being read, so that
/// a script including itself is refused rather than read without end.
void Include(PlayScript& script, const std::string& file, const fs::path& folder, const std::string& includedAt,
             std::vector<fs::path>& open) {
    // An absolute `file` replaces `folder` altogether, as the path operator does.
    const fs::path path = folder / file;
    std::error_code unresolved;
    // Compares resolved paths, so that `a.txt` and `sub/../a.txt` count as the same file.
    const fs::path identity = fs::weakly_canonical(path, unresolved);
    if (std::find(open.begin(), open.end(), identity) != open.end())
        throw std::invalid_argument(fmt::format("{} is being read already: including it again would never end", file));
    std::string source;
    try {
        source = Engine::ReadFile(path);
    } catch (const std::exception& e) {
        // Turned into std::invalid_argument so that the including line's handler catches it and
        // names that line.
        throw std::invalid_argument(fmt::format("cannot include {}: {}", file, e.what()));
    }
    open.push_back(identity);
    ParseInto(script, source, file, path.parent_path(), includedAt, open);
    // Leaves the list again, so the same file may be included twice in a row; only an include
    // inside its own reading is refused. After a throw the entry stays, which does not matter as
    // the whole parse is given up.
    open.pop_back();
}

/// Appends the script's commands to `script`. `includedAt` lists the lines that included this script, innermost
/// first, and is empty for the script that was played.
void ParseInto(PlayScript& script, std::string_view source, const std::string& name, const fs::path& folder,
               const std::string& includedAt, std::vector<fs::path>& open) {
    int line = 0;
    size_t start = 0;
    // `<=` lets an empty source or the end after a last line feed count as one more, empty line,
    // which adds nothing. The loop ends because `start` then becomes one more than the size.
    while (start <= source.size()) {
        const size_t end = std::min(source.find('\n', start), source.size());
        ++line;
        const std::string here = fmt::format("{}:{}", name, line);
        const std::string place = includedAt.empty() ? here : fmt::format("{} (included at {})", here, includedAt);
        try {
            Reader in(Tokenise(source.substr(start, end - start)));
            if (in.PeekWord("include")) {
                in.Word("include");
                // The chain grows at the front. If main:3 includes a and a:5 includes b, an error
                // in the second line of b reads `b:2 (included at a:5, main:3): ` and then the
                // message.
                Include(script, in.Rest("the file"), folder, includedAt.empty() ? here : here + ", " + includedAt,
                        open);
            } else if (in.PeekWord("size")) {
                in.Word("size");
                const std::string text = in.Word("the size");
                in.End();
                // The size is checked in included scripts too, although theirs is not used, so a
                // malformed one is still reported.
                const std::optional<Engine::IVec2> size = PlayScript::ScreenSize(text);
                if (!size)
                    throw std::invalid_argument(fmt::format(
                        "size takes WIDTHxHEIGHT from 64 to 8192 pixels, such as 1920x1080, not \"{}\"", text));
                // The screen is the played script's choice: an included one plays on it whatever it asks for.
                if (includedAt.empty()) {
                    // Commands brought in by an earlier `include` count as well, so `size` has to
                    // stand before such a line.
                    if (!script.commands.empty() || script.size)
                        throw std::invalid_argument("size belongs before the first command, once");
                    script.size = size;
                }
            } else if (!in.AtEnd()) {
                const std::string verb = in.Word("the command");
                PlayCommand command = ParseCommand(verb, in);
                in.End();
                command.line = line;
                command.where = place + ": ";
                script.commands.push_back(std::move(command));
            }
        } catch (const std::invalid_argument& e) {
            // A PlayScriptError from an included script is a runtime_error, not an
            // invalid_argument, so it passes by this handler and keeps the innermost place without
            // a second one in front.
            throw PlayScriptError(place + ": " + e.what());
        }
        start = end + 1;
    }
}

}  // namespace

std::string PlayTarget::Written() const {
    switch (kind) {
        case Kind::Text: return fmt::format("\"{}\"", value);
        case Kind::Cell: return fmt::format("cell {} {}", position.x, position.y);
        case Kind::Pixel: return fmt::format("{},{}", position.x, position.y);
        // A path is stored as written and needs no formatting, so it leaves the switch for the
        // plain return below.
        case Kind::Path: break;
    }
    return value;
}

PlayScript PlayScript::Parse(std::string_view source, std::string name, const fs::path& folder) {
    PlayScript script{std::move(name), {}, {}};
    std::vector<fs::path> open;
    // `name` has been moved from by now, so the script's own copy is passed. `open` starts empty:
    // the played script is not in it, and a loop back to that script is refused once a file comes
    // round while its include is still being read.
    ParseInto(script, source, script.name, folder, {}, open);
    return script;
}

// Splits at the first small `x`, so `1920x1080` gives 1920 and 1080, while `64x64x64` fails as
// `64x64` is no whole number. Both limits are themselves allowed.
std::optional<Engine::IVec2> PlayScript::ScreenSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = IntegerOf(text.substr(0, x));
    const auto height = IntegerOf(text.substr(x + 1));
    const auto fits = [](std::optional<int> side) { return side && *side >= 64 && *side <= 8192; };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return Engine::IVec2(*width, *height);
}

// The result already ends in a colon and a blank, so callers append their message directly. An
// index past the end, as with a script without commands, gives the name alone.
std::string PlayScript::Where(size_t command) const {
    return command < commands.size() ? commands[command].where : fmt::format("{}: ", name);
}

}  // namespace Dravik
