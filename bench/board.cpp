// Board budgets while the player drags an element about a full board: `board_cpu_ms`, the 99th percentile of our own
// work in a frame, from its start until the interface has been batched (the update, the drag, the merge glow, the
// layout and the batching; the driver's work that follows is not ours), and `board_draw_calls` of such a frame.
// The board is the inn's, every free cell filled, in the merge window over the game's town at 540x960.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/Describe.h"
#include "board/model/Board.h"
#include "board/model/MergeContext.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderable.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "platform/Files.h"
#include "support/InnBoard.h"

namespace Engine {
namespace {

constexpr int kWidth = 540, kHeight = 960, kWarmFrames = 60, kFrames = 600;

double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// On the interface layer and enabled after the whole window, so the interface camera asks it last: it notes when
// the gathering of the frame is done.
class BoardGatherProbe : public Renderable {
    DESCRIBED(BoardGatherProbe, Renderable)

public:
    void Submit(RenderContext&) override { done = Seconds(); }
    bool WorldBounds(Bounds&) const override { return false; }

    static inline double done = 0;
};

DESCRIBE(BoardGatherProbe)
void BoardGatherProbe::Describe(Type<BoardGatherProbe>&) {}

// A cell's centre as an input position: pixels from the bottom left.
Vec2 CellOnScreen(Dravik::UIBoard& board, Dravik::Int2 cell) {
    const Node& grid = board._gridLayout->GetNode();
    const auto index = static_cast<size_t>(cell.y * board.Board()->Size().x + cell.x);
    const Rect bounds = RectOf(*grid.Child(index))->WorldBounds();
    const float scale = grid.GetComponentInParent<Canvas>()->RootCanvas()->ScaleFactor();
    return {(bounds.x + bounds.width / 2) * scale, (bounds.y + bounds.height / 2) * scale};
}

int Run() {
    Assets::Main().SetRoots(ContentFolders());
    ApplicationOptions options;
    options.window.size = IVec2(kWidth, kHeight);
    options.window.hidden = true;
    options.window.resizable = false;
    Application application(options);
    std::string error;
    if (!application.Open(error)) {
        std::fprintf(stderr, "bench_board: %s\n", error.c_str());
        return 1;
    }
    application.GetWindow()->SetSwapInterval(0);
    SceneRenderer& renderer = *application.GetSceneRenderer();
    application.OnFrameDrawn.Add(&renderer, [&renderer] { renderer.Device().Finish(); });
    Scene& town = SceneManager::Load("town");
    for (int f = 0; f < 5; ++f) application.Frame();
    std::shared_ptr<Dravik::MergeContext> context = Bench::FullInnBoard();
    Dravik::UIMerge* window = context ? Bench::OpenBoard("bench_board", *context) : nullptr;
    if (!window) return 1;
    Node* probe = town.CreateRoot("Probe");
    probe->SetLayer(LayerFromName("UI"));
    probe->AddComponent<BoardGatherProbe>();
    for (int f = 0; f < kWarmFrames; ++f) application.Frame();

    // The finger takes the sprout at the bottom left and circles over the board with it.
    Dravik::UIBoard& board = *window->UIBoard();
    const Vec2 start = CellOnScreen(board, {0, 7});
    const Vec2 middle = CellOnScreen(board, {3, 4});
    const Vec2 reach = CellOnScreen(board, {6, 0}) - middle;
    auto finger = [&](int f) {
        const float a = float(f) * 0.05f;
        return middle + Vec2(reach.x * 0.8f * std::cos(a), reach.y * 0.8f * std::sin(a * 0.7f));
    };
    std::vector<double> work;
    work.reserve(kFrames);
    uint32_t drawCalls = 0;
    application.Inject({.type = InputEventType::PointerDown, .position = start});
    application.Frame();
    for (int f = 1; f <= 20; ++f) {
        application.Inject(
            {.type = InputEventType::PointerMove, .position = start + (finger(0) - start) * (f / 20.0f)});
        application.Frame();
    }
    for (int f = 1; f <= kFrames; ++f) {
        application.Inject({.type = InputEventType::PointerMove, .position = finger(f)});
        const double begin = Seconds();
        application.Frame();
        work.push_back(BoardGatherProbe::done - begin);
        drawCalls = std::max(drawCalls, renderer.Stats().drawCalls);
    }
    application.Inject({.type = InputEventType::PointerUp, .position = finger(kFrames)});
    application.Frame();
    std::sort(work.begin(), work.end());
    std::printf("board_cpu_ms %.3f ms\n", work[work.size() * 99 / 100] * 1000);
    std::printf("board_draw_calls %u calls\n", drawCalls);
    window->Close(true);
    World::Main().Clear();
    context.reset();
    Assets::Main().Clear();
    return 0;
}

}  // namespace
}  // namespace Engine

int main() { return Engine::Run(); }
