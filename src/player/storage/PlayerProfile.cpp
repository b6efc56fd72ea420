/*
 * Stores a player's profile as an encoded zip archive with a password under three preference keys,
 * and picks which store class a player uses. Loading tries the copies in order until one reads;
 * saving writes only the first. Once a load has finished, the player's event calls back here to
 * rotate the copies, so backups change after a successful first load and not on a save. The
 * preferences pointer is static and shared by the local stores, and must be set before use;
 * without it there are no saves to find and writes do nothing.
 */
#include "player/storage/PlayerProfile.h"

#include <algorithm>
#include "base/Describe.h"
#include "base/Log.h"

#include "core/config/CurrentBundle.h"
#include "core/config/General.h"
#include "core/tools/StringUtils.h"
#include "platform/Preferences.h"
#include "platform/services/Alert.h"
#include "player/Player.h"
#include "player/storage/ZipFile.h"

namespace Dravik {

DESCRIBE(PlayerProfile)
DESCRIBE(PlayerProfileLocal)

void PlayerProfile::Describe(Engine::Type<PlayerProfile>&) {}
void PlayerProfileLocal::Describe(Engine::Type<PlayerProfileLocal>&) {}

void PlayerProfile::Init(Dravik::Player& owner) { Player = Engine::Ref<Dravik::Player>(&owner); }

std::string PlayerProfile::GetPassword(const std::string& piece) {
    return General::ZipPasswordPrefix() + piece + General::ZipPasswordSuffix();
}

std::string PlayerProfile::EncodeProfile(const SaveDictionary& profile, const std::string* password) {
    return StringUtils::Encode(ZipFile::Save(profile, password ? *password : GetPassword(Player::Sole())));
}

// Drops the success flag: a caller that must tell a failed read from an empty profile needs the
// overload that returns bool.
SaveDictionary PlayerProfile::DecodeProfile(const std::string& archive, const std::string* password) {
    SaveDictionary profile;
    DecodeProfile(&profile, archive, password);
    return profile;
}

// With a null target the archive is read into a local dictionary, so the call only tests whether
// it can be read.
bool PlayerProfile::DecodeProfile(SaveDictionary* target, const std::string& archive, const std::string* password) {
    SaveDictionary own;
    SaveDictionary& into = target ? *target : own;
    const std::vector<uint8_t> bytes = StringUtils::Decode(archive);
    return ZipFile::Load(&bytes, into, password ? *password : GetPassword(Player::Sole()));
}

// The event is given this object's address, so the destructor must remove the same pair before the
// object goes.
PlayerProfileLocal::PlayerProfileLocal() { Player::OnLoadFinished.Add(this, &PlayerProfileLocal::BackupProfile); }

PlayerProfileLocal::~PlayerProfileLocal() { Player::OnLoadFinished.Remove(this, &PlayerProfileLocal::BackupProfile); }

bool PlayerProfileLocal::GotSaves() {
    if (!preferences) return false;
    for (int i = 0; i < 3; ++i)
        if (preferences->Has(Key(i))) return true;
    return false;
}

bool PlayerProfileLocal::LoadFromPrefs(SaveDictionary& profile, const std::string& password, const std::string& key) {
    std::optional<std::string> stored = preferences ? preferences->Get(key) : std::nullopt;
    if (!stored) {
        profile.Clear();
        return false;
    }
    const std::vector<uint8_t> bytes = StringUtils::Decode(*stored);
    return ZipFile::Load(&bytes, profile, password);
}

void PlayerProfileLocal::SaveToPrefs(const SaveDictionary& profile, const std::string& password,
                                     const std::string& key) {
    if (preferences) preferences->Set(key, StringUtils::Encode(ZipFile::Save(profile, password)));
}

// The callback runs once, before this returns, on both paths. If "data_0" throws or fails, that is
// logged and "data_1" is tried; the first copy that reads ends the loop.
std::optional<Engine::Routine> PlayerProfileLocal::Load(Result result) {
    SaveDictionary profile;
    if (!GotSaves()) {
        result(std::move(profile));
        return std::nullopt;
    }
    const std::string password = GetPassword(Player::Sole());
    bool loaded = false;
    for (int i = 0; i < 3 && !loaded; ++i) {
        try {
            loaded = LoadFromPrefs(profile, password, Key(i));
            if (!loaded) Engine::Log::Warning("Failed to load Profile #" + std::to_string(i));
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("Err ") + e.what());
            Engine::Log::Warning("Failed to load Profile #" + std::to_string(i));
        }
    }
    // Set aside before the callback, since a later Save writes over "data_0".
    if (!loaded) KeepUnreadableCopies();
    result(std::move(profile));
    return std::nullopt;
}

std::optional<Engine::Routine> PlayerProfileLocal::Save(const SaveDictionary& profile) {
    SaveToPrefs(profile, GetPassword(Player::Sole()), Key(0));
    if (preferences) preferences->Flush();
    return std::nullopt;
}

// The keys are emptied, not removed, and copies under ".damaged" keys stay.
std::optional<Engine::Routine> PlayerProfileLocal::Delete() {
    if (!preferences) return std::nullopt;
    for (int i = 2; i >= 0; --i) preferences->Set(Key(i), "");
    preferences->Flush();
    return std::nullopt;
}

std::string PlayerProfileLocal::KeepAside(int index) {
    if (!preferences) return {};
    const std::string base = Key(index) + ".damaged";
    std::string key = base;
    // If ".damaged" is taken the copy goes to ".damaged-2", then ".damaged-3", so an earlier kept
    // copy is not overwritten. Nothing is flushed here; the callers do that.
    for (int n = 2; preferences->Has(key); ++n) key = base + "-" + std::to_string(n);
    preferences->Set(key, preferences->GetString(Key(index)));
    return key;
}

void PlayerProfileLocal::KeepUnreadableCopies() {
    if (!preferences) return;
    // A deleted profile leaves its keys empty: nothing is lost then.
    std::vector<std::string> kept;
    for (int i = 0; i < 3; ++i) {
        if (!preferences->GetString(Key(i)).empty()) kept.push_back(KeepAside(i));
    }
    if (kept.empty()) return;
    const std::string keys = fmt::format("{}", fmt::join(kept, ", "));
    Engine::Log::Warning("No copy of the save could be read; they are kept as {}", keys);
    FlushKept();
    Engine::Alert::Show("Mendwick could not read its saved data",
                        "None of the copies of your saved game could be read, so the game starts anew. They are "
                        "kept in " +
                            preferences->File().string() + " under " + keys +
                            ", and the game leaves them as they are.");
}

// Callers must have checked that preferences is set. A failed write is only logged, so that the
// load goes on.
void PlayerProfileLocal::FlushKept() {
    try {
        preferences->Flush();
    } catch (const std::exception& e) {
        // The next save writes them with its own changes, and reports its failure itself.
        Engine::Log::Warning(std::string("The damaged copies are kept in memory for now: ") + e.what());
    }
}

// Reads into a throwaway dictionary; an exception counts as unreadable, like a false result.
bool PlayerProfileLocal::ReadsWhole(int index) {
    SaveDictionary probe;
    try {
        return LoadFromPrefs(probe, GetPassword(Player::Sole()), Key(index));
    } catch (const std::exception&) {
        return false;
    }
}

// Runs from the player's load event. With readable copies A, B, C in keys 0 to 2 the result is A,
// A, B; if B is damaged it is A, A, C.
void PlayerProfileLocal::BackupProfile(Dravik::Player* player, bool isFirstLoad) {
    if (!isFirstLoad || !player || !player->Loaded() || !player->IsCurrent() || !preferences) return;
    // A "data_0" that does not read whole was not what loaded: copying it would push a good backup out.
    if (preferences->Has(Key(0))) {
        if (!ReadsWhole(0)) return;
        // A section that did not read started its component anew: the next save would hold less than this copy.
        if (!player->UnreadableSections.empty()) {
            // KeepAside makes the copy here, inside the log call's arguments; removing the log
            // line would lose it.
            Engine::Log::Warning("The save is kept as {}: its sections {} could not be read", KeepAside(0),
                                 fmt::join(player->UnreadableSections, ", "));
            FlushKept();
            return;
        }
    }
    // Nor does a damaged first backup replace the second.
    bool copied = false;
    // Key 1 moves to key 2 before key 0 overwrites it; the other order would put the same text in
    // both.
    if (std::optional<std::string> first = preferences->Get(Key(1)); first && ReadsWhole(1)) {
        preferences->Set(Key(2), *first);
        copied = true;
    }
    if (std::optional<std::string> stored = preferences->Get(Key(0))) {
        preferences->Set(Key(1), *stored);
        copied = true;
    }
    // A new profile has nothing to back up yet: what others left waiting goes with the next write.
    if (copied) preferences->Flush();
}

// Unlike Delete, this takes the set-aside damaged copies too.
void PlayerProfileLocal::DeleteAllPreferences() {
    if (!preferences) return;
    preferences->DeleteAll();
    preferences->Flush();
}

}  // namespace Dravik

namespace Dravik {

// Creates the store on first use and keeps it in the player. The first override that lists the
// platform wins over the default; platforms are compared as the decimal text of the enum's number.
PlayerProfile* Player::CurrentProfileLoader() {
    if (!IsCurrent()) return nullptr;
    if (currentProfileLoader) return currentProfileLoader.get();
    std::string typeName = profileLoaderDefault;
    const std::string platform = std::to_string(static_cast<int>(CurrentBundle::platform()));
    for (const auto& entry : profileLoaderOverrides) {
        if (std::find(entry.Platforms.begin(), entry.Platforms.end(), platform) != entry.Platforms.end()) {
            typeName = entry.ProfilerLoader;
            break;
        }
    }
    if (typeName.empty()) throw std::runtime_error("ProfileLoader is not specified.");
    const Engine::TypeInfo* type = Engine::TypeInfo::Find(typeName);
    // The static_cast below checks nothing, so the type must be proved a concrete PlayerProfile
    // here.
    if (!type || type->IsAbstract() || !type->IsA(PlayerProfile::StaticType()))
        throw std::runtime_error("ProfileLoader is missing from assembly: " + typeName);
    std::unique_ptr<Engine::Object> made = type->Create();
    currentProfileLoader.reset(static_cast<PlayerProfile*>(made.release()));
    currentProfileLoader->Init(*this);
    return currentProfileLoader.get();
}

}  // namespace Dravik
