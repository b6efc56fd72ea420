/*
 * Runs an ordered list of element states with one of them current, and saves that one as its index
 * together with its own data. Initialization ties the states to the machine and their element and
 * chooses the first state when none is current, but enabling waits for Start. A state moves on by
 * calling GoToState, which leads back into the machine's SetState, where the change event is
 * raised. Reset and Deserialize also change the current state, but they neither enable it nor
 * raise the event.
 */
#include "board/model/states/StateMachine.h"

#include "base/Describe.h"
#include "core/json/JSONHelper.h"

namespace Dravik {

DESCRIBE(MergeElementState)
void MergeElementState::Describe(Engine::Type<MergeElementState>& type) {
    type.Field("canMove", &MergeElementState::canMove);
}

// The links are set before the hook runs, so an override of OnInitialization can already reach its
// machine and element.
void MergeElementState::Initialization(IStateMachine* machine, IElement* owner) {
    ownerStateMachine = machine;
    parrentElement = owner;
    OnInitialization();
}

// The links are already null when the hook runs, so an override must not count on them for its
// cleanup.
void MergeElementState::DeInitialization() {
    ownerStateMachine = nullptr;
    parrentElement = nullptr;
    OnDeInitialization();
}

// A null successor is ignored, which is how a NextState without a valid "next" stays current.
void MergeElementState::GoToState(MergeElementState* next) {
    if (ownerStateMachine && next) ownerStateMachine->SetState(next);
}

DESCRIBE(IStateMachine)
void IStateMachine::Describe(Engine::Type<IStateMachine>&) {}

DESCRIBE(StateMachine)
void StateMachine::Describe(Engine::Type<StateMachine>& type) { type.Field("states", &StateMachine::_states); }

int32_t StateMachine::IndexOf(const MergeElementState* state) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].get() == state) return static_cast<int32_t>(i);
    }
    return -1;
}

void StateMachine::MainState(MergeElementState* state) {
    const int32_t index = IndexOf(state);
    // The test skips both -1 (not in the list) and 0 (already first). It is a swap, not a shift:
    // making C the main state of A, B, C gives C, B, A, so indexes stored earlier may name other
    // states.
    if (index > 0) std::swap(_states[0], _states[static_cast<size_t>(index)]);
}

void StateMachine::Initialization(IElement* element) {
    _owner = element;
    for (const auto& state : _states) state->Initialization(this, element);
    _isInitialization = true;
    // A state restored by Deserialize before this call is kept.
    if (!_currentState && !_states.empty()) {
        _currentState = _states.front().get();
        _currentState->Reset();
    }
}

void StateMachine::DeInitialization() {
    for (const auto& state : _states) state->DeInitialization();
    _isInitialization = false;
}

// The old state is disabled and reset before the new one is entered, and listeners hear of it only
// after Enable. Passing the current state restarts it.
void StateMachine::SetState(MergeElementState* next) {
    if (!next) return;
    if (_currentState) {
        _currentState->Disable();
        _currentState->Reset();
    }
    _currentState = next;
    next->Reset();
    next->Enable();
    // Enable may itself have moved the machine on, so the event carries the current state rather
    // than `next`.
    onStateChange.Raise(_currentState);
}

void StateMachine::Start() {
    if (_currentState) {
        _currentState->Enable();
    } else if (!_states.empty()) {
        SetState(_states.front().get());
    }
}

void StateMachine::Pause() {
    if (_currentState) _currentState->Disable();
}

// The first state becomes current but is not enabled; Start does that.
void StateMachine::Reset() {
    if (_currentState) {
        _currentState->Disable();
        _currentState->Reset();
    }
    _currentState = _states.empty() ? nullptr : _states.front().get();
}

std::optional<JsonObject> StateMachine::Serialize() {
    if (!_currentState) return JsonObject();
    std::optional<JsonObject> own = _currentState->Serialize();
    JsonObject out;
    out.Set("cs", IndexOf(_currentState));
    out.Set("d", own ? JsonValue(std::move(*own)) : JsonValue());
    return out;
}

void StateMachine::Deserialize(const JsonObject* data) {
    if (_currentState) {
        _currentState->Disable();
        _currentState->Reset();
    }
    const int32_t index = JSONHelper::Get(data, "cs", -1);
    // Without a usable index the state that was current stays, already disabled and reset.
    if (index < 0 || _states.empty()) return;
    // A list that changed since the save starts again from its first state.
    if (static_cast<size_t>(index) >= _states.size()) {
        _currentState = _states.front().get();
        return;
    }
    _currentState = _states[static_cast<size_t>(index)].get();
    const JsonValue* own = data->Find("d");
    if (own && own->TryObject()) _currentState->Deserialize(own->TryObject());
}

}  // namespace Dravik
