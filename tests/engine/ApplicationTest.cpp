/*
 * Runs the application frame by frame on a stepped clock to check how injected input is delivered
 * and when drawing happens. The first test needs no window; the second opens a hidden one, because
 * drawing is what it counts.
 */
#include "engine/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "base/Key.h"

namespace Engine {
namespace {

// Reduces events to their types, so that whole frames can be compared in one expectation.
std::vector<InputEventType> TypesOf(const std::vector<InputEvent>& events) {
    std::vector<InputEventType> types;
    for (const auto& e : events) types.push_back(e.type);
    return types;
}

TEST(Application, InjectedEventsArriveWithTheNextFrameOnlyAndQuitLikeTheWindowsOwn) {
    SteppedClock clock;
    Application application({.headless = true, .clock = &clock});
    std::vector<std::vector<InputEventType>> frames;
    application.OnInput.Add(Key("test"),
                            [&](const std::vector<InputEvent>& events) { frames.push_back(TypesOf(events)); });
    application.Inject({.type = InputEventType::PointerDown, .position = {3, 4}});
    application.Inject({.type = InputEventType::PointerUp, .position = {3, 4}});
    application.Frame();
    // A second frame with nothing injected shows that events are delivered once, and that
    // listeners are called even when there are none.
    application.Frame();
    application.Inject({.type = InputEventType::Quit});
    application.Frame();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], (std::vector{InputEventType::PointerDown, InputEventType::PointerUp}));
    EXPECT_TRUE(frames[1].empty());
    EXPECT_TRUE(application.QuitRequested());
}

TEST(Application, DrawsOnRequestOnlyTheFramesAskedFor) {
    // The final 0 keeps a driver already set in the environment. This has to come before Open, as
    // SDL picks its video driver when it starts up.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SteppedClock clock;
    Application application(
        {.window = {.size = IVec2(32, 32), .hidden = true}, .clock = &clock, .drawOnRequest = true});
    std::string error;
    ASSERT_TRUE(application.Open(error)) << error;
    int drawn = 0;
    application.OnRender.Add(Key("test"), [&] { ++drawn; });
    application.Frame();
    // One request pays for one frame: the frame before it and the second one after it draw
    // nothing, so the count ends at 1.
    application.DrawNextFrame();
    application.Frame();
    application.Frame();
    EXPECT_EQ(drawn, 1);
}

}  // namespace
}  // namespace Engine
