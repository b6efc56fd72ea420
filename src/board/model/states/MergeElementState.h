#pragma once
// The base of every state of an element's state machine.
#include "base/Object.h"
#include "base/Type.h"
#include "board/model/elements/IElement.h"
#include "core/json/ISerializable.h"

namespace Dravik {

class IStateMachine;

/// One state of a state element: while current it decides what a tap and a drop do and whether the element may
/// move. States are designer data copied with their element; a state names its successor by its index in the
/// machine's list ("next"), and a successor that is not there leaves the machine where it is.
class MergeElementState : public Engine::Object, public ISerializable {
    DESCRIBED(MergeElementState, Engine::Object)

public:
    bool CanMove() const { return canMove; }
    void CanMove(bool value) { canMove = value; }
    IElement* ParrentElement() const { return parrentElement; }
    IStateMachine* OwnerStateMachine() const { return ownerStateMachine; }

    std::optional<JsonObject> Serialize() override { return JsonObject(); }
    void Deserialize(const JsonObject*) override {}
    virtual void OnInitialization() {}
    virtual void OnDeInitialization() {}
    virtual void Enable() {}
    virtual void Disable() {}
    virtual void Reset() {}
    virtual void OnTap() = 0;
    virtual bool CanDrop(IElement* dropped) = 0;
    virtual void OnDrop(IElement* dropped) = 0;

    void Initialization(IStateMachine* machine, IElement* owner);
    void DeInitialization();
    /// Makes `next` the machine's current state; nothing for none.
    void GoToState(MergeElementState* next);

    bool canMove = true;

private:
    IElement* parrentElement = nullptr;
    IStateMachine* ownerStateMachine = nullptr;
};

}  // namespace Dravik
