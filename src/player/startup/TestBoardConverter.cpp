/*
 * Rewrites one entity id in a profile's saved data while it is being loaded. Creation registers a
 * callback with the player's serialization converter; the callback filters by section, data and
 * version, then changes the scene JSON in place.
 */
#include "player/startup/TestBoardConverter.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/json/JSONHelper.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(TestBoardConverter)

void TestBoardConverter::Describe(Engine::Type<TestBoardConverter>& type) {
    type.Field("oldId", &TestBoardConverter::oldId);
    type.Field("newId", &TestBoardConverter::newId);
}

void TestBoardConverter::OnCreate() {
    Player::SerializationConverter.Add(
        Engine::Key(this), [self = Engine::Ref<TestBoardConverter>(this)](
                               PlayerStoredBase& component, std::optional<JsonObject>& global,
                               std::optional<JsonObject>& scene, PlayerStoredBase::SerializationSystem stored) {
            // The Ref is tested because the registered callback can be called after this component
            // is gone.
            if (self) self->LegacyParser(component, global, scene, stored);
        });
}

void TestBoardConverter::LegacyParser(PlayerStoredBase& component, std::optional<JsonObject>& /*global*/,
                                      std::optional<JsonObject>& scene, PlayerStoredBase::SerializationSystem) {
    // The entities section is the one named "en".
    if (component.GetNameShort() != "en" || !scene || !component.Player) return;
    // A profile of exactly maxVersion is still converted.
    if (component.Player->VersionLoaded > maxVersion) return;
    try {
        JsonValue* list = scene->Find("list");
        if (!list || !list->IsArray()) return;
        for (JsonValue& entity : list->AsArray()) {
            if (!entity.IsObject()) continue;
            // An entity without an "eId" counts as id 0, so it matches only if oldId is 0.
            if (JSONHelper::Get<uint16_t>(entity.AsObject(), "eId", 0) != oldId) continue;
            entity.AsObject().Set("eId", static_cast<int64_t>(newId));
            // Later entities with the same id keep it.
            break;
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[LegacyConverter] Error into Legacy2SDK transform process.\n") + e.what());
    }
}

}  // namespace Dravik
