#pragma once
// The scene object that shows an entity.
#include <functional>
#include <optional>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

class EntityBase;
class EntityData;

/// A view-side component of a feature (the trader's, a repairable building's, a unit's), told which entity its
/// view shows once the view is made.
class IEntityView {
public:
    virtual ~IEntityView() = default;
    virtual void Init(EntityBase& entity, EntityData& definition) = 0;
};

/// A view-side component that is also told before the view object wakes.
class IEarlyEntityView : public IEntityView {
public:
    virtual void InitEarly(EntityBase& entity, EntityData& definition) = 0;
};

/// The link from a view object back to its entity, with the node that holds the views of child entities and the
/// anchor of the bubbles over it. The entity is none once it was destroyed without taking the view along.
class EntityView : public Engine::Component {
    DESCRIBED(EntityView, Engine::Component)

public:
    /// Makes the bubble anchor of a view; the bubble system fills it at start-up. The offset is none for the
    /// bubble system's default place.
    static inline std::function<Engine::Component*(Engine::Node& root, std::optional<Engine::Vec3> offset)>
        BubbleNodeProvider;

    EntityBase* Entity() const { return entity.Get(); }
    void Entity(EntityBase* value);
    Engine::Node& Transform() const { return GetNode(); }

    /// The anchor for bubbles over the entity, made on first use: at the definition's height plus 0.2 when it
    /// has one, else at the bubble system's default place; none without a bubble system.
    Engine::Component* BubbleNode();
    /// The node "childs" that holds the views of child entities, made on first use.
    Engine::Node& ChildNode();
    void ChildNode(Engine::Node* node) { childNode = Engine::Ref<Engine::Node>(node); }
    bool GotChildNode() const { return static_cast<bool>(childNode); }
    /// The view-side components of the object and its descendants, inactive ones included, in hierarchy order;
    /// found once.
    std::vector<IEntityView*> ViewInterfaces();

private:
    Engine::Ref<EntityBase> entity;
    Engine::Ref<Engine::Component> bubbleNode;
    Engine::Ref<Engine::Node> childNode;
    std::vector<Engine::Ref<Engine::Component>> viewInterfaces;
    bool gotViewInterfaces = false;
};

}  // namespace Dravik
