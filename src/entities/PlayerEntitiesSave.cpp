// The two save sections of the entity registry: "en" (global) and "en_" + scene key.
#include <algorithm>

#include "base/Log.h"
#include "core/json/JSONHelper.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"

namespace Dravik {

namespace {
bool Contains(const std::vector<uint16_t>& list, uint16_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

Engine::JsonArray ToArray(const std::vector<uint16_t>& ids) {
    Engine::JsonArray array;
    array.Reserve(ids.size());
    for (uint16_t id : ids) array.Add(id);
    return array;
}
}  // namespace

Engine::JsonArray PlayerEntities::SerializeEntities(bool global, std::vector<uint16_t>* removedIds,
                                                    std::vector<uint16_t>& removedDefaults) {
    // The loops walk a copy of the list, so a hook that adds or removes an entity cannot upset the
    // iteration.
    const std::vector<EntityBase*> snapshot = entityList;
    for (EntityBase* entity : snapshot) {
        if (entity->IsGlobal() != global) continue;
        // Temporary entities are never written. A default one is recorded as removed, which keeps
        // the next load from placing it again; an ordinary one only gives its local id back
        // through removedIds.
        if (!entity->IsTemporary()) {
            entity->BeforeSerialize();
        } else if (entity->IsDefault()) {
            // The removal list belongs to the registry and outlives this save, so a later save
            // meets the ids added by an earlier one; the check keeps each id in it once.
            if (!Contains(removedDefaults, entity->PackedID())) removedDefaults.push_back(entity->PackedID());
        } else if (removedIds) {
            removedIds->push_back(entity->IDLocal());
        }
    }
    Engine::JsonArray list;
    // A second pass, so that every BeforeSerialize has run before the first record is written.
    for (EntityBase* entity : snapshot)
        if (entity->IsGlobal() == global && !entity->IsTemporary()) list.Add(entity->Serialize());
    return list;
}

std::optional<JsonObject> PlayerEntities::Serialize() {
    JsonObject section;
    // Without global defaults neither "list" nor "rem" is written; the storage and the version
    // still are.
    if (!globals.entities.empty()) {
        section.Set("list", SerializeEntities(true, nullptr, removedGlobal));
        section.Set("rem", ToArray(removedGlobal));
    }
    Engine::JsonArray storage;
    for (const EntityData* definition : entitiesInStorage) storage.Add(definition->ID());
    section.Set("stlist", std::move(storage));
    section.Set("v", CurrentSaveVersion);
    return section;
}

std::optional<JsonObject> PlayerEntities::SerializeScene() {
    JsonObject section;
    section.Set("max", maxId);
    std::vector<uint16_t> removedIds;
    section.Set("list", SerializeEntities(false, &removedIds, removedScene));
    // Written after the list, because SerializeEntities may have just added temporary defaults to
    // removedScene.
    section.Set("rem", ToArray(removedScene));
    // The ids of temporary entities are free only in the saved record: those entities still live
    // here and hold them, so freeIDs itself must not change. With freeIDs {12} and a temporary
    // entity of local id 15, "fid" becomes [12, 15] and freeIDs stays {12}.
    std::vector<uint16_t> free = freeIDs;
    free.insert(free.end(), removedIds.begin(), removedIds.end());
    section.Set("fid", ToArray(free));
    section.Set("v", CurrentSaveVersion);
    return section;
}

void PlayerEntities::DeserializeScene(const JsonObject* scene) {
    maxId = JSONHelper::Get<uint16_t>(scene, "max", START_ID);
    DeserializeEntities(scene, false);
}

void PlayerEntities::Deserialize(const JsonObject* global) {
    DeserializeEntities(global, true);
    // Runs the per-second updates now, without waiting for a second of frame time to gather. When
    // both sections are read, the scene's entities are already in place by then.
    ForceUpdate();
}

void PlayerEntities::DeserializeCompatibility(const JsonObject* global, const JsonObject* scene, bool isMainScene,
                                              SerializationSystem stored) {
    if (stored == SerializationSystem::MultiScene) {
        DeserializeScene(scene);
        Deserialize(global);
        return;
    }
    // The old single section held what is now the main scene's.
    DeserializeScene(isMainScene ? global : nullptr);
    // The old format has no global section, so the global defaults are placed as for a new game.
    Deserialize(nullptr);
}

void PlayerEntities::AddToList(const JsonObject& section, std::string_view key, std::vector<uint16_t>& list,
                               bool safe) {
    const Engine::JsonValue* value = section.Find(key);
    if (!value || !value->TryArray()) return;
    for (const Engine::JsonValue& item : *value->TryArray()) {
        // The range is checked before the cast, which would otherwise wrap a large number into a
        // valid id: 65537 would become 1.
        if (!item.IsInt() || item.AsInt() < 0 || item.AsInt() > EntityID::Max) continue;
        const auto id = static_cast<uint16_t>(item.AsInt());
        // Duplicates are looked for only when safe is set, which is for records of version 4 and
        // below; the check also covers ids that were in the list before this call.
        if (safe && Contains(list, id)) {
            Engine::Log::Error("ID {} is already in the list. Ignoring...", id);
            continue;
        }
        list.push_back(id);
    }
}

GameVersion PlayerEntities::LoadedVersion() const { return Player ? Player->VersionLoaded : GameVersion::Current(); }

void PlayerEntities::DeserializeEntities(const JsonObject* section, bool global) {
    EntitiesData& record = global ? globals : Defaults();
    std::vector<uint16_t>& removed = global ? removedGlobal : removedScene;
    // A section without "v" counts as version 1 and is repaired; no section at all means a fresh
    // start, taken as the current version, with nothing to repair.
    const int32_t version = section ? JSONHelper::Get<int32_t>(section, "v", 1) : CurrentSaveVersion;
    const bool repair = version <= 4;
    if (section) {
        if (!global) AddToList(*section, "fid", freeIDs, repair);
        // The removals must be read before the defaults are placed, or removed ones would come
        // back.
        AddToList(*section, "rem", removed, repair);
    }

    const GameVersion written = LoadedVersion();
    for (const EntityDefaultCache& placed : record.entities) {
        if (Contains(removed, placed.ID)) continue;
        // A default that is newer than the save is not placed in it, and its id is recorded as
        // removed so that later saves keep it out too. A save from 1.0 thus skips a default marked
        // as only from 1.1, while a start without a section places it.
        if (placed.OnlyFromVersion.IsDefined() && section && written < placed.OnlyFromVersion) {
            removed.push_back(placed.ID);
            continue;
        }
        // A default with a parent stays hidden until that parent is in the removed list. A parent
        // listed earlier and just left out by the version check above counts as removed here.
        if (placed.Parent != 0 && !Contains(removed, placed.Parent)) continue;
        // The limit is inclusive: a save written by LegacyPositionVersion itself still gets the
        // old position.
        const bool legacy = placed.UseLegacyPosition && written <= placed.LegacyPositionVersion;
        if (auto entity =
                EntityBase::Create(placed.Entity, legacy ? placed.LegacyPosition : placed.Position, *this, placed.ID))
            entity->Defaults(&placed);
    }

    // Called for either section, so a storage list in the old single section is read as well;
    // SerializeScene writes no "stlist", and then nothing is added.
    if (section) DeserializeStorage(*section);
    const Engine::JsonValue* listValue = section ? section->Find("list") : nullptr;
    const Engine::JsonArray* list = listValue ? listValue->TryArray() : nullptr;
    // In old records an id may be both free and held by a saved entity, and could then be given
    // out twice. Such ids leave freeIDs before the saved entities are created.
    if (list && repair && !global) {
        for (const Engine::JsonValue& item : *list) {
            const JsonObject* saved = item.TryObject();
            if (!saved) continue;
            const auto packed = JSONHelper::Get<uint16_t>(saved, "eId", 0);
            if (EntityID::GetDefault(packed)) continue;
            // freeIDs holds local ids while the record holds a packed one, hence GetID. One erase
            // is enough, since AddToList has already dropped duplicates for these versions.
            auto it = std::find(freeIDs.begin(), freeIDs.end(), EntityID::GetID(packed));
            if (it == freeIDs.end()) continue;
            const EntityDatabase* table = EntityDatabase::Instance();
            const EntityData* definition = table ? (*table)[JSONHelper::Get<int32_t>(saved, "sId", -1)] : nullptr;
            const EntityBase* existing = GetEntityByID(packed);
            // The name serves the log line only: from the definition, else from an entity already
            // listed under that id, else "null".
            const std::string name = definition ? definition->Name() : existing ? existing->Name() : "null";
            Engine::Log::Error("Fixing existing ID found in FreeIDs: {} for entity {}", *it, name);
            freeIDs.erase(it);
        }
    }
    if (list)
        for (const Engine::JsonValue& item : *list)
            if (const JsonObject* saved = item.TryObject()) EntityBase::Create(*saved, *this);

    // AfterDeserialize waits until all entities of the section exist, so a hook can look up the
    // others. The list is copied because a hook may change it, and the destroyed check skips
    // entities that an earlier hook took down.
    const std::vector<EntityBase*> snapshot = entityList;
    for (EntityBase* entity : snapshot)
        if (!entity->IsDestroyed() && !entity->JSONData().Empty()) entity->AfterDeserialize(entity->JSONData());
}

void PlayerEntities::DeserializeStorage(const JsonObject& section) {
    const Engine::JsonValue* value = section.Find("stlist");
    const EntityDatabase* table = EntityDatabase::Instance();
    if (!value || !value->TryArray() || !table) return;
    for (const Engine::JsonValue& item : *value->TryArray()) {
        if (!item.IsInt() || item.AsInt() < 0 || item.AsInt() > INT32_MAX) continue;
        // An id that the table no longer knows is dropped without a log; a definition listed twice
        // is stored twice.
        if (EntityData* definition = (*table)[static_cast<int32_t>(item.AsInt())])
            entitiesInStorage.push_back(definition);
    }
}

}  // namespace Dravik
