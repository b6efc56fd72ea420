#pragma once
// The base of everything that a Ref can point to or an Event can be owned by: scene objects, components,
// assets and shared plain objects. Its id is unique for the run and never reused.
#include <cstdint>
#include <memory>

namespace Engine {

class TypeInfo;

/// Shared between an object and every Ref to it; outlives the object so that a Ref can tell it is gone.
struct LifeToken {
    uint64_t id = 0;
    bool alive = true;
};

/// An object with an identity and a lifetime that others can observe. Not copyable: a copy would be a second
/// identity. Destroy() marks it dead for every Ref at once; its owner frees the memory later.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint64_t InstanceId() const { return life->id; }
    bool IsAlive() const { return life->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life; }

    /// The description of the object's class; plain objects that nobody describes answer Object's own.
    virtual const TypeInfo& GetType() const;
    static const TypeInfo& StaticType();

protected:
    /// Marks the object destroyed: every Ref to it turns false and its event subscriptions stop.
    void MarkDestroyed() { life->alive = false; }

private:
    std::shared_ptr<LifeToken> life;
};

}  // namespace Engine
