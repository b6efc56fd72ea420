#pragma once
// The frame around the selected element.
#include "base/Math.h"
#include "base/Ref.h"
#include "board/model/IBoard.h"
#include "board/ui/UISubMergeElement.h"

namespace Engine {
class RectTransform;
}

namespace Dravik {

class UIElementMover;

/// Keeps a frame over the selected element's view: it follows the selection and every move of an element, hides
/// while the selected view is dragged and shows again when it is let go. An element without a view leaves the
/// frame where it was.
class UIBoardElementSelection : public UISubMergeElement {
    DESCRIBED(UIBoardElementSelection, UISubMergeElement)

public:
    void Show();
    void Hide();

    Engine::Ref<Engine::RectTransform> selectionObject;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void Place(const ElementPtr& element);
    void OnElementSelected(const ElementPtr& element);
    void OnElementMoved(const ElementPtr& element, Int2 from, Int2 to);
    void ForgetMover();

    Engine::Ref<UIElementMover> _currentElementMover;
};

}  // namespace Dravik
