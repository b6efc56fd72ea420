/*
 * Supplies the default behaviour of stored components: their names, the permission to save and the
 * loading of data in another layout. Names are static values looked up through the type
 * information of the object's real class, so a derived class changes its section key by declaring
 * it and needs no override.
 */
#include "player/PlayerStoredBase.h"

#include <any>

#include "base/Describe.h"
#include "base/Log.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(PlayerStoredBase)

void PlayerStoredBase::Describe(Engine::Type<PlayerStoredBase>& type) {
    DeclareNames(type.Info(), "NameShort", "NameFull");
}

void PlayerStoredBase::DeclareNames(const Engine::TypeInfo& type, std::string nameShort, std::string nameFull) {
    ExType::SetStaticFieldValue(type, "NameShort", std::move(nameShort));
    ExType::SetStaticFieldValue(type, "NameFull", std::move(nameFull));
}

std::string PlayerStoredBase::NameShortOf(const Engine::TypeInfo& type) {
    return ExType::GetStaticFieldValue<std::string>(&type, "NameShort");
}

std::string PlayerStoredBase::NameFullOf(const Engine::TypeInfo& type) {
    return ExType::GetStaticFieldValue<std::string>(&type, "NameFull");
}

std::string PlayerStoredBase::GetNameShort() const { return NameShortOf(GetType()); }

std::string PlayerStoredBase::GetNameFull() const { return NameFullOf(GetType()); }

// While the owner's own player is shown, the first test decides. During a visit the shown player
// passes it, and the owner's player passes the second if the component is multiplayer. A component
// without a player may not save.
bool PlayerStoredBase::CanSave() const {
    Dravik::Player* owner = Player.Get();
    if (owner && owner == Player::Active()) return true;
    if (Player::Active() != Player::Current() && owner && owner == Player::Current()) return IsMultiplayer();
    return false;
}

void PlayerStoredBase::BeforeDeserializeCompatibility(const JsonObject* global, const JsonObject* scene,
                                                      bool /*isMainScene*/, SerializationSystem stored) {
    // The scene pass goes first, so the global pass can build on it. Data stored as
    // LegacySingleScene has no scene pass.
    if (stored == SerializationSystem::MultiScene) BeforeDeserializeScene(scene);
    BeforeDeserialize(global);
}

void PlayerStoredBase::DeserializeCompatibility(const JsonObject* global, const JsonObject* scene, bool /*isMainScene*/,
                                                SerializationSystem stored) {
    if (stored == SerializationSystem::MultiScene) DeserializeScene(scene);
    Deserialize(global);
}

bool PlayerStoredBase::LaunchPadTest() {
    Engine::Log::Info(GetNameFull() + " have no any test.");
    return true;
}

}  // namespace Dravik
