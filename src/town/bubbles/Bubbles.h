#pragma once
// The bubble system of a scene: templates, layout formulas and the global scale.
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Math.h"
#include "core/enums/IEnumDictionary.h"
#include "core/enums/Icons.h"
#include "core/formula/Expression.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/scene/Component.h"
#include "town/bubbles/Bubble.h"
#include "town/bubbles/BubbleGroup.h"
#include "town/bubbles/BubbleNode.h"
#include "town/bubbles/BubbleType.h"

namespace Dravik {

class EntityView;
class IObjectGetter;

/// The scene's one bubble system. Others put bubbles over their objects through its static operations, which
/// make the anchor on first use; templates are kept by kind and by class. Missing roots, anchors, groups and
/// templates make the operations return none; only a faulty template list logs.
class Bubbles : public Engine::Component {
    DESCRIBED(Bubbles, Engine::Component)

public:
    struct BubbleDict : CustomEnumDictionary<BubbleType, int32_t, Engine::Ref<Bubble>> {
        DESCRIBED_STRUCT(BubbleDict)
    };
    using ModifyBubbleScaleDelegate = Engine::Event<float&>;

    static constexpr const char* ArgumentBubbleIndex = "i";
    static constexpr const char* ArgumentBubbleCount = "C";
    static constexpr const char* ArgumentBubblePosition = "pos";
    static constexpr const char* BubbleNodeName = "bubble node";

    static Bubbles* instance();
    /// BubbleScale grown with the camera's zoom (0.8 at the closest, 2.2 at the farthest), then the handlers'.
    static float GetBubblesScale();
    static inline ModifyBubbleScaleDelegate ModifyBubbleScale;

    /// The anchor of an object, made when missing: the object itself when it is the anchor, else its child.
    static BubbleNode* GetBubbleNode(Engine::Node* root, Engine::Vec3 offset);
    /// At the system's default place; none without a bubble system.
    static BubbleNode* GetBubbleNode(Engine::Node* root);
    /// Above a sized object at its height plus 0.2; none while it has no scene object.
    static BubbleNode* GetBubbleNode(const IObjectGetter& root);
    static BubbleNode* GetBubbleNodeMono(Engine::Node* root) { return GetBubbleNode(root); }
    static BubbleNode* GetBubbleNodeMono(BubbleNode* node) { return node; }
    /// The bubble anchor of an entity's view, made at the entity's height.
    static BubbleNode* GetBubbleNode(EntityView& view);

    static BubbleGroup* Get(Engine::Node* root, const std::string& name);
    static BubbleGroup* Get(BubbleNode* node, const std::string& name);
    /// A new group of the name (null key without one) holding the given bubbles.
    static BubbleGroup* ShowCustom(BubbleNode* node, const std::optional<std::string>& name,
                                   const std::vector<Bubble*>* bubbles);
    static BubbleGroup* ShowCustom(Engine::Node* root, const std::optional<std::string>& name,
                                   const std::vector<Bubble*>* bubbles);
    static void Hide(BubbleGroup* group, float time = 0);
    static void Hide(BubbleNode* node, const std::string& name, float time = 0);
    static void Hide(Engine::Node* root, const std::string& name, float time = 0);
    /// Removes the shown group.
    static void Hide(Engine::Node* root);
    static void HideAll(BubbleNode* node, bool useDelay = false);
    static void HideAll(Engine::Node* root, bool useDelay = false);
    static void StopNodeRoutines(BubbleNode* node);

    static Bubble* GetPrefab(const BubbleType& type);
    template <typename T>
    static T* GetPrefab(const BubbleType& type) {
        return dynamic_cast<T*>(GetPrefab(type));
    }
    /// The template in `prefabs` of exactly the class.
    static Bubble* GetPrefab(const Engine::TypeInfo& exactClass);
    template <typename T>
    static T* GetPrefab() {
        return static_cast<T*>(GetPrefab(T::StaticType()));
    }
    /// A copy of a template that belongs to no group, asleep.
    static Bubble* BPrefab(Bubble* source);
    static Bubble* BPrefab(const BubbleType& type) { return BPrefab(GetPrefab(type)); }
    static Engine::SpriteHandle GetSprite(const Icons& icon);

    /// With onlyVisible the shown group's bubbles that are T, else those of every group; each group's from its
    /// last bubble to its first.
    template <typename T>
    static std::vector<T*> GetBubbles(BubbleNode* node, bool onlyVisible = true) {
        std::vector<T*> out;
        if (!node) return out;
        if (onlyVisible) {
            if (BubbleGroup* shown = node->GroupGetActive()) out = shown->GetBubbles<T>();
            return out;
        }
        for (int i = 0; i < node->Count(); ++i)
            if (BubbleGroup* group = (*node)[i])
                for (T* bubble : group->GetBubbles<T>()) out.push_back(bubble);
        return out;
    }

    /// The place and tilt of a bubble on the arc, from the formulas; cached per (index, count).
    static void CalculateBubblePosition(int index, int count, Engine::Vec2& position, float& angle);

    Expression bubblePos{"i - ( C - 1 ) * 0.5"};
    Expression bubbleX{"sin(pos * PI/9) * 2"};
    Expression bubbleY{"(cos(pos * PI/9) - 1) * 2"};
    Expression bubbleRotation{"pos * 20"};
    float BubbleScale = 1;
    Engine::Vec3 defaultBubbleNodePosition{0, 2.65f, 0};
    BubbleDict bubblesByEnum;
    std::vector<Engine::Ref<Bubble>> prefabs;
    std::string guiGroup = "Bubbles";

    /// Forgets the layout cache and the class map (tests).
    static void ResetStatics();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnUIVisibility(const std::string& part, bool visible);

    static inline Engine::Ref<Bubbles> _instance;
    static inline std::map<std::pair<int, int>, std::pair<Engine::Vec2, float>> cachedBubblePositions;
    static inline Expression::Arguments argsPos{{ArgumentBubbleIndex, 0}, {ArgumentBubbleCount, 0}};
    static inline Expression::Arguments argsOthers{
        {ArgumentBubbleIndex, 0}, {ArgumentBubbleCount, 0}, {ArgumentBubblePosition, 0}};
    std::optional<std::unordered_map<const Engine::TypeInfo*, Engine::Ref<Bubble>>> prefabsDictionary;
};

}  // namespace Dravik
