/*
 * Shows one character copy at a time, borrowed from a static pool. The `Init` overloads resolve a
 * template, `Pull` swaps the shown copy if the template differs, and an animation routine is then
 * started on it. `Push` goes the other way: it undoes recolouring, pools the copy and hides it.
 * Enabling and disabling use the same path, since with `autoDespawn` a slot gives up its copy
 * while disabled and fetches one again from `lastUsed`. The material cache belongs to the copy on
 * show, so it must be emptied before that copy leaves.
 */
#include "effects/portraits/MobPrefabPool.h"

#include "base/Describe.h"
#include "core/interfaces/QueryInterfaces.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Colliders.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "town/units/UnitAppearance.h"
#include "visuals/materials/ShaderBlocks.h"
#include "visuals/transform/Billboard.h"

namespace Dravik {

DESCRIBE(MobPrefabPool)

void MobPrefabPool::Describe(Engine::Type<MobPrefabPool>& type) {
    type.Field("prefabParent", &MobPrefabPool::prefabParent);
    type.Field("prefabDefault", &MobPrefabPool::prefabDefault);
    type.Field("firstAnimation", &MobPrefabPool::firstAnimation);
    type.Field("autoDespawn", &MobPrefabPool::autoDespawn);
    type.Field("dontApplyUILayer", &MobPrefabPool::dontApplyUILayer);
    type.Field("animationTransitionTime", &MobPrefabPool::animationTransitionTime);
}

namespace {
void SetLayerDeep(Engine::Node& node, int layer) {
    node.SetLayer(layer);
    for (const auto& child : node.Children()) SetLayerDeep(*child, layer);
}

// Returns false when the part is gone or already has this material. Interface graphics are
// compared by `SharedMaterial` and other parts by `GetMaterial`, matching what
// `MaterialCache::Get` stores for each kind.
template <typename T>
bool SwapMaterial(const Engine::Ref<T>& part, const std::shared_ptr<Engine::Material>& material) {
    if (!part) return false;
    if constexpr (std::is_base_of_v<Engine::Graphic, T>) {
        if (part->SharedMaterial() == material) return false;
    } else {
        if (part->GetMaterial() == material) return false;
    }
    part->SetMaterial(material);
    return true;
}
}  // namespace

size_t MobPrefabPool::PoolSize() {
    // References to destroyed copies stay in the list until someone removes them, so they are
    // erased before counting.
    std::erase_if(prefabPool, [](const auto& copy) { return !copy; });
    return prefabPool.size();
}

std::vector<MobPrefabPool::MaterialCache> MobPrefabPool::MaterialCache::Get(const Engine::Node& root) {
    std::vector<MaterialCache> caches;
    std::vector<Engine::SpriteRenderer*> renderers;
    root.GetComponentsInChildren(renderers, true);
    for (Engine::SpriteRenderer* renderer : renderers) {
        Engine::Ref<Engine::SpriteRenderer> part(renderer);
        caches.push_back({Engine::Ref<Engine::Component>(renderer), renderer->GetMaterial(),
                          [part](const std::shared_ptr<Engine::Material>& m) { return SwapMaterial(part, m); }});
    }
    std::vector<Engine::Ui::Image*> images;
    root.GetComponentsInChildren(images, true);
    for (Engine::Ui::Image* image : images) {
        Engine::Ref<Engine::Ui::Image> part(image);
        caches.push_back({Engine::Ref<Engine::Component>(image), image->SharedMaterial(),
                          [part](const std::shared_ptr<Engine::Material>& m) { return SwapMaterial(part, m); }});
    }
    return caches;
}

const Engine::Node* MobPrefabPool::PrefabDefault() const { return Template(prefabDefault); }

// A template that cannot be loaded is logged and becomes null, so callers handle it just like an
// empty path.
Engine::Node* MobPrefabPool::Template(const std::string& path) const {
    if (path.empty()) return nullptr;
    try {
        return &Engine::Assets::Main().Prefab(path);
    } catch (const std::exception& e) {
        Engine::Log::Error("{}: no character template \"{}\": {}", GetNode().Name(), path, e.what());
        return nullptr;
    }
}

Engine::Node* MobPrefabPool::InstantiateProcessed(const Engine::Node& prefab, Engine::Node* parent, bool keepLayers,
                                                  bool keepTransform) {
    Engine::Node* copy = nullptr;
    // Walking from the back reuses the copy pooled last, and erasing at `i` does not shift the
    // entries still to be visited.
    for (size_t i = prefabPool.size(); i-- > 0;) {
        Engine::Node* pooled = prefabPool[i].Get();
        // A copy that was destroyed with its scene is dropped on the way, never handed out.
        if (!pooled) {
            prefabPool.erase(prefabPool.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (pooled->Name() == prefab.Name()) {
            copy = pooled;
            prefabPool.erase(prefabPool.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    if (!copy) {
        copy = Engine::World::Main().InstantiateAt(prefab, parent, {0, 0, 0}, Engine::Quat(1, 0, 0, 0), false);
        // Both the search above and `Pull` compare names, so a copy must carry exactly its
        // template's name to be found again.
        copy->SetName(prefab.Name());
        // Stripping is done once, when the copy is made; pooled copies come back already stripped.
        // For the same reason `keepLayers` matters only at this point.
        DeactivateComponent<UnitAppearance>(*copy);
        DeactivateComponent<Engine::BoxCollider>(*copy);
        for (const auto& component : copy->Components())
            if (dynamic_cast<IDisableInGUI*>(component.get())) component->SetEnabled(false);
        std::vector<Billboard*> billboards;
        copy->GetComponentsInChildren(billboards, true);
        for (Billboard* billboard : billboards) {
            billboard->GetNode().SetLocalRotation(Engine::Quat(1, 0, 0, 0));
            billboard->SetEnabled(false);
        }
        if (!keepLayers) SetLayerDeep(*copy, LayerUI);
    }
    // A pooled copy may still hang under another slot, so parent and position are set on each use.
    copy->SetParent(parent, false);
    copy->SetLocalPosition({0, 0, 0});
    if (!keepTransform) {
        if (copy->GetComponent<UnitAppearance>()) {
            const auto* config = copy->GetComponent<UnitAppearanceConfig>();
            // The scale evens out characters of different heights. A `Height` of 2 without
            // inversion gives (-0.5, 0.5, 0.5), and with inversion x becomes 0.5. A missing config
            // or a height of 0 counts as 1, which also avoids dividing by zero.
            const float height = config && config->Height != 0 ? config->Height : 1;
            const float sign = config && config->IsInvertedHorizontal ? 1.f : -1.f;
            copy->SetLocalScale({sign / height, 1 / height, 1 / height});
        } else {
            copy->SetLocalScale({1, 1, 1});
        }
        copy->SetLocalRotation(Engine::Quat(1, 0, 0, 0));
    }
    // `Push` left a pooled copy inactive; it is shown again only after it has been placed.
    copy->SetActive(true);
    return copy;
}

Engine::Node* MobPrefabPool::Init(const Engine::Node* prefab) { return Init(prefab, firstAnimation.ToString(), false); }

Engine::Node* MobPrefabPool::Init(const std::string& prefabPath, const std::string& animationName, bool loop) {
    Engine::Node* prefab = Template(prefabPath);
    // Only a path that resolved is remembered, because `OnEnable` later fetches the character from
    // it.
    if (prefab) lastUsed = prefabPath;
    return Init(prefab, animationName, loop);
}

Engine::Node* MobPrefabPool::Init(const Engine::Node* prefab, const std::string& animationName, bool loop) {
    currentAnimation = StringHashed(animationName);
    // A pending `DelayedInit` would end in `OnEnable`, which restarts the animation cycle and
    // would replace a single looped animation asked for here.
    StopRoutine(delayedInitRoutine);
    if (!prefab) return nullptr;
    Pull(*prefab);
    // A disabled slot gets its copy but no routine; `OnEnable` starts the cycle later from the
    // stored `currentAnimation`.
    if (!IsActiveAndEnabled()) return currentPrefab.Get();
    if (loop)
        LoopSingleAnimation(currentAnimation);
    else
        RestartClickerAnim(&currentAnimation);
    return currentPrefab.Get();
}

void MobPrefabPool::Pull(const Engine::Node& prefab) {
    // Asking for the template already on show keeps the copy, along with its recolouring; only the
    // animation is started anew by `Init`.
    if (currentPrefab && currentPrefab->Name() == prefab.Name()) return;
    Push();
    Engine::Node* parent = prefabParent ? prefabParent.Get() : &GetNode();
    currentPrefab = Engine::Ref<Engine::Node>(InstantiateProcessed(prefab, parent, dontApplyUILayer, false));
}

void MobPrefabPool::Push() {
    Engine::Node* copy = currentPrefab.Get();
    if (!copy) return;
    // Another slot may take this copy next, so its original materials go back on before it enters
    // the pool.
    RestoreColor();
    prefabPool.emplace_back(copy);
    copy->SetActive(false);
    currentPrefab = Engine::Ref<Engine::Node>();
}

void MobPrefabPool::LoopSingleAnimation(const StringHashed& animation) {
    Engine::Node* copy = currentPrefab.Get();
    if (!copy) return;
    UnitAppearance::StartSingleAnimationLoop(copy->GetComponent<UnitAppearance>(), *this, mobAnimatorRoutine, animation,
                                             animationTransitionTime);
}

void MobPrefabPool::RestartClickerAnim(const StringHashed* startAnimation) {
    Engine::Node* copy = currentPrefab.Get();
    if (!copy) return;
    UnitAppearance::StartAnimationLoop(copy->GetComponent<UnitAppearance>(), *this, mobAnimatorRoutine,
                                       startAnimation ? *startAnimation : currentAnimation, animationTransitionTime);
}

void MobPrefabPool::Deinit() {
    StopRoutine(mobAnimatorRoutine);
    Push();
    // `Push` returns early when there is no live copy, so the recolouring state is cleared here as
    // well. Forgetting `lastUsed` keeps the slot empty when it is next enabled.
    materialSwaps.clear();
    materialsBuilt = false;
    lastUsed.clear();
    recolorProperty = Engine::Ref<ShaderBlockProperty>();
}

void MobPrefabPool::Deinit(Engine::Node* newParent) {
    // Has to be read first, as `Deinit` clears `currentPrefab`. The copy still goes to the pool;
    // only its place in the scene changes.
    Engine::Node* copy = currentPrefab.Get();
    Deinit();
    if (copy && newParent) copy->SetParent(newParent, false);
}

void MobPrefabPool::ReColor(const std::shared_ptr<Engine::Material>& material) {
    Engine::Node* copy = currentPrefab.Get();
    if (!copy) return;
    // The cache is built once for each shown copy. Building it again after a recolour would record
    // the new material as the original one.
    if (!materialsBuilt) {
        materialSwaps = MaterialCache::Get(*copy);
        materialsBuilt = true;
    }
    // The shader property is a fallback, looked up only when the copy has no sprite or image to
    // recolour.
    if (materialSwaps.empty() && !recolorProperty)
        recolorProperty = Engine::Ref<ShaderBlockProperty>(copy->GetComponentInChildren<ShaderBlockProperty>(true));
    for (const MaterialCache& part : materialSwaps) part.Set(material);
    // The plain `Sprite` material means no recolouring, so it passes false; any other material
    // passes true.
    if (recolorProperty) recolorProperty->Toggle(material != Materials::Get(MaterialType::Sprite));
}

void MobPrefabPool::RestoreColor() {
    for (const MaterialCache& part : materialSwaps) part.Restore();
    materialSwaps.clear();
    materialsBuilt = false;
    if (recolorProperty) recolorProperty->Deactivate();
    recolorProperty = Engine::Ref<ShaderBlockProperty>();
}

Engine::Routine MobPrefabPool::DelayedInit(Engine::Ref<MobPrefabPool> slot) {
    Engine::Seconds wait(0.1);
    co_await wait;
    if (!slot) co_return;
    // The handle is cleared before the call because `OnEnable` returns at once while it counts as
    // running, and this routine would block its own work.
    slot->delayedInitRoutine = Engine::RoutineHandle();
    slot->OnEnable();
}

void MobPrefabPool::OnCreate() {
    if (prefabDefault.empty()) return;
    // With `autoDespawn` the default character waits 0.1 s, leaving time for an explicit `Init` to
    // take its place; without it the copy is made right away.
    if (autoDespawn) {
        lastUsed = prefabDefault;
        delayedInitRoutine = StartRoutine(DelayedInit(Engine::Ref<MobPrefabPool>(this)));
    } else if (!currentPrefab) {
        Init(PrefabDefault());
    }
}

void MobPrefabPool::OnEnable() {
    if (delayedInitRoutine.IsRunning()) return;
    if (autoDespawn && !currentPrefab && !lastUsed.empty()) Init(lastUsed, firstAnimation.ToString(), false);
    RestartClickerAnim();
}

void MobPrefabPool::OnDisable() {
    // A delayed start must not bring a copy into a disabled slot. `lastUsed` is kept, so the next
    // `OnEnable` can do that work.
    StopRoutine(delayedInitRoutine);
    if (autoDespawn) Push();
}

}  // namespace Dravik
