#pragma once
#include "platform/InputEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct WindowOptions {
    std::string title = "Mendwick";
    /// Window size in screen points; by default 9:16 fitted to 90% of the display's usable height, at most 540x960.
    std::optional<IVec2> size;
    bool hidden = false;
    bool resizable = true;
};

/// The game's window with its OpenGL ES 3.0 context, and the source of input events. Create returns null and a
/// one-line reason when there is no display or no GL ES; the context is current from then on, on the calling thread.
class Window {
public:
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Replaces the contents of `events` with what happened since the last call (the vector keeps its capacity).
    void PollEvents(std::vector<InputEvent>& events);
    void SwapBuffers();
    /// Reads what has been drawn since the last SwapBuffers as straight RGBA8 pixels of DrawableSize(), rows from the
    /// top; the bound render target is left as it was. Throws std::runtime_error when GL refuses.
    void ReadFrame(std::vector<uint8_t>& rgba) const;
    /// 1 waits for the display's refresh, 0 does not; returns false when the driver refuses.
    bool SetSwapInterval(int interval);
    void SetTitle(const std::string& title);
    /// Straight RGBA8 pixels, rows from the top; a wrong size is ignored with a warning.
    void SetIcon(int width, int height, const uint8_t* rgba);
    void StartTextInput();
    void StopTextInput();

    /// The size in screen points and in pixels (larger on high-density displays).
    IVec2 Size() const;
    IVec2 DrawableSize() const;
    /// Dots per inch of the display the window is on; 160 when the system cannot tell.
    float DotsPerInch() const;
    bool Minimised() const;
    /// Sends the window to the background (the phone's "go to the background").
    void Minimise();

private:
    Window() = default;
    bool Translate(const void* sdlEvent, InputEvent& out) const;

    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Engine
