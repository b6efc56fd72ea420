/*
 * Owns the clock, the window and the renderer, and drives the game one frame at a time. Frame
 * handles events first, then advances the shared Time values, runs the fixed steps and the world's
 * hooks, updates the audio, draws, and ends the world's frame. Open must succeed before anything
 * can be drawn, while a headless run skips it all and has no window or renderer. Quitting is only
 * a flag that Run tests between frames, so the current frame is always finished before the quit
 * hooks run.
 */
#include "engine/Application.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "base/Log.h"
#include "base/Routine.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/cameras/SceneCamera.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// The handler does nothing but set this atomic flag, as little else may be done inside a signal
// handler; HandleEvents picks it up in the next frame.
std::atomic<bool> signalledQuit{false};

void OnSignal(int) { signalledQuit = true; }

// The lower limit in seconds for both frame times. With a time scale of 0 the game clock still
// moves on by 0.0001 s a frame, so code that divides by the delta never meets a zero.
constexpr double kShortestFrame = 1e-4;

}  // namespace

Application::Application(ApplicationOptions value) : options(std::move(value)) {
    // A clock passed in the options is not owned and must outlive the application.
    clock = options.clock;
    if (!clock) {
        ownClock = std::make_unique<SystemClock>();
        clock = ownClock.get();
    }
    lastRealSeconds = clock->RealSeconds();
    Time::fixedStep = options.fixedStep;
    current = this;
}

Application::~Application() {
    Shutdown();
    // The sound device runs on this application's clock, which goes with it.
    Audio::Close();
    // A newer application may have taken the place already; then it stays.
    if (current == this) current = nullptr;
}

void Application::QuitOnSignals() {
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
}

bool Application::Open(std::string& error) {
    if (options.headless) return true;
    window = Window::Create(options.window, error);
    if (!window) return false;
    Input::Main().SetScreen(Vec2(window->DrawableSize()), window->DotsPerInch());
    try {
        sceneRenderer = std::make_unique<SceneRenderer>();
    } catch (const std::exception& e) {
        error = e.what();
        // A window without a renderer is not kept, so a failed Open leaves both pointers null.
        window.reset();
        return false;
    }
    OnRender.Add(sceneRenderer.get(), [this] { DrawScene(); });
    // A software driver sets up the window's buffer the first time it is drawn to. Cleared now, that happens on the
    // driver's threads while the game loads, not in the first frame.
    sceneRenderer->Device().Clear({0, 0, 0, 1});
    sceneRenderer->Device().Flush();
    return true;
}

void Application::DrawScene() { sceneRenderer->Draw(window->DrawableSize()); }

void Application::HandleEvents() {
    events.clear();
    if (window) window->PollEvents(events);
    events.insert(events.end(), injected.begin(), injected.end());
    injected.clear();
    if (signalledQuit) quitRequested = true;
    for (const auto& event : events) {
        switch (event.type) {
            case InputEventType::Quit: quitRequested = true; break;
            case InputEventType::FocusLost:
                // Focus and minimise events are compared with the stored state, so a repeated
                // event broadcasts nothing.
                if (focused) {
                    focused = false;
                    World::Main().BroadcastFocus(false);
                }
                break;
            case InputEventType::FocusGained:
                if (!focused) {
                    focused = true;
                    World::Main().BroadcastFocus(true);
                }
                break;
            case InputEventType::Minimised:
                if (!minimised) {
                    minimised = true;
                    World::Main().BroadcastPause(true);
                }
                break;
            case InputEventType::Restored:
                if (minimised) {
                    minimised = false;
                    World::Main().BroadcastPause(false);
                }
                break;
            default: break;
        }
    }
    Input& input = Input::Main();
    input.Feed(events);
    if (window && input.WantsTextInput() != textInputOpen) {
        textInputOpen = input.WantsTextInput();
        if (textInputOpen) {
            window->StartTextInput();
        } else {
            window->StopTextInput();
        }
    }
    OnInput.Raise(events);
}

void Application::Frame() {
    HandleEvents();
    // Frames that draw nothing still convert between the screen and the world: give them the window's size.
    if (window) SceneCamera::SetScreenSize(window->DrawableSize());
    const double nowReal = clock->RealSeconds();
    // A stall of 2 s counts as 0.1 s with the default options, and a clock that stands still or
    // steps back counts as the shortest frame.
    double real = std::clamp(nowReal - lastRealSeconds, kShortestFrame, options.maxFrameSeconds);
    lastRealSeconds = nowReal;
    // Events are handled before this return, or the Restored event that ends the state would never
    // be read. The clock reading is stored as well, so the time spent minimised is not added to
    // the game's.
    if (minimised) return;

    Time::unscaledDelta = real;
    Time::delta = std::max(real * Time::scale, kShortestFrame);
    Time::unscaledNow += real;
    Time::now += Time::delta;
    ++Time::frame;
    RoutineScheduler::Main().BeginFrame(Time::delta, real);

    World& world = World::Main();
    fixedAccumulator += Time::delta;
    // At most a few steps per frame, so that a slow frame does not snowball.
    for (int steps = 0; fixedAccumulator >= options.fixedStep && steps < 5; ++steps) {
        fixedAccumulator -= options.fixedStep;
        world.RunFixedStep();
    }
    fixedAccumulator = std::min(fixedAccumulator, options.fixedStep);
    world.RunUpdate();
    world.RunLateUpdate();
    Audio::Update();
    const bool draw = window && (!options.drawOnRequest || drawRequested);
    // Cleared whether or not the frame was drawn, so a request covers one frame; one made while
    // minimised waits until frames run again.
    drawRequested = false;
    if (draw) {
        OnRender.Raise();
        OnFrameDrawn.Raise();
        window->SwapBuffers();
    }
    world.EndFrame();
}

int Application::Run() {
    while (!quitRequested) {
        const auto started = std::chrono::steady_clock::now();
        Frame();
        if (minimised) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } else if (targetFrameRate > 0) {
            // Measured from the start of the frame, so the work done counts towards the wait: 60
            // frames a second give 16666 microseconds, and a frame that took longer does not
            // sleep.
            std::this_thread::sleep_until(started + std::chrono::microseconds(1'000'000 / targetFrameRate));
        }
    }
    Shutdown();
    return 0;
}

void Application::Shutdown() {
    if (shutDown) return;
    // Set before the broadcast, so a quit hook that calls Shutdown again returns at once, as does
    // the destructor after Run.
    shutDown = true;
    World::Main().BroadcastQuit();
}

}  // namespace Engine
