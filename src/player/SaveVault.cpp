/*
 * Collects copies of the stored save when the current player's game version changes, and carries
 * them inside the save itself. OnVersionChanged appends a copy to the vault; the PlayerData
 * subscription writes the vault out through Serialize and merges it back through Deserialize. The
 * limit on copies is applied in Deserialize alone, so the vault may exceed it between loads.
 */
#include "player/SaveVault.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/json/JSONHelper.h"
#include "platform/Preferences.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/storage/PlayerProfile.h"
#include "player/storage/ZipFile.h"

namespace Dravik {

DESCRIBE(SaveVault)

void SaveVault::Describe(Engine::Type<SaveVault>& type) { type.Field("numberSlots", &SaveVault::numberSlots); }

void SaveVault::OnCreate() {
    instance = this;
    // The callbacks capture this, so OnDestroy has to unsubscribe them before the object goes.
    PlayerData::SerializationSubscribe(
        key, [this](Dravik::Player&) -> std::optional<JsonValue> { return JsonValue(Serialize()); },
        [this](Dravik::Player& player, const JsonValue* stored) { Deserialize(player, stored); },
        PlayerData::Pass::Default, false);
    Player::OnVersionChanged.Add(this, &SaveVault::OnVersionChanged);
}

void SaveVault::OnDestroy() {
    PlayerData::SerializationUnsubscribe(key);
    Player::OnVersionChanged.Remove(this, &SaveVault::OnVersionChanged);
    // A vault created later may already have taken the pointer; it is left alone then.
    if (instance == this) instance = nullptr;
}

JsonArray SaveVault::Serialize() const {
    JsonArray copies;
    for (const auto& save : vault) {
        JsonObject item;
        item.Set("lv", save.gameVersion.ToString());
        item.Set("nv", save.gameVersionNew.ToString());
        item.Set("sv", save.data);
        copies.Add(JsonValue(std::move(item)));
    }
    return copies;
}

void SaveVault::Deserialize(Dravik::Player& player, const JsonValue* stored) {
    // One vault serves the device owner: a visit's copies are not ours, and a reload must not add them twice.
    if (!player.IsCurrent() || !stored || !stored->IsArray()) return;
    for (const JsonValue& element : stored->AsArray()) {
        Save save;
        if (const JsonObject* item = element.IsObject() ? &element.AsObject() : nullptr) {
            auto version = [item](const char* name) {
                // A version that cannot be parsed becomes the default one, so the copy's data is
                // still kept.
                try {
                    return GameVersion(JSONHelper::Get<std::string>(*item, name, ""));
                } catch (const std::exception&) {
                    return GameVersion();
                }
            };
            save.gameVersion = version("lv");
            save.gameVersionNew = version("nv");
            save.data = JSONHelper::Get<std::string>(*item, "sv", "");
        }
        if (std::find(vault.begin(), vault.end(), save) == vault.end()) vault.push_back(std::move(save));
    }
    const size_t slots = numberSlots > 0 ? static_cast<size_t>(numberSlots) : 0;
    // Drops copies from the front: with 3 slots and 5 copies the first two go. Zero or negative
    // slots empty the vault.
    if (vault.size() > slots) vault.erase(vault.begin(), vault.end() - static_cast<std::ptrdiff_t>(slots));
}

void SaveVault::OnVersionChanged(Dravik::Player* player, GameVersion old) {
    if (player && player->IsCurrent()) vault.push_back(Copy(old));
}

// Reads the text from the preferences, not from the player's param. Text that does not decode, or
// has no readable "cdt", is returned as it was read. Otherwise the vault's own entry is cut out,
// since each copy would else contain the ones before it and the save would swell with every
// version.
SaveVault::Save SaveVault::Copy(GameVersion old) {
    Save save{old, GameVersion::Current(), {}};
    Engine::Preferences* store = PlayerProfileLocal::Preferences();
    save.data = store ? store->GetString(PlayerProfileLocal::Key(0)) : std::string();
    const std::string password = PlayerProfile::GetPassword(Player::Sole());
    SaveDictionary profile;
    if (!PlayerProfile::DecodeProfile(&profile, save.data, &password)) return save;
    const std::string* section = profile.Find("cdt");
    std::optional<JsonObject> custom = section ? JsonObject::FromJson(*section) : std::nullopt;
    if (!custom) return save;
    // A copy never holds older copies.
    custom->Remove(key);
    profile.Set("cdt", custom->ToJson());
    save.data = PlayerProfile::EncodeProfile(profile, &password);
    return save;
}

}  // namespace Dravik
