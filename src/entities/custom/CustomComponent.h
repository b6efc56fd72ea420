#pragma once
// A run-time add-on that another feature attaches to a single entity.
#include "base/Json.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "base/Type.h"

namespace Dravik {

class EntityBase;
class EntityData;

/// Owned by its entity's custom component list and saved in the entity's record under the class's name; the
/// feature that owns a class rebuilds it from that record. Serialize writes the described fields.
class CustomComponent : public Engine::Object {
    DESCRIBED(CustomComponent, Engine::Object)

public:
    virtual void Init(EntityBase& entity);
    virtual void DeInit() {}
    /// Withdraws the component's entries from the call queue.
    virtual void OnRemove();
    virtual Engine::JsonObject Serialize() const;

    EntityBase* Owner() const { return owner.Get(); }
    EntityData* Data() const { return data; }
    void Data(EntityData* value) { data = value; }

protected:
    Engine::Ref<EntityBase> owner;
    EntityData* data = nullptr;
};

}  // namespace Dravik
