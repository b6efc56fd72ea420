#pragma once
// Designer data that belongs to one scene: its camera, its placed entities, its quest groups.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Ref.h"
#include "core/helpers/ExSystemObject.h"
#include "engine/scene/Component.h"

namespace Engine {
class Scene;
}

namespace Dravik {

/// A scene's dictionary of values under short keys ("cam", "en", "qst"). Every enabled instance is registered by
/// its scene's name; the first one enabled is the main instance, whose key names the scene in the save, until it
/// is disabled. Reads without an instance answer the default and log nothing; a second instance in one scene
/// fails to register with an error.
class SceneData : public Engine::Component {
    DESCRIBED(SceneData, Engine::Component)

public:
    using DataDictionary = Engine::JsonObject;

    static SceneData* InstanceMain() { return instanceMain.Get(); }
    static void InstanceMain(SceneData* data) { instanceMain = Engine::Ref<SceneData>(data); }
    static SceneData* InstanceGet(const Engine::Scene& scene);
    static size_t InstanceCount() { return scene2data.size(); }
    static std::vector<SceneData*> InstanceGetAll();
    static const std::string* GetKey(const SceneData* data);
    static const std::string* GetKey() { return GetKey(InstanceMain()); }
    static const std::string* GetKey(const Engine::Scene& scene) { return GetKey(InstanceGet(scene)); }
    /// The scene that holds the main instance, or null.
    static Engine::Scene* GetMainScene();
    static bool Set(SceneData* data, std::string key, Engine::JsonValue value);
    static bool Set(const Engine::Scene& scene, std::string key, Engine::JsonValue value) {
        return Set(InstanceGet(scene), std::move(key), std::move(value));
    }
    static bool Set(std::string key, Engine::JsonValue value) {
        return Set(InstanceMain(), std::move(key), std::move(value));
    }
    /// The value under the key converted to T, or the default when missing or not convertible.
    template <typename T>
    static T Get(const SceneData* data, std::string_view key, T fallback) {
        const Engine::JsonValue* value = data && data->IsAlive() ? data->serializedData.Find(key) : nullptr;
        return value ? ExSystemObject::Cast(*value, std::move(fallback)) : fallback;
    }
    template <typename T>
    static T Get(const Engine::Scene& scene, std::string_view key, T fallback) {
        return Get(InstanceGet(scene), key, std::move(fallback));
    }
    template <typename T>
    static T Get(std::string_view key, T fallback) {
        return Get(InstanceMain(), key, std::move(fallback));
    }

    const std::string& Key() const { return key; }

    static inline Engine::Event<SceneData*> OnInstanceMainChanged;
    static inline Engine::Event<SceneData*> OnInstanceEnabled;
    static inline Engine::Event<SceneData*> OnInstanceDisabled;

    /// Forgets the registry (tests).
    static void ResetStatics();

    std::string key;
    DataDictionary serializedData;
    bool serializeOnSceneSave = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<std::pair<std::string, Engine::Ref<SceneData>>> scene2data;
    static inline Engine::Ref<SceneData> instanceMain;
};

}  // namespace Dravik
