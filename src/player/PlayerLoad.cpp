// The load machine of Player: a save dictionary becomes a running player over six frames.
#include <charconv>
#include <cmath>
#include <limits>

#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "core/scene/SceneData.h"
#include "platform/services/Alert.h"
#include "player/Player.h"
#include "player/scenes/PlayerSceneManager.h"
#include "player/storage/PlayerProfile.h"
#include "player/storage/SaveTime.h"
#include "statistics/Statistics.h"

namespace Dravik {

// Shared by the steps of one load. It lives in the coroutine frame of `doLoad`, as does the
// dictionary that `profile` points to, so both outlast the frames waited in between. Text in
// `errors` when the final phase is chosen makes the load `Failed`.
struct Player::LoadState {
    SaveDictionary* profile = nullptr;
    bool firstLoad = true;
    bool gotProfile = false;
    std::string errors;
};

namespace {

// A header number outside [low, high] is the fallback with a warning: later sums of it must not overflow.
template <typename T>
T ReadNumber(const SaveDictionary& profile, std::string_view key, T fallback, T low = std::numeric_limits<T>::min(),
             T high = std::numeric_limits<T>::max()) {
    const std::string* text = profile.Find(key);
    if (!text) return fallback;
    T value{};
    const char* begin = text->data();
    const char* end = begin + text->size();
    while (begin < end && *begin == ' ') ++begin;
    auto [last, error] = std::from_chars(begin, end, value);
    // Text that is no number falls back silently, while an out-of-range one gets the warning
    // below. For int32_t with `low` 0, "12x" stops before the end and returns here; "99999999999"
    // is read to its end with result_out_of_range, and "-5" parses but fails the range test.
    if (last != end || (error != std::errc() && error != std::errc::result_out_of_range)) return fallback;
    if (error == std::errc() && value >= low && value <= high) return value;
    Engine::Log::Warning("The saved \"{}\" of {} is out of range; the default is used", key, *text);
    return fallback;
}

// A section whose text is not a JSON object counts as absent; its key is added to `unreadable`.
std::optional<JsonObject> ReadSection(const SaveDictionary& profile, const std::string& key,
                                      std::vector<std::string>& unreadable) {
    const std::string* text = profile.Find(key);
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    std::string why;
    std::optional<JsonObject> section = JsonObject::FromJson(*text, &why);
    if (!section) {
        Engine::Log::Warning("The saved section \"{}\" cannot be read ({}); it starts anew", key,
                             why.empty() ? "not an object" : why);
        unreadable.push_back(key);
    }
    return section;
}

// Rethrows the failure to get at its text; what is not a std::exception stays "unknown failure".
// The outer catch covers a failure while the message itself is built, so that one component does
// not stop the loop over the others.
void CollectFailure(std::string& errors, std::string_view place, PlayerStoredBase& component,
                    const std::exception_ptr& failure) {
    std::string name = component.GetNameFull();
    try {
        std::string message = "unknown failure";
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
        }
        errors += std::string(place) + " error for component " + name + ": " + message + "\n\n";
    } catch (...) {
        Engine::Log::Error(std::string(place) + " error for component " + name + ": Failed to read error message");
    }
}

}  // namespace

Engine::RoutineHandle Player::Load() {
    if (!IsCurrent()) return {};
    // A visit to a friend hid the owner's object, and a hidden object runs no routine: it is shown again first.
    if (!GetNode().ActiveSelf()) GetNode().SetActive(true);
    CurrentProfileLoader();
    // Saved before the stored profile is read, so that the load does not bring back an older state.
    Player* owner = Current();
    if (owner && owner->Loaded() && owner == Active()) owner->TrySave(false);
    return StartRoutine(ReadAndLoad());
}

Engine::RoutineHandle Player::Load(SaveDictionary profile) { return StartRoutine(doLoad(std::move(profile))); }

Engine::Routine Player::ReadAndLoad() {
    SaveDictionary delivered;
    // The callback writes into a local of this coroutine, which stays alive while the reading is
    // awaited. If nothing is delivered, the dictionary stays empty and `doLoad` treats it as a new
    // profile.
    PlayerProfile::Result keep = [&delivered](SaveDictionary profile) { delivered = std::move(profile); };
    std::optional<Engine::Routine> reading = CurrentProfileLoader()->Load(keep);
    if (reading) {
        Engine::Routine waiting = std::move(*reading);
        co_await waiting;
    }
    Engine::Routine loading = doLoad(std::move(delivered));
    co_await loading;
}

Engine::Routine Player::doLoad(SaveDictionary profile) {
    LoadState state;
    state.profile = &profile;

    // Preparation.
    Player* owner = Current();
    if (owner && owner->Loaded() && owner == Active()) owner->TrySave(false);
    Unload();
    // Must be read before the phase is reset on the next line.
    state.firstLoad = LoadingPhase < LoadPhase::Success;
    LoadingPhase = LoadPhase::NotLoaded;
    VersionSaving = VersionLoaded = GameVersion::Current();
    // Points into this coroutine's frame, so it is cleared before the routine ends.
    loadingParams = &profile;
    loadingOwner = this;
    state.gotProfile = !profile.Empty();
    if (Active() != this) {
        if (Player* shown = Active()) shown->SelfDestroy();
        Active(this);
    }
    SetEnabled(true);
    LoadingPhase = LoadPhase::BeforeLoad;
    LastLoadError.clear();
    // Failures of subscribers are collected rather than thrown, so the load runs on and reports
    // them together.
    if (auto failures = OnBeforeLoad.TryRaise(this, state.firstLoad))
        state.errors += "Error while OnBeforeLoad: " + *failures;
    {
        Engine::NextFrame frame;
        co_await frame;
    }

    // The header comes first: its versions and `IsNewProfile` decide how the sections are read.
    ReadHeader(state);
    DeserializeComponents(state);
    // Copied after `ReadHeader`, which may have cleared the profile.
    if (IsCurrent()) param = profile;
    {
        Engine::NextFrame frame;
        co_await frame;
    }

    LoadingPhase = LoadPhase::Load;
    if (auto failures = OnLoaded.TryRaise(this, state.firstLoad)) state.errors += "OnLoaded: \n" + *failures + "\n";
    {
        Engine::NextFrame frame;
        co_await frame;
    }

    LoadingPhase = LoadPhase::AfterLoad;
    if (auto failures = OnAfterLoaded.TryRaise(this, state.firstLoad))
        state.errors += "OnAfterLoaded: \n" + *failures + "\n";
    // Errors added after this point reach the log but no longer change the phase.
    LoadingPhase = state.errors.empty() ? LoadPhase::Success : LoadPhase::Failed;
    if (state.firstLoad && IsVersionChanged()) {
        if (auto failures = OnVersionChanged.TryRaise(this, VersionLoaded))
            state.errors += " OnVersionChanged: " + *failures;
    }
    LastLoadError = state.errors;
    if (IsCurrent() && LoadingPhase == LoadPhase::Failed) {
        Engine::Alert::Show("Mendwick could not load all of your progress",
                            "Part of your saved game could not be read. It is left untouched: the game does not save "
                            "until your progress loads completely, so please restart it.");
    }
    {
        Engine::NextFrame frame;
        co_await frame;
    }

    if (auto failures = OnLoadFinished.TryRaise(this, state.firstLoad)) state.errors += " OnLoadFinished: " + *failures;
    if (!state.errors.empty()) Engine::Log::Error(state.errors);
    {
        Engine::NextFrame frame;
        co_await frame;
    }

    if (Statistics::isFirstWaveLog()) {
        for (const auto& ref : std::vector(components))
            if (ref) Engine::Guard("launch pad test", [&] { ref->LaunchPadTest(); });
    }
    loadingParams = nullptr;
    loadingOwner = nullptr;
}

// The order matters: level and version are read first, as they decide whether the profile is
// cleared, and all later reads must see the cleared one. `DaysPlayed` comes last because it needs
// the play time, `IsNewProfile` and `IsDateChanged`.
void Player::ReadHeader(LoadState& state) {
    SaveDictionary& profile = *state.profile;
    levelValue = ReadNumber<int32_t>(profile, "lvl", LevelDefault, 0, JSONHelper::kSavedLevelLimit);
    const std::string* version = profile.Find("ver");
    if (!version || version->empty()) {
        // A save with content but no version counts as 1.0. An empty one counts as the current
        // version, so a new profile is not taken for an upgrade.
        VersionLoaded = profile.Empty() ? GameVersion::Current() : GameVersion(1, 0);
    } else {
        try {
            GameVersion read(*version);
            VersionLoaded = read.IsDefined() ? read : GameVersion::Current();
        } catch (const std::exception&) {
            VersionLoaded = GameVersion::Current();
        }
    }
    // A low-level save from another version is dropped rather than converted. `VersionLoaded`
    // becomes the current version, so the rest of the load treats the profile as new.
    if (IsVersionChanged() && levelValue < ProfiledResetLevel) {
        profile.Clear();
        level(LevelDefault);
        VersionLoaded = GameVersion::Current();
        state.gotProfile = false;
    }
    IsNewProfile = !state.gotProfile;
    // A missing number means 0, the legacy form, for a save with content and 2 for an empty one. A
    // stored 7 is outside 0 to 2, so with content it is read as `Ver0_Legacy`.
    const int sver = ReadNumber<int>(profile, "sver", profile.Empty() ? 2 : 0);
    LoadedSerializationVersion =
        sver >= 0 && sver <= 2 ? static_cast<SerializationVersion>(sver)
                               : (profile.Empty() ? LatestSerializationVersion : SerializationVersion::Ver0_Legacy);
    // The upper limit of 1073741823 leaves room for the increment below.
    sessionNumber = ReadNumber<int32_t>(profile, "sno", 0, 0, std::numeric_limits<int32_t>::max() / 2);
    if (state.firstLoad && !isGameLoad) {
        isGameLoad = true;
        ++sessionNumber;
    }
    // A visited friend's play time is theirs, not the owner's.
    if (IsCurrent())
        Clocks::SetTotalTimeInGame(
            ReadNumber<int64_t>(profile, "time", Clocks::totalTimeInGame(), 0, JSONHelper::kSavedSecondsLimit));
    if (const std::string* stored = profile.Find("imei"))
        imei = *stored;
    else
        imei.reset();
    const std::string* nick = profile.Find("nick");
    nickName = nick ? *nick : "Player ";
    const std::string* storedAvatar = profile.Find("avatar");
    avatar = storedAvatar ? *storedAvatar : "default";

    const DateTime now = Clocks::DateTimeNow();
    LastSaveUpdated = now;
    const std::string* last = profile.Find("last");
    if (!last || last->empty()) {
        LastSave = now;
        IsDateChanged = true;
        IsDaily = false;
    } else {
        const std::optional<DateTime> decoded = SaveTime::Decode(*last);
        if (!decoded) Engine::Log::Warning("The saved \"last\" of {} is not a time; now is used", *last);
        LastSave = decoded.value_or(now);
        // Used if the calculation throws: 1.1 counts as a changed day and still as daily.
        float days = 1.1f;
        try {
            // Counts days from the start of the game day of the last save, in ticks of 100 ns.
            // With a day starting at midnight, a save at 20:00 loaded at 09:00 the next day gives
            // 33 h / 24 h = 1.375, so the date has changed and `IsDaily` holds. One day later
            // still, 57 h / 24 h = 2.375 makes `IsDaily` false.
            days =
                static_cast<float>(static_cast<double>(now.Ticks() - GameDayStart(LastSave, DateChangeHour).Ticks()) /
                                   (86400.0 * 10'000'000.0));
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Date Parse Error! ") + e.what());
        }
        IsDateChanged = days >= 1.0f;
        IsDaily = days < 2.0f;
    }
    // Stands in for a missing "days": 90000 seconds of play / 86400 = 1.04, rounded up to 2.
    const int32_t playedDays =
        static_cast<int32_t>(std::ceil(static_cast<float>(Clocks::totalTimeInGame()) / 86400.0f));
    DaysPlayed = ReadNumber<int32_t>(profile, "days", IsNewProfile ? 0 : playedDays, 0, JSONHelper::kSavedLevelLimit);
    // The event goes out while the phase is still `BeforeLoad`, which lets a subscriber tell it
    // from a day change during play.
    if (!IsNewProfile && IsDateChanged) {
        ++DaysPlayed;
        OnDaysPlayedChanged.Raise(this);
    }
}

// Works in separate loops over the components: collect the sections, convert them after a version
// change, run the early step, then the main step. Each loop ends before the next starts, so the
// early steps are all done before the first main step. A failure is noted with its component and
// the others go on.
void Player::DeserializeComponents(LoadState& state) {
    using Layout = PlayerStoredBase::SerializationSystem;
    const SaveDictionary& profile = *state.profile;
    const std::string* sceneKeyText = SceneData::GetKey();
    const std::string sceneKey = sceneKeyText ? *sceneKeyText : std::string();
    const bool isMainScene = PlayerSceneManager::IsMainScene();
    UnreadableSections.clear();
    const std::optional<JsonObject> meta = ReadSection(profile, "smeta", UnreadableSections);

    // Holds a reference instead of a raw pointer, because foreign handlers and components run
    // between the loops; each loop tests it again.
    struct Sections {
        Engine::Ref<PlayerStoredBase> component;
        std::optional<JsonObject> global;
        std::optional<JsonObject> scene;
        Layout stored = Layout::LegacySingleScene;
    };
    std::vector<Sections> all;
    for (const auto& ref : components) {
        if (!ref) continue;
        Sections sections{ref, ReadSection(profile, ref->GetNameShort(), UnreadableSections),
                          ReadSection(profile, ref->GetNameShort() + "_" + sceneKey, UnreadableSections)};
        const Layout own = ref->GetSerializationSystem();
        // `stored` is the layout of the saved data, which may differ from the component's own.
        // Ver0 is always read as single-scene. In Ver1 an existing profile without a scene section
        // for a multi-scene component is read the same way. Otherwise "smeta" decides, where 1 is
        // multi-scene, and a component without an entry counts as saved in its own layout.
        if (LoadedSerializationVersion == SerializationVersion::Ver0_Legacy) {
            sections.stored = Layout::LegacySingleScene;
        } else if (LoadedSerializationVersion == SerializationVersion::Ver1_AddedSceneJson && !IsNewProfile &&
                   own == Layout::MultiScene && !sections.scene) {
            sections.stored = Layout::LegacySingleScene;
        } else {
            const int64_t number = meta
                                       ? JSONHelper::Get<int64_t>(*meta, ref->GetNameShort(), static_cast<int64_t>(own))
                                       : static_cast<int64_t>(own);
            sections.stored = number == 1 ? Layout::MultiScene : Layout::LegacySingleScene;
        }
        all.push_back(std::move(sections));
    }

    LoadingPhase = LoadPhase::BeforeDeserialize;
    if (IsVersionChanged() && !SerializationConverter.Empty()) {
        for (auto& sections : all) {
            if (!sections.component) continue;
            // The handlers are copied, so one may unsubscribe while they run. They are done with
            // all components before the first one reads its sections.
            for (const auto& [owner, convert] : std::vector(SerializationConverter.handlers)) {
                try {
                    convert(*sections.component, sections.global, sections.scene, sections.stored);
                } catch (...) {
                    CollectFailure(state.errors, "SerializationConverter", *sections.component,
                                   std::current_exception());
                }
            }
        }
    }
    for (auto& sections : all) {
        PlayerStoredBase* component = sections.component.Get();
        if (!component) continue;
        try {
            if (IsVersionChanged() && !legacyParser.Empty()) {
                // Each parser gets the result of the one before, and the last result is what the
                // component reads.
                for (const auto& [owner, parse] : std::vector(legacyParser.handlers))
                    sections.global = parse(*component, sections.global ? &*sections.global : nullptr);
            }
            const JsonObject* global = sections.global ? &*sections.global : nullptr;
            const JsonObject* scene = sections.scene ? &*sections.scene : nullptr;
            if (sections.stored == component->GetSerializationSystem()) {
                // The scene section must go in before the global call: `PlayerData`, for one, runs
                // its early passes in `BeforeDeserialize` and needs both sections by then.
                if (sections.stored == Layout::MultiScene) component->BeforeDeserializeScene(scene);
                component->BeforeDeserialize(global);
            } else {
                component->BeforeDeserializeCompatibility(global, scene, isMainScene, sections.stored);
            }
        } catch (...) {
            CollectFailure(state.errors, "BeforeDeserialize", *component, std::current_exception());
        }
    }
    LoadingPhase = LoadPhase::Deserialize;
    // A component whose early step failed is not skipped here.
    for (auto& sections : all) {
        PlayerStoredBase* component = sections.component.Get();
        if (!component) continue;
        try {
            const JsonObject* global = sections.global ? &*sections.global : nullptr;
            const JsonObject* scene = sections.scene ? &*sections.scene : nullptr;
            if (sections.stored == component->GetSerializationSystem()) {
                if (sections.stored == Layout::MultiScene) component->DeserializeScene(scene);
                component->Deserialize(global);
            } else {
                component->DeserializeCompatibility(global, scene, isMainScene, sections.stored);
            }
        } catch (...) {
            CollectFailure(state.errors, "Deserialize", *component, std::current_exception());
        }
    }
}

}  // namespace Dravik
