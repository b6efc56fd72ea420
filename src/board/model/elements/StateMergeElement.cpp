/*
 * Lets a state machine decide how an element reacts, while the base class keeps the lock, board
 * and recipe. The machine runs only while the element is both placed and unlocked, so Activate and
 * the IsEnable setter each check the other condition before starting it. An element without a
 * machine can still be placed, moved and saved, but ignores taps and drops.
 */
#include "board/model/elements/StateMergeElement.h"

#include "base/Describe.h"
#include "board/model/definitions/ElementData.h"

namespace Dravik {

DESCRIBE(StateMergeElement)
void StateMergeElement::Describe(Engine::Type<StateMergeElement>& type) {
    type.Field("machine", &StateMergeElement::_machine);
}

StateMergeElement::StateMergeElement(ElementData* data, std::shared_ptr<IStateMachine> machine)
    : SimpleMergeElement(data), _machine(std::move(machine)) {
    if (_machine) _machine->Initialization(this);
}

bool StateMergeElement::CanMove() const {
    if (!IsEnable()) return false;
    const MergeElementState* state = _machine ? _machine->CurrentState() : nullptr;
    return !state || state->CanMove();
}

void StateMergeElement::IsEnable(bool value) {
    if (value == IsEnable()) return;
    SimpleMergeElement::IsEnable(value);
    // An element unlocked off the board only records the change; Activate starts its machine
    // later.
    if (!IsActivate() || !_machine) return;
    if (value) {
        // The constructor may have set the machine up already, and DeActivate releases it, so it
        // is set up only when needed.
        if (!_machine->IsInitialization()) _machine->Initialization(this);
        _machine->Start();
    } else {
        _machine->Pause();
    }
}

void StateMergeElement::Tap() {
    MergeElementState* state = _machine ? _machine->CurrentState() : nullptr;
    if (IsEnable() && IsActivate() && state) state->OnTap();
}

bool StateMergeElement::CanDrop(IElement* dropped) {
    MergeElementState* state = _machine ? _machine->CurrentState() : nullptr;
    return state && state->CanDrop(dropped);
}

void StateMergeElement::OnDrop(IElement* dropped) {
    MergeElementState* state = _machine ? _machine->CurrentState() : nullptr;
    // An element dropped on itself must not reach the state, which could count it as a delivery or
    // merge it with itself.
    if (state && dropped != this) state->OnDrop(dropped);
}

void StateMergeElement::Activate(IBoard* board, IRecipe* recipe) {
    // The base runs first so that a state entered by Start already finds the owner's board and
    // recipe.
    SimpleMergeElement::Activate(board, recipe);
    if (!_machine) return;
    if (!_machine->IsInitialization()) _machine->Initialization(this);
    if (IsEnable()) _machine->Start();
}

void StateMergeElement::DeActivate() {
    SimpleMergeElement::DeActivate();
    if (!_machine) return;
    _machine->Pause();
    _machine->DeInitialization();
}

std::optional<JsonObject> StateMergeElement::Serialize() {
    std::optional<JsonObject> out = SimpleMergeElement::Serialize();
    std::optional<JsonObject> machine = _machine ? _machine->Serialize() : std::nullopt;
    out->Set("st", machine ? JsonValue(std::move(*machine)) : JsonValue(JsonObject()));
    // Deserialize does not read this id back; -1 marks an element without data.
    out->Set("id", Data() ? Data()->ID() : -1);
    return out;
}

void StateMergeElement::Deserialize(const JsonObject* data) {
    SimpleMergeElement::Deserialize(data);
    const JsonValue* machine = data ? data->Find("st") : nullptr;
    // Without a usable record the machine keeps the state it has.
    if (_machine && machine && machine->TryObject()) _machine->Deserialize(machine->TryObject());
}

}  // namespace Dravik
