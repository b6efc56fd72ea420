#pragma once
// The contract of every component that owns one section of the player's save.
#include <optional>
#include <string>

#include "base/Ref.h"
#include "core/helpers/ExType.h"
#include "core/json/ISerializable.h"
#include "engine/scene/Component.h"

namespace Dravik {

class Player;

/// Marks a stored-component class that a player does not create for itself; one already on the player's template is
/// still registered.
class PlayerStoredOptionalAttribute : public ExType::Attribute {};

/// A component on a child object of a Player that writes its section when the player saves and reads it back when
/// the player loads. A class declares its section key and display name as the static values "NameShort" and
/// "NameFull" in its Describe (`DeclareNames`); a class that declares none answers the texts "NameShort" and
/// "NameFull". Failures thrown from the load passes are collected by the player's load; those of Serialize are
/// logged by the save, which goes on with the other sections.
class PlayerStoredBase : public Engine::Component, public ISerializable {
    DESCRIBED(PlayerStoredBase, Engine::Component)

public:
    /// The layout of a component's data in the save: its values are stored in "smeta".
    enum class SerializationSystem : int32_t { LegacySingleScene = 0, MultiScene = 1 };

    /// Declares the section key and the display name of a class; call in its Describe.
    static void DeclareNames(const Engine::TypeInfo& type, std::string nameShort, std::string nameFull);
    /// The declared names of a class (or of its nearest base that declares them).
    static std::string NameShortOf(const Engine::TypeInfo& type);
    static std::string NameFullOf(const Engine::TypeInfo& type);

    Engine::Ref<Dravik::Player> Player;
    bool IsActivated = false;

    virtual std::string GetNameShort() const;
    virtual std::string GetNameFull() const;
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual bool IsMultiplayer() const { return false; }
    /// True when the player is the shown one; for the device owner's player while a visit is shown, only when the
    /// component is multiplayer.
    virtual bool CanSave() const;
    virtual void Unload() {}
    virtual SerializationSystem GetSerializationSystem() const { return SerializationSystem::LegacySingleScene; }

    /// Every section argument may be none: a section that is absent, blank or not an object arrives as none.
    virtual std::optional<JsonObject> SerializeScene() { return std::nullopt; }
    virtual void BeforeDeserializeScene(const JsonObject* /*scene*/) {}
    virtual void DeserializeScene(const JsonObject* /*scene*/) {}
    std::optional<JsonObject> Serialize() override { return std::nullopt; }
    virtual void BeforeDeserialize(const JsonObject* /*global*/) {}
    void Deserialize(const JsonObject* /*global*/) override {}
    /// Called in place of the two passes when the layout stored for this component differs from its own.
    virtual void BeforeDeserializeCompatibility(const JsonObject* global, const JsonObject* scene, bool isMainScene,
                                                SerializationSystem stored);
    virtual void DeserializeCompatibility(const JsonObject* global, const JsonObject* scene, bool isMainScene,
                                          SerializationSystem stored);
    /// A self-check after a load while the statistics remote log is on.
    virtual bool LaunchPadTest();
};

}  // namespace Dravik
