/*
 * A table that ties character names and entities to prefab names, reached through one shared
 * instance. Lookups are linear scans of Prefabs and return pointers into it, so a result lasts
 * only as long as its entry stays in place. DisplayCharacter stores just an entity and a choice of
 * prefab, and resolves them against the shared table when asked.
 */
#include "entities/CharacterPrefabs.h"

#include "base/Describe.h"
#include "engine/scene/World.h"
#include "entities/EntityDataCodec.h"

namespace Dravik {

DESCRIBE(CharacterPrefabs)
DESCRIBE_NESTED(CharacterPrefabs::Character, Character)
DESCRIBE_NESTED(CharacterPrefabs::DisplayCharacter, DisplayCharacter)

void CharacterPrefabs::Describe(Engine::Type<CharacterPrefabs>& type) {
    type.Field("Prefabs", &CharacterPrefabs::Prefabs);
}

void CharacterPrefabs::Character::Describe(Engine::Type<Character>& type) {
    type.Field("Name", &Character::Name);
    type.Field("Entity", &Character::Entity);
    type.Field("StaticPrefab", &Character::StaticPrefab);
    type.Field("Prefab", &Character::Prefab);
}

void CharacterPrefabs::DisplayCharacter::Describe(Engine::Type<DisplayCharacter>& type) {
    type.Field("Entity", &DisplayCharacter::Entity);
    type.Field("IsStaticPrefab", &DisplayCharacter::IsStaticPrefab);
    type.Field("Animation", &DisplayCharacter::Animation);
}

CharacterPrefabs* CharacterPrefabs::Instance() {
    // The search runs only while no table is registered. A search that finds nothing is repeated
    // on the next call.
    if (!instance) instance = Engine::World::Main().FindComponent<CharacterPrefabs>();
    return instance;
}

// The table enabled last takes over from an earlier one.
void CharacterPrefabs::OnEnable() { instance = this; }

void CharacterPrefabs::OnDestroy() {
    // The check keeps an old table from clearing the registration of the one that replaced it.
    if (instance == this) instance = nullptr;
}

std::vector<std::string> CharacterPrefabs::GetNames() const {
    std::vector<std::string> names;
    for (const Character& character : Prefabs) names.push_back(character.Name);
    return names;
}

std::vector<std::string> CharacterPrefabs::GetNamesWithNull() const {
    // The extra first entry shifts the rest by one: Prefabs[0] is at index 1 here.
    std::vector<std::string> names{"Default"};
    for (const Character& character : Prefabs) names.push_back(character.Name);
    return names;
}

const std::string* CharacterPrefabs::GetByName(std::string_view name) const {
    // Searches from the end, so the last of several entries with the same name wins.
    // GetCharacterNamed searches from the front and returns the first, so the two can disagree on
    // duplicates.
    for (auto it = Prefabs.rbegin(); it != Prefabs.rend(); ++it)
        if (it->Name == name) return &it->Prefab;
    return nullptr;
}

EntityData* CharacterPrefabs::GetFromPrefab(std::string_view prefab) const {
    const Character* character = GetCharacter(prefab);
    return character ? character->Entity : nullptr;
}

const CharacterPrefabs::Character* CharacterPrefabs::GetCharacter(std::string_view prefab) const {
    // Either prefab name identifies the entry; when entries share one, the first in the table is
    // returned, and GetFromPrefab follows the same rule.
    for (const Character& character : Prefabs)
        if (character.Prefab == prefab || character.StaticPrefab == prefab) return &character;
    return nullptr;
}

const CharacterPrefabs::Character* CharacterPrefabs::GetCharacter(const EntityData* entity) const {
    for (const Character& character : Prefabs)
        if (entity && character.Entity == entity) return &character;
    return nullptr;
}

const CharacterPrefabs::Character* CharacterPrefabs::GetCharacterNamed(std::string_view name) const {
    for (const Character& character : Prefabs)
        if (character.Name == name) return &character;
    return nullptr;
}

const std::string* CharacterPrefabs::DisplayCharacter::GetPrefab() const {
    // Reads the registered table only: the table must have been enabled first.
    if (!Entity || !instance) return nullptr;
    // The last entry for the entity wins, as in GetByName, whereas GetCharacter returns the first.
    for (auto it = instance->Prefabs.rbegin(); it != instance->Prefabs.rend(); ++it)
        if (it->Entity == Entity) return IsStaticPrefab ? &it->StaticPrefab : &it->Prefab;
    return nullptr;
}

}  // namespace Dravik
