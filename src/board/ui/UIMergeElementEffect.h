#pragma once
// The merge window's answer to a drag: the glow under a possible merge, the pop of a merge, the drops it throws.
#include <string>

#include "base/Ref.h"
#include "board/model/IBoard.h"
#include "board/ui/UISubMergeElement.h"

namespace Engine {
class Animator;
}

namespace Dravik {

class DraggableUIObject;
class UIBoardElement;

/// While the selected element is dragged over one it can merge with, the effect lights that cell; a merge fires
/// the effect's "merge" trigger there, plays the merge sound and hides the effect a second later; drops that a
/// merge throws out fly from the merged cell to their own. A big merge, one whose result is link `rippleLink` or later
/// of its chain, also sends a ripple through the screen's picture from the merged cell. Without an effect animator
/// only the drops fly.
class UIMergeElementEffect : public UISubMergeElement {
    DESCRIBED(UIMergeElementEffect, UISubMergeElement)

public:
    /// The element under the dragged one, when the two would merge; null otherwise.
    ElementPtr CanMerge() const;
    bool IsShown() const;
    /// The result's link in its chain, from 1; 0 for an element outside its chain or without one.
    static int ChainLink(const IElement& element);

    void OnElementSelected(const ElementPtr& element);
    void OnDrag();
    void OnDragEnd();
    void OnMerge(IBoard* board, const ElementPtr& element);
    void OnDropAdded(const ElementPtr& parent, const ElementPtr& drop);

    Engine::Ref<Engine::Animator> mergeEffect;
    Engine::Ref<UIBoardElement> uiElement;
    Engine::Ref<DraggableUIObject> _draggableUIObject;
    bool success = false;
    /// Seconds the effect stays on the merged cell.
    float hideDelay = 1;
    std::string mergeSound;
    /// The first link of a chain whose merge ripples the screen (0: none does), and how hard and how wide.
    int rippleLink = 5;
    float ripplePower = 200;
    float rippleRadius = 4;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void Forget();
    void ShowAt(const IElement* holder);
    void HideEffect();
    void HideAfterMerge();

    Int2 mergedCell = kNoCell;
};

}  // namespace Dravik
