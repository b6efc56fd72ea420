#include "platform/Window.h"

#include "platform/GraphicsDevice.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        window = Window::Create({.size = IVec2(100, 200), .hidden = true}, error);
        ASSERT_NE(window, nullptr) << error;
        window->PollEvents(events);
    }

    const std::vector<InputEvent>& Pump(std::initializer_list<SDL_Event> pushed) {
        for (SDL_Event e : pushed) SDL_PushEvent(&e);
        window->PollEvents(events);
        return events;
    }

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
    const auto& got = Pump({Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, true), Key(SDLK_a), Key(SDLK_BACKSPACE), wheel, text,
                            focus, minimised, quit});
    std::vector<InputEventType> types;
    for (const auto& e : got) types.push_back(e.type);
    EXPECT_EQ(types, (std::vector<InputEventType>{InputEventType::Back, InputEventType::Key, InputEventType::Pinch,
                                                  InputEventType::Text, InputEventType::FocusLost,
                                                  InputEventType::Minimised, InputEventType::Quit}));
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[1].key, InputKey::Backspace);
    EXPECT_NEAR(got[2].pinch, 1 / 1.21f, 1e-4f);
    EXPECT_STREQ(got[3].text.data(), "ж");
}

TEST_F(WindowEvents, ReadFrameGivesTheDrawnPixels) {
    GraphicsDevice device;
    device.Clear(Color{1, 0, 0, 1});
    std::vector<uint8_t> pixels;
    window->ReadFrame(pixels);
    ASSERT_EQ(pixels.size(), 100u * 200u * 4u);
    EXPECT_EQ((std::vector<uint8_t>(pixels.begin(), pixels.begin() + 4)), (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ((std::vector<uint8_t>(pixels.end() - 4, pixels.end())), (std::vector<uint8_t>{255, 0, 0, 255}));
}

TEST_F(WindowEvents, SizesAndDensity) {
    EXPECT_EQ(window->Size(), IVec2(100, 200));
    EXPECT_EQ(window->DrawableSize(), IVec2(100, 200));
    EXPECT_GT(window->DotsPerInch(), 0);
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            it->second ? setenv(it->first.c_str(), it->second->c_str(), 1) : unsetenv(it->first.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(Window, WithoutADisplayCreateGivesAOneLineReason) {
    // An unknown driver; no driver asked for and no display named; a display named that is not there. SDL would
    // fall back to a driver that shows nothing, which only an explicit SDL_VIDEODRIVER=offscreen may choose.
    struct Case {
        const char* driver;
        const char* display;
    };
    for (const Case& c : {Case{"no-such-display", nullptr}, Case{nullptr, nullptr}, Case{nullptr, ":97"}}) {
        ScopedEnvironment environment;
        environment.Set("SDL_VIDEODRIVER", c.driver);
        environment.Set("DISPLAY", c.display);
        environment.Set("WAYLAND_DISPLAY", nullptr);
        std::string error;
        EXPECT_EQ(Window::Create({.hidden = true}, error), nullptr) << (c.driver    ? c.driver
                                                                        : c.display ? c.display
                                                                                    : "");
        EXPECT_NE(error.find("no display"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    ScopedEnvironment environment;
    environment.Set("SDL_VIDEODRIVER", "offscreen");
    std::string error;
    EXPECT_NE(Window::Create({.size = IVec2(32, 32), .hidden = true}, error), nullptr) << error;
}

}  // namespace
}  // namespace Engine
