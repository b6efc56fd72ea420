#pragma once
// The registry of one player's entities.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Event.h"
#include "base/Routine.h"
#include "entities/EntityBase.h"
#include "entities/EntityDefaults.h"
#include "player/PlayerStored.h"

namespace Dravik {

class ComponentController;
class SceneData;
class EntityData;

/// Owns the entities of one town: hands out packed ids, keeps them by id and by definition, starts them the
/// frame after they are made, makes their views a few per frame once its player has loaded, updates every
/// component controller each frame and reveals hidden defaults when the default that hides them goes. Each
/// registry runs its own start and show routines; a failing Start, view or update is logged with the
/// definition's name and the rest go on.
/// A player's registry, and counts over the device owner's.
struct EntitiesHelpers {
    static PlayerEntities* Entities(Dravik::Player* player);
};
struct EntityHelper {
    static int32_t Count(const EntityData* definition);
    static int32_t Count(const std::function<bool(const EntityBase&)>& match);
};

class PlayerEntities : public PlayerStored<PlayerEntities> {
    DESCRIBED(PlayerEntities, PlayerStored<PlayerEntities>)

public:
    static constexpr const char* NameShort = "en";
    static constexpr const char* NameFull = "Entities";
    static constexpr uint16_t START_ID = 10;
    static constexpr int32_t CurrentSaveVersion = 5;

    /// Gives an entity without an id the next ordinary one, then lists it; a full id space throws.
    void AddEntity(std::shared_ptr<EntityBase> entity);
    /// Unlists an entity; with isClearing nothing happens (the whole registry is being emptied).
    void RemoveEntity(EntityBase& entity, bool isClearing);
    uint16_t GetNextID(bool isDefault, bool isGlobal);
    uint16_t MaxID() const { return maxId; }
    void RecalculateMaxID();

    EntityBase* GetEntityByID(uint16_t packedId) const;
    EntityBase* GetEntity(const EntityData* definition) const;
    /// The live entities of a definition; the same empty list for one without any.
    const std::vector<EntityBase*>& GetEntities(const EntityData* definition) const;
    EntityBase* GetEntity(std::string_view definitionName) const;
    EntityBase* GetEntity(const std::function<bool(const EntityBase&)>& match) const;
    std::vector<EntityBase*> GetEntities(const std::function<bool(const EntityBase&)>& match) const;
    EntityBase* GetEntityByCategory(int32_t categoryHash) const;
    std::vector<EntityBase*> GetEntitiesByCategory(int32_t categoryHash) const;
    const std::vector<EntityBase*>& GetEntities() const { return entityList; }
    /// 1 for the entity of its definition with the lowest packed id.
    int32_t GetEntityNo(const EntityBase& entity) const;

    size_t StorageCount() const { return entitiesInStorage.size(); }
    const std::vector<EntityData*>& GetEntitiesInStorage() const { return entitiesInStorage; }
    bool AddEntityInStorage(EntityBase& entity, bool forced);
    bool AddEntityInStorage(EntityData* definition, bool forced);
    void RemoveEntityFromStorage(const EntityData* definition);

    /// The defaults of the main scene, read from its scene data under "en" on first use; an empty record when the
    /// scene has none. A record that does not read is logged with the scene's key and places nothing.
    EntitiesData& Defaults();
    void Defaults(EntitiesData value);
    /// True when the main scene's data holds "en".
    static bool GotDefaults();
    EntitiesData& Globals() { return globals; }
    /// The default record of a packed id among this registry's scene and global defaults; null when none.
    const EntityDefaultCache* GetDefaults(uint16_t packedId);
    bool GotGlobals() const { return !globals.entities.empty(); }
    /// The record of a packed id among the device owner's defaults, and its parts; none when there is none.
    static const EntityDefaultCache* GetOwnDefaults(uint16_t packedId);
    static std::optional<Engine::Vec3> GetDefaultPosition(uint16_t packedId);
    static bool GetOriginalFlipped(uint16_t packedId);
    static const std::string* GetSerializedJSON(uint16_t packedId);
    const std::vector<uint16_t>& RemovedScene() const { return removedScene; }
    const std::vector<uint16_t>& RemovedGlobal() const { return removedGlobal; }
    const std::vector<uint16_t>& FreeIDs() const { return freeIDs; }

    void RegisterStart(EntityBase& entity);
    /// Queues the entity's view; the show routine makes viewCreationPerFrame views a frame.
    void RegisterShow(EntityBase& entity);
    /// True while any registry's show routine runs.
    static bool Loading() { return showRoutinesRunning > 0; }
    /// Raised when the views of a profile load are made.
    static inline Engine::Event<PlayerEntities*> OnLoaded;
    /// The controllers' update with a given frame time (the frame hook passes the engine's).
    void UpdateControllers(float seconds);
    /// Runs every controller's per-second update at once.
    void ForceUpdate();
    /// Destroys every entity (clearing) and empties the lists; maxId keeps its value.
    void Unload() override;
    /// Makes the views of all entities at once.
    void OnActivated() override;
    /// Destroys every view; the entities stay.
    void OnDeactivated() override;

    SerializationSystem GetSerializationSystem() const override { return SerializationSystem::MultiScene; }
    /// The global section: global defaults, their removals and the storage.
    std::optional<JsonObject> Serialize() override;
    /// The section of the current scene: ordinary entities, scene defaults and the id bookkeeping.
    std::optional<JsonObject> SerializeScene() override;
    void DeserializeScene(const JsonObject* scene) override;
    void Deserialize(const JsonObject* global) override;
    void DeserializeCompatibility(const JsonObject* global, const JsonObject* scene, bool isMainScene,
                                  SerializationSystem stored) override;

    /// The controllers of the entity table, started when the registry comes alive; tests may give their own.
    void UseComponents(std::vector<ComponentController*> controllers);

    int32_t viewCreationPerFrame = 5;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnAnyEntityDestroy(EntityBase* entity, bool isClearing);
    void OnAnyEntityDataChanged(EntityBase* entity, EntityData* previous, EntityData* current);
    void OnMainSceneDataChanged(SceneData* data);
    std::vector<EntityBase*>& ListOf(const EntityData* definition);
    void Unlist(std::vector<EntityBase*>& list, const EntityBase* entity);
    Engine::Routine StartQueued();
    Engine::Routine ShowQueued();
    bool PlayerLoaded() const;
    void DestroyViews();
    Engine::JsonArray SerializeEntities(bool global, std::vector<uint16_t>* removedIds,
                                        std::vector<uint16_t>& removedDefaults);
    void DeserializeEntities(const JsonObject* section, bool global);
    void DeserializeStorage(const JsonObject& section);
    static void AddToList(const JsonObject& section, std::string_view key, std::vector<uint16_t>& list, bool safe);
    GameVersion LoadedVersion() const;

    uint16_t maxId = START_ID;
    std::vector<uint16_t> freeIDs;
    std::vector<EntityData*> entitiesInStorage;
    std::vector<std::shared_ptr<EntityBase>> entities;
    std::vector<EntityBase*> entityList;
    std::vector<std::shared_ptr<EntityBase>> released;
    std::vector<uint16_t> removedScene;
    std::vector<uint16_t> removedGlobal;
    std::unordered_map<uint16_t, EntityBase*> id2entity;
    mutable std::vector<std::vector<EntityBase*>> existingCached;
    std::vector<ComponentController*> components;
    std::vector<EntityBase*> entitiesToStart;
    Engine::RoutineHandle startRoutine;
    std::vector<EntityBase*> entitiesToShow;
    Engine::RoutineHandle showRoutine;
    static inline int showRoutinesRunning = 0;
    std::optional<EntitiesData> defaults;
    EntitiesData globals{true};
    std::unique_ptr<std::unordered_map<uint16_t, const EntityDefaultCache*>> defaultsSearch;
};

}  // namespace Dravik
