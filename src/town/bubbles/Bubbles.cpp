/*
 * Serves as the shared entry point to bubbles: it finds or makes anchors, looks up templates,
 * shows and hides named groups, and computes the scale and arc positions that groups ask for.
 * Settings are reached through instance(), which may be null, and callers then use defaults or
 * give nothing. Calls that take a root node first resolve it to an anchor through GetBubbleNode.
 * Hiding ends in the group's or the anchor's own removal.
 */
#include "town/bubbles/Bubbles.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/config/IconManager.h"
#include "core/interfaces/QueryInterfaces.h"
#include "engine/scene/World.h"
#include "entities/views/EntityView.h"
#include "gui/GUIManager.h"
#include "town/GameCamera.h"
#include "visuals/transform/Billboard.h"

namespace Dravik {

DESCRIBE(Bubbles)
DESCRIBE_NESTED(Bubbles::BubbleDict, BubblesBubbleDict)

void Bubbles::Describe(Engine::Type<Bubbles>& type) {
    type.Field("bubblePos", &Bubbles::bubblePos);
    type.Field("bubbleX", &Bubbles::bubbleX);
    type.Field("bubbleY", &Bubbles::bubbleY);
    type.Field("bubbleRotation", &Bubbles::bubbleRotation);
    type.Field("BubbleScale", &Bubbles::BubbleScale);
    type.Field("defaultBubbleNodePosition", &Bubbles::defaultBubbleNodePosition);
    type.Field("bubblesByEnum", &Bubbles::bubblesByEnum);
    type.Field("prefabs", &Bubbles::prefabs);
    type.Field("guiGroup", &Bubbles::guiGroup);
}

void Bubbles::BubbleDict::Describe(Engine::Type<BubbleDict>& type) {
    type.Field("keys", &BubbleDict::keys);
    type.Field("values", &BubbleDict::values);
}

namespace {
// Entity views ask for their anchor through the entities' slot.
[[maybe_unused]] const bool kProvided = [] {
    EntityView::BubbleNodeProvider = [](Engine::Node& root, std::optional<Engine::Vec3> offset) -> Engine::Component* {
        return offset ? Bubbles::GetBubbleNode(&root, *offset) : Bubbles::GetBubbleNode(&root);
    };
    return true;
}();
}  // namespace

void Bubbles::OnCreate() {
    // The first system created stays the instance; a later one does not replace it while it lives.
    if (!_instance) _instance = Engine::Ref<Bubbles>(this);
    GUIManager::OnUIVisibilityChanged.Add(this, &Bubbles::OnUIVisibility);
}

void Bubbles::OnDestroy() {
    if (_instance.Raw() == this) _instance.Reset();
}

void Bubbles::ResetStatics() {
    // Cached positions depend on the formulas of the system that computed them, so they are
    // dropped here.
    cachedBubblePositions.clear();
    BubbleNode::SetGlobalHidden(false);
}

Bubbles* Bubbles::instance() {
    // Searches the world when no system has registered yet; the result can still be null.
    if (!_instance) _instance = Engine::Ref<Bubbles>(Engine::World::Main().FindComponent<Bubbles>(true));
    return _instance.Get();
}

void Bubbles::OnUIVisibility(const std::string& part, bool visible) {
    if (part == guiGroup) BubbleNode::SetGlobalHidden(!visible);
}

float Bubbles::GetBubblesScale() {
    const Bubbles* system = instance();
    const GameCamera* camera = GameCamera::Instance();
    // Zoom 0 gives a factor of 0.8, 0.5 gives 1.5 and 1 gives 2.2; a negative zoom or no camera
    // counts as 0.
    float scale =
        (system ? system->BubbleScale : 1.0f) * (0.8f + 1.4f * std::max(camera ? camera->zoom() : 0.0f, 0.0f));
    ModifyBubbleScale.Raise(scale);
    return scale;
}

// Returns the anchor of root, making it if needed; root may be the anchor itself. The offset
// counts only for a child made here, so a later call with another offset does not move it. A child
// of the right name without the component gets one and keeps its place.
BubbleNode* Bubbles::GetBubbleNode(Engine::Node* root, Engine::Vec3 offset) {
    if (!root) return nullptr;
    Engine::Node* anchor = root->Name() == BubbleNodeName ? root : nullptr;
    if (!anchor)
        for (const auto& child : root->Children())
            if (child->Name() == BubbleNodeName && !child->IsDestroying()) {
                anchor = child.get();
                break;
            }
    BubbleNode* node = nullptr;
    if (anchor) {
        if (auto* found = anchor->GetComponent<BubbleNode>()) return found;
        node = anchor->AddComponent<BubbleNode>();
    } else {
        anchor = root->AddChild(BubbleNodeName);
        node = anchor->AddComponent<BubbleNode>();
        const Engine::Vec3 scale = root->LossyScale();
        // The test is on the squared length: a uniform scale of 0.1 gives 0.03 and passes, 0.01
        // gives 0.0003 and does not. Under a root shrunk to nearly nothing, a world position
        // cannot be turned into a usable local one, so the offset is set locally.
        if (glm::dot(scale, scale) > 0.001f) {
            anchor->SetWorldPosition(root->WorldPosition() + offset);
        } else {
            anchor->SetLocalPosition(offset);
            anchor->SetLocalScale({1, 1, 1});
        }
    }
    anchor->AddComponent<Billboard>();
    return node;
}

BubbleNode* Bubbles::GetBubbleNode(Engine::Node* root) {
    const Bubbles* system = instance();
    return system ? GetBubbleNode(root, system->defaultBubbleNodePosition) : nullptr;
}

BubbleNode* Bubbles::GetBubbleNode(const IObjectGetter& root) {
    Engine::Node* object = root.GetObject();
    if (!object) return nullptr;
    // An object of height 1.5 gets an offset of 1.7.
    if (const auto* sized = dynamic_cast<const ISizeDefine*>(&root))
        return GetBubbleNode(object, Engine::Vec3(0, sized->Size().y + 0.2f, 0));
    return GetBubbleNode(object);
}

BubbleNode* Bubbles::GetBubbleNode(EntityView& view) { return dynamic_cast<BubbleNode*>(view.BubbleNode()); }

BubbleGroup* Bubbles::Get(BubbleNode* node, const std::string& name) {
    return node ? node->GroupFind(Engine::Key(name)) : nullptr;
}

// Goes through GetBubbleNode, so even a lookup by root can create the anchor.
BubbleGroup* Bubbles::Get(Engine::Node* root, const std::string& name) { return Get(GetBubbleNode(root), name); }

BubbleGroup* Bubbles::ShowCustom(BubbleNode* node, const std::optional<std::string>& name,
                                 const std::vector<Bubble*>* bubbles) {
    if (!node || !bubbles) return nullptr;
    // An existing group of this name is destroyed here with its bubbles, so the listed ones must
    // not belong to it. Null entries are skipped by AddExisting.
    BubbleGroup* group = node->GroupAdd(name ? Engine::Key(*name) : BubbleNode::nullKey, 0, true);
    for (Bubble* bubble : *bubbles) group->AddExisting(bubble);
    return group;
}

BubbleGroup* Bubbles::ShowCustom(Engine::Node* root, const std::optional<std::string>& name,
                                 const std::vector<Bubble*>* bubbles) {
    if (!root || !bubbles) return nullptr;
    return ShowCustom(GetBubbleNode(root), name, bubbles);
}

void Bubbles::Hide(BubbleGroup* group, float time) {
    if (group) group->RemoveGroup(time, 0.1f);
}

void Bubbles::Hide(BubbleNode* node, const std::string& name, float time) { Hide(Get(node, name), time); }

void Bubbles::Hide(Engine::Node* root, const std::string& name, float time) { Hide(Get(root, name), time); }

void Bubbles::Hide(Engine::Node* root) {
    if (BubbleNode* node = GetBubbleNode(root)) node->GroupRemove();
}

void Bubbles::HideAll(BubbleNode* node, bool /*useDelay*/) {
    if (node) node->GroupRemoveAll(0, 0.1f);
}

void Bubbles::HideAll(Engine::Node* root, bool useDelay) { HideAll(GetBubbleNode(root), useDelay); }

void Bubbles::StopNodeRoutines(BubbleNode* node) {
    if (node) node->StopAllRoutines();
}

Bubble* Bubbles::GetPrefab(const BubbleType& type) {
    const Bubbles* system = instance();
    return system ? system->bubblesByEnum.Get(type).Get() : nullptr;
}

Bubble* Bubbles::GetPrefab(const Engine::TypeInfo& exactClass) {
    Bubbles* system = instance();
    if (!system) return nullptr;
    // Built on first use and kept, so later changes to prefabs are not seen. Keys are the
    // addresses of type descriptions, which makes the match exact: a template of a derived class
    // is not found under its base. Of duplicates the first stays, as emplace does not overwrite.
    if (!system->prefabsDictionary) {
        auto& map = system->prefabsDictionary.emplace();
        for (const auto& prefab : system->prefabs) {
            if (!prefab) {
                Engine::Log::Warning("There is a null prefab in Bubbles");
                continue;
            }
            if (!map.emplace(&prefab->GetType(), prefab).second)
                Engine::Log::Error("There is a duplicate prefab of type {}. All cached prefabs must have unique types.",
                                   prefab->GetType().Name());
        }
    }
    auto it = system->prefabsDictionary->find(&exactClass);
    return it == system->prefabsDictionary->end() ? nullptr : it->second.Get();
}

// Makes a loose, sleeping copy without a parent, which AddExisting can then adopt.
Bubble* Bubbles::BPrefab(Bubble* source) {
    if (!source) return nullptr;
    Engine::Node* copy = Engine::World::Main().InstantiateAt(
        source->GetNode(), nullptr, source->GetNode().WorldPosition(), Engine::Quat(1, 0, 0, 0), false);
    return dynamic_cast<Bubble*>(copy->GetComponent(source->GetType()));
}

Engine::SpriteHandle Bubbles::GetSprite(const Icons& icon) { return IconManager::Get(icon); }

void Bubbles::CalculateBubblePosition(int index, int count, Engine::Vec2& position, float& angle) {
    const auto key = std::make_pair(index, count);
    if (auto it = cachedBubblePositions.find(key); it != cachedBubblePositions.end()) {
        position = it->second.first;
        angle = it->second.second;
        return;
    }
    Bubbles* system = instance();
    Bubbles fallback;
    Bubbles& formulas = system ? *system : fallback;
    // bubblePos is evaluated first because its result is the third argument of the other formulas;
    // for the second of three bubbles it gets 1 and 3. The argument arrays are shared between
    // calls, so two calls must not overlap.
    argsPos[0].Value = index;
    argsPos[1].Value = count;
    const double pos = formulas.bubblePos.Evaluate(argsPos);
    argsOthers[0].Value = index;
    argsOthers[1].Value = count;
    argsOthers[2].Value = pos;
    position = {static_cast<float>(formulas.bubbleX.Evaluate(argsOthers)),
                static_cast<float>(formulas.bubbleY.Evaluate(argsOthers))};
    angle = static_cast<float>(formulas.bubbleRotation.Evaluate(argsOthers));
    cachedBubblePositions[key] = {position, angle};
}

}  // namespace Dravik
