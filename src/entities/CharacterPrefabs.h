#pragma once
// The characters that speak in dialogs and conversations.
#include <string>
#include <vector>

#include "base/Type.h"
#include "engine/scene/Component.h"

namespace Dravik {

class EntityData;

/// The scene's table of characters: name, entity definition and the still and animated templates (prefab paths).
/// Lookups that match nothing answer null.
class CharacterPrefabs : public Engine::Component {
    DESCRIBED(CharacterPrefabs, Engine::Component)

public:
    struct Character {
        DESCRIBED_STRUCT(Character)
        std::string ToString() const { return Name; }

        std::string Name;
        EntityData* Entity = nullptr;
        std::string StaticPrefab;
        std::string Prefab;
    };

    /// Which character to show, still or animated, and with which animation.
    struct DisplayCharacter {
        DESCRIBED_STRUCT(DisplayCharacter)
        DisplayCharacter() = default;
        explicit DisplayCharacter(EntityData* entity) : Entity(entity) {}
        /// The template from the registered table, searched from the last character; null when none matches.
        const std::string* GetPrefab() const;

        EntityData* Entity = nullptr;
        bool IsStaticPrefab = false;
        std::string Animation = "Static";
    };

    /// The registered table, else the first one in the scene.
    static CharacterPrefabs* Instance();

    std::vector<std::string> GetNames() const;
    /// "Default" followed by the names.
    std::vector<std::string> GetNamesWithNull() const;
    /// The animated template of the last character of that name.
    const std::string* GetByName(std::string_view name) const;
    EntityData* GetFromPrefab(std::string_view prefab) const;
    const Character* GetCharacter(std::string_view prefab) const;
    const Character* GetCharacter(const EntityData* entity) const;
    const Character* GetCharacterNamed(std::string_view name) const;

    std::vector<Character> Prefabs;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline CharacterPrefabs* instance = nullptr;
};

}  // namespace Dravik
