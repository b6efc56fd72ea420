/*
 * Keeps the registry of a player's entities: it owns them, indexes them by packed id and by
 * definition, and drives their start, views, component updates and teardown. AddEntity and
 * RemoveEntity keep the owning list, the raw pointer lists and the id map in step, and a removed
 * entity stays alive in released until the next Update. Starts and view creation are queued and
 * run by routines in later frames. The records of entities placed in advance are read from the
 * main scene on demand and cached with a search map that points into them.
 */
#include "entities/PlayerEntities.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/scene/SceneData.h"
#include "engine/Time.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/components/ComponentController.h"
#include "entities/views/EntityView.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(PlayerEntities)
void PlayerEntities::Describe(Engine::Type<PlayerEntities>& type) {
    DeclareNames(type.Info(), NameShort, NameFull);
    type.Field("globals", &PlayerEntities::globals);
    type.Field("viewCreationPerFrame", &PlayerEntities::viewCreationPerFrame);
}

namespace {
const std::vector<EntityBase*> emptyList;
}

void PlayerEntities::OnCreate() {
    if (EntityDatabase* table = EntityDatabase::Instance()) {
        UseComponents(table->Components().GetComponents());
        // One list per definition id from 0 up to the highest: a MaxID of 41 gives 42 lists.
        // ListOf grows the vector if a higher id turns up.
        existingCached.resize(static_cast<size_t>(std::max(0, table->MaxID())) + 1);
    }
}

void PlayerEntities::UseComponents(std::vector<ComponentController*> controllers) {
    components = std::move(controllers);
    for (ComponentController* controller : components) controller->Init();
}

// Each handler is removed before it is added, so enabling twice does not subscribe it twice.
void PlayerEntities::OnEnable() {
    SceneData::OnInstanceMainChanged.Remove(this, &PlayerEntities::OnMainSceneDataChanged);
    SceneData::OnInstanceMainChanged.Add(this, &PlayerEntities::OnMainSceneDataChanged);
    EntityBase::OnEntityDestroy.Remove(this, &PlayerEntities::OnAnyEntityDestroy);
    EntityBase::OnEntityDestroy.Add(this, &PlayerEntities::OnAnyEntityDestroy);
    EntityBase::OnEntityDataChanged.Remove(this, &PlayerEntities::OnAnyEntityDataChanged);
    EntityBase::OnEntityDataChanged.Add(this, &PlayerEntities::OnAnyEntityDataChanged);
}

void PlayerEntities::OnDisable() {
    SceneData::OnInstanceMainChanged.Remove(this, &PlayerEntities::OnMainSceneDataChanged);
    EntityBase::OnEntityDestroy.Remove(this, &PlayerEntities::OnAnyEntityDestroy);
    EntityBase::OnEntityDataChanged.Remove(this, &PlayerEntities::OnAnyEntityDataChanged);
}

void PlayerEntities::OnDestroy() {
    Unload();
    PlayerStored<PlayerEntities>::OnDestroy();
}

// A packed id of 0 means none was given yet. It must be assigned before the map entry is written.
// Only entities owns; the other containers hold raw pointers, so they must be cleaned whenever an
// entity leaves.
void PlayerEntities::AddEntity(std::shared_ptr<EntityBase> entity) {
    if (entity->PackedID() == 0) entity->PackedID(GetNextID(false, false));
    EntityBase* raw = entity.get();
    entities.push_back(std::move(entity));
    entityList.push_back(raw);
    id2entity[raw->PackedID()] = raw;
    ListOf(raw->EntityData()).push_back(raw);
}

// With isClearing nothing is touched, because Unload empties all the containers itself after its
// walk.
void PlayerEntities::RemoveEntity(EntityBase& entity, bool isClearing) {
    if (isClearing) return;
    if (id2entity.erase(entity.PackedID()) == 0) {
        Engine::Log::Error("{} is not a part of controller - can't remove it.", entity.ToString());
        return;
    }
    // A removed default is remembered by its packed id, which OnAnyEntityDestroy checks before
    // bringing a default back. Other entities give their local id to freeIDs for reuse, once at
    // most.
    if (entity.IsDefault()) {
        (entity.IsGlobal() ? removedGlobal : removedScene).push_back(entity.PackedID());
    } else if (std::find(freeIDs.begin(), freeIDs.end(), entity.IDLocal()) == freeIDs.end()) {
        freeIDs.push_back(entity.IDLocal());
    }
    Unlist(entityList, &entity);
    Unlist(ListOf(entity.EntityData()), &entity);
    // A queued start or show comes after the entity is freed; the walks skip the emptied places.
    std::replace(entitiesToStart.begin(), entitiesToStart.end(), &entity, static_cast<EntityBase*>(nullptr));
    std::replace(entitiesToShow.begin(), entitiesToShow.end(), &entity, static_cast<EntityBase*>(nullptr));
    // Freed at the next frame, not now: the entity is still inside its own Destroy.
    auto held = std::find_if(entities.begin(), entities.end(), [&](const auto& e) { return e.get() == &entity; });
    if (held != entities.end()) {
        released.push_back(std::move(*held));
        entities.erase(held);
    }
}

// Global wins over default, and both draw on the counter of their own record. Other ids reuse the
// longest-freed local id first, else take maxId: with nothing free and maxId at 12, the result is
// 24 and maxId becomes 13.
uint16_t PlayerEntities::GetNextID(bool isDefault, bool isGlobal) {
    if (isGlobal) return globals.GetNextID();
    if (isDefault) return Defaults().GetNextID();
    uint16_t local;
    if (!freeIDs.empty()) {
        local = freeIDs.front();
        freeIDs.erase(freeIDs.begin());
    } else {
        local = maxId;
    }
    const uint16_t packed = EntityID::GetValue(local, false, false);  // throws past the last local id
    // Runs after the packing, so a throw there leaves maxId unchanged.
    if (local == maxId) ++maxId;
    return packed;
}

// Ignores defaults, whose local ids are counted in their own records. With no other entity the
// result is START_ID.
void PlayerEntities::RecalculateMaxID() {
    uint16_t highest = START_ID - 1;
    for (const EntityBase* entity : entityList)
        if (!entity->IsDefault()) highest = std::max(highest, entity->IDLocal());
    maxId = static_cast<uint16_t>(highest + 1);
}

EntityBase* PlayerEntities::GetEntityByID(uint16_t packedId) const {
    auto it = id2entity.find(packedId);
    return it == id2entity.end() ? nullptr : it->second;
}

EntityBase* PlayerEntities::GetEntity(const EntityData* definition) const {
    const auto& list = GetEntities(definition);
    return list.empty() ? nullptr : list.front();
}

// Returns a reference to the live list, so its contents change as entities come and go. Copy it
// before creating or destroying entities in a loop. An unknown or null definition gets the shared
// empty list.
const std::vector<EntityBase*>& PlayerEntities::GetEntities(const EntityData* definition) const {
    if (!definition || definition->ID() < 0 || static_cast<size_t>(definition->ID()) >= existingCached.size())
        return emptyList;
    return existingCached[static_cast<size_t>(definition->ID())];
}

EntityBase* PlayerEntities::GetEntity(std::string_view definitionName) const {
    return GetEntity([definitionName](const EntityBase& e) { return e.Name() == definitionName; });
}

EntityBase* PlayerEntities::GetEntity(const std::function<bool(const EntityBase&)>& match) const {
    for (EntityBase* entity : entityList)
        if (match(*entity)) return entity;
    return nullptr;
}

std::vector<EntityBase*> PlayerEntities::GetEntities(const std::function<bool(const EntityBase&)>& match) const {
    std::vector<EntityBase*> out;
    for (EntityBase* entity : entityList)
        if (match(*entity)) out.push_back(entity);
    return out;
}

EntityBase* PlayerEntities::GetEntityByCategory(int32_t categoryHash) const {
    return GetEntity(
        [categoryHash](const EntityBase& e) { return e.EntityData() && e.EntityData()->Category() == categoryHash; });
}

std::vector<EntityBase*> PlayerEntities::GetEntitiesByCategory(int32_t categoryHash) const {
    return GetEntities(
        [categoryHash](const EntityBase& e) { return e.EntityData() && e.EntityData()->Category() == categoryHash; });
}

// The rank by packed id among entities of the same definition, counting from 1: among 20, 24 and
// 30, the entity with 24 is number 2.
int32_t PlayerEntities::GetEntityNo(const EntityBase& entity) const {
    const auto& list = GetEntities(entity.EntityData());
    return static_cast<int32_t>(std::count_if(
        list.begin(), list.end(), [&](const EntityBase* other) { return other->PackedID() <= entity.PackedID(); }));
}

// Without forced nothing changes. The definition is read before Destroy, so the storage entry does
// not depend on the state of a destroyed entity.
bool PlayerEntities::AddEntityInStorage(EntityBase& entity, bool forced) {
    if (!forced) return false;
    EntityData* definition = entity.EntityData();
    entity.Destroy(false, true);
    entitiesInStorage.push_back(definition);
    return true;
}

bool PlayerEntities::AddEntityInStorage(EntityData* definition, bool forced) {
    if (!forced) return false;
    entitiesInStorage.push_back(definition);
    return true;
}

// Removes one entry only; the same definition may be stored several times.
void PlayerEntities::RemoveEntityFromStorage(const EntityData* definition) {
    auto it = std::find(entitiesInStorage.begin(), entitiesInStorage.end(), definition);
    if (it != entitiesInStorage.end()) entitiesInStorage.erase(it);
}

// The empty record is set up first, so a scene without data, or with faulty data, leaves usable
// defaults and is not read again on each call.
EntitiesData& PlayerEntities::Defaults() {
    if (defaults) return *defaults;
    defaults.emplace(false);
    const SceneData* data = SceneData::InstanceMain();
    const Engine::JsonValue* record = data ? data->serializedData.Find("en") : nullptr;
    if (!record) return *defaults;
    Engine::LoadContext context(fmt::format("scene data \"{}\": en", data->Key()));
    // Reads into a local record, so a failed read never leaves half of its entries in the cache.
    EntitiesData read(false);
    Engine::Codec<EntitiesData>::Read(read, *record, context);
    if (context.HasErrors()) {
        for (const std::string& error : context.Errors()) Engine::Log::Error(error);
        return *defaults;
    }
    // GetNextID packs by this flag, so a scene record must not carry a global one from the
    // content.
    read.isGlobal = false;
    *defaults = std::move(read);
    return *defaults;
}

// The search map points into the old record's entries and has to go with it.
void PlayerEntities::Defaults(EntitiesData value) {
    defaults = std::move(value);
    defaultsSearch.reset();
}

bool PlayerEntities::GotDefaults() {
    const SceneData* data = SceneData::InstanceMain();
    return data && data->serializedData.Find("en");
}

void PlayerEntities::OnMainSceneDataChanged(SceneData*) {
    // The next read takes the new main scene's record; the entities already placed stay until the next load.
    if (this != Current()) return;
    defaults.reset();
    defaultsSearch.reset();
}

// Builds the map on first use. Scene entries go in first and emplace keeps an existing key, so
// they win over a global entry with the same id. The pointers hold only while both records stay
// unchanged.
const EntityDefaultCache* PlayerEntities::GetDefaults(uint16_t packedId) {
    if (!defaultsSearch) {
        defaultsSearch = std::make_unique<std::unordered_map<uint16_t, const EntityDefaultCache*>>();
        for (const EntitiesData* record : {&Defaults(), &globals})
            for (const EntityDefaultCache& entry : record->entities) defaultsSearch->emplace(entry.ID, &entry);
    }
    auto it = defaultsSearch->find(packedId);
    return it == defaultsSearch->end() ? nullptr : it->second;
}

const EntityDefaultCache* PlayerEntities::GetOwnDefaults(uint16_t packedId) {
    PlayerEntities* own = Current();
    return own ? own->GetDefaults(packedId) : nullptr;
}

std::optional<Engine::Vec3> PlayerEntities::GetDefaultPosition(uint16_t packedId) {
    const EntityDefaultCache* record = GetOwnDefaults(packedId);
    return record ? std::optional<Engine::Vec3>(record->Position) : std::nullopt;
}

bool PlayerEntities::GetOriginalFlipped(uint16_t packedId) {
    const EntityDefaultCache* record = GetOwnDefaults(packedId);
    return record && record->IsFlipped;
}

// The pointer leads into the cached record, so use it before the defaults are replaced or the main
// scene changes.
const std::string* PlayerEntities::GetSerializedJSON(uint16_t packedId) {
    const EntityDefaultCache* record = GetOwnDefaults(packedId);
    return record ? &record->SerializedInfo : nullptr;
}

PlayerEntities* EntitiesHelpers::Entities(Dravik::Player* player) { return PlayerEntities::Get(player); }

int32_t EntityHelper::Count(const EntityData* definition) {
    PlayerEntities* own = PlayerEntities::Current();
    return own ? static_cast<int32_t>(own->GetEntities(definition).size()) : 0;
}

int32_t EntityHelper::Count(const std::function<bool(const EntityBase&)>& match) {
    PlayerEntities* own = PlayerEntities::Current();
    return own ? static_cast<int32_t>(own->GetEntities(match).size()) : 0;
}

// When a default with an Owns list goes, the defaults it was hiding are created in its place,
// except those already removed or already present.
void PlayerEntities::OnAnyEntityDestroy(EntityBase* entity, bool isClearing) {
    // Class-wide event: another registry's entities (a friend's town on a visit) are not ours to answer.
    if (isClearing || !entity || entity->Controller() != this) return;
    const EntityDefaultCache* owner = GetDefaults(entity->PackedID());
    if (!owner) return;
    // A copy, so the walk does not depend on the record staying in place while entities are
    // created.
    const std::vector<uint16_t> owns = owner->Owns;
    for (uint16_t hidden : owns) {
        const auto& removed = EntityID::GetGlobal(hidden) ? removedGlobal : removedScene;
        if (std::find(removed.begin(), removed.end(), hidden) != removed.end()) continue;
        if (GetEntityByID(hidden)) continue;
        if (const EntityDefaultCache* record = GetDefaults(hidden))
            EntityBase::Create(record->Entity, record->Position, *this, hidden);
    }
}

// Only the per-definition lists change; the id map and the owning list do not depend on the
// definition.
void PlayerEntities::OnAnyEntityDataChanged(EntityBase* entity, EntityData* previous, EntityData* current) {
    if (!entity || entity->Controller() != this) return;
    Unlist(ListOf(previous), entity);
    ListOf(current).push_back(entity);
}

// A null definition or negative id gets a scratch list, emptied on every call, so callers can add
// or remove without a check. The reference may dangle once a later call grows existingCached.
std::vector<EntityBase*>& PlayerEntities::ListOf(const EntityData* definition) {
    static std::vector<EntityBase*> discard;
    discard.clear();
    if (!definition || definition->ID() < 0) return discard;
    const auto index = static_cast<size_t>(definition->ID());
    if (index >= existingCached.size()) existingCached.resize(index + 1);
    return existingCached[index];
}

void PlayerEntities::Unlist(std::vector<EntityBase*>& list, const EntityBase* entity) {
    list.erase(std::remove(list.begin(), list.end(), entity), list.end());
}

// One routine serves the whole queue. Without a node the entity just waits in the queue until a
// later registration can start the routine.
void PlayerEntities::RegisterStart(EntityBase& entity) {
    entitiesToStart.push_back(&entity);
    if (!startRoutine.IsRunning() && NodePtr()) startRoutine = StartRoutine(StartQueued());
}

// Waits for the end of this frame and then for the next one before starting anything.
Engine::Routine PlayerEntities::StartQueued() {
    Engine::EndOfFrame endOfFrame;
    co_await endOfFrame;
    Engine::NextFrame nextFrame;
    co_await nextFrame;
    // Entities queued while the walk runs are started in the same pass.
    for (size_t i = 0; i < entitiesToStart.size(); ++i) {
        // Skips emptied places, destroyed entities and any that the id map no longer holds under
        // this id. An entity that throws is logged and the walk goes on.
        EntityBase* entity = entitiesToStart[i];
        if (!entity || !GetEntityByID(entity->PackedID()) || GetEntityByID(entity->PackedID()) != entity ||
            entity->IsDestroyed())
            continue;
        try {
            entity->Start();
        } catch (const std::exception& error) {
            Engine::Log::Error("{}: {}", entity->Name(), error.what());
        }
    }
    entitiesToStart.clear();
}

void PlayerEntities::RegisterShow(EntityBase& entity) {
    entitiesToShow.push_back(&entity);
    if (!showRoutine.IsRunning() && NodePtr()) showRoutine = StartRoutine(ShowQueued());
}

// A registry without a player counts as loaded, so its show routine does not wait.
bool PlayerEntities::PlayerLoaded() const { return !Player || Player->IsLoaded(); }

namespace {
/// Counts a running show routine for as long as its frame lives, so a stopped one is not counted on.
struct ShowRoutineCount {
    // The counter is held by reference and must outlive the guard.
    explicit ShowRoutineCount(int& count) : count(count) { ++count; }
    ~ShowRoutineCount() { Release(); }
    // A copy would lower the counter a second time.
    ShowRoutineCount(const ShowRoutineCount&) = delete;
    ShowRoutineCount& operator=(const ShowRoutineCount&) = delete;
    // Safe to repeat: the flag makes the destructor's call do nothing after an early release.
    void Release() {
        if (counted) --count;
        counted = false;
    }
    int& count;
    bool counted = true;
};
}  // namespace

// Creates the queued views over several frames, starting no sooner than the next frame and not
// before the player is loaded.
Engine::Routine PlayerEntities::ShowQueued() {
    ShowRoutineCount running(showRoutinesRunning);
    // Taken before the first wait, so OnLoaded is raised only by a routine that began while the
    // player was still loading.
    const bool wasLoaded = PlayerLoaded();
    Engine::NextFrame nextFrame;
    co_await nextFrame;
    while (!PlayerLoaded()) {
        Engine::NextFrame later;
        co_await later;
    }
    int made = 0;
    // Goes by index because entities may be queued during a wait, which can reallocate the vector;
    // they are shown in the same pass.
    for (size_t i = 0; i < entitiesToShow.size(); ++i) {
        EntityBase* entity = entitiesToShow[i];
        if (!entity || GetEntityByID(entity->PackedID()) != entity || entity->IsDestroyed() || entity->View()) continue;
        try {
            if (entity->ViewObjectCreate()) ++made;
        } catch (const std::exception& error) {
            Engine::Log::Error("{}: {}", entity->Name(), error.what());
            // A failed creation uses up the frame's allowance like a successful one.
            ++made;
        }
        // With a limit of 2, three views take two frames: two are made, the routine waits, and the
        // third follows.
        if (made >= viewCreationPerFrame) {
            Engine::NextFrame next;
            co_await next;
            made = 0;
        }
    }
    entitiesToShow.clear();
    // Released before the event, so listeners no longer find this routine counted.
    running.Release();
    if (!wasLoaded) OnLoaded.Raise(this);
}

void PlayerEntities::OnActivated() {
    // A copy, since creating a view may add or remove entities. One removed meanwhile is still
    // held in released, so IsDestroyed can be asked.
    const std::vector<EntityBase*> snapshot = entityList;
    for (EntityBase* entity : snapshot) {
        if (entity->IsDestroyed() || entity->View()) continue;
        try {
            entity->ViewObjectCreate();
        } catch (const std::exception& error) {
            Engine::Log::Error("{}: {}", entity->Name(), error.what());
        }
    }
}

void PlayerEntities::OnDeactivated() { DestroyViews(); }

void PlayerEntities::DestroyViews() {
    // Copies the shared pointers, which keeps each entity alive through the walk even if the
    // registry drops it.
    const std::vector<std::shared_ptr<EntityBase>> snapshot = entities;
    for (const auto& entity : snapshot) {
        try {
            entity->ViewObjectDestroy();
        } catch (const std::exception& error) {
            Engine::Log::Error("{}: {}", entity->Name(), error.what());
        }
    }
}

void PlayerEntities::Update() {
    // Frees the entities removed since the last update, before any controller runs.
    released.clear();
    UpdateControllers(static_cast<float>(Engine::Time::Delta()));
}

// Each controller has its own try block, so one that throws does not keep the rest from updating.
void PlayerEntities::UpdateControllers(float seconds) {
    for (ComponentController* controller : components) {
        try {
            controller->Update(seconds);
        } catch (const std::exception& error) {
            Engine::Log::Error("{}: {}", controller->NameFull(), error.what());
        }
    }
}

// Fires the Timer of every controller first, then updates them all at once without waiting for the
// next frame.
void PlayerEntities::ForceUpdate() {
    for (ComponentController* controller : components) controller->Timer(1);
    UpdateControllers(static_cast<float>(Engine::Time::Delta()));
}

// Queues and routines go first, so no start or show can reach an entity during teardown. Views are
// destroyed before their entities, and the containers are emptied last.
void PlayerEntities::Unload() {
    entitiesToStart.clear();
    entitiesToShow.clear();
    StopRoutine(startRoutine);
    StopRoutine(showRoutine);
    DestroyViews();
    const std::vector<std::shared_ptr<EntityBase>> snapshot = entities;
    for (const auto& entity : snapshot) {
        try {
            entity->Destroy(true, true);
        } catch (const std::exception& error) {
            Engine::Log::Error("{}: {}", entity->Name(), error.what());
        }
    }
    entitiesInStorage.clear();
    entities.clear();
    entityList.clear();
    removedScene.clear();
    removedGlobal.clear();
    freeIDs.clear();
    id2entity.clear();
    // Empties the lists but keeps their number, so definition ids still index them after a reload.
    for (auto& list : existingCached) list.clear();
    defaultsSearch.reset();
}

}  // namespace Dravik
