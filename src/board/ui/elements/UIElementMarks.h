#pragma once
// Marks on an element view: the current targets' tick, its common base, and the top of a chain.
#include "base/Ref.h"
#include "board/ui/elements/UIBoardElement.h"

namespace Dravik {

class ItemData;
class ItemTargets;
class MergeElementState;
class ModeSwitcher;

/// A mark on an element view that follows one question about the element's item: mode 1 while the element is
/// unlocked, can move and the question holds, mode 0 otherwise. It follows the element's unlocking and its state
/// changes while bound; a kind of mark adds what else it listens to and the question itself.
class UIElementMark : public UIBoardElementComponent {
    DESCRIBED(UIElementMark, UIBoardElementComponent)

public:
    void Refresh();
    const ElementPtr& BoundElement() const { return element; }

    Engine::Ref<ModeSwitcher> _modeSwitcher;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;
    /// Subscriptions of the kind of mark, made after the element is bound and ended before it is released.
    virtual void Listen() {}
    virtual void StopListening() {}
    virtual bool Wants(const ItemData& item) const = 0;

private:
    void OnStateChange(MergeElementState* state);
    void OnEnableChange(bool enabled);

    ElementPtr element;
};

/// The mark of the player's current targets: errands and active orders; without a player it marks nothing.
class UIElementTargetIcon : public UIElementMark {
    DESCRIBED(UIElementTargetIcon, UIElementMark)

protected:
    void Listen() override;
    void StopListening() override;
    bool Wants(const ItemData& item) const override;

private:
    Engine::Ref<ItemTargets> targets;
};

/// Mode 1 on the last link of a chain of two or more; mode 0 everywhere else.
class UIElementMaxRecipeLevelView : public UIBoardElementComponent {
    DESCRIBED(UIElementMaxRecipeLevelView, UIBoardElementComponent)

public:
    Engine::Ref<ModeSwitcher> ViewSwitcher;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    ElementPtr _element;
};

}  // namespace Dravik
