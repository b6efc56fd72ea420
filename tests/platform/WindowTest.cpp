/*
 * Pushes hand-made SDL events through SDL's own queue into a small hidden window and compares the
 * InputEvents that PollEvents gives back. The event tests follow one path: a builder fills an
 * SDL_Event, Pump queues the list and polls once, and the test reads the fixture's event list. The
 * fixture opens a new window before each test, which the pixel and size tests also use. The last
 * test stands apart, without the fixture, because it needs processes in which no window has opened
 * yet.
 */
#include "platform/Window.h"

#include "platform/graphics/GraphicsDevice.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace Engine {
namespace {

class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 means that a driver already named in the environment is kept, so the same
        // tests can be run against another one.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        window = Window::Create({.size = IVec2(100, 200), .hidden = true}, error);
        ASSERT_NE(window, nullptr) << error;
        // Takes away whatever opening the window has queued, so that the exact counts in the tests
        // cover only the events they push.
        window->PollEvents(events);
    }

    // Returns the fixture's own list, so the reference shows the newest poll and a second Pump
    // changes what an earlier result holds. SDL copies a pushed event into its queue, which is why
    // the address of the loop variable is enough.
    const std::vector<InputEvent>& Pump(std::initializer_list<SDL_Event> pushed) {
        for (SDL_Event e : pushed) SDL_PushEvent(&e);
        window->PollEvents(events);
        return events;
    }

    // SDL_Event is a union, so motion and button events need their coordinates in different
    // members. They are given as SDL gives them, in whole units from the top left.
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }

    // SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards,
    // not as pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    static SDL_Event Key(SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }

    std::unique_ptr<Window> window;
    std::vector<InputEvent> events;
};

TEST_F(WindowEvents, MouseIsTouchZeroWithTheOriginAtTheBottomLeft) {
    // The window is 200 high and a position is the middle of its pixel: the top row 0 becomes 200
    // - 0 - 0.5 = 199.5, the bottom row 199 becomes 0.5, and x 10 becomes 10.5.
    const auto& got =
        Pump({Mouse(SDL_MOUSEBUTTONDOWN, 10, 0), Mouse(SDL_MOUSEMOTION, 20, 199), Mouse(SDL_MOUSEBUTTONUP, 20, 199)});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].type, InputEventType::PointerDown);
    EXPECT_EQ(got[0].touchId, 0);
    EXPECT_EQ(got[0].position, Vec2(10.5f, 199.5f));
    EXPECT_EQ(got[1].type, InputEventType::PointerMove);
    EXPECT_EQ(got[1].position, Vec2(20.5f, 0.5f));
    EXPECT_EQ(got[2].type, InputEventType::PointerUp);
}

TEST_F(WindowEvents, FingersGetSmallIdsThatAreReusedAfterLifting) {
    // Finger 9001 gets id 1 and finger 42 gets id 2. Lifting 9001 frees id 1 for finger 7, while
    // 42 keeps its own. Finger 555 never went down, so its motion is dropped and six pushed events
    // give five. The first position is 0.5 * 100 = 50 across and (1 - 0.25) * 200 = 150 up.
    const auto& got = Pump({Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 42, 0, 1),
                            Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 7, 1, 0),
                            Finger(SDL_FINGERMOTION, 42, 0, 0), Finger(SDL_FINGERMOTION, 555, 0, 0)});
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].touchId, 1);
    EXPECT_EQ(got[0].position, Vec2(50, 150));
    EXPECT_EQ(got[1].touchId, 2);
    EXPECT_EQ(got[2].type, InputEventType::PointerUp);
    EXPECT_EQ(got[2].touchId, 1);
    EXPECT_EQ(got[3].touchId, 1);
    EXPECT_EQ(got[4].type, InputEventType::PointerMove);
    EXPECT_EQ(got[4].touchId, 2);
}

TEST_F(WindowEvents, KeysWheelTextAndWindowChanges) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole-number y stays 0, so the pinch below can only come from the precise value.
    wheel.wheel.preciseY = -2;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "ж");
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event minimised = focus;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Nine events go in and seven come out: the repeated Escape and the letter key leave nothing.
    // Letters are expected to arrive as text input instead.
    const auto& got = Pump({Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, true), Key(SDLK_a), Key(SDLK_BACKSPACE), wheel, text,
                            focus, minimised, quit});
    std::vector<InputEventType> types;
    for (const auto& e : got) types.push_back(e.type);
    EXPECT_EQ(types, (std::vector<InputEventType>{InputEventType::Back, InputEventType::Key, InputEventType::Pinch,
                                                  InputEventType::Text, InputEventType::FocusLost,
                                                  InputEventType::Minimised, InputEventType::Quit}));
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[1].key, InputKey::Backspace);
    // Two notches down shrink by 1.1 twice: 1 / (1.1 * 1.1) = 1 / 1.21, about 0.826.
    EXPECT_NEAR(got[2].pinch, 1 / 1.21f, 1e-4f);
    EXPECT_STREQ(got[3].text.data(), "ж");
}

TEST_F(WindowEvents, ReadFrameGivesTheDrawnPixels) {
    GraphicsDevice device;
    // What the analytics report as the graphics version: the driver's own text of its OpenGL ES version.
    EXPECT_EQ(GraphicsDevice::Info().version.rfind("OpenGL ES", 0), 0u) << GraphicsDevice::Info().version;
    device.Clear(Color{1, 0, 0, 1});
    std::vector<uint8_t> pixels;
    window->ReadFrame(pixels);
    // Four bytes a pixel, in the order red, green, blue, alpha. Looking at the first and the last
    // pixel shows that the clear reached both ends of the buffer.
    ASSERT_EQ(pixels.size(), 100u * 200u * 4u);
    EXPECT_EQ((std::vector<uint8_t>(pixels.begin(), pixels.begin() + 4)), (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ((std::vector<uint8_t>(pixels.end() - 4, pixels.end())), (std::vector<uint8_t>{255, 0, 0, 255}));
}

TEST_F(WindowEvents, SizesAndDensity) {
    EXPECT_EQ(window->Size(), IVec2(100, 200));
    EXPECT_EQ(window->DrawableSize(), IVec2(100, 200));
    EXPECT_GT(window->DotsPerInch(), 0);
}

TEST(Window, WithoutADisplayCreateGivesAOneLineReason) {
    // An unknown driver; no driver asked for and no display named; a display named that is not there. SDL would
    // fall back to a driver that shows nothing, which only an explicit SDL_VIDEODRIVER=offscreen may choose. The
    // video system stays up once a window has opened, so each case runs in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A null member removes the variable from the child's environment.
    struct Case {
        const char* driver;
        const char* display;
    };
    for (const Case& c : {Case{"no-such-display", nullptr}, Case{nullptr, nullptr}, Case{nullptr, ":97"}}) {
        // The environment is changed in the child only, so one case cannot affect the next. Code 3
        // needs both a null window and a one-line reason, and code 4 means that either was
        // missing. The reason is printed because EXPECT_EXIT also matches its pattern against the
        // child's stderr.
        EXPECT_EXIT(
            {
                c.driver ? setenv("SDL_VIDEODRIVER", c.driver, 1) : unsetenv("SDL_VIDEODRIVER");
                c.display ? setenv("DISPLAY", c.display, 1) : unsetenv("DISPLAY");
                unsetenv("WAYLAND_DISPLAY");
                std::string error;
                const bool refused = Window::Create({.hidden = true}, error) == nullptr;
                const bool oneLine =
                    error.find("no display") != std::string::npos && error.find('\n') == std::string::npos;
                std::fprintf(stderr, "%s\n", error.c_str());
                // _Exit: the failed video start leaves driver memory behind, which is not ours to report.
                std::fflush(stderr);
                std::_Exit(refused && oneLine ? 3 : 4);
            },
            testing::ExitedWithCode(3), "no display")
            << (c.driver    ? c.driver
                : c.display ? c.display
                            : "no driver, no display");
    }
}

}  // namespace
}  // namespace Engine
