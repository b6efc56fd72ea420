/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into the engine's input
 * events. Create refuses to go on without a real display unless a driver was asked for by name,
 * then makes the window and its context; the destructor undoes both. PollEvents empties SDL's
 * queue through Translate, which gives mouse and finger positions in drawable pixels counted from
 * the bottom left. SDL's window size can differ from the drawable size on dense screens, so
 * positions are scaled between the two. ReadFrame copies the window's pixels back, turned to run
 * from the top.
 */
#include "platform/Window.h"

#include "base/Log.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/services/ScreenSleep.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // What GraphicsContext::Opened returned for this context; the destructor gives it back to
    // GraphicsContext::Closed.
    uint64_t contextNumber = 0;
    // SDL finger ids are large and sparse; the engine sees small ones from 1, reused after the finger lifts.
    std::vector<std::pair<SDL_FingerID, int>> fingers;

    // Returns the small id of a finger, or -1 for an unknown one unless `add` is set. A new finger
    // gets the lowest free id: with 1 and 2 down and 1 lifted, the next finger is 1 again while 2
    // keeps its number.
    int FingerId(SDL_FingerID finger, bool add) {
        for (const auto& [known, id] : fingers)
            if (known == finger) return id;
        if (!add) return -1;
        int id = 1;
        while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
        fingers.emplace_back(finger, id);
        return id;
    }
    void ReleaseFinger(SDL_FingerID finger) {
        std::erase_if(fingers, [finger](const auto& f) { return f.first == finger; });
    }
};

namespace {

// A 9:16 portrait window of at most 540x960, within nine tenths of the usable height. With 768
// usable rows the height limit is 691, the width 388, and the height worked out again from that
// width is 689.
IVec2 DefaultSize() {
    constexpr int kWidth = 540, kHeight = 960;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {kWidth, kHeight};
    const int height = std::min(kHeight, static_cast<int>(usable.h * 0.9));
    // On a narrow display the width is what limits, which is why the height is derived from it
    // afterwards.
    const int width = std::min(height * 9 / 16, usable.w);
    return {std::max(width, 1), std::max(width * 16 / 9, 1)};
}

// Keys that give None are dropped by Translate; characters typed arrive as text events instead.
InputKey KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return InputKey::Backspace;
        case SDLK_DELETE: return InputKey::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputKey::Enter;
        case SDLK_LEFT: return InputKey::Left;
        case SDLK_RIGHT: return InputKey::Right;
        case SDLK_HOME: return InputKey::Home;
        case SDLK_END: return InputKey::End;
        case SDLK_TAB: return InputKey::Tab;
        default: return InputKey::None;
    }
}

constexpr const char* kNoDisplay = "no display to open a window on (set SDL_VIDEODRIVER=offscreen to run without one)";

// A variable that is set but empty counts as not set.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Without a display SDL quietly picks a driver that shows nothing; the player would see no window and no reason.
// Such a driver is used only when SDL_VIDEODRIVER names it.
std::string FallbackDriverRefusal() {
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    if (driver != "offscreen" && driver != "dummy") return {};
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // The driver was asked for by name, in upper or lower case, so running without a visible
    // window is intended.
    if (asked && SDL_strcasecmp(asked, driver.c_str()) == 0) return {};
    return kNoDisplay;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& error) {
    // Without these two hints SDL also reports a touch as a mouse click and a click as a touch,
    // and one press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The game decides whether the screen may sleep, not SDL's default.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Asking SDL with nothing to connect to prints the complaints of every driver it tries.
    if (!Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        error = kNoDisplay;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no display to open a window on: {}", SDL_GetError());
        return nullptr;
    }
    if (const std::string refused = FallbackDriverRefusal(); !refused.empty()) {
        // Balances the SDL_InitSubSystem above, which had succeeded.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = refused;
        return nullptr;
    }
    // The driver stays loaded for the life of the process: unloading it leaks inside Mesa on every cycle.
    static const bool driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)driverLoaded;
    // From here on a failure can just return: the destructor copes with a window that has no
    // context, or with neither.
    std::unique_ptr<Window> result(new Window());
    result->impl = std::make_unique<Impl>();
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // No depth buffer is asked for on the window itself.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const IVec2 size = options.size.value_or(DefaultSize());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Sides are raised to at least 1, whatever size the options ask for.
    result->impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            std::max(size.x, 1), std::max(size.y, 1), flags);
    if (!result->impl->window) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    result->impl->context = SDL_GL_CreateContext(result->impl->window);
    if (!result->impl->context) {
        error = fmt::format("no OpenGL ES 3.0 context: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(result->impl->window, result->impl->context);
    result->impl->contextNumber = GraphicsContext::Opened();
    ScreenSleep::Apply();
    return result;
}

Window::~Window() {
    if (!impl) return;
    if (impl->context) {
        // Reported before the context is deleted, and the context goes before the window it was
        // made for.
        GraphicsContext::Closed(impl->contextNumber);
        SDL_GL_DeleteContext(impl->context);
    }
    if (impl->window) SDL_DestroyWindow(impl->window);
}

void Window::PollEvents(std::vector<InputEvent>& events) {
    events.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        InputEvent translated;
        if (Translate(&event, translated)) events.push_back(translated);
    }
}

// Fills `out` and returns true when the event means something to the engine. On false `out` may be
// partly filled and is not to be used, as PollEvents does by dropping it.
bool Window::Translate(const void* sdlEvent, InputEvent& out) const {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    const IVec2 points = Size();
    const IVec2 pixels = DrawableSize();
    // Drawable pixels per window point: a window 500 points wide with 1000 pixels gives 2. A side
    // of zero gives 1 instead of a division by zero.
    const Vec2 scale{points.x > 0 ? float(pixels.x) / points.x : 1.0f,
                     points.y > 0 ? float(pixels.y) / points.y : 1.0f};
    // Pixel centres, so that a click on a pixel converts back to that pixel.
    auto fromPoints = [&](float x, float y) { return Vec2{(x + 0.5f) * scale.x, pixels.y - (y + 0.5f) * scale.y}; };
    // SDL gives fingers as fractions of the window from the top left, so they need no scale, only
    // the flip: y of 0.25 in 960 pixels is 720 from the bottom.
    auto fromFinger = [&](float x, float y) { return Vec2{x * pixels.x, (1 - y) * pixels.y}; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button acts as a pointer.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp;
            out.position = fromPoints(float(e.button.x), float(e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            out.type = InputEventType::PointerMove;
            out.position = fromPoints(float(e.motion.x), float(e.motion.y));
            return true;
        case SDL_MOUSEWHEEL: {
            // A flipped direction means the system has reversed the values for natural scrolling;
            // the sign is turned back so that the same turn of the wheel always zooms the same
            // way.
            const float steps = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            if (steps == 0) return false;
            out.type = InputEventType::Pinch;
            // Each step multiplies by 1.1, so two steps give 1.21, and the same steps back return
            // to the starting zoom.
            out.pinch = std::pow(1.1f, steps);
            int x = 0, y = 0;
            // The zoom needs a centre, so the position of the mouse is asked for here.
            SDL_GetMouseState(&x, &y);
            out.position = fromPoints(float(x), float(y));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const bool down = e.type == SDL_FINGERDOWN;
            // Only a touch down may add a finger. A move or lift of a finger whose start was not
            // seen gives -1 and is ignored.
            const int id = impl->FingerId(e.tfinger.fingerId, down);
            if (id < 0) return false;
            // Released after its id was looked up, so the PointerUp still carries it and the next
            // finger down can take it over.
            if (e.type == SDL_FINGERUP) impl->ReleaseFinger(e.tfinger.fingerId);
            out.type = down ? InputEventType::PointerDown
                            : (e.type == SDL_FINGERUP ? InputEventType::PointerUp : InputEventType::PointerMove);
            out.touchId = id;
            out.position = fromFinger(e.tfinger.x, e.tfinger.y);
            return true;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                // Holding the key down counts as one Back, while the editing keys below do repeat.
                if (e.key.repeat) return false;
                out.type = InputEventType::Back;
                return true;
            }
            out.key = KeyOf(e.key.keysym.sym);
            if (out.key == InputKey::None) return false;
            out.type = InputEventType::Key;
            return true;
        case SDL_TEXTINPUT:
            out.type = InputEventType::Text;
            {
                // SDL's text is at most 31 bytes and ends in a zero; copy what fits and end it ourselves.
                const size_t length = std::min(std::strlen(e.text.text), out.text.size() - 1);
                std::memcpy(out.text.data(), e.text.text, length);
                out.text[length] = '\0';
            }
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: out.type = InputEventType::FocusLost; return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = InputEventType::FocusGained; return true;
                case SDL_WINDOWEVENT_MINIMIZED: out.type = InputEventType::Minimised; return true;
                case SDL_WINDOWEVENT_RESTORED: out.type = InputEventType::Restored; return true;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out.type = InputEventType::Resized;
                    // In drawable pixels, not window points, like the positions of the pointer
                    // events.
                    out.size = pixels;
                    return true;
                default: return false;
            }
        case SDL_QUIT: out.type = InputEventType::Quit; return true;
        default: return false;
    }
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(impl->window); }

void Window::ReadFrame(std::vector<uint8_t>& rgba) const {
    const IVec2 size = DrawableSize();
    const size_t row = static_cast<size_t>(std::max(size.x, 0)) * 4;
    rgba.assign(row * static_cast<size_t>(std::max(size.y, 0)), 0);
    if (rgba.empty()) return;
    GLint bound = 0;
    // The caller may be drawing into a framebuffer of its own, so its binding is remembered and
    // put back after reading from the window's.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    CheckGl("reading the window's pixels");
    // GL's rows run from the bottom.
    std::vector<uint8_t> swap(row);
    // The early return for an empty picture keeps `size.y` at 1 or more, so the subtraction cannot
    // wrap. With an odd number of rows the middle one stays in place.
    for (size_t top = 0, bottom = static_cast<size_t>(size.y) - 1; top < bottom; ++top, --bottom) {
        std::memcpy(swap.data(), &rgba[top * row], row);
        std::memcpy(&rgba[top * row], &rgba[bottom * row], row);
        std::memcpy(&rgba[bottom * row], swap.data(), row);
    }
}

// False when the driver refuses the interval; the earlier one then stays in force.
bool Window::SetSwapInterval(int interval) { return SDL_GL_SetSwapInterval(interval) == 0; }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(impl->window, title.c_str()); }

void Window::SetIcon(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        Log::Warning("window icon of {}x{} pixels ignored", width, height);
        return;
    }
    // The surface borrows `rgba` instead of copying it, hence the cast. SDL_SetWindowIcon takes
    // its own copy, so the surface can be freed at once and the pixels are needed only during this
    // call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning("window icon ignored: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(impl->window, surface);
    SDL_FreeSurface(surface);
}

void Window::StartTextInput() { SDL_StartTextInput(); }
void Window::StopTextInput() { SDL_StopTextInput(); }

// In window points, the unit of SDL's mouse positions; DrawableSize is in pixels, the unit of
// OpenGL.
IVec2 Window::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl->window, &w, &h);
    return {w, h};
}

IVec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl->window, &w, &h);
    return {w, h};
}

float Window::DotsPerInch() const {
    constexpr float kFallback = 160;
    // SDL gives a negative index when it cannot tell the display; the first one is used then.
    const int display = std::max(SDL_GetWindowDisplayIndex(impl->window), 0);
    float dpi = 0;
    // Written as `!(dpi > 0)` so that a NaN falls back as well as zero and negative values.
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0) || !std::isfinite(dpi)) return kFallback;
    return dpi;
}

bool Window::Minimised() const { return (SDL_GetWindowFlags(impl->window) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::Minimise() { SDL_MinimizeWindow(impl->window); }

}  // namespace Engine
