#pragma once
// Loading scenes by name: in place of the loaded ones or beside them, at once or over frames.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class SceneMode {
    /// Every loaded scene but the persistent one goes; objects kept across scenes survive.
    Single,
    /// The scene joins those loaded; the active scene stays as it was.
    Additive,
};

/// How far a load over frames is: steps are reading the file, each root object, and waking the scene.
struct SceneLoadState {
    std::string name;
    size_t done = 0;
    size_t steps = 1;
    Scene* scene = nullptr;
};

/// A scene load spread over frames: its progress, and an awaitable for routines (`auto load = ...; co_await load;`
/// gives the scene, or throws the load's ContentError).
class SceneLoad {
public:
    /// 0 at the start, 1 once the scene's objects are awake.
    float Progress() const;
    bool IsDone() const { return task.IsDone(); }
    bool IsFailed() const { return task.IsFailed(); }
    /// The loaded scene once done, else nullptr.
    Scene* GetScene() const { return progress->scene; }
    const std::string& Name() const { return progress->name; }

    bool await_ready() const noexcept { return task.await_ready(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        task.await_suspend(awaiting);
    }
    Scene& await_resume() const { return *task.await_resume(); }

private:
    friend class SceneManager;
    SceneLoad(std::shared_ptr<SceneLoadState> progress, Task<Scene*> task)
        : progress(std::move(progress)), task(std::move(task)) {}

    std::shared_ptr<SceneLoadState> progress;
    Task<Scene*> task;
};

/// Loads "scenes/<name>.json". Before the first scene of a launch it runs the initialisers registered for that
/// moment, and once the first scene's objects are awake (before their first frame) those registered for after it;
/// a failing initialiser is logged and the others go on. A scene that does not load is a ContentError naming file
/// and field, and leaves the loaded scenes as they were.
class SceneManager {
public:
    static void AddBeforeFirstScene(std::string name, std::function<void()> initializer);
    static void AddAfterFirstScene(std::string name, std::function<void()> initializer);

    static Scene& Load(std::string_view name, SceneMode mode = SceneMode::Single);
    /// Has the scene's file and the prefabs and settings it names parsed on worker threads ahead of a load of it; once
    /// no scene asked for is left to load, a load drops what nobody took.
    static void Prefetch(std::string_view name);
    /// Builds `objectsPerFrame` root objects a frame, the first ones at once; the scene wakes whole at the end.
    static SceneLoad LoadOverFrames(std::string_view name, SceneMode mode = SceneMode::Single, int objectsPerFrame = 1);

    static bool FirstSceneLoaded();
    /// Raised when a scene's objects are awake.
    static Event<Scene&>& OnSceneLoaded();

    /// Forgets the launch: the initialisers run again before the next load (tests).
    static void ResetLaunch();
    /// Forgets the launch and the initialisers registered for it, so that a game started again in this process
    /// registers its own and they run before its first scene.
    static void ForgetLaunch();

private:
    static Task<Scene*> BuildOverFrames(std::shared_ptr<SceneLoadState> progress, SceneMode mode, int objectsPerFrame);
    static void BeforeLoad();
    static Scene& Activate(class SceneBuild& build, const std::string& name, SceneMode mode);
};

}  // namespace Engine
