#pragma once
// The frame loop: polls input, advances time, runs the fixed steps, the frame hooks, the routines and the late
// hooks, draws, and destroys what the frame queued. Losing focus is a pause (frames go on); a minimised window
// runs no frames; closing the window or SIGTERM quits through the quit hooks.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/Clock.h"
#include "platform/InputEvent.h"
#include "platform/Window.h"

namespace Engine {

class SceneRenderer;

struct ApplicationOptions {
    WindowOptions window;
    /// No window and no drawing (model tests, the content check).
    bool headless = false;
    /// The clock to run on; the application uses the system clock when none is given.
    Clock* clock = nullptr;
    double fixedStep = 0.02;
    /// A longer frame (a breakpoint, a stall) counts as this long.
    double maxFrameSeconds = 0.1;
    /// Draw only the frames asked for with DrawNextFrame (the playtest driver draws for screenshots alone).
    bool drawOnRequest = false;
};

class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current() { return current; }
    /// The frame rate that Run keeps to (a frame ends no sooner than its share of a second); 0 or less: as fast as
    /// the display lets it.
    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    /// Opens the window; false with a one-line reason when there is no display or no OpenGL ES.
    bool Open(std::string& error);
    /// Runs one frame.
    void Frame();
    /// Runs frames until a quit is asked for; returns the exit status.
    int Run();
    void RequestQuit() { quitRequested = true; }
    /// Adds an event to the next frame's input, after the window's own, so that it takes the path a finger takes.
    void Inject(const InputEvent& event) { injected.push_back(event); }
    /// With drawOnRequest, makes the next frame draw.
    void DrawNextFrame() { drawRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Runs the quit hooks once.
    void Shutdown();

    Window* GetWindow() const { return window.get(); }
    /// What draws the scene each frame; null when headless.
    SceneRenderer* GetSceneRenderer() const { return sceneRenderer.get(); }
    Clock& GetClock() const { return *clock; }
    bool Focused() const { return focused; }
    bool Minimised() const { return minimised; }

    /// The events of this frame, before the frame hooks run; Input already holds them.
    Event<const std::vector<InputEvent>&> OnInput;
    /// After the late hooks: the scene renderer draws the cameras here first, then other handlers draw over it.
    Event<> OnRender;
    /// After drawing, before the window shows the frame (screenshots).
    Event<> OnFrameDrawn;

    /// Installs handlers so that SIGTERM and SIGINT ask for a quit.
    static void QuitOnSignals();

private:
    void HandleEvents();
    void DrawScene();

    ApplicationOptions options;
    std::unique_ptr<Clock> ownClock;
    Clock* clock = nullptr;
    std::unique_ptr<Window> window;
    // After the window: it needs the window's GL context until it is gone.
    std::unique_ptr<SceneRenderer> sceneRenderer;
    std::vector<InputEvent> events;
    std::vector<InputEvent> injected;
    double lastRealSeconds = 0;
    double fixedAccumulator = 0;
    bool quitRequested = false;
    bool shutDown = false;
    bool focused = true;
    bool minimised = false;
    bool textInputOpen = false;
    bool drawRequested = false;
    static inline int targetFrameRate = 0;
    static inline Application* current = nullptr;
};

}  // namespace Engine
