/*
 * Stores small JSON values by key for a player and moves them through saves and loads by callbacks
 * that features register. A load merges the saved sections into `currentData` and then runs the
 * deserializers on it pass by pass; a save asks the serializers for fresh values and writes them
 * to the section and back to `currentData`. The registries are static and shared by all players,
 * while `currentData` belongs to one. Device-wide values are cached apart from this, read from the
 * preferences on first use.
 */
#include "player/PlayerData.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "platform/Preferences.h"
#include "player/storage/PlayerProfile.h"

namespace Dravik {

DESCRIBE(PlayerData)

void PlayerData::Describe(Engine::Type<PlayerData>& type) { DeclareNames(type.Info(), "cdt", "Custom Data"); }

void PlayerData::ResetStatics() {
    allSerializers.clear();
    for (auto& pass : passSerializers) pass.clear();
    customGlobalSerializers.clear();
    currentGlobalData.reset();
}

// The pointer leads into the vector and holds only until an entry is added or erased.
PlayerData::Serializator* PlayerData::Find(Registry& registry, const std::string& key) {
    for (auto& [name, entry] : registry)
        if (name == key) return &entry;
    return nullptr;
}

bool PlayerData::SerializationSubscribe(const std::string& key, SerializeFn serialize, DeserializeFn deserialize,
                                        Pass pass, bool isMultiplayer) {
    // A key must be unique over all passes, not just its own, since both sections are merged into
    // one `currentData`.
    if (Find(allSerializers, key)) return false;
    Serializator entry{isMultiplayer, pass, std::move(serialize), std::move(deserialize)};
    allSerializers.emplace_back(key, entry);
    passSerializers.at(static_cast<size_t>(pass)).emplace_back(key, entry);
    Dravik::Player* owner = Player::Current();
    // The passes of the load have already run, so a late key gets its value here; null tells the
    // deserializer that nothing is stored.
    if (owner && owner->Loaded() && entry.Deserialize) {
        std::optional<JsonValue> stored = Get(key, false, owner);
        entry.Deserialize(*owner, stored ? &*stored : nullptr);
    }
    return true;
}

// The stored value stays in `currentData`. `Serialize` then finds no entry for the key and copies
// the value on unchanged, so a feature that is not registered keeps its data.
void PlayerData::SerializationUnsubscribe(const std::string& key) {
    auto named = [&key](const auto& item) { return item.first == key; };
    std::erase_if(allSerializers, named);
    for (auto& pass : passSerializers) std::erase_if(pass, named);
}

const std::vector<std::pair<std::string, PlayerData::Serializator>>& PlayerData::GetSerializers(Pass pass) {
    return passSerializers.at(static_cast<size_t>(pass));
}

std::optional<JsonValue> PlayerData::Get(const std::string& key, bool refresh, Dravik::Player* player) {
    if (!player) player = Player::Current();
    PlayerData* data = Engine::Ref<PlayerData>(PlayerStored<PlayerData>::Get(player)).Get();
    if (!data) return std::nullopt;
    if (refresh) {
        // The fresh value is returned without being stored, and an empty result of the serializer
        // is final: there is no fallback to `currentData`.
        if (Serializator* entry = Find(allSerializers, key); entry && entry->Serialize)
            return entry->Serialize(*player);
    }
    const JsonValue* stored = data->currentData.Find(key);
    if (!stored) return std::nullopt;
    return *stored;
}

void PlayerData::Set(const std::string& key, JsonValue value, Dravik::Player* player) {
    if (!player) player = Player::Current();
    if (PlayerData* data = PlayerStored<PlayerData>::Get(player)) data->currentData.Set(key, std::move(value));
}

void PlayerData::ClearData(const std::string& key, Dravik::Player* player) {
    if (!player) player = Player::Current();
    PlayerData* data = PlayerStored<PlayerData>::Get(player);
    if (!data) return;
    if (!data->currentData.Remove(key)) data->currentData = JsonObject();
}

JsonObject& PlayerData::GlobalData() {
    if (!currentGlobalData) {
        // An empty object goes in first, so missing or unreadable text still leaves a usable one
        // and is not read again on each call.
        currentGlobalData.emplace();
        Engine::Preferences* store = PlayerProfileLocal::Preferences();
        if (std::optional<std::string> text = store ? store->Get(GlobalKey) : std::nullopt) {
            if (auto parsed = JsonObject::FromJson(*text)) currentGlobalData = std::move(*parsed);
        }
    }
    return *currentGlobalData;
}

bool PlayerData::GlobalSerializationSubscribe(const std::string& key, GlobalFn serialize) {
    if (Find(allSerializers, key)) return false;
    for (const auto& [name, fn] : customGlobalSerializers)
        if (name == key) return false;
    customGlobalSerializers.emplace_back(key, std::move(serialize));
    return true;
}

void PlayerData::GlobalSerializationUnsubscribe(const std::string& key) {
    std::erase_if(customGlobalSerializers, [&key](const auto& item) { return item.first == key; });
}

std::optional<JsonValue> PlayerData::GetGlobal(const std::string& key, bool refresh) {
    if (refresh) {
        for (const auto& [name, fn] : customGlobalSerializers)
            if (name == key && fn) return fn();
    }
    const JsonValue* stored = GlobalData().Find(key);
    if (!stored) return std::nullopt;
    return *stored;
}

void PlayerData::SetGlobal(const std::string& key, JsonValue value) { GlobalData().Set(key, std::move(value)); }

void PlayerData::ClearGlobalData(const std::string& key) {
    if (!currentGlobalData) return;
    if (!currentGlobalData->Remove(key)) currentGlobalData = JsonObject();
}

void PlayerData::SerializeGlobal() {
    if (!currentGlobalData) return;
    for (const auto& [name, fn] : customGlobalSerializers) {
        if (!fn) continue;
        // A function that gives nothing leaves the earlier value in place. One that throws ends
        // the method before the store is written, so the preferences keep their last text.
        if (std::optional<JsonValue> value = fn()) currentGlobalData->Set(name, std::move(*value));
    }
    if (Engine::Preferences* store = PlayerProfileLocal::Preferences())
        store->Set(GlobalKey, currentGlobalData->ToJson());
}

void PlayerData::SerializePass(Pass pass, JsonObject& target) {
    // While another player is shown, serializers without `IsMultiplayer` are not asked; their last
    // known values from `currentData` are written instead, so a save during a visit keeps them.
    const bool ownerShown = Player::Active() == Player::Current();
    // The registry is copied because a serializer may subscribe or unsubscribe keys, which would
    // invalidate the iteration.
    for (const auto& [key, entry] : Registry(GetSerializers(pass))) {
        if (entry.Serialize && (ownerShown || entry.IsMultiplayer) && Player) {
            if (std::optional<JsonValue> value = entry.Serialize(*Player)) {
                target.Set(key, *value);
                currentData.Set(key, std::move(*value));
            }
        } else if (const JsonValue* stored = currentData.Find(key)) {
            target.Set(key, *stored);
        }
    }
}

std::optional<JsonObject> PlayerData::Serialize() {
    JsonObject section;
    // Registered scene keys are left out here, as `SerializeScene` writes them.
    for (const auto& [key, value] : currentData)
        if (!Find(allSerializers, key)) section.Set(key, value);
    SerializePass(Pass::Early, section);
    SerializePass(Pass::Default, section);
    if (section.Empty()) return std::nullopt;
    if (Player && Player->IsCurrent()) {
        // The device-wide values failing must not cost the player's own section.
        try {
            SerializeGlobal();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Failed to encode to JSON. Custom structures and classes can't be "
                                           "serialized - use JsonObjects and JsonArrays instead.\n") +
                               e.what());
        }
    }
    return section;
}

std::optional<JsonObject> PlayerData::SerializeScene() {
    JsonObject section;
    SerializePass(Pass::SceneEarly, section);
    SerializePass(Pass::Scene, section);
    if (section.Empty()) return std::nullopt;
    return section;
}

// Overwrites key by key and removes nothing: {a:1, b:2} merged with {b:3} gives {a:1, b:3}.
void PlayerData::Merge(const JsonObject* section) {
    if (!section) return;
    for (const auto& [key, value] : *section) currentData.Set(key, value);
}

void PlayerData::DeserializePass(Pass pass) {
    std::string errors;
    for (const auto& [key, entry] : Registry(GetSerializers(pass))) {
        if (!entry.Deserialize || !Player) continue;
        try {
            // The pointer is null for a key without a stored value, so a deserializer must accept
            // null.
            entry.Deserialize(*Player, currentData.Find(key));
        } catch (const std::exception& e) {
            errors += "Error deserializing " + key + ": " + e.what() + "\n\n";
        }
    }
    if (!errors.empty()) throw std::runtime_error(errors);
}

void PlayerData::BeforeDeserializeScene(const JsonObject* scene) { Merge(scene); }

// Relies on `BeforeDeserializeScene` having run first, since the passes below read both sections
// from `currentData`. For a key in both, the global value wins because it is merged last.
void PlayerData::BeforeDeserialize(const JsonObject* global) {
    Merge(global);
    DeserializePass(Pass::SceneEarly);
    DeserializePass(Pass::Early);
}

void PlayerData::Deserialize(const JsonObject*) {
    DeserializePass(Pass::Scene);
    DeserializePass(Pass::Default);
}

void PlayerData::BeforeDeserializeCompatibility(const JsonObject* global, const JsonObject* scene, bool isMainScene,
                                                SerializationSystem stored) {
    if (stored == SerializationSystem::MultiScene) {
        BeforeDeserializeScene(scene);
        BeforeDeserialize(global);
        return;
    }
    if (global) {
        for (const auto& [key, value] : *global) {
            // A single-scene save keeps its scene values in the global section, and they belong to
            // the main scene. A key registered in `Pass::Scene` is therefore copied there and
            // skipped in other scenes.
            const bool scenePass = Find(passSerializers.at(static_cast<size_t>(Pass::Scene)), key) != nullptr;
            if (isMainScene || !scenePass) currentData.Set(key, value);
        }
    }
    DeserializePass(Pass::SceneEarly);
    DeserializePass(Pass::Early);
}

void PlayerData::DeserializeCompatibility(const JsonObject*, const JsonObject*, bool, SerializationSystem) {
    DeserializePass(Pass::Scene);
    DeserializePass(Pass::Default);
}

}  // namespace Dravik
