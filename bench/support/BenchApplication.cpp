/*
 * Timing and window set-up for the benchmarks: callers subtract two Seconds() readings and reduce
 * their samples with Median.
 */
#include "support/BenchApplication.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/render/SceneRenderer.h"

namespace Engine::Bench {

double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double Median(std::vector<double> values) {
    // Sorts its own copy, so the caller's samples keep their order; five values give index 2, and
    // so do four.
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::unique_ptr<Application> OpenApplication(const char* program, IVec2 size) {
    ApplicationOptions options;
    options.window.size = size;
    options.window.hidden = true;
    options.window.resizable = false;
    auto application = std::make_unique<Application>(options);
    std::string error;
    if (!application->Open(error)) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return nullptr;
    }
    // With vertical sync on, a frame could wait for the display, and that wait would count as its
    // time.
    application->GetWindow()->SetSwapInterval(0);
    SceneRenderer& renderer = *application->GetSceneRenderer();
    application->OnFrameDrawn.Add(&renderer, [&renderer] { renderer.Device().Finish(); });
    return application;
}

}  // namespace Engine::Bench
