/*
 * Brings a scene file into the world in two stages: SceneBuild makes the nodes, then Activate
 * resolves references, clears out the old scenes if asked, joins the nodes to a new scene and
 * tells the listeners. Load does both in one call, while LoadOverFrames spreads the first stage
 * over frames in a coroutine that reports through a shared SceneLoadState. Both paths run
 * BeforeLoad ahead of the build, and the launch state they consult lives for the whole process.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct Initializer {
    std::string name;
    std::function<void()> run;
};

struct Launch {
    std::vector<Initializer> before;
    std::vector<Initializer> after;
    bool beforeRan = false;
    bool firstLoaded = false;
};

Launch& TheLaunch() {
    static Launch launch;
    return launch;
}

void RunAll(const std::vector<Initializer>& list) {
    for (const auto& initializer : list) Guard(initializer.name, initializer.run);
}

}  // namespace

// With 8 root objects there are 10 steps; once three of them are built, done is 4 and this gives
// 0.4.
float SceneLoad::Progress() const {
    if (IsDone()) return 1;
    return static_cast<float>(progress->done) / static_cast<float>(std::max<size_t>(progress->steps, 1));
}

void SceneManager::AddBeforeFirstScene(std::string name, std::function<void()> initializer) {
    TheLaunch().before.push_back({std::move(name), std::move(initializer)});
}

void SceneManager::AddAfterFirstScene(std::string name, std::function<void()> initializer) {
    TheLaunch().after.push_back({std::move(name), std::move(initializer)});
}

bool SceneManager::FirstSceneLoaded() { return TheLaunch().firstLoaded; }

Event<Scene&>& SceneManager::OnSceneLoaded() {
    static Event<Scene&> loaded;
    return loaded;
}

void SceneManager::ResetLaunch() {
    TheLaunch().beforeRan = false;
    TheLaunch().firstLoaded = false;
}

void SceneManager::ForgetLaunch() { TheLaunch() = {}; }

void SceneManager::BeforeLoad() {
    Launch& launch = TheLaunch();
    if (launch.beforeRan) return;
    // Set before the list runs, so an initialiser that loads a scene itself does not start the
    // list again.
    launch.beforeRan = true;
    RunAll(launch.before);
}

Scene& SceneManager::Activate(SceneBuild& build, const std::string& name, SceneMode mode) {
    // Must come before the unloading: if it throws, the scenes already loaded are still untouched.
    build.Resolve();
    World& world = World::Main();
    Scene* previous = world.ActiveScene();
    if (mode == SceneMode::Single) {
        const Scene* persistent = &world.Persistent();
        // Unloading erases from the world's list of scenes, so the ones to go are gathered first.
        std::vector<Scene*> leaving;
        for (const auto& scene : world.Scenes()) {
            if (scene.get() != persistent) leaving.push_back(scene.get());
        }
        for (Scene* scene : leaving) world.UnloadScene(*scene);
        previous = nullptr;
    }
    Scene& scene = world.CreateScene(name);
    // CreateScene made the new scene active; an additive load gives the place back, unless no
    // scene was active.
    if (previous) world.SetActiveScene(previous);
    build.Join(scene);
    Launch& launch = TheLaunch();
    if (!launch.firstLoaded) {
        launch.firstLoaded = true;
        RunAll(launch.after);
    }
    OnSceneLoaded().Raise(scene);
    if (!Assets::Main().Prefetching(SceneBuild::kFolder)) Assets::Main().EndPrefetch();
    return scene;
}

void SceneManager::Prefetch(std::string_view name) { Assets::Main().Prefetch({SceneBuild::FileOf(name)}); }

Scene& SceneManager::Load(std::string_view name, SceneMode mode) {
    BeforeLoad();
    SceneBuild build(name);
    return Activate(build, std::string(name), mode);
}

SceneLoad SceneManager::LoadOverFrames(std::string_view name, SceneMode mode, int objectsPerFrame) {
    auto progress = std::make_shared<SceneLoadState>();
    progress->name = std::string(name);
    // At least one object a frame, since with zero the build loop would wait for ever.
    auto task = BuildOverFrames(progress, mode, std::max(1, objectsPerFrame));
    return SceneLoad(std::move(progress), std::move(task));
}

Task<Scene*> SceneManager::BuildOverFrames(std::shared_ptr<SceneLoadState> progress, SceneMode mode,
                                           int objectsPerFrame) {
    BeforeLoad();
    SceneBuild build(progress->name);
    progress->steps = build.Count() + 2;
    progress->done = 1;
    for (;;) {
        // Five objects at two a frame take three passes, with done going 1, 3, 5, 6 out of 7; the
        // last step is counted after Activate.
        for (int i = 0; i < objectsPerFrame && build.BuildNext(); ++i) ++progress->done;
        if (build.IsBuilt()) break;
        NextFrame next;
        co_await next;
    }
    Scene& scene = Activate(build, progress->name, mode);
    progress->done = progress->steps;
    progress->scene = &scene;
    co_return &scene;
}

}  // namespace Engine
