/*
 * Runs a load as one coroutine that swaps the scene first and fills the player from a profile
 * afterwards. Both Load overloads start such a coroutine on the registered instance; they differ
 * in where the profile and the target name come from, then share ShowScene and Finish. The static
 * phase, process handle and active scene data describe the load to the rest of the program. Begin
 * handlers and awaiters run one after another and can hold the load up, so the state they see
 * depends on the order of these steps.
 */
#include "player/scenes/PlayerSceneManager.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "player/Player.h"
#include "player/storage/PlayerProfile.h"

namespace Dravik {

DESCRIBE(PlayerSceneManager)
DESCRIBE_NESTED(PlayerSceneManager::SceneLoadData, PlayerSceneManagerSceneLoadData)
DESCRIBE_NESTED(PlayerSceneManager::Awaiter, PlayerSceneManagerAwaiter)

void PlayerSceneManager::Describe(Engine::Type<PlayerSceneManager>& type) {
    type.Field("scenes", &PlayerSceneManager::scenes);
    type.Field("rememberLastRoom", &PlayerSceneManager::rememberLastRoom);
    type.Field("awaiters", &PlayerSceneManager::awaiters);
}

void PlayerSceneManager::SceneLoadData::Describe(Engine::Type<SceneLoadData>& type) {
    type.Field("Name", &SceneLoadData::Name);
}

void PlayerSceneManager::Awaiter::Describe(Engine::Type<Awaiter>&) {}

void PlayerSceneManager::ResetStatics() {
    instance.Reset();
    previousSceneData.reset();
    activeSceneData.reset();
    activeProcess = {};
    phase = LoadingPhase::None;
    OnBeforeLoad.Clear();
    OnLoadBegin.clear();
    OnLoadEnd.Clear();
}

Engine::Scene* PlayerSceneManager::SceneLoadData::Scene() const { return Engine::World::Main().FindScene(Name); }

Engine::Routine PlayerSceneManager::SceneLoadData::Load(bool async) const {
    Engine::Scene* loaded = nullptr;
    if (async) {
        Engine::SceneLoad load = Engine::SceneManager::LoadOverFrames(Name, Engine::SceneMode::Additive, 4);
        loaded = &(co_await load);
    } else {
        loaded = &Engine::SceneManager::Load(Name, Engine::SceneMode::Additive);
    }
    // Additive loading leaves the other scenes in place, so the new one has to be made active
    // explicitly.
    Engine::World::Main().SetActiveScene(loaded);
}

Engine::Routine PlayerSceneManager::SceneLoadData::Unload() const {
    if (Engine::Scene* loaded = Scene()) Engine::World::Main().UnloadScene(*loaded);
    // The wait of one frame happens even when the scene was not loaded.
    Engine::NextFrame frame;
    co_await frame;
}

bool PlayerSceneManager::PreloadedProfileData::GetVersion(GameVersion& version) const {
    // Set before the profile is looked at, so the caller has a usable version even when the answer
    // is false.
    version = GameVersion::Current();
    const std::string* text = FullProfile.Find("ver");
    if (!text || text->empty()) return false;
    // Text that the version type rejects by throwing counts as no version and does not abort the
    // load.
    try {
        GameVersion read(*text);
        if (!read.IsDefined()) return false;
        version = read;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::string> PlayerSceneManager::PreviousScene() {
    if (!previousSceneData) return std::nullopt;
    return previousSceneData->Name;
}

bool PlayerSceneManager::IsMainScene(const Engine::Scene* scene) {
    if (!instance) return true;
    if (!scene) scene = ActiveScene();
    return scene && scene->Name() == instance->Main();
}

std::optional<std::string> PlayerSceneManager::GetProfileScene(const SaveDictionary& profile) {
    const std::string* name = profile.Find(SaveKey);
    if (!name) return std::nullopt;
    return *name;
}

const PlayerSceneManager::SceneLoadData* PlayerSceneManager::GetSceneData(const std::string& name) const {
    if (scenes.empty()) return nullptr;
    for (const auto& entry : scenes)
        if (!name.empty() && entry.Name == name) return &entry;
    return &scenes.front();
}

void PlayerSceneManager::OnCreate() {
    instance = Engine::Ref<PlayerSceneManager>(this);
    activeProcess = {};
    phase = LoadingPhase::None;
}

void PlayerSceneManager::OnStart() { Load(Main(), false, true); }

void PlayerSceneManager::OnDestroy() {
    // A newer instance may have registered itself in the meantime, and its registration must
    // survive the end of this one.
    if (instance.Raw() == this) instance.Reset();
}

Engine::RoutineHandle PlayerSceneManager::Load(std::string scene, bool async, bool useSceneFromProfile) {
    // Without an instance there is nothing to run the routine on, so the caller gets the stored
    // handle unchanged.
    if (IsLoading() || !instance) return activeProcess;
    activeProcess = instance->StartRoutine(instance->LoadScene(std::move(scene), async, useSceneFromProfile));
    return activeProcess;
}

Engine::RoutineHandle PlayerSceneManager::Load(SaveDictionary profile) {
    if (IsLoading() || !instance) return activeProcess;
    activeProcess = instance->StartRoutine(instance->LoadProfile(std::move(profile)));
    return activeProcess;
}

Engine::Routine PlayerSceneManager::LoadScene(std::string target, bool async, bool useSceneFromProfile) {
    phase = LoadingPhase::BeforeSceneLoad;
    Player* owner = Player::Current();
    std::optional<SaveDictionary> kept;
    if (useSceneFromProfile && rememberLastRoom && owner) {
        // Saved before the stored profile is read: it is the profile that this load brings back.
        if (owner->Loaded()) owner->TrySave(false);
        SaveDictionary delivered;
        // The callback writes into a local of this coroutine, which stays alive across the wait
        // below. The result has to be taken from it after that wait.
        PlayerProfile::Result keep = [&delivered](SaveDictionary profile) { delivered = std::move(profile); };
        std::optional<Engine::Routine> reading = owner->CurrentProfileLoader()->Load(keep);
        if (reading) {
            Engine::Routine waiting = std::move(*reading);
            co_await waiting;
        }
        // From here on `kept` holds a value, which is what later selects doLoad with this profile
        // over the player's own Load.
        kept = std::move(delivered);
        const std::optional<std::string> last = GetProfileScene(*kept);
        // GetSceneData falls back to the first entry, so this test fails just for an empty scene
        // list. An unlisted saved name still becomes the target, and ShowScene resolves it to the
        // first entry.
        if (last && GetSceneData(*last)) target = *last;
        if (!OnBeforeLoad.Empty()) {
            const PreloadedProfileData preloaded{last, *kept};
            // Handlers receive the target by reference and can redirect the load before the scene
            // is looked up. The null pointer in the other branch tells them that no profile was
            // read in advance.
            OnBeforeLoad.Raise(target, &preloaded);
        }
    } else if (!OnBeforeLoad.Empty()) {
        OnBeforeLoad.Raise(target, nullptr);
    }
    Engine::Routine showing = ShowScene(target, async, false);
    co_await showing;
    // ShowScene has already reset the phase and the handle in this case, so leaving is enough.
    if (!sceneShown) co_return;
    if (owner) {
        if (kept) {
            Engine::Routine loading = owner->doLoad(std::move(*kept));
            co_await loading;
        } else {
            Engine::RoutineHandle loading = owner->Load();
            Engine::WaitFor ending(loading);
            co_await ending;
        }
    }
    Engine::Routine finishing = Finish(target);
    co_await finishing;
}

Engine::Routine PlayerSceneManager::LoadProfile(SaveDictionary profile) {
    phase = LoadingPhase::BeforeSceneLoad;
    // A profile that names no scene gives an empty target, which resolves to the first listed
    // scene.
    std::string target = GetProfileScene(profile).value_or(std::string());
    if (!OnBeforeLoad.Empty()) {
        const PreloadedProfileData preloaded{GetProfileScene(profile), profile};
        OnBeforeLoad.Raise(target, &preloaded);
    }
    Engine::Routine showing = ShowScene(target, true, true);
    co_await showing;
    if (!sceneShown) co_return;
    if (Player* owner = Player::Current()) {
        Engine::Routine loading = owner->doLoad(std::move(profile));
        co_await loading;
    }
    // ShowScene has set the active scene data by now, so the end of the load is reported under the
    // resolved name. LoadScene reports the name it asked for instead.
    Engine::Routine finishing = Finish(activeSceneData ? activeSceneData->Name : target);
    co_await finishing;
}

Engine::Routine PlayerSceneManager::ShowScene(std::string target, bool async, bool reportFound) {
    sceneShown = false;
    const SceneLoadData* entry = GetSceneData(target);
    if (!entry) {
        Engine::Log::Error("Unable to find scene with name " + target);
        // Nothing was changed, so a later load may start.
        activeProcess = {};
        phase = LoadingPhase::None;
        co_return;
    }
    // Copied because the pointer leads into `scenes`, and a change to that list during the waits
    // below would leave it dangling.
    const SceneLoadData found = *entry;
    const bool isAlreadyLoaded = found.IsLoaded();
    if (!OnLoadBegin.empty()) {
        // False on the first load, when no scene is active yet, and false when the target is
        // already loaded; true when moving from a loaded scene to one that is not.
        const bool isChangingScene = ActiveScene() && !found.IsLoaded();
        // The loop walks a copy, so a handler may subscribe or unsubscribe while the load waits
        // without disturbing the iteration.
        for (const auto& [owner, begin] : std::vector(OnLoadBegin)) {
            if (!begin) continue;
            std::optional<Engine::Routine> waiting = begin(reportFound ? found.Name : target, isChangingScene);
            if (waiting) {
                Engine::Routine running = std::move(*waiting);
                co_await running;
            }
        }
    }
    Engine::Routine before = RunAwaiters(0);
    co_await before;
    // Reloading the active scene also passes here: with A active and A requested, the previous
    // scene becomes A.
    previousSceneData = activeSceneData;
    Player* owner = Player::Current();
    if (owner && owner->LoadingPhase != Player::LoadPhase::NotLoaded) {
        // The save has to come before Unload, while the player still holds its loaded state.
        owner->TrySave(false);
        owner->Unload();
        owner->SetEnabled(false);
    }
    phase = LoadingPhase::SceneLoad;
    // With the target already loaded, no scene is unloaded or loaded and the profile alone is
    // exchanged. Otherwise the old scene goes first, so the two are not held in memory together.
    if (!isAlreadyLoaded) {
        if (activeSceneData && activeSceneData->IsLoaded()) {
            Engine::Routine unloading = activeSceneData->Unload();
            co_await unloading;
        }
        Engine::Routine loading = found.Load(async);
        co_await loading;
    }
    activeSceneData = found;
    phase = LoadingPhase::ProfileLoad;
    Engine::Routine profile = RunAwaiters(1);
    co_await profile;
    // The routine returns no value, so this flag tells the waiting caller that the scene is up and
    // the profile may be loaded.
    sceneShown = true;
}

Engine::Routine PlayerSceneManager::Finish(std::string reported) {
    // Runs after the player's load, so the remembered name is the scene now shown and not the one
    // the profile arrived with.
    if (rememberLastRoom && activeSceneData) Player::SaveData().Set(SaveKey, activeSceneData->Name);
    phase = LoadingPhase::AfterProfileLoad;
    Engine::Routine after = RunAwaiters(2);
    co_await after;
    // Cleared before the event, so its handlers find no load registered as running, while Phase
    // still answers AfterProfileLoad until they return.
    activeProcess = {};
    OnLoadEnd.Raise(reported);
    phase = LoadingPhase::Loaded;
}

Engine::Routine PlayerSceneManager::RunAwaiters(int point) {
    // Iterating over a copy keeps each awaiter alive through its wait, even if the list changes
    // meanwhile. Awaiters run strictly in list order, so their waiting times add up.
    for (const auto& awaiter : std::vector(awaiters)) {
        if (!awaiter) continue;
        // Point 0 is before the scene changes, 1 is between scene and profile, and any other
        // value, such as the 2 from Finish, is after the profile.
        std::optional<Engine::Routine> waiting = point == 0   ? awaiter->BeforeSceneLoad()
                                                 : point == 1 ? awaiter->BeforeProfileLoad()
                                                              : awaiter->AfterProfileLoad();
        if (waiting) {
            Engine::Routine running = std::move(*waiting);
            co_await running;
        }
    }
}

}  // namespace Dravik
