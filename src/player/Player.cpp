/*
 * Manages the game's players and the stored components that each one carries. On creation a player
 * fills whichever of the shared current, active and group slots are empty and brings its component
 * list in line with the known classes; on start the current one may begin its load, which a hold
 * can put off. AddComponent keeps a component on a child node named after its class, and lookups
 * by type go through a cache built from the component list. The setters for level and names raise
 * shared events, and the time functions count game days from a given hour.
 */
#include "player/Player.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/config/General.h"
#include "core/queue/Delay.h"
#include "core/tools/NativeTools.h"
#include "core/types/ScriptInfo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "player/scenes/PlayerSceneManager.h"
#include "player/storage/PlayerProfile.h"

namespace Dravik {

DESCRIBE(Player)
DESCRIBE_NESTED(Player::ProfileLoaderOverride, PlayerProfileLoaderOverride)

void Player::ProfileLoaderOverride::Describe(Engine::Type<ProfileLoaderOverride>& type) {
    type.Field("Platforms", &ProfileLoaderOverride::Platforms);
    type.Field("ProfilerLoader", &ProfileLoaderOverride::ProfilerLoader);
}

void Player::Describe(Engine::Type<Player>& type) {
    type.Field("fbLevel", &Player::fbLevel);
    type.Field("LevelDefault", &Player::LevelDefault);
    type.Field("ProfiledResetLevel", &Player::ProfiledResetLevel);
    type.Field("playerTemplate", &Player::playerTemplate);
    type.Field("profileLoaderDefault", &Player::profileLoaderDefault);
    type.Field("profileLoaderOverrides", &Player::profileLoaderOverrides);
}

const std::vector<const Engine::TypeInfo*>& Player::Serializers() {
    return ScriptInfo::Get(PlayerStoredBase::StaticType(), false, false, true).Subtypes;
}

// Leaves out the classes marked with PlayerStoredOptionalAttribute. The result is kept and rebuilt
// only when the number of known classes changes; the SIZE_MAX start value makes the first call
// build it.
const std::vector<const Engine::TypeInfo*>& Player::SerializersForced() {
    static std::vector<const Engine::TypeInfo*> forced;
    static size_t madeFrom = SIZE_MAX;
    const auto& all = Serializers();
    if (madeFrom != all.size()) {
        forced.clear();
        for (const auto* type : all) {
            if (ExType::GetCustomAttributes<PlayerStoredOptionalAttribute>(type, false).empty()) forced.push_back(type);
        }
        madeFrom = all.size();
    }
    return forced;
}

void Player::ResetStatics() {
    current.Reset();
    active.Reset();
    group.Reset();
    isQuitting = false;
    param.Clear();
    loadingParams = nullptr;
    loadingOwner = nullptr;
    ownLoadHolds.clear();
    ownLoadHeld = false;
    // Grouped by argument types, because one braced list can hold only one type of pointer.
    for (auto* event : {&OnBeforeLoad, &OnLoaded, &OnAfterLoaded, &OnLoadFinished}) event->Clear();
    for (auto* event : {&OnUnload, &OnSaved, &OnNewSession, &OnLevelUp, &OnDaysPlayedChanged, &OnActiveChanged})
        event->Clear();
    OnVersionChanged.Clear();
    OnLevelUpAnimation.Clear();
    OnNicknameChanged.Clear();
    OnAvatarChanged.Clear();
    CanSave.handlers.clear();
    legacyParser.handlers.clear();
    SerializationConverter.handlers.clear();
    GetSocialID = nullptr;
}

void Player::OnCreate() {
    VersionSaving = GameVersion::Current();
    // The first player takes the empty slots and its parent becomes the group; later players find
    // them filled and are moved under that group below.
    if (!current) current = Engine::Ref<Player>(this);
    if (!active) active = Engine::Ref<Player>(this);
    if (!group) group = Engine::Ref<Engine::Node>(GetNode().Parent());
    CheckComponents();
    Delay::OnPaused.Add(this, &Player::OnPaused);
    if (group && GetNode().Parent() != group.Get()) GetNode().SetParent(group.Get(), false);
}

// Works in three passes: it removes entries that are gone or of an unknown class, creates the
// forced components, and then rebuilds the list from the children. The last pass gives the list
// the children's order and also picks up components that came with a template and were never
// registered.
void Player::CheckComponents() {
    const auto& known = Serializers();
    // The index advances only past a kept entry, since either removal shrinks the list and moves
    // the next entry into this place.
    for (size_t i = 0; i < components.size();) {
        PlayerStoredBase* component = components[i].Get();
        if (component && std::find(known.begin(), known.end(), &component->GetType()) != known.end()) {
            ++i;
            continue;
        }
        if (component)
            RemoveComponent(component->GetType());
        else
            components.erase(components.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const auto* type : SerializersForced()) AddComponent(type, true);
    components.clear();
    componentsCacheValid = false;
    for (const auto& child : GetNode().Children()) {
        if (child->IsDestroying()) continue;
        if (auto* stored = child->GetComponent<PlayerStoredBase>()) {
            stored->Player = Engine::Ref<Player>(this);
            components.emplace_back(stored);
        }
    }
}

// Copies the current player's template if there is one, and otherwise puts a bare Player under the
// group, or at a persistent root while there is no group. A template node without a Player on it
// gives null, so callers must check the result.
Player* Player::Create() {
    Player* made = nullptr;
    Player* owner = Current();
    if (!owner || !owner->playerTemplate) {
        Engine::Node* node =
            group ? group->AddChild("Player") : Engine::World::Main().Persistent().CreateRoot("Player");
        made = node->AddComponent<Player>();
    } else {
        Engine::Node* node = Engine::World::Main().Instantiate(*owner->playerTemplate, group.Get());
        made = node->GetComponent<Player>();
    }
    if (made && group && made->GetNode().Parent() != group.Get()) made->GetNode().SetParent(group.Get(), false);
    return made;
}

void Player::OnEnable() {
    if (IsCurrent()) AutosaveBegin();
}

void Player::OnStart() {
    // The scene code that loads scenes together with the profile loads the current player itself; without it the
    // player loads on its first frame.
    if (IsCurrent() && !PlayerSceneManager::Instance()) LoadUnlessHeld();
}

// Under a hold this only notes that a load is due; ReleaseOwnLoad starts it later.
void Player::LoadUnlessHeld() {
    if (ownLoadHolds.empty()) {
        Load();
    } else {
        ownLoadHeld = true;
    }
}

// An owner that holds twice is listed once, so a single release is enough.
void Player::HoldOwnLoad(Engine::Key owner) {
    if (std::find(ownLoadHolds.begin(), ownLoadHolds.end(), owner) == ownLoadHolds.end()) ownLoadHolds.push_back(owner);
}

void Player::ReleaseOwnLoad(Engine::Key owner) {
    ownLoadHolds.erase(std::remove(ownLoadHolds.begin(), ownLoadHolds.end(), owner), ownLoadHolds.end());
    // A load starts only if the last hold is gone and one was asked for meanwhile; otherwise the
    // release just removes the owner.
    if (!ownLoadHolds.empty() || !ownLoadHeld) return;
    // Cleared before loading, so that a later hold and release do not load again by themselves.
    ownLoadHeld = false;
    if (Player* player = Current()) player->Load();
}

void Player::OnDestroy() {
    ForgetLoadingProfile();
    Delay::OnPaused.Remove(this, &Player::OnPaused);
    Unload();
}

void Player::ForgetLoadingProfile() {
    // The pointers are shared by all players, so one that ends must not clear those of another
    // player's running load.
    if (loadingOwner != this) return;
    loadingParams = nullptr;
    loadingOwner = nullptr;
}

// The new player is in place before the event, so handlers that ask for the active player already
// get it. A failing handler is logged and does not undo the switch.
void Player::Active(Player* player) {
    if (active.Get() == player) return;
    active = Engine::Ref<Player>(player);
    if (auto failures = OnActiveChanged.TryRaise(player))
        Engine::Log::Error("error while OnActiveChanged " + *failures);
}

void Player::SetEnabled(bool isEnabled) {
    // Iterates over a copy, because a component's hook may change the list.
    for (const auto& ref : std::vector(components)) {
        PlayerStoredBase* component = ref.Get();
        if (!component) continue;
        // A multiplayer component is wanted either way, so even switching the player off activates
        // one that was inactive.
        const bool wanted = isEnabled || component->IsMultiplayer();
        if (wanted == component->IsActivated) continue;
        Engine::Guard("stored component switch", [&] {
            if (wanted)
                component->OnActivated();
            else
                component->OnDeactivated();
        });
        // Set after the hook, which therefore still sees the old state.
        component->IsActivated = wanted;
    }
}

void Player::SelfDestroy() {
    SetEnabled(false);
    // Hiding the object ends its routines, a load among them.
    ForgetLoadingProfile();
    GetNode().SetActive(false);
    if (!IsCurrent()) {
        StopAllRoutines();
        GetNode().Destroy();
    }
}

// A remembered reference whose node is gone falls through to a search of the children, and the
// node found or created replaces it. Null is returned only when no child fits and forceCreate is
// false.
Engine::Node* Player::GetFolder(const std::string& name, bool forceCreate) {
    if (auto known = folders.find(name); known != folders.end() && known->second) return known->second.Get();
    Engine::Node* folder = nullptr;
    for (const auto& child : GetNode().Children()) {
        // A child under destruction is passed over, or new components would be put on a node about
        // to vanish.
        if (child->Name() == name && !child->IsDestroying()) {
            folder = child.get();
            break;
        }
    }
    if (!folder) {
        if (!forceCreate) return nullptr;
        folder = GetNode().AddChild(name);
    }
    folders[name] = Engine::Ref<Engine::Node>(folder);
    return folder;
}

// Finds or creates both the folder and the component on it; with forceCreate false it only finds.
// Calling it again for the same class returns the existing component. A null, abstract or
// unrelated class gives null.
PlayerStoredBase* Player::AddComponent(const Engine::TypeInfo* type, bool forceCreate) {
    if (!type || type->IsAbstract() || !type->IsA(PlayerStoredBase::StaticType())) return nullptr;
    Engine::Node* folder = GetFolder(PlayerStoredBase::NameFullOf(*type), forceCreate);
    if (!folder) return nullptr;
    auto* component = dynamic_cast<PlayerStoredBase*>(folder->GetComponent(*type));
    if (!component) {
        if (!forceCreate) return nullptr;
        component = dynamic_cast<PlayerStoredBase*>(folder->AddComponent(*type));
        if (!component) return nullptr;
    }
    // Also set on a component that already existed, so that one copied from a template belongs to
    // this player.
    component->Player = Engine::Ref<Player>(this);
    const bool known = std::any_of(components.begin(), components.end(),
                                   [component](const auto& ref) { return ref.Get() == component; });
    if (!known) {
        components.emplace_back(component);
        componentsCacheValid = false;
    }
    return component;
}

PlayerStoredBase* Player::GetComponent(const Engine::TypeInfo& type) const {
    // Rebuilt whenever the list changed, so a component registered later is found and a removed one is not.
    if (!componentsCacheValid) {
        componentsCached.clear();
        for (const auto& ref : components)
            if (ref) componentsCached.emplace(&ref->GetType(), ref);
        componentsCacheValid = true;
    }
    // The key is the exact class, so asking for a base class does not find a component of a
    // derived one.
    auto found = componentsCached.find(&type);
    return found == componentsCached.end() ? nullptr : found->second.Get();
}

void Player::RemoveComponent(const Engine::TypeInfo& type) {
    // References that have gone empty are dropped in the same pass.
    std::erase_if(components, [&type](const auto& ref) { return !ref || &ref->GetType() == &type; });
    componentsCacheValid = false;
    RemoveFolder(PlayerStoredBase::NameFullOf(type));
}

void Player::RemoveFolder(const std::string& name) {
    if (Engine::Node* folder = GetFolder(name, true)) folder->DestroyNow();
    // Erased last, because GetFolder has just entered the name in the map.
    folders.erase(name);
}

// For a component with the short name "Map", the key "Map" is its global section and "Map_town"
// its section for the scene "town".
std::vector<std::pair<JsonObject, std::optional<std::string>>> Player::GetComponentData(
    const PlayerStoredBase* component, const SaveDictionary* profile, bool includeGlobal, bool includeScene) {
    std::vector<std::pair<JsonObject, std::optional<std::string>>> sections;
    if (!component || !profile) return sections;
    const std::string global = component->GetNameShort();
    const std::string prefix = global + "_";
    for (const auto& [key, value] : *profile) {
        const bool isGlobal = includeGlobal && key == global;
        const bool isScene = includeScene && key.starts_with(prefix);
        if ((!isGlobal && !isScene) || value.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        std::optional<JsonObject> section = JsonObject::FromJson(value);
        if (!section) continue;
        if (isGlobal)
            sections.emplace_back(std::move(*section), std::nullopt);
        else
            sections.emplace_back(std::move(*section), key.substr(prefix.size()));
    }
    return sections;
}

// Going from 3 to 6 raises the event once, while an equal or lower level is stored silently. The
// value is set first, so handlers read the new level.
void Player::level(int32_t value) {
    const int32_t old = levelValue;
    levelValue = value;
    if (value > old) {
        if (auto failures = OnLevelUp.TryRaise(this)) Engine::Log::Error("Error while OnLevelUp " + *failures);
    }
}

void Player::Nickname(std::string value) {
    const bool blank = value.find_first_not_of(" \t\r\n") == std::string::npos;
    if (!blank && value.size() > 32) value.resize(32);
    nickName = std::move(value);
    // Loaded is true only once the load has succeeded, so a name set during the load raises
    // nothing.
    if (IsCurrent() && Loaded()) OnNicknameChanged.Raise(this, nickName);
}

void Player::Avatar(std::string value) {
    const bool blank = value.find_first_not_of(" \t\r\n") == std::string::npos;
    // Unlike a long nickname, a long value is dropped whole: 512 bytes are kept, 513 give an empty
    // avatar.
    avatar = blank || value.size() > 512 ? std::string() : std::move(value);
    if (IsCurrent() && Loaded()) OnAvatarChanged.Raise(this, avatar);
}

int32_t Player::FBLevel() { return Current() ? Current()->fbLevel : 0; }

bool Player::FBAvailible() { return Current() && Current()->levelValue >= Current()->fbLevel; }

// An id set explicitly wins over the social one, and the device's comes last. Being const, this
// does not store the device id it reads; IMEI() does.
std::string Player::UserId() const {
    if (!userID.empty()) return userID;
    if (std::string social = SocialID(); !social.empty()) return social;
    return imei ? *imei : NativeTools::IMEI();
}

const std::string& Player::IMEI() {
    if (!imei) imei = NativeTools::IMEI();
    return *imei;
}

std::string Player::Sole() { return General::ZipPassword(); }

void Player::OnLevelUpAnimationCall(Player* player, int32_t level) {
    if (!OnLevelUpAnimation.Empty()) OnLevelUpAnimation.Raise(player, level);
}

DateTime Player::GameDayStart(DateTime moment, int hour) {
    DateTime start(moment.Year(), moment.Month(), moment.Day(), hour);
    // With hour 5, 03:00 on 10 March belongs to the game day that began at 05:00 on 9 March.
    // Subtracting seconds also carries over the start of a month or year.
    if (moment.Hour() < hour) start = start.AddSeconds(-86400);
    return start;
}

namespace {
// Counts from the start of the game day that holds the moment, not from the moment itself. With
// hour 5, a save at 03:00 counts from 05:00 the day before, so the day has passed two hours later.
// A tick is 100 nanoseconds, hence ten million to a second.
bool DayPassedSince(DateTime since, int hour) {
    const double days = static_cast<double>(Clocks::DateTimeNow().Ticks() - Player::GameDayStart(since, hour).Ticks()) /
                        (86400.0 * 10'000'000.0);
    return static_cast<float>(days) >= 1.0f;
}
}  // namespace

// Measures from LastSaveUpdated, whereas IsTimeReachedOffline measures from LastSave.
bool Player::IsTimeReachedNow(int hour) const {
    try {
        return DayPassedSince(LastSaveUpdated, hour);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("IsTimeReachedNow Error! ") + e.what());
        // A failed calculation counts as a day passed.
        return true;
    }
}

bool Player::IsTimeReachedOffline(int hour) const {
    try {
        return DayPassedSince(LastSave, hour);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("IsTimeReachedOffline Error! ") + e.what());
        return true;
    }
}

int64_t Player::TimeTillDateChange() {
    try {
        const DateTime now = Clocks::DateTimeNow();
        DateTime next(now.Year(), now.Month(), now.Day(), DateChangeHour);
        // At exactly 05:00 the next change is tomorrow's, so the result is 86400; at 03:00 it is
        // 7200.
        if (now.Hour() >= DateChangeHour) next = next.AddSeconds(86400);
        // Whole seconds, rounded down, so the last fraction of a second before the change gives 0.
        return (next.Ticks() - now.Ticks()) / 10'000'000;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("TimeTillDateChange Error! ") + e.what());
        return 1;
    }
}

}  // namespace Dravik
