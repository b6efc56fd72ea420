#pragma once
// The "cdt" section: small keyed values of features that need no stored component of their own.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/json/JSONHelper.h"
#include "player/PlayerStored.h"

namespace Dravik {

/// Features register a key with a serializer and a deserializer; each save stores what the serializers give, each
/// load hands the stored values back in the registered pass. Device-wide values live apart in the preferences
/// ("cdt_global"). A failing deserializer does not stop the others; their failures together fail the pass, which
/// the player's load records.
class PlayerData : public PlayerStored<PlayerData> {
    DESCRIBED(PlayerData, PlayerStored<PlayerData>)

public:
    enum class Pass : int32_t { Default = 0, Early = 1, Scene = 2, SceneEarly = 3 };
    using SerializeFn = std::function<std::optional<JsonValue>(Dravik::Player&)>;
    using DeserializeFn = std::function<void(Dravik::Player&, const JsonValue*)>;
    using GlobalFn = std::function<std::optional<JsonValue>()>;
    struct Serializator {
        bool IsMultiplayer = false;
        Pass SerializationPass = Pass::Default;
        SerializeFn Serialize;
        DeserializeFn Deserialize;
    };
    static constexpr const char* GlobalKey = "cdt_global";

    /// False when the key is registered already. A key registered after the current player loaded gets its stored
    /// value at once.
    static bool SerializationSubscribe(const std::string& key, SerializeFn serialize, DeserializeFn deserialize,
                                       Pass pass, bool isMultiplayer = false);
    /// The same in the `Early` pass when `callBeforeDeserialize`, else in `Default`.
    static bool SerializationSubscribe(const std::string& key, SerializeFn serialize, DeserializeFn deserialize,
                                       bool callBeforeDeserialize, bool isMultiplayer) {
        return SerializationSubscribe(key, std::move(serialize), std::move(deserialize),
                                      callBeforeDeserialize ? Pass::Early : Pass::Default, isMultiplayer);
    }
    static void SerializationUnsubscribe(const std::string& key);
    static const std::vector<std::pair<std::string, Serializator>>& GetSerializers(Pass pass);
    /// The stored value of a player (the current one when none); with `refresh` the serializer's fresh value.
    static std::optional<JsonValue> Get(const std::string& key, bool refresh = false, Dravik::Player* player = nullptr);
    template <typename T>
    static T Get(const std::string& key, T fallback, Dravik::Player* player = nullptr) {
        std::optional<JsonValue> value = Get(key, false, player);
        T read{};
        return value && ExSystemObject::TryCast(*value, read) ? read : fallback;
    }
    static void Set(const std::string& key, JsonValue value, Dravik::Player* player = nullptr);
    static void ClearData(const std::string& key, Dravik::Player* player = nullptr);

    static bool GlobalSerializationSubscribe(const std::string& key, GlobalFn serialize);
    static void GlobalSerializationUnsubscribe(const std::string& key);
    static std::optional<JsonValue> GetGlobal(const std::string& key, bool refresh = false);
    static void SetGlobal(const std::string& key, JsonValue value);
    static void ClearGlobalData(const std::string& key);
    /// Forgets the registry and the device-wide data (tests, restarts).
    static void ResetStatics();

    bool IsMultiplayer() const override { return true; }
    SerializationSystem GetSerializationSystem() const override { return SerializationSystem::MultiScene; }
    void Unload() override { currentData = JsonObject(); }
    std::optional<JsonObject> Serialize() override;
    std::optional<JsonObject> SerializeScene() override;
    void BeforeDeserializeScene(const JsonObject* scene) override;
    void BeforeDeserialize(const JsonObject* global) override;
    void Deserialize(const JsonObject* global) override;
    void BeforeDeserializeCompatibility(const JsonObject* global, const JsonObject* scene, bool isMainScene,
                                        SerializationSystem stored) override;
    void DeserializeCompatibility(const JsonObject* global, const JsonObject* scene, bool isMainScene,
                                  SerializationSystem stored) override;

    JsonObject currentData;

private:
    using Registry = std::vector<std::pair<std::string, Serializator>>;
    static Serializator* Find(Registry& registry, const std::string& key);
    static JsonObject& GlobalData();
    void SerializePass(Pass pass, JsonObject& target);
    void DeserializePass(Pass pass);
    void Merge(const JsonObject* section);
    void SerializeGlobal();

    static inline Registry allSerializers;
    static inline std::array<Registry, 4> passSerializers;
    static inline std::vector<std::pair<std::string, GlobalFn>> customGlobalSerializers;
    static inline std::optional<JsonObject> currentGlobalData;
};

}  // namespace Dravik
