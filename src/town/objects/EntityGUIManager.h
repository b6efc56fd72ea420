#pragma once
// Which window a tapped entity opens.
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "base/Type.h"
#include "core/types/TypeSerialized.h"
#include "engine/scene/Component.h"

namespace Dravik {

class EntityBase;
class EntityData;
class WindowBase;

/// One link from entities to a window type; the kinds match by class, definition or category.
class GUILink : public Engine::Object {
    DESCRIBED(GUILink, Engine::Object)

public:
    virtual bool IsMatched(const EntityBase& entity) const = 0;
    /// False when the link does not match; else gives a map object a tap handler that opens the window (one with
    /// no map object gets nothing) and answers true.
    bool AssignWindow(EntityBase& entity) const;
    /// False when the link does not match; else opens the window for the entity and tells whether it opened.
    bool OpenWindow(EntityBase& entity, bool& opened) const;

    TypeSerialized Type;

private:
    static bool Open(WindowBase& window, EntityBase& entity);
};

/// Matches entities of a class (EntityBase, every entity, when left alone).
class BehaviourLink : public GUILink {
    DESCRIBED(BehaviourLink, GUILink)

public:
    bool IsMatched(const EntityBase& entity) const override;
    TypeSerialized Behaviour;
};

/// Matches entities whose effective definition is this one.
class EntityLink : public GUILink {
    DESCRIBED(EntityLink, GUILink)

public:
    bool IsMatched(const EntityBase& entity) const override;
    EntityData* Entity = nullptr;
};

/// Matches entities by the category of the definition they were made from, overrides aside.
class CategoryLink : public GUILink {
    DESCRIBED(CategoryLink, GUILink)

public:
    bool IsMatched(const EntityBase& entity) const override;
    int32_t Category = 0;
};

/// The scene's links from entities to windows: the current player's entities with a map object get a tap
/// handler from the first link that matches (class links first, then definitions, then categories). A failure
/// while linking one entity is logged and leaves it without a link.
class EntityGUIManager : public Engine::Component {
    DESCRIBED(EntityGUIManager, Engine::Component)

public:
    static EntityGUIManager* Instance() { return instance.Get(); }
    /// On: links every entity of the current player now and each one made later; off: stops linking new ones.
    void GUILinksSetActive(bool active);
    /// Opens the window of the first matching link; false when none matches.
    static bool OpenEntityInterface(EntityBase& entity);
    /// The window type of the first matching link; none when none matches.
    static const Engine::TypeInfo* GetEntityLinkedInterface(const EntityBase& entity);

    std::vector<std::shared_ptr<CategoryLink>> CategoryLinks;
    std::vector<std::shared_ptr<BehaviourLink>> BehaviourLinks;
    std::vector<std::shared_ptr<EntityLink>> EntityLinks;

protected:
    void OnCreate() override;
    void OnEnable() override { GUILinksSetActive(true); }
    void OnDisable() override { GUILinksSetActive(false); }

private:
    std::vector<const GUILink*> SearchOrder() const;
    void OnEntityCreated(EntityBase* entity);

    static inline Engine::Ref<EntityGUIManager> instance;
};

}  // namespace Dravik
