// Interface budgets on the gallery's workshop window: `interface_idle_allocations`, the calls of operator new in a
// frame in which nothing changes; `interface_idle_ms` and `interface_change_ms`, the time the interface's own
// preparation takes in such a frame and in one where a text and a bar change (layout, text, canvas rebuild and
// batching); `interface_draw_calls` of that window.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Files.h"
#include "support/AllocationCounter.h"
#include "support/BenchApplication.h"

namespace Engine {
namespace {

constexpr int kWarmFrames = 30, kFrames = 200;

int Run() {
    Assets::Main().SetRoots(ContentFolders());
    const auto opened = Bench::OpenApplication("bench_interface", IVec2(540, 960));
    if (!opened) return 1;
    Application& application = *opened;
    SceneRenderer& renderer = *application.GetSceneRenderer();
    // The canvases prepare themselves between these two handlers: the first is subscribed before any canvas exists.
    double prepareStart = 0, prepared = 0;
    SceneRenderer::BeforeInterface().Add(Key("bench start"),
                                         [&prepareStart](IVec2) { prepareStart = Bench::Seconds(); });
    Scene& scene = SceneManager::Load("ui_gallery");
    application.Frame();
    SceneRenderer::BeforeInterface().Add(Key("bench end"), [&](IVec2) { prepared = Bench::Seconds() - prepareStart; });
    auto* label = scene.Find("Interface/Window/Progress/Label")->GetComponent<Text>();
    auto* fill = scene.Find("Interface/Window/Progress/Fill")->GetComponent<Ui::Image>();

    for (int f = 0; f < kWarmFrames; ++f) application.Frame();
    uint64_t worst = 0;
    std::vector<double> idle, changing;
    idle.reserve(kFrames);
    changing.reserve(kFrames);
    for (int f = 0; f < kFrames; ++f) {
        const uint64_t before = Bench::Allocations();
        application.Frame();
        idle.push_back(prepared);
        worst = std::max(worst, Bench::Allocations() - before);
    }
    const uint32_t drawCalls = renderer.Stats().drawCalls;
    for (int f = 0; f < kFrames; ++f) {
        label->SetText(std::to_string(f % 20) + " / 20");
        fill->SetFillAmount(float(f % 20) / 20);
        application.Frame();
        changing.push_back(prepared);
    }
    std::printf("interface_idle_allocations %llu calls\n", static_cast<unsigned long long>(worst));
    std::printf("interface_idle_ms %.3f ms\n", Bench::Median(idle) * 1000);
    std::printf("interface_change_ms %.3f ms\n", Bench::Median(changing) * 1000);
    std::printf("interface_draw_calls %u calls\n", drawCalls);
    World::Main().Clear();
    Assets::Main().Clear();
    return 0;
}

}  // namespace
}  // namespace Engine

int main() { return Engine::Run(); }
