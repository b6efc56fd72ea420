#pragma once
// Live character portraits for windows, and the pool of their copies.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "core/numbers/StringHashed.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "visuals/materials/Materials.h"

namespace Engine {
class Material;
}

namespace Dravik {

class ShaderBlockProperty;

/// One portrait slot of a window: shows a copy of a character's world template on the interface layer, stripped
/// of its world behaviour, runs its animation cycle and can recolour it. Copies go back to one pool shared by all
/// slots and are handed out again by template name; a copy that died with its scene is dropped from the pool,
/// never handed out. No template shows nothing and keeps what is shown.
class MobPrefabPool : public Engine::Component {
    DESCRIBED(MobPrefabPool, Engine::Component)

public:
    static constexpr int LayerUI = 5;

    /// One recolourable part of a copy and the material it had when the cache was made.
    struct MaterialCache {
        Engine::Ref<Engine::Component> Component;
        std::shared_ptr<Engine::Material> OriginalMaterial;
        /// Sets a material on the part; true when that changed anything.
        std::function<bool(const std::shared_ptr<Engine::Material>&)> setter;

        bool Set(const std::shared_ptr<Engine::Material>& material) const { return setter && setter(material); }
        bool Restore() const { return Set(OriginalMaterial); }
        static std::vector<MaterialCache> Get(const Engine::Node& root);
    };

    static void ResetPrefabPool() { prefabPool.clear(); }
    static size_t PoolSize();

    const Engine::Node* PrefabDefault() const;
    const StringHashed& FirstAnimation() const { return firstAnimation; }
    Engine::Node* CurrentPrefab() const { return currentPrefab.Get(); }

    Engine::Node* Init(const Engine::Node* prefab);
    Engine::Node* Init(const Engine::Node* prefab, const std::string& animationName, bool loop);
    /// A template named by its prefab path; an empty path is no template.
    Engine::Node* Init(const std::string& prefabPath, const std::string& animationName, bool loop);
    void LoopSingleAnimation(const StringHashed& animation);
    void RestartClickerAnim(const StringHashed* startAnimation = nullptr);
    void Deinit();
    void Deinit(Engine::Node* newParent);
    void ReColor(const std::shared_ptr<Engine::Material>& material);
    void RestoreColor();

    /// A processed copy: from the pool when one of that name waits there, else made now.
    static Engine::Node* InstantiateProcessed(const Engine::Node& prefab, Engine::Node* parent, bool keepLayers,
                                              bool keepTransform);
    template <typename T>
    static bool DeactivateComponent(Engine::Node& node) {
        T* component = node.GetComponent<T>();
        if (!component) return false;
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            component->SetEnabled(false);
            return true;
        } else {
            Engine::Log::Error("Failed to disable component of type {}", T::StaticType().Name());
            return false;
        }
    }

    Engine::Ref<Engine::Node> prefabParent;
    std::string prefabDefault;
    StringHashed firstAnimation;
    bool autoDespawn = true;
    bool dontApplyUILayer = false;
    float animationTransitionTime = 0.1f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static Engine::Routine DelayedInit(Engine::Ref<MobPrefabPool> slot);
    void Pull(const Engine::Node& prefab);
    void Push();
    Engine::Node* Template(const std::string& path) const;

    static inline std::vector<Engine::Ref<Engine::Node>> prefabPool;

    StringHashed currentAnimation;
    std::vector<MaterialCache> materialSwaps;
    bool materialsBuilt = false;
    Engine::Ref<ShaderBlockProperty> recolorProperty;
    std::string lastUsed;
    Engine::RoutineHandle delayedInitRoutine;
    Engine::RoutineHandle mobAnimatorRoutine;
    Engine::Ref<Engine::Node> currentPrefab;
};

}  // namespace Dravik
