#pragma once
// An element driven by its state machine.
#include <memory>

#include "board/model/elements/SimpleMergeElement.h"
#include "board/model/states/StateMachine.h"

namespace Dravik {

/// Taps, drops and whether it may move go to the current state. Placing it sets up and starts the machine (when
/// unlocked), taking it off pauses and releases it; the current state stays, so the element resumes there. The
/// machine is saved under "st", the element's own id under "id".
class StateMergeElement : public SimpleMergeElement {
    DESCRIBED(StateMergeElement, SimpleMergeElement)

public:
    StateMergeElement() = default;
    StateMergeElement(ElementData* data, std::shared_ptr<IStateMachine> machine);

    IStateMachine* Machine() const { return _machine.get(); }

    bool CanMove() const override;
    using SimpleMergeElement::IsEnable;
    void IsEnable(bool value) override;
    void Tap() override;
    bool CanDrop(IElement* dropped) override;
    void OnDrop(IElement* dropped) override;
    void Activate(IBoard* board, IRecipe* recipe) override;
    void DeActivate() override;
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

    std::shared_ptr<IStateMachine> _machine;
};

}  // namespace Dravik
