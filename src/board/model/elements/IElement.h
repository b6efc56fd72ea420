#pragma once
// The contract of everything that can lie on the merge board, in its inventory or in its funnel.
#include <memory>

#include "base/Event.h"
#include "base/Object.h"
#include "base/Type.h"
#include "core/json/ISerializable.h"

namespace Dravik {

class ElementData;
class IBoard;
class IRecipe;

/// A board element: what it is, which chain the board gave it, whether it is unlocked, movable or a bubble, and
/// how it answers a tap and a drop. Elements are shared objects copied from their definition's template; one lies
/// in at most one place (board, inventory, funnel, undo buffer) at a time.
class IElement : public Engine::Object, public ISerializable {
    DESCRIBED(IElement, Engine::Object)

public:
    virtual ElementData* Data() const = 0;
    virtual IRecipe* Recipe() const = 0;
    virtual IBoard* Board() const = 0;
    virtual bool CanMove() const = 0;
    virtual bool IsEnable() const = 0;
    virtual void IsEnable(bool value) = 0;
    virtual bool IsBubble() const = 0;
    virtual void IsBubble(bool value) = 0;
    virtual bool IsActivate() const = 0;
    /// Raised with the new `IsEnable` when it changes.
    virtual Engine::Event<bool>& OnEnableStateChange() = 0;
    /// The player tapped the element while it was selected.
    virtual void Tap() = 0;
    virtual bool CanDrop(IElement* merged) = 0;
    virtual void OnDrop(IElement* merged) = 0;
    /// Called by the board when it places the element.
    virtual void Activate(IBoard* board, IRecipe* recipe) = 0;
    /// Called by the board when it takes the element off.
    virtual void DeActivate() = 0;
};

using ElementPtr = std::shared_ptr<IElement>;

}  // namespace Dravik
