#pragma once
// Hiding parts of the merge window while a bubble is selected.
#include <vector>

#include "base/Ref.h"
#include "board/model/IBoard.h"
#include "board/ui/UISubMergeElement.h"

namespace Engine {
class Node;
}

namespace Dravik {

/// Shows its objects, except while the selected element is a bubble: a bubble has its own offer, and what the
/// objects offer does not apply to it. Objects that are gone are skipped.
class BubbleElementCheckerAndDisablerOtherObjects : public UISubMergeElement {
    DESCRIBED(BubbleElementCheckerAndDisablerOtherObjects, UISubMergeElement)

public:
    void OnElementSelected(const ElementPtr& element);

    std::vector<Engine::Ref<Engine::Node>> disableObjects;

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace Dravik
