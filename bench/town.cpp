// Town budgets while the player drags the view about: `town_cpu_ms`, the 99th percentile of our own work in a frame,
// from its start until the last renderable has been culled or has submitted its quads (the update, the camera's
// drag, culling and submitting; the driver's work that follows is not ours), and `town_draw_calls` of such a frame.
// The town is the game's own scene at 540x960, zoomed in one step from where it opens, its neighbours walking and
// the trader's cart driving in. Then `town_drag_cpu_ms` and `town_drag_draw_calls` are the same figures while a
// building is carried over the ground at a cell every few frames, with the ground areas round it on screen and
// rebuilt at each cell, as a drag shows them.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/Describe.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderable.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "support/BenchApplication.h"
#include "town/GameCamera.h"
#include "town/highlights/MapTiledArea.h"
#include "town/map/Map.h"
#include "town/map/Node.h"
#include "town/units/Vehicle.h"

namespace Engine {
namespace {

constexpr int kWidth = 540, kHeight = 960, kWarmFrames = 30, kFrames = 600;

// Enabled after the whole town, so the camera asks it last: it notes when the gathering of the frame is done.
class GatherProbe : public Renderable {
    DESCRIBED(GatherProbe, Renderable)

public:
    void Submit(RenderContext&) override { done = Bench::Seconds(); }
    bool WorldBounds(Bounds&) const override { return false; }

    static inline double done = 0;
};

DESCRIBE(GatherProbe)
void GatherProbe::Describe(Type<GatherProbe>&) {}

// Where the finger is in frame `f`: slow circles around the middle of the screen, pixels from the bottom left.
Vec2 Finger(int f) {
    const float a = float(f) * 0.05f;
    return {kWidth * 0.5f + 160 * std::cos(a), kHeight * 0.5f + 260 * std::sin(a * 0.7f)};
}

int Run() {
    Assets::Main().SetRoots(ContentFolders());
    const auto opened = Bench::OpenApplication("bench_town", IVec2(kWidth, kHeight));
    if (!opened) return 1;
    Application& application = *opened;
    SceneRenderer& renderer = *application.GetSceneRenderer();
    Scene& town = SceneManager::Load("town");
    town.CreateRoot("Probe")->AddComponent<GatherProbe>();
    for (int f = 0; f < kWarmFrames; ++f) application.Frame();
    application.Inject({.type = InputEventType::Pinch, .pinch = 1.6f});
    // The trader's cart drives in while the frames are measured, as the neighbours walk.
    for (auto& [kind, vehicle] : Dravik::Vehicle::Vehicles)
        if (vehicle) vehicle->Summon();
    for (int f = 0; f < kWarmFrames; ++f) application.Frame();

    std::vector<double> work;
    work.reserve(kFrames);
    uint32_t drawCalls = 0;
    application.Inject({.type = InputEventType::PointerDown, .position = Finger(0)});
    for (int f = 1; f <= kFrames; ++f) {
        application.Inject({.type = InputEventType::PointerMove, .position = Finger(f)});
        const double start = Bench::Seconds();
        application.Frame();
        work.push_back(GatherProbe::done - start);
        drawCalls = std::max(drawCalls, renderer.Stats().drawCalls);
    }
    application.Inject({.type = InputEventType::PointerUp, .position = Finger(kFrames)});
    application.Frame();
    std::sort(work.begin(), work.end());
    std::printf("town_cpu_ms %.3f ms\n", work[work.size() * 99 / 100] * 1000);
    std::printf("town_draw_calls %u calls\n", drawCalls);

    // The areas of a 2 by 2 building carried round the ground point in the middle of the view: the nodes within
    // three of its footprint, free or not, as the drag sorts them. The view stands still, so only the areas change.
    Dravik::Map* map = Dravik::Map::Instance();
    Node* areas = town.Find("Drag areas");
    auto* freeArea = areas ? areas->Find("Free")->GetComponent<Dravik::MapTiledArea>() : nullptr;
    auto* blockedArea = areas ? areas->Find("Blocked")->GetComponent<Dravik::MapTiledArea>() : nullptr;
    if (!map || !freeArea || !blockedArea) {
        std::fprintf(stderr, "bench_town: the town has no map or no drag areas\n");
        return 1;
    }
    std::vector<Dravik::Node*> freeNodes, blockedNodes;
    IVec2 last{-1, -1};
    work.clear();
    drawCalls = 0;
    const IVec2 centre = map->World2Map(Dravik::GameCamera::PointCamera());
    for (int f = 1; f <= kFrames; ++f) {
        const float a = float(f) * 0.02f;
        const IVec2 at = centre + IVec2(int(std::lround(5 * std::cos(a))), int(std::lround(5 * std::sin(a))));
        const double start = Bench::Seconds();
        if (at != last) {
            last = at;
            freeNodes.clear();
            blockedNodes.clear();
            for (int y = at.y - 3; y < at.y + 5; ++y)
                for (int x = at.x - 3; x < at.x + 5; ++x)
                    if (Dravik::Node* node = (*map)(x, y))
                        (node->GetObject() ? blockedNodes : freeNodes).push_back(node);
            freeArea->Show(freeNodes, false);
            blockedArea->Show(blockedNodes, false);
        }
        application.Frame();
        work.push_back(GatherProbe::done - start);
        drawCalls = std::max(drawCalls, renderer.Stats().drawCalls);
    }
    std::sort(work.begin(), work.end());
    std::printf("town_drag_cpu_ms %.3f ms\n", work[work.size() * 99 / 100] * 1000);
    std::printf("town_drag_draw_calls %u calls\n", drawCalls);
    World::Main().Clear();
    Assets::Main().Clear();
    return 0;
}

}  // namespace
}  // namespace Engine

int main() { return Engine::Run(); }
