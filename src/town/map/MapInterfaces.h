#pragma once
// What the town map asks of the objects standing on it.
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "core/interfaces/ClickInterfaces.h"

namespace Dravik {

class Node;

/// An object with a footprint on the town grid. Its node's position is its ground anchor: the centre of the
/// footprint at its base.
class IMapObject : public IClickable, public IClickChargeable, public IIsClickable {
public:
    /// Width (x), height (y) and depth (z) in world units; flipped objects swap x and z when applyFlip is set.
    virtual Engine::Vec3 GetSize(bool applyFlip) const = 0;
    /// Occupies its nodes, but is never picked through them.
    virtual bool UnclickableByNode() const = 0;
    virtual bool IsFlipped() const = 0;
    virtual void IsFlipped(bool value) = 0;
    /// Moves by itself: never put on the grid, clicked through its own colliders only.
    virtual bool IsDynamic() const = 0;
};

/// Decides whether a map object may stand on one node.
class INodeChecker {
public:
    virtual ~INodeChecker() = default;
    virtual bool IsAvailable(IMapObject* mapObject, Node* node) const = 0;
};

/// A map object the player can lift and move.
class IMapObjectDraggable : public virtual IMapObject {
public:
    /// The object's own availability tests, or null for none.
    virtual const std::vector<INodeChecker*>* GetNodeCheckers() = 0;
    virtual bool Draggable() const = 0;
    virtual void OnDragStart() = 0;
    virtual void OnDragEnd() = 0;
};

/// A map object that shows its selection.
class IMapObjectSelectable : public virtual IMapObject {
public:
    virtual void Select() = 0;
    virtual void Deselect() = 0;
};

/// A map object that may keep a ring of nodes around it free of other objects.
class IMapObjectSafety : public virtual IMapObject {
public:
    virtual bool UseSafety() const = 0;
};

/// A weak handle on a map object: null once the engine object behind it is destroyed. Objects that are not
/// engine objects (plain test doubles) never expire.
class MapObjectRef {
public:
    MapObjectRef() = default;
    MapObjectRef(IMapObject* object)
        : object(object), life(dynamic_cast<Engine::Object*>(object)), plain(object && !life.IsSet()) {}

    IMapObject* Get() const { return plain || life ? object : nullptr; }
    /// The pointer as stored, alive or not; for identity comparisons only.
    IMapObject* Raw() const { return object; }
    explicit operator bool() const { return Get() != nullptr; }
    IMapObject* operator->() const {
        if (!Get()) throw Engine::NullReference("map object is gone");
        return object;
    }

private:
    IMapObject* object = nullptr;
    Engine::Ref<Engine::Object> life;
    bool plain = false;
};

}  // namespace Dravik
