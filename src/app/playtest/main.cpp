// The playtest driver: `mendwick-playtest [--data-dir DIR] [--size WxH] [--seed N] [--time UTC] [--scene NAME]
// [--allow-error TEXT]... SCRIPT|-`. Exits 0 when the script played through, 1 on a failed check or error, 2 on bad
// options.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <system_error>

#include "app/Game.h"
#include "app/playtest/Playtest.h"
#include "base/Log.h"
#include "platform/Files.h"
#include "platform/Memory.h"

namespace {

namespace fs = std::filesystem;

/// A private folder for one run (the data when none was given, a copy of a script read from stdin), removed at
/// the end by the process that made it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "mendwick-playtest-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so the pattern holds the real folder name once the
        // call succeeds.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder in " + pattern);
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code is used because a destructor must not throw; a folder
        // that cannot be removed is left behind.
        fs::remove_all(path, ignored);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    fs::path path;
};

/// Goes on with the script in a new process of this program on the same data; returns its exit status.
int Continue(const std::vector<std::string>& arguments) {
    // Buffered output is written before the fork; otherwise it would sit in both processes and
    // could appear twice or after the child's own lines.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("mendwick-playtest: cannot restart");
        return 1;
    }
    if (child == 0) {
        std::vector<char*> argv;
        // execv wants pointers to mutable characters but does not change them. They point into
        // `arguments`, which must stay alive until the call, and the list must end with a null
        // pointer.
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // The program's real path is used because argv[0] may be a bare name that the shell found
        // through PATH.
        const std::string self = Engine::ExecutablePath().string();
        execv(self.c_str(), argv.data());
        // Reached only when execv fails, since on success it does not return.
        std::perror("mendwick-playtest: cannot restart");
        // Leaves at once without unwinding: returning into main would destroy the child's copy of
        // the scratch folder object and delete the folder the parent still owns.
        _exit(1);
    }
    int status = 0;
    // A signal can interrupt the wait without the child having ended, so EINTR waits again.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return 1;
    // A child that exits with 1 gives 1 here; one killed by a signal has no exit status and counts
    // as failed. With several restarts each process waits for the next, so the last one's status
    // travels back to the first.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Memory as the game keeps it.
    Engine::ReserveHeap(Dravik::Game::HeapReserve);
    CLI::App cli{"Plays Mendwick from a script on a stepped clock, offscreen."};
    cli.footer(R"(Commands, one a line (# starts a comment); T is a path's tail, "a text", cell X Y or a pixel X,Y:
  tap T, hold T SECONDS, drag T T [SECONDS], pinch FACTOR, back, type TEXT   input
  wait SECONDS, until T, skip 3h, pause, resume, restart, scene NAME
  device [NAME]               restart on another data folder beside this one, a device of its own (none: back)
  link URL|clipboard          open the game with a link, as the phone's link service does
  damage save COPY...         restart with those stored copies cut (0 the save, 1 and 2 its backups)
  expect [no] T, expect item NAME COUNT, expect cell X Y NAME|empty, give NAME COUNT
  expect [no] recorded clipboard|notifications|fire|fbk|appsf|yam|server [TEXT]   what a stand-in holds
  server start|stop|settle|maintenance on|off|garbage on|off, expect server TABLE COUNT   our own game server
  expect [no] server copy KEY VALUE   a save copy it keeps whose summary holds KEY with VALUE
  look, screenshot FILE.png, allow error TEXT, include FILE (a script beside this one, played in its place)
  monkey STEPS [SEED [server]]  random input; with a seed also restarts, input probes and a memory report;
                              with server also the server's kills and garbage
  autoplay [SEED] [MINUTES]   a simple player: claims quests, merges, taps tool boxes, waits for energy)");
    std::string dataDir, size = "540x960", time = "2027-03-01T12:00:00", scene = "gallery", scriptPath;
    std::string scriptName, includeFolder, device, clipboard;
    uint64_t seed = 1;
    size_t firstCommand = 0;
    // Negative means not given, in which case --time sets the clock.
    int64_t startMicroseconds = -1;
    bool verbose = false;
    std::vector<std::string> allowedErrors;
    cli.add_option("--data-dir", dataDir, "Keep the save and settings here (default: a fresh temporary folder)");
    // Kept so that a size typed by the user can be told from the default, which has the same text.
    const CLI::Option* sizeOption =
        cli.add_option("--size", size,
                       "Screen size in pixels, WIDTHxHEIGHT (default: the script's size line, or 540x960)")
            ->capture_default_str();
    cli.add_option("--seed", seed, "Seed of the game's random generator")->capture_default_str();
    cli.add_option("--time", time, "Wall clock at the start, UTC")->capture_default_str();
    cli.add_option("--scene", scene, "Start in this scene")->capture_default_str();
    cli.add_flag("--verbose", verbose, "Log informational lines too");
    cli.add_option("--allow-error", allowedErrors,
                   "A logged error containing TEXT does not fail the run, from before the game starts (so also while "
                   "the profile loads); may be given more than once")
        ->take_all()
        ->allow_extra_args(false);
    // Used by `restart`, which goes on in a new process.
    cli.add_option("--from-command", firstCommand)->group("");
    cli.add_option("--script-name", scriptName)->group("");
    cli.add_option("--include-folder", includeFolder)->group("");
    cli.add_option("--start-microseconds", startMicroseconds)->group("");
    cli.add_option("--device", device)->group("");
    cli.add_option("--clipboard", clipboard)->group("");
    cli.add_option("SCRIPT", scriptPath, "The script, or - for standard input")->required();
    // Returns from main right here after --help or on options that do not parse.
    CLI11_PARSE(cli, argc, argv);
    Engine::Log::SetVerbose(verbose);

    try {
        Dravik::PlaytestOptions options;
        const std::optional<Engine::IVec2> screen = Dravik::PlayScript::ScreenSize(size);
        if (!screen) {
            std::fprintf(stderr, "mendwick-playtest: --size takes WIDTHxHEIGHT, such as 540x960\n");
            return 2;
        }
        options.size = *screen;
        options.seed = seed;
        options.scene = scene;
        options.firstCommand = firstCommand;
        options.allowedErrors = allowedErrors;
        options.device = device;
        options.clipboard = clipboard;
        try {
            // The exact microseconds from a restart win over --time, so the clock goes on where
            // the previous process stopped. The inner catch turns an unreadable time into exit
            // status 2 instead of the 1 of the outer one.
            options.startUtcMicroseconds =
                startMicroseconds >= 0 ? startMicroseconds : Engine::SteppedClock::ParseUtc(time);
        } catch (const std::invalid_argument&) {
            std::fprintf(stderr, "mendwick-playtest: --time takes a UTC time such as 2027-03-01T12:00:00\n");
            return 2;
        }

        // Made on first use, so a run with both a data folder and a script file creates none.
        // Declared before the playtest, it is destroyed after it.
        std::unique_ptr<ScratchFolder> scratch;
        auto Scratch = [&]() -> const fs::path& {
            if (!scratch) scratch = std::make_unique<ScratchFolder>();
            return scratch->path;
        };
        std::string source;
        if (scriptPath == "-") {
            // Standard input can be read only once, so the script is saved to a file that a
            // restarted process can read again.
            source.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
            scriptPath = (Scratch() / "script.play").string();
            Engine::WriteFileAtomically(scriptPath, source);
            // Set here because the fallback below would take the name of the saved copy,
            // script.play.
            if (scriptName.empty()) scriptName = "stdin";
            if (includeFolder.empty()) includeFolder = fs::current_path().string();
        } else {
            source = Engine::ReadFile(scriptPath);
            if (includeFolder.empty()) includeFolder = fs::absolute(scriptPath).parent_path().string();
        }
        if (scriptName.empty()) scriptName = fs::path(scriptPath).filename().string();
        // A subfolder keeps the game's data apart from a script saved in the same scratch folder.
        options.dataDir = dataDir.empty() ? Scratch() / "data" : fs::path(dataDir);

        Dravik::PlayScript script = Dravik::PlayScript::Parse(source, scriptName, includeFolder);
        // A size on the command line, which a restart passes on, wins over the script's.
        if (script.size && sizeOption->count() == 0) {
            options.size = *script.size;
            // The text is rewritten along with the option because a restart passes on the text: a
            // script size of 720 by 1280 becomes "720x1280".
            size = fmt::format("{}x{}", options.size.x, options.size.y);
        }
        // Moves the script away, so its size has to be read before this line.
        Dravik::Playtest playtest(std::move(script), options);
        const Dravik::PlaytestResult result = playtest.Run();
        // Passed and Failed return from here; only Restart goes on to build the next command line.
        switch (result.outcome) {
            case Dravik::PlaytestResult::Outcome::Passed: return 0;
            case Dravik::PlaytestResult::Outcome::Failed:
                std::fprintf(stderr, "mendwick-playtest: %s\n", result.message.c_str());
                return 1;
            case Dravik::PlaytestResult::Outcome::Restart: break;
        }
        // Everything the next process needs travels as options. It parses the whole script again
        // and goes on at the command given by --from-command. The data folder is made absolute and
        // always named, so the next process does not make one of its own.
        std::vector<std::string> next{argv[0],
                                      "--data-dir",
                                      fs::absolute(options.dataDir).string(),
                                      "--size",
                                      size,
                                      "--seed",
                                      std::to_string(seed),
                                      "--scene",
                                      result.scene,
                                      "--start-microseconds",
                                      std::to_string(result.utcMicroseconds),
                                      "--from-command",
                                      std::to_string(result.nextCommand),
                                      "--script-name",
                                      scriptName,
                                      "--include-folder",
                                      includeFolder};
        if (verbose) next.emplace_back("--verbose");
        if (!result.device.empty()) next.push_back("--device=" + result.device);
        // Joined to its option: a text that begins with "-" is not read as another option.
        if (!result.clipboard.empty()) next.push_back("--clipboard=" + result.clipboard);
        for (const auto& text : allowedErrors) next.insert(next.end(), {"--allow-error", text});
        // The path of the saved copy when the script came from standard input, never "-", which
        // would make the next process read the used-up input.
        next.push_back(fs::absolute(scriptPath).string());
        // Returns only when the next process has ended, so the scratch folder, which may hold its
        // script and data, is removed after that.
        return Continue(next);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mendwick-playtest: %s\n", e.what());
        return 1;
    }
}
