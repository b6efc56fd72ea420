// The window on a real X display: a virtual one (Xvfb), clicked with xdotool. Skipped when either is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/Window.h"

namespace Engine {
namespace {

bool OnPath(const char* program) { return std::system(fmt::format("command -v {} >/dev/null", program).c_str()) == 0; }

/// A virtual X server on a free display for the life of the object.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes the number and its newline apart, and dies of a broken pipe when the reader has gone before
        // the newline: read up to it.
        std::string text;
        char c = 0;
        while (text.size() < 16) {
            const ssize_t got = read(fds[0], &c, 1);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0 || c == '\n') break;
            text += c;
        }
        close(fds[0]);
        if (!text.empty() && c == '\n') name = ":" + text;
    }
    ~VirtualDisplay() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    std::string name;

private:
    pid_t pid = -1;
};

std::vector<InputEvent> PollFor(Window& window, InputEventType type) {
    std::vector<InputEvent> all, events;
    // Up to ten seconds: a loaded machine may be slow to map the window.
    for (int i = 0; i < 1000; ++i) {
        window.PollEvents(events);
        all.insert(all.end(), events.begin(), events.end());
        for (const auto& e : events)
            if (e.type == type) return all;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return all;
}

/// Opens a window on `display`, clicks into it with xdotool and returns 3 when the press and the release arrived
/// where the click was.
int ClickAndCheck(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    auto window = Window::Create({.title = "mendwick-window-test", .size = IVec2(200, 300)}, error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 6;
    }
    PollFor(*window, InputEventType::FocusGained);
    if (std::system("xdotool search --sync --name mendwick-window-test mousemove --window %1 50 100 click 1") != 0)
        return 7;
    bool down = false, up = false;
    for (const auto& e : PollFor(*window, InputEventType::PointerUp)) {
        down |= e.type == InputEventType::PointerDown && e.position == Vec2(50.5f, 199.5f);
        up |= e.type == InputEventType::PointerUp && e.position == Vec2(50.5f, 199.5f);
    }
    std::fprintf(stderr, "down %d up %d\n", down, up);
    return down && up ? 3 : 4;
}

TEST(WindowOnDisplay, OpensAndAnswersTheRealMouse) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    // The video system stays up once a window has opened, so this runs in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int code = 5;
            {
                VirtualDisplay display;
                if (!display.name.empty()) code = ClickAndCheck(display.name);
            }
            // _exit: SDL's D-Bus connection keeps an allocation that the leak checker would report at exit.
            std::fflush(stderr);
            _exit(code);
        },
        testing::ExitedWithCode(3), "down 1 up 1");
}

}  // namespace
}  // namespace Engine
