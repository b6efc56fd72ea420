#pragma once
// Marks on an element view: the current targets' tick and the top of a chain.
#include "base/Ref.h"
#include "board/ui/elements/UIBoardElement.h"

namespace Dravik {

class ItemTargets;
class MergeElementState;
class ModeSwitcher;

/// Mode 1 while the element is unlocked, can move and its item is one of the player's current targets; mode 0
/// otherwise, and always without a player.
class UIElementTargetIcon : public UIBoardElementComponent {
    DESCRIBED(UIElementTargetIcon, UIBoardElementComponent)

public:
    void Refresh();

    Engine::Ref<ModeSwitcher> _modeSwitcher;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    void OnStateChange(MergeElementState* state);
    void OnEnableChange(bool enabled);

    ElementPtr element;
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
