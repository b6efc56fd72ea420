#pragma once
// The state machine of a state element.
#include <memory>
#include <vector>

#include "board/model/states/MergeElementState.h"

namespace Dravik {

/// An ordered list of states, one of them current; the first is the starting state and the save names the
/// current one by its index.
class IStateMachine : public Engine::Object, public ISerializable {
    DESCRIBED(IStateMachine, Engine::Object)

public:
    /// Raised by `SetState` with the state that is now current.
    virtual Engine::Event<MergeElementState*>& OnStateChange() = 0;
    virtual MergeElementState* MainState() const = 0;
    virtual void MainState(MergeElementState* state) = 0;
    virtual MergeElementState* CurrentState() const = 0;
    virtual const std::vector<std::shared_ptr<MergeElementState>>& States() const = 0;
    virtual bool IsInitialization() const = 0;
    virtual void Initialization(IElement* element) = 0;
    virtual void DeInitialization() = 0;
    virtual void SetState(MergeElementState* next) = 0;
    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void Reset() = 0;
};

/// The machine of content: {"states": [...]}. A saved index beyond the list restores the first state.
class StateMachine : public IStateMachine {
    DESCRIBED(StateMachine, IStateMachine)

public:
    StateMachine() = default;
    explicit StateMachine(std::vector<std::shared_ptr<MergeElementState>> states) : _states(std::move(states)) {}

    Engine::Event<MergeElementState*>& OnStateChange() override { return onStateChange; }
    MergeElementState* MainState() const override { return _states.empty() ? nullptr : _states.front().get(); }
    void MainState(MergeElementState* state) override;
    MergeElementState* CurrentState() const override { return _currentState; }
    const std::vector<std::shared_ptr<MergeElementState>>& States() const override { return _states; }
    bool IsInitialization() const override { return _isInitialization; }
    void Initialization(IElement* element) override;
    void DeInitialization() override;
    void SetState(MergeElementState* next) override;
    void Start() override;
    void Pause() override;
    void Reset() override;
    /// The index of the state in the list; -1 for one outside it.
    int32_t IndexOf(const MergeElementState* state) const;

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

    std::vector<std::shared_ptr<MergeElementState>> _states;

private:
    IElement* _owner = nullptr;
    MergeElementState* _currentState = nullptr;
    bool _isInitialization = false;
    Engine::Event<MergeElementState*> onStateChange;
};

}  // namespace Dravik
