#pragma once
// Small parts of the merge window that follow the selection for the hint.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "board/model/elements/IElement.h"
#include "board/ui/UISubMergeElement.h"

namespace Engine {
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class ModeSwitcher;

/// Shows the selected element's item icon in mode 1, and mode 0 while nothing is selected.
class UIMergeHintShowItemIcon : public UISubMergeElement {
    DESCRIBED(UIMergeHintShowItemIcon, UISubMergeElement)

public:
    Engine::Ref<Engine::Ui::Image> Icon;
    Engine::Ref<ModeSwitcher> mode;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnElementSelected(const ElementPtr& element);
};

/// Shows a fixed text while one of the listed elements is selected, and nothing otherwise. It waits for the next
/// selection after it shows.
class MergeInfoHintInterceptForSpecialItemsDescription : public UISubMergeElement {
    DESCRIBED(MergeInfoHintInterceptForSpecialItemsDescription, UISubMergeElement)

public:
    Engine::Ref<Engine::Text> Description;
    std::string locale;
    std::vector<std::string> elements;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnElementSelected(const ElementPtr& element);
};

}  // namespace Dravik
