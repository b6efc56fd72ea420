// Start and memory budgets, each over the bare window of bench-bare-window (one textured quad, none of our code):
// `start_ratio`, the time from launching the game to the town drawn on the stepped clock (drawing only that frame,
// on a fresh profile) over the time from launching the bare window to its quad drawn; and `memory_extra_mb`, the
// peak resident memory of the game over the bare window's, from the start through the opening comic, tapped through
// as a player does, to the inn's full board open. Every figure is the median of several launches that take turns,
// so that a change in the machine's load falls on both alike.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Preloader.h"
#include "base/Ref.h"
#include "board/model/MergeContext.h"
#include "board/ui/UIMerge.h"
#include "dialogue/comics/UIComics.h"
#include "engine/Application.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/World.h"
#include "gui/GUIManager.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "support/BenchApplication.h"
#include "support/InnBoard.h"

extern char** environ;

namespace Engine {
namespace {

constexpr int kLaunches = 5, kBoardFrames = 120;
// Game seconds the start may take on the stepped clock before it counts as stuck.
constexpr double kMostStartSeconds = 120;

long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// The town is up once its scene is there and the loading screen has gone. The loading screen is looked for once, when
// the town's scene appears (it is there from the first scene on), and then only watched: a search of the whole world in
// every frame would weigh on the start it measures.
bool TownIsUp() {
    static bool lookedFor = false;
    static Ref<Dravik::Preloader> loading;
    if (!World::Main().FindScene("town")) return false;
    if (!lookedFor) {
        lookedFor = true;
        loading = World::Main().FindComponent<Dravik::Preloader>(true);
    }
    return !loading;
}

// A new profile's town opens on the comic of the storm, which holds the player for a few seconds and takes every
// tap until it is over: nothing else can be opened under it. Taps through it as a player does, one every half a
// second once it is on screen, and answers once it has closed (or did not open within a few seconds).
bool TapThroughTheComic(Application& application, SteppedClock& clock) {
    Dravik::GUIManager* root = Dravik::GUIManager::Instance();
    Dravik::UIComics* comic = root ? root->GetWindow<Dravik::UIComics>() : nullptr;
    constexpr double kOpensWithin = 5, kMostSeconds = 60, kTapEvery = 0.5;
    double sinceTap = 0;
    bool opened = false;
    for (double seconds = 0; seconds < kMostSeconds; seconds += clock.FrameSeconds()) {
        opened = opened || (comic && comic->IsOpened());
        if (!opened && seconds > kOpensWithin) return true;
        if (opened && !comic->IsOpened()) return true;
        if (opened && comic->CurrentIssue() && (sinceTap += clock.FrameSeconds()) >= kTapEvery) {
            sinceTap = 0;
            comic->TryNext();
        }
        clock.Step();
        application.DrawNextFrame();
        application.Frame();
    }
    std::fprintf(stderr, "bench_start: the opening comic was still open after %.0f game seconds\n", kMostSeconds);
    return false;
}

// The game as a player starts it, on a fresh profile in `dataDir`: prints "drawn" once the town's first frame is on
// the window, then, with `board`, taps through the opening comic and opens the inn's full board for a while; last the
// peak resident memory.
int RunGame(const std::filesystem::path& dataDir, bool board) {
    ReserveHeap(Dravik::Game::HeapReserve);
    SteppedClock clock(SteppedClock::ParseUtc("2027-03-01T12:00:00"));
    ApplicationOptions options;
    options.window.size = IVec2(540, 960);
    options.window.hidden = true;
    options.window.resizable = false;
    options.clock = &clock;
    options.drawOnRequest = true;
    Application application(options);
    const Dravik::GameOptions game{dataDir, "loading"};
    Dravik::Game::Prepare(game);
    std::string error;
    if (!application.Open(error)) {
        std::fprintf(stderr, "bench_start: %s\n", error.c_str());
        Dravik::Game::Stop();
        return 1;
    }
    application.GetWindow()->SetSwapInterval(0);
    SceneRenderer& renderer = *application.GetSceneRenderer();
    application.OnFrameDrawn.Add(&renderer, [&renderer] { renderer.Device().Finish(); });
    if (!Dravik::Game::Start(application, game, error)) {
        std::fprintf(stderr, "bench_start: the game did not start: %s\n", error.c_str());
        return 1;
    }
    for (double seconds = 0; !TownIsUp(); seconds += clock.FrameSeconds()) {
        if (seconds > kMostStartSeconds) {
            std::fprintf(stderr, "bench_start: the town was not up after %.0f game seconds\n", kMostStartSeconds);
            return 1;
        }
        clock.Step();
        application.Frame();
    }
    clock.Step();
    application.DrawNextFrame();
    application.Frame();
    std::printf("drawn\n");
    std::fflush(stdout);
    if (board) {
        if (!TapThroughTheComic(application, clock)) return 1;
        const auto context = Bench::FullInnBoard();
        if (!context || !Bench::OpenBoard("bench_start", *context)) return 1;
        for (int f = 0; f < kBoardFrames; ++f) {
            clock.Step();
            application.DrawNextFrame();
            application.Frame();
        }
    }
    std::printf("peak_kb %ld\n", PeakResidentKb());
    std::fflush(stdout);
    application.Shutdown();
    World::Main().Clear();
    Dravik::Game::Stop();
    return 0;
}

struct Launch {
    double drawnSeconds = 0;
    long peakKb = 0;
};

// Runs `argv` with its output on a pipe: the time from the launch to its "drawn" line, and its peak memory.
std::optional<Launch> Measure(std::vector<std::string> arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const double start = Bench::Seconds();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        std::fprintf(stderr, "bench_start: cannot run %s: %s\n", argv[0], std::strerror(spawned));
        return std::nullopt;
    }
    Launch launch;
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, size_t(got));
        if (!launch.drawnSeconds && output.find("drawn\n") != std::string::npos)
            launch.drawnSeconds = Bench::Seconds() - start;
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const size_t peak = output.find("peak_kb ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !launch.drawnSeconds || peak == std::string::npos) {
        std::fprintf(stderr, "bench_start: %s failed\n", argv[0]);
        return std::nullopt;
    }
    launch.peakKb = std::atol(output.c_str() + peak + 8);
    return launch;
}

int Drive(const std::filesystem::path& self) {
    const std::string bare = (self.parent_path() / "bench-bare-window").string();
    std::vector<double> starts, bareStarts, startRatios;
    std::vector<long> boardPeaks, barePeaks;
    const auto dataDir = std::filesystem::temp_directory_path() / ("mendwick-bench-start-" + std::to_string(getpid()));
    for (int i = 0; i < kLaunches; ++i) {
        std::filesystem::remove_all(dataDir);
        const auto town = Measure({self.string(), "--town", dataDir.string()});
        const auto window = Measure({bare});
        std::filesystem::remove_all(dataDir);
        const auto board = Measure({self.string(), "--board", dataDir.string()});
        if (!town || !window || !board) return 1;
        starts.push_back(town->drawnSeconds);
        bareStarts.push_back(window->drawnSeconds);
        startRatios.push_back(town->drawnSeconds / window->drawnSeconds);
        boardPeaks.push_back(board->peakKb);
        barePeaks.push_back(window->peakKb);
    }
    std::filesystem::remove_all(dataDir);
    std::sort(boardPeaks.begin(), boardPeaks.end());
    std::sort(barePeaks.begin(), barePeaks.end());
    const long board = boardPeaks[boardPeaks.size() / 2], window = barePeaks[barePeaks.size() / 2];
    std::printf("start_ratio %.3f ratio\n", Bench::Median(startRatios));
    std::printf("start_ms %.1f ms\n", Bench::Median(starts) * 1000);
    std::printf("bare_start_ms %.1f ms\n", Bench::Median(bareStarts) * 1000);
    std::printf("memory_extra_mb %.1f MB\n", double(board - window) / 1024);
    std::printf("memory_board_mb %.1f MB\n", double(board) / 1024);
    return 0;
}

}  // namespace
}  // namespace Engine

int main(int argc, char** argv) {
    if (argc == 3 && (std::strcmp(argv[1], "--town") == 0 || std::strcmp(argv[1], "--board") == 0))
        return Engine::RunGame(argv[2], std::strcmp(argv[1], "--board") == 0);
    return Engine::Drive(Engine::ExecutablePath());
}
