#pragma once
// Brings a listed scene and the device owner's profile up together, and remembers the last scene in the save.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Key.h"
#include "base/Routine.h"
#include "core/numbers/GameVersion.h"
#include "engine/scene/Component.h"
#include "player/SaveDictionary.h"

namespace Engine {
class Scene;
}

namespace Dravik {

/// One instance; it loads the first listed scene (or the one the save remembers) with the stored profile on its
/// first frame. One load runs at a time: a second request gets the running load's handle and is dropped. With no
/// scene listed the load logs "Unable to find scene with name" and ends.
class PlayerSceneManager : public Engine::Component {
    DESCRIBED(PlayerSceneManager, Engine::Component)

public:
    enum class LoadingPhase : int32_t {
        None = 0,
        BeforeSceneLoad = 1,
        SceneLoad = 2,
        ProfileLoad = 3,
        AfterProfileLoad = 4,
        Loaded = 5
    };
    static constexpr const char* SaveKey = "last_scn";

    struct SceneLoadData {
        DESCRIBED_STRUCT(SceneLoadData)
        std::string Name;
        /// The loaded scene of that name, or none.
        Engine::Scene* Scene() const;
        bool IsLoaded() const { return Scene() != nullptr; }
        Engine::Routine Load(bool async) const;
        Engine::Routine Unload() const;
    };
    struct PreloadedProfileData {
        std::optional<std::string> SceneName;
        SaveDictionary FullProfile;
        /// The running version, replaced by the profile's "ver" when it holds a defined one (then true).
        bool GetVersion(GameVersion& version) const;
    };
    /// Waits at three points of a load; each answers a routine to wait for, or none.
    class Awaiter : public Engine::Object {
        DESCRIBED(Awaiter, Engine::Object)

    public:
        virtual std::optional<Engine::Routine> BeforeSceneLoad() { return std::nullopt; }
        virtual std::optional<Engine::Routine> BeforeProfileLoad() { return std::nullopt; }
        virtual std::optional<Engine::Routine> AfterProfileLoad() { return std::nullopt; }
    };

    using OnBeforeLoadDelegate = Engine::Event<std::string&, const PreloadedProfileData*>;
    using LoadBeginDelegate =
        std::function<std::optional<Engine::Routine>(const std::string& scene, bool isChangingScene)>;
    using LoadEndDelegate = Engine::Event<const std::string&>;
    static inline OnBeforeLoadDelegate OnBeforeLoad;
    static inline std::vector<std::pair<Engine::Key, LoadBeginDelegate>> OnLoadBegin;
    static inline LoadEndDelegate OnLoadEnd;

    static PlayerSceneManager* Instance() { return instance.Get(); }
    static Engine::RoutineHandle Load(std::string scene, bool async, bool useSceneFromProfile);
    /// Puts a given profile into the current player, in the scene it remembers.
    static Engine::RoutineHandle Load(SaveDictionary profile);
    static bool IsLoading() { return activeProcess.IsRunning(); }
    static LoadingPhase Phase() { return phase; }
    static Engine::Scene* ActiveScene() { return activeSceneData ? activeSceneData->Scene() : nullptr; }
    static std::optional<std::string> PreviousScene();
    /// True without a manager; else whether the scene (the active one when none) is the main scene.
    static bool IsMainScene(const Engine::Scene* scene = nullptr);
    static std::optional<std::string> GetProfileScene(const SaveDictionary& profile);
    /// The first entry of that name; the first entry for an empty or unknown name; none without entries.
    const SceneLoadData* GetSceneData(const std::string& name) const;
    const std::vector<SceneLoadData>& Scenes() const { return scenes; }
    std::string Main() const { return scenes.empty() ? std::string() : scenes.front().Name; }
    static void ResetStatics();

    std::vector<SceneLoadData> scenes;
    bool rememberLastRoom = false;
    std::vector<std::shared_ptr<Awaiter>> awaiters;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Routine LoadScene(std::string scene, bool async, bool useSceneFromProfile);
    Engine::Routine LoadProfile(SaveDictionary profile);
    Engine::Routine ShowScene(std::string target, bool async, bool reportFound);
    Engine::Routine RunAwaiters(int point);
    Engine::Routine Finish(std::string reported);

    bool sceneShown = false;

    static inline Engine::Ref<PlayerSceneManager> instance;
    static inline std::optional<SceneLoadData> previousSceneData;
    static inline std::optional<SceneLoadData> activeSceneData;
    static inline Engine::RoutineHandle activeProcess;
    static inline LoadingPhase phase = LoadingPhase::None;
};

}  // namespace Dravik
