// The town camera's frame-rate control: the player's fixed choice, or a rate that drops while nobody touches.
#include "base/Math.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "platform/Preferences.h"
#include "town/GameCamera.h"
#include "visuals/anim/MonoBase.h"

namespace Dravik {

namespace {
constexpr const char* kPreference = "fps";

void SetEngineRate(int framesPerSecond) { Engine::Application::SetTargetFrameRate(framesPerSecond); }
}  // namespace

void GameCamera::DynamicFPSInit() {
    // The setter ignores an unchanged value: a stored choice equal to the scene's leaves the engine's rate alone.
    TargetFPS(preferences ? static_cast<int>(preferences->GetInt(kPreference, targetFPS)) : targetFPS);
}

void GameCamera::TargetFPS(int value) {
    if (value == targetFPS) return;
    targetFPS = value;
    if (preferences) preferences->SetInt(kPreference, value);
    if (routines) routines->StopRoutine(fpsRoutine);
    SetEngineRate(IsFPSDynamic() ? FPS_Max : value);
}

void GameCamera::SetFPS(bool isMax) {
    if (!IsFPSDynamic()) return;
    if (isMax)
        SetFPSMax();
    else
        SetFPSMin();
}

void GameCamera::SetFPSMin() {
    // A tutorial that locks the interface keeps the rate high.
    if ((currentRestrictions & Restrictions::UI) != 0 || !routines) return;
    routines->StopRoutine(fpsRoutine);
    fpsRoutine = routines->StartRoutine(SetFPSRoutine());
}

void GameCamera::SetFPSMax() {
    if (routines) routines->StopRoutine(fpsRoutine);
    SetEngineRate(FPS_Max);
}

Engine::Routine GameCamera::SetFPSRoutine() {
    Engine::Seconds pause(2);
    co_await pause;
    SetEngineRate(FPS_Mid);
    Engine::Seconds mid(10);
    co_await mid;
    const int from = Engine::Application::TargetFrameRate();
    // The ramp takes 5 seconds.
    for (float t = 0; t < 1; t += static_cast<float>(Engine::Time::Delta()) * 0.2f) {
        SetEngineRate(Engine::RoundToInt<int>(from + std::clamp(t, 0.0f, 1.0f) * static_cast<float>(FPS_Min - from)));
        Engine::NextFrame next;
        co_await next;
    }
    SetEngineRate(FPS_Min);
}

}  // namespace Dravik
