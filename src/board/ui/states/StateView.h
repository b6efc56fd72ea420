#pragma once
// The views of element states (a delay clock, a tool box's pulse) shown under an element view.
#include <stdexcept>

#include "base/Ref.h"
#include "board/model/states/MergeElementState.h"
#include "board/ui/elements/UIBoardElement.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// A pooled view of one state of the element shown by its owner view.
class StateView : public Engine::Component {
    DESCRIBED(StateView, Engine::Component)

public:
    UIBoardElement* Owner() const { return owner.Get(); }
    void Owner(UIBoardElement* value) { owner = Engine::Ref<UIBoardElement>(value); }

    virtual MergeElementState* State() const = 0;
    virtual void Initialize(MergeElementState* state, UIBoardElement* ownerView) = 0;
    virtual void DeInitialize() = 0;

protected:
    StateView() = default;

private:
    Engine::Ref<UIBoardElement> owner;
};

/// A view of states of class T; binding it to a state of another class throws.
template <typename T>
class StateViewOf : public StateView {
public:
    T* CurrentState() const { return currentState; }
    void CurrentState(T* value) { currentState = value; }

    MergeElementState* State() const override { return currentState; }
    void Initialize(MergeElementState* state, UIBoardElement* ownerView) override {
        T* typed = dynamic_cast<T*>(state);
        if (state && !typed) throw std::invalid_argument("a state view was given a state of another class");
        currentState = typed;
        Owner(ownerView);
        if (currentState) OnInitialize();
    }
    void DeInitialize() override {
        OnDeInitialize();
        currentState = nullptr;
        Owner(nullptr);
    }

protected:
    virtual void OnInitialize() {}
    virtual void OnDeInitialize() {}

private:
    T* currentState = nullptr;
};

}  // namespace Dravik
