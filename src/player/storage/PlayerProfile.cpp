#include "player/storage/PlayerProfile.h"

#include <algorithm>
#include "base/Describe.h"
#include "base/Log.h"

#include "core/config/CurrentBundle.h"
#include "core/config/General.h"
#include "core/tools/StringUtils.h"
#include "platform/Preferences.h"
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

SaveDictionary PlayerProfile::DecodeProfile(const std::string& archive, const std::string* password) {
    SaveDictionary profile;
    DecodeProfile(&profile, archive, password);
    return profile;
}

bool PlayerProfile::DecodeProfile(SaveDictionary* target, const std::string& archive, const std::string* password) {
    SaveDictionary own;
    SaveDictionary& into = target ? *target : own;
    const std::vector<uint8_t> bytes = StringUtils::Decode(archive);
    return ZipFile::Load(&bytes, into, password ? *password : GetPassword(Player::Sole()));
}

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

std::optional<Engine::Routine> PlayerProfileLocal::Load(Result result) {
    SaveDictionary profile;
    if (!GotSaves()) {
        result(std::move(profile));
        return std::nullopt;
    }
    const std::string password = GetPassword(Player::Sole());
    for (int i = 0; i < 3; ++i) {
        try {
            if (LoadFromPrefs(profile, password, Key(i))) break;
            Engine::Log::Warning("Failed to load Profile #" + std::to_string(i));
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("Err ") + e.what());
            Engine::Log::Warning("Failed to load Profile #" + std::to_string(i));
        }
    }
    result(std::move(profile));
    return std::nullopt;
}

std::optional<Engine::Routine> PlayerProfileLocal::Save(const SaveDictionary& profile) {
    SaveToPrefs(profile, GetPassword(Player::Sole()), Key(0));
    if (preferences) preferences->Flush();
    return std::nullopt;
}

std::optional<Engine::Routine> PlayerProfileLocal::Delete() {
    if (!preferences) return std::nullopt;
    for (int i = 2; i >= 0; --i) preferences->Set(Key(i), "");
    preferences->Flush();
    return std::nullopt;
}

void PlayerProfileLocal::BackupProfile(Dravik::Player* player, bool isFirstLoad) {
    if (!isFirstLoad || !player || !player->Loaded() || !player->IsCurrent() || !preferences) return;
    // A "data_0" that does not read whole was not what loaded: copying it would push a good backup out.
    if (preferences->Has(Key(0))) {
        SaveDictionary probe;
        const bool whole = [&] {
            try {
                return LoadFromPrefs(probe, GetPassword(Player::Sole()), Key(0));
            } catch (const std::exception&) {
                return false;
            }
        }();
        if (!whole) return;
    }
    for (int i = 1; i >= 0; --i) {
        if (std::optional<std::string> stored = preferences->Get(Key(i))) preferences->Set(Key(i + 1), *stored);
    }
    preferences->Flush();
}

void PlayerProfileLocal::DeleteAllPreferences() {
    if (!preferences) return;
    preferences->DeleteAll();
    preferences->Flush();
}

}  // namespace Dravik

namespace Dravik {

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
    if (!type || type->IsAbstract() || !type->IsA(PlayerProfile::StaticType()))
        throw std::runtime_error("ProfileLoader is missing from assembly: " + typeName);
    std::unique_ptr<Engine::Object> made = type->Create();
    currentProfileLoader.reset(static_cast<PlayerProfile*>(made.release()));
    currentProfileLoader->Init(*this);
    return currentProfileLoader.get();
}

}  // namespace Dravik
