// A pooled list of 1,000 rows dragged from end to end: `pooled_list_scroll_allocations`, the most calls of operator
// new in one scroll frame once the first pass warmed its pool, and `pooled_list_views`, the views it made.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "engine/Application.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/ScrollRect.h"
#include "gui/lists/PooledScrollPanel.h"
#include "platform/Clock.h"
#include "support/AllocationCounter.h"

namespace Engine {
namespace {

// A list built from an inline template is driven without a window: the rows go into the panel
// once, then each step sets the scroll position, advances the clock and runs one frame. The first
// of two identical passes is left uncounted, and the second gives the figure.
constexpr int kRows = 1000, kSteps = 300;

struct Row {
    int number = 0;
};

int Run() {
    // Declared before the application, which holds a pointer to it, so that it is destroyed after
    // it. Time moves only by Step, 1/60 second a frame.
    SteppedClock clock{0, 1.0 / 60};
    Application application{ApplicationOptions{.headless = true, .clock = &clock}};
    World::Main().CreateScene("bench");
    LoadContext context("bench");
    // The view is 900 high and a row 90, so ten rows fill it. Row sits beside Content and not in
    // it, which keeps the template row out of the count of Content's children below.
    auto made = SceneLoader::BuildTemplate(*JsonValue::Parse(R"({ "name": "List",
        "RectTransform": { "sizeDelta": [600, 900] },
        "ScrollRect": { "content": "@/List/Content" },
        "PooledScrollPanel": { "Scroller": "@/List", "ElementPrefab": "@/List/Row", "Direction": "Down" },
        "children": [
          { "name": "Content", "RectTransform": { "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1] } },
          { "name": "Row", "RectTransform": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0.5, 1],
            "sizeDelta": [600, 90] }, "PooledScrollPanelItem": {} } ] })")
                                                ->TryObject(),
                                           context);
    // Must come before made is dereferenced, so that template errors stop the run here.
    context.ThrowIfErrors();
    Node* list = World::Main().Instantiate(*made);
    auto* scroll = list->GetComponent<ScrollRect>();
    auto* panel = list->GetComponent<Dravik::PooledScrollPanel>();
    std::vector<std::shared_ptr<Row>> rows;
    for (int i = 0; i < kRows; ++i) rows.push_back(std::make_shared<Row>(Row{i}));
    panel->Set(rows, true);

    uint64_t worst = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (int step = 0; step <= 2 * kSteps; ++step) {
            // Goes up and back down: step 300 gives 300, step 301 gives 299 and step 600 gives 0,
            // so the position runs from 1 to 0 and returns, leaving the next pass to start where
            // this one did.
            const int along = step <= kSteps ? step : 2 * kSteps - step;
            const uint64_t before = Bench::Allocations();
            scroll->SetVerticalNormalizedPosition(1 - static_cast<float>(along) / kSteps);
            clock.Step();
            application.Frame();
            // The count began before the position was set, so allocations made by the scroll call
            // itself are included.
            if (pass == 1) worst = std::max(worst, Bench::Allocations() - before);
        }
    std::printf("pooled_list_scroll_allocations %llu calls\n", static_cast<unsigned long long>(worst));
    std::printf("pooled_list_views %zu views\n", list->Find("Content")->ChildCount());
    World::Main().Clear();
    return 0;
}

}  // namespace
}  // namespace Engine

int main() { return Engine::Run(); }
