#pragma once
// One player's profile: the header values of the save, the stored components that own its sections, the load
// state and the game-wide signals of loading, saving, levels and sessions.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Key.h"
#include "base/Ref.h"
#include "core/clock/DateTime.h"
#include "core/json/ISerializable.h"
#include "core/numbers/GameVersion.h"
#include "engine/scene/Component.h"
#include "player/PlayerStoredBase.h"
#include "player/SaveDictionary.h"

namespace Dravik {

class PlayerProfile;

/// The scene component of a player. The first one made is the device owner's (`Current`) for the whole run and
/// the only one that is ever saved; others show a visited friend's town. A load collects every failure into
/// `LastLoadError` and ends Failed; a failed player refuses to save, so a bad load never overwrites the save.
class Player : public Engine::Component {
    DESCRIBED(Player, Engine::Component)

public:
    enum class LoadPhase : int32_t {
        NotLoaded = 0,
        BeforeLoad = 1,
        BeforeDeserialize = 2,
        Deserialize = 3,
        Load = 4,
        AfterLoad = 5,
        Success = 6,
        Failed = 7
    };
    enum class SerializationVersion : uint8_t {
        Ver0_Legacy = 0,
        Ver1_AddedSceneJson = 1,
        Ver2_ComponentSerializationSystems = 2
    };
    static constexpr SerializationVersion LatestSerializationVersion =
        SerializationVersion::Ver2_ComponentSerializationSystems;
    /// Seconds between autosaves.
    static constexpr float AutosaveInterval = 180;
    /// A game day begins at this local hour.
    static constexpr int DateChangeHour = 5;

    struct ProfileLoaderOverride {
        DESCRIBED_STRUCT(ProfileLoaderOverride)
        std::vector<std::string> Platforms;
        std::string ProfilerLoader;
    };

    // Guarded handlers run under their own catch-all; the load collects their failures.
    static inline Engine::Event<Player*, bool> OnBeforeLoad;
    static inline Engine::Event<Player*, bool> OnLoaded;
    /// The game is ready.
    static inline Engine::Event<Player*, bool> OnAfterLoaded;
    static inline Engine::Event<Player*, GameVersion> OnVersionChanged;
    static inline Engine::Event<Player*, bool> OnLoadFinished;
    static inline Engine::Event<Player*> OnUnload;
    static inline Engine::Event<Player*> OnSaved;
    static inline Engine::Event<Player*> OnNewSession;
    static inline Engine::Event<Player*> OnLevelUp;
    static inline Engine::Event<Player*, int32_t> OnLevelUpAnimation;
    static inline Engine::Event<Player*, std::string> OnNicknameChanged;
    static inline Engine::Event<Player*, std::string> OnAvatarChanged;
    static inline Engine::Event<Player*> OnDaysPlayedChanged;
    static inline Engine::Event<Player*> OnActiveChanged;
    /// Raised after each full save of this player, with the save.
    Engine::Event<const SaveDictionary&> OnPlayerSaved;

    // Hooks that later parts of the game fill.
    /// A save veto: clears the flag to refuse and answers a reason (or none).
    using CanSaveDelegate = std::function<std::optional<std::string>(bool& canSave)>;
    /// Converts the global section of an old profile for one component.
    using LegacyParser = std::function<std::optional<JsonObject>(PlayerStoredBase&, const JsonObject*)>;
    /// Converts both sections of an old profile for one component, in place.
    using SerializationConverterDelegate =
        std::function<void(PlayerStoredBase&, std::optional<JsonObject>& global, std::optional<JsonObject>& scene,
                           PlayerStoredBase::SerializationSystem stored)>;
    template <typename F>
    struct HookList {
        std::vector<std::pair<Engine::Key, F>> handlers;
        void Add(Engine::Key owner, F handler) { handlers.emplace_back(owner, std::move(handler)); }
        void Remove(Engine::Key owner) {
            std::erase_if(handlers, [owner](const auto& h) { return h.first == owner; });
        }
        bool Empty() const { return handlers.empty(); }
    };
    static inline HookList<CanSaveDelegate> CanSave;
    static inline HookList<LegacyParser> legacyParser;
    static inline HookList<SerializationConverterDelegate> SerializationConverter;
    static inline std::function<std::string(const Player&)> GetSocialID;

    static Player* Current() { return current.Get(); }
    static Player* Active() { return active.Get(); }
    /// Setting another player raises OnActiveChanged.
    static void Active(Player* player);
    static Engine::Node* Group() { return group.Get(); }
    static bool IsQuitting() { return isQuitting; }
    bool IsCurrent() const { return Current() == this; }
    /// A new player object under the group: a copy of the current player's template when it has one.
    static Player* Create();
    /// What `Create` copies: a player object with its stored components, such as the player prefab.
    void PlayerTemplate(Engine::Node* node) { playerTemplate = Engine::Ref<Engine::Node>(node); }

    LoadPhase LoadingPhase = LoadPhase::NotLoaded;
    std::string LastLoadError;
    /// The keys of the sections present in the latest load whose text did not read; their components started anew.
    std::vector<std::string> UnreadableSections;
    GameVersion VersionLoaded;
    GameVersion VersionSaving;
    bool Loaded() const { return LoadingPhase == LoadPhase::Success; }
    bool IsLoadedSuccessfully() const { return Loaded(); }
    bool IsLoaded() const { return LoadingPhase > LoadPhase::AfterLoad; }
    bool GotLoadingError() const { return !LastLoadError.empty(); }
    static GameVersion VersionCurrent() { return GameVersion::Current(); }
    bool IsVersionChanged() const { return GameVersion::Current() > VersionLoaded; }

    int32_t DaysPlayed = 0;
    bool IsDateChanged = false;
    bool IsDaily = false;
    bool IsNewProfile = false;
    DateTime LastSave;
    DateTime LastSaveUpdated;
    int32_t sessionNumber = 0;
    int32_t ProfileId = 0;
    SerializationVersion LoadedSerializationVersion = LatestSerializationVersion;
    int32_t fbLevel = 5;
    int32_t LevelDefault = 1;
    int32_t ProfiledResetLevel = 4;

    int32_t level() const { return levelValue; }
    /// Raises OnLevelUp once when the level grows.
    void level(int32_t value);
    const std::string& Nickname() const { return nickName; }
    void Nickname(std::string value);
    const std::string& Avatar() const { return avatar; }
    void Avatar(std::string value);
    static int32_t FBLevel();
    static bool FBAvailible();
    std::string UserId() const;
    void UserId(std::string value) { userID = std::move(value); }
    std::string SocialID() const { return GetSocialID ? GetSocialID(*this) : std::string(); }
    const std::string& IMEI();
    bool IsDateChangedNow() const { return IsTimeReachedNow(DateChangeHour); }
    bool IsTimeReachedNow(int hour) const;
    bool IsTimeReachedOffline(int hour) const;
    static int64_t TimeTillDateChange();
    /// The start of the game day of a moment, for a day that begins at `hour`.
    static DateTime GameDayStart(DateTime moment, int hour);
    /// The piece of the archive password kept in the general settings; never logged.
    static std::string Sole();
    static void OnLevelUpAnimationCall(Player* player, int32_t level);

    // Stored components, in the order of the player's children: the order of loading and saving.
    const std::vector<Engine::Ref<PlayerStoredBase>>& Components() const { return components; }
    PlayerStoredBase* AddComponent(const Engine::TypeInfo* type, bool forceCreate);
    template <typename T>
    T* AddComponent(bool forceCreate) {
        return dynamic_cast<T*>(AddComponent(&T::StaticType(), forceCreate));
    }
    PlayerStoredBase* GetComponent(const Engine::TypeInfo& type) const;
    template <typename T>
    T* GetComponent() const {
        return dynamic_cast<T*>(GetComponent(T::StaticType()));
    }
    void RemoveComponent(const Engine::TypeInfo& type);
    /// Destroys the child of that name at once and forgets it.
    void RemoveFolder(const std::string& name);
    /// A component's sections in a save, in the save's order: the global one (with no scene key) and those of
    /// every scene (with their keys). Blank sections and those that are not objects are skipped.
    static std::vector<std::pair<JsonObject, std::optional<std::string>>> GetComponentData(
        const PlayerStoredBase* component, const SaveDictionary* profile, bool includeGlobal, bool includeScene);
    /// Switches the components on, or off except the multiplayer ones.
    void SetEnabled(bool isEnabled);
    /// Stops showing this player; any but the current one is destroyed.
    void SelfDestroy();
    /// Every stored-component class, and those each player must have.
    static const std::vector<const Engine::TypeInfo*>& Serializers();
    static const std::vector<const Engine::TypeInfo*>& SerializersForced();

    /// Reads the stored profile and loads it; only the current player has a loader. Saves first when loaded.
    Engine::RoutineHandle Load();
    /// Loads the given profile, which must not be the save itself.
    Engine::RoutineHandle Load(SaveDictionary profile);
    Engine::Routine doLoad(SaveDictionary profile);
    PlayerProfile* CurrentProfileLoader();
    static const SaveDictionary& GetLastLoadedProfile() { return param; }
    static const SaveDictionary* GetCurrentlyLoadingProfile() { return loadingParams; }

    /// A failure of the writer (a full disk, a read-only folder) propagates.
    void Save(bool forced);
    /// Save, with a writer failure logged and shown to the player once; false when it failed.
    bool TrySave(bool forced);
    void SaveComponent(PlayerStoredBase& component);
    std::string GetSaveBlockerList() const;
    void Unload();
    void Delete();
    static void DeleteFull();
    static void ResetQuitFlag();
    void AutosaveBegin();
    void AutosaveStop();
    int64_t pauseTime = 0;

    /// The save of the current player, kept between saves; written into by the scene code ("last_scn").
    static SaveDictionary& SaveData() { return param; }
    /// Forgets every player and handler, as at launch (tests, restarts).
    static void ResetStatics();
    /// While any owner holds it, the current player does not load itself on its first frame: the loading screen
    /// holds it until the game scene is there, whose data the profile reads. The last release starts the load it
    /// held back.
    static void HoldOwnLoad(Engine::Key owner);
    static void ReleaseOwnLoad(Engine::Key owner);
    /// Loads now, or at the last release while the load is held.
    void LoadUnlessHeld();

    std::string profileLoaderDefault = "PlayerProfileLocal";
    std::vector<ProfileLoaderOverride> profileLoaderOverrides;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    struct LoadState;
    void CheckComponents();
    void ForgetLoadingProfile();
    Engine::Node* GetFolder(const std::string& name, bool forceCreate);
    void OnPaused(bool paused);
    Engine::Routine Autosave();
    Engine::Routine ReadAndLoad();
    void ReadHeader(LoadState& state);
    void DeserializeComponents(LoadState& state);
    void WriteHeader();
    bool SaveComponentSections(PlayerStoredBase& component, const std::string* sceneKey);
    void WriteSection(const std::string& key, const std::optional<JsonObject>& section);
    void StoreProfile();

    static inline Engine::Ref<Player> current;
    static inline Engine::Ref<Player> active;
    static inline Engine::Ref<Engine::Node> group;
    static inline bool isQuitting = false;
    static inline SaveDictionary param;
    static inline const SaveDictionary* loadingParams = nullptr;
    // The player whose load routine holds loadingParams: when it stops early the pointer must not outlive it.
    static inline const Player* loadingOwner = nullptr;
    static inline std::vector<Engine::Key> ownLoadHolds;
    static inline bool ownLoadHeld = false;

    int32_t levelValue = 1;
    std::string nickName;
    std::string avatar;
    std::string userID;
    std::optional<std::string> imei;
    bool isGameLoad = false;
    std::vector<Engine::Ref<PlayerStoredBase>> components;
    mutable std::map<const Engine::TypeInfo*, Engine::Ref<PlayerStoredBase>> componentsCached;
    mutable bool componentsCacheValid = false;
    Engine::Ref<Engine::Node> playerTemplate;
    std::map<std::string, Engine::Ref<Engine::Node>> folders;
    std::shared_ptr<PlayerProfile> currentProfileLoader;
    Engine::RoutineHandle autosave;
};

}  // namespace Dravik
