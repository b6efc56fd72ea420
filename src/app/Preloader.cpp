/*
 * Runs the loading screen as one routine, Animate, in fixed steps: it fades the progress in, loads
 * the scene, waits, fades out and destroys the node. The wait ends when the loader is empty, which
 * FollowLoad sees to, and profileReady is set, which the player's events do. On a first load these
 * come in order: OnCreate holds the profile, FollowLoad releases it once the scene's load has
 * ended, and PlayerAfterLoaded then lets the routine go on. Restart resets the shared state at the
 * head of each run.
 */
#include "app/Preloader.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/Time.h"
#include "engine/anim/Easing.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "platform/services/ScreenSleep.h"

namespace Dravik {

DESCRIBE(Preloader)

void Preloader::Describe(Engine::Type<Preloader>& type) {
    type.Field("RoomName", &Preloader::RoomName);
    type.Field("LoadingText", &Preloader::LoadingText);
    type.Field("percentText", &Preloader::percentText);
    type.Field("Progressbar", &Preloader::Progressbar);
    type.Field("LoadingIcon", &Preloader::LoadingIcon);
    type.Field("Background", &Preloader::Background);
    type.Field("AlphaCanvas", &Preloader::AlphaCanvas);
    type.Field("AlphaProgressbar", &Preloader::AlphaProgressbar);
    type.Field("deltaTime", &Preloader::deltaTime);
    type.Field("LoadingMessages", &Preloader::LoadingMessages);
    type.Field("DefaultLoadMessage", &Preloader::DefaultLoadMessage);
    type.Field("AssetsToUnLoad", &Preloader::AssetsToUnLoad);
}

namespace {
float SineInOut(float start, float end, float t) {
    return start + (end - start) * Engine::Evaluate(Engine::Ease::SineInOut, t);
}
}  // namespace

double Preloader::RealNow() { return Engine::RoutineScheduler::Main().RealTime(); }

void Preloader::OnCreate() {
    // The member was built with empty tips, so it is replaced before Animate first uses it.
    rules = PreloaderRules(LoadingMessages, DefaultLoadMessage, deltaTime);
    // Its scene's content is parsed on worker threads while the screen fades in.
    Engine::SceneManager::Prefetch(RoomName);
    Engine::ScreenSleep::SetAllowed(false);
    Player::OnBeforeLoad.Add(this, &Preloader::PlayerBeforeLoad);
    Player::OnAfterLoaded.Add(this, &Preloader::PlayerAfterLoaded);
    // Animate loads in Single mode, which replaces the scene this node came from; unless kept, the
    // screen and its routine would go with it.
    if (!GetNode().Parent()) Engine::World::Main().KeepAcrossScenes(GetNode());
    // Opened after the profile had loaded (a scene loaded later in the run): only the scene is waited for.
    const Dravik::Player* player = Player::Current();
    profileReady = player && player->IsLoaded();
    isFirstLoad = !profileReady;
    // The profile reads the sections of the scene it is loaded in, so it waits for that scene.
    if (isFirstLoad) Player::HoldOwnLoad(Engine::Key(this));
    if (Engine::CanvasGroup* group = AlphaProgressbar.Get()) group->SetAlpha(0);
    animation = StartRoutine(Animate());
}

void Preloader::OnDestroy() {
    // Also covers a screen destroyed before FollowLoad let the profile go, which would otherwise
    // stay held.
    Player::ReleaseOwnLoad(Engine::Key(this));
    Player::OnBeforeLoad.Remove(this, &Preloader::PlayerBeforeLoad);
    Player::OnAfterLoaded.Remove(this, &Preloader::PlayerAfterLoaded);
    for (const Engine::AssetPath& asset : AssetsToUnLoad) Engine::Assets::Main().Release(asset.path);
}

void Preloader::PlayerBeforeLoad(Dravik::Player*, bool) {
    profileReady = false;
    GetNode().SetActive(true);
    // On the first load Animate is already running and waits for this profile; starting it again
    // would load the scene twice.
    if (isFirstLoad) return;
    StopRoutine(animation);
    animation = StartRoutine(Animate());
}

void Preloader::PlayerAfterLoaded(Dravik::Player*, bool) {
    profileReady = true;
    rules.Finalize();
    isFirstLoad = false;
    time = 0;
}

void Preloader::Restart() {
    rules.Restart(RealNow());
    // For a profile that was loaded before this screen was made, PlayerAfterLoaded has not run, so
    // the rules are told here, after their own restart.
    if (profileReady) rules.Finalize();
    loader.reset();
    filling = false;
    if (Dravik::Slider* bar = Progressbar.Get()) bar->Value(0);
    ShowPercent("0%");
    if (Engine::CanvasGroup* group = AlphaCanvas.Get()) group->SetAlpha(1);
    if (Engine::CanvasGroup* group = AlphaProgressbar.Get()) group->SetAlpha(0);
    if (Engine::Node* backdrop = Background.Get()) backdrop->SetActive(true);
}

Engine::Routine Preloader::Animate() {
    Restart();
    // The next tip stays due, so that a second one replaces this one once the progress has faded in.
    RefreshMessage();
    // Alpha grows by 3 a second: with a step of 0.02 s it gains 0.06, and the 17th step is cut off
    // at 1. Without a group the load starts at once.
    for (Engine::CanvasGroup* group = AlphaProgressbar.Get(); group && group->Alpha() < 1;) {
        Engine::FixedStep step;
        co_await step;
        group->SetAlpha(std::min(1.0f, group->Alpha() + 3 * static_cast<float>(Engine::Time::FixedStep())));
    }
    loader = Engine::SceneManager::LoadOverFrames(RoomName, Engine::SceneMode::Single);
    // The screen stays until the scene is there as well as the profile, so that it never uncovers a half-built
    // scene.
    while (!profileReady || loader) {
        if (auto tip = rules.TipDue(RealNow(), Engine::Random::Stream("tips"))) ShowTip(*tip);
        Pulse(Engine::Time::FixedStep());
        FollowLoad();
        Engine::FixedStep step;
        co_await step;
    }
    if (Engine::CanvasGroup* group = AlphaProgressbar.Get()) group->SetAlpha(1);
    while (!rules.FadeOut(static_cast<float>(Engine::Time::FixedStep()))) {
        if (Engine::CanvasGroup* group = AlphaCanvas.Get()) group->SetAlpha(rules.Opacity());
        Engine::FixedStep step;
        co_await step;
    }
    if (Engine::Node* backdrop = Background.Get()) backdrop->SetActive(false);
    GetNode().Destroy();
}

void Preloader::FollowLoad() {
    if (loader) {
        const float bar = rules.FollowProgress(loader->Progress());
        if (Dravik::Slider* slider = Progressbar.Get()) slider->Value(bar);
        ShowPercent(rules.PercentText());
        if (loader->IsFailed()) {
            try {
                // A failed load throws its reason here. Clearing the loader afterwards makes a
                // failure count as an ended load, so Animate does not wait for it for ever.
                loader->await_resume();
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("the loading screen could not load its scene: ") + e.what());
            }
            loader.reset();
        } else if (loader->IsDone()) {
            loader.reset();
        }
        // Returns even in the step that ended the load, so the part below is reached one step
        // later, and only if the profile is still awaited.
        return;
    }
    Player::ReleaseOwnLoad(Engine::Key(this));
    // This part runs at each step until the profile is in, so the flag keeps the fill from
    // starting over.
    if (!filling) {
        filling = true;
        if (Dravik::Slider* slider = Progressbar.Get()) slider->SetAnimated(1, 1, &SineInOut, true);
        ShowPercent("100%");
    }
}

void Preloader::Pulse(double stepSeconds) {
    time += stepSeconds;
    // The scale swings between 0.96 and 1.04, once in about 6.3 seconds; PlayerAfterLoaded zeroes
    // the time, which starts the swing again from 1.
    if (Engine::Node* icon = LoadingIcon.Get())
        icon->SetLocalScale(Engine::Vec3(1 + 0.04f * static_cast<float>(std::sin(time))));
}

void Preloader::RefreshMessage() { ShowTip(rules.RefreshMessage(Engine::Random::Stream("tips"))); }

void Preloader::ShowTip(const StringLocale& tip) {
    if (Engine::Text* text = LoadingText.Get()) text->SetText(tip.Text());
}

void Preloader::ShowPercent(const std::string& text) {
    if (Engine::Text* percent = percentText.Get()) percent->SetText(text);
}

}  // namespace Dravik
