#pragma once
// The window that tells where an element comes from and where it leads.
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "gui/lists/GUIItem.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class ElementData;
class GUIList;
class IBoard;
class ItemPrefab;
class ModeSwitcher;

/// The looks of a chain link: seen on this board, not yet seen, or locked (for the arrow also: no arrow).
enum class ItemMode : int32_t { Known = 0, Unknown = 1, Locked = 2 };

/// One link of the chain in the hint window: its icon and number, whether it was seen, the arrow to the next
/// link and whether it is the element asked about.
class MergeHintItem : public GUIItem {
    DESCRIBED(MergeHintItem, GUIItem)

public:
    using GUIItem::Init;
    void Init(const ElementData* element, int32_t number, ItemMode currentMode, std::optional<ItemMode> nextMode,
              bool current);
    void Init(const Engine::SpriteHandle& icon, int32_t number, ItemMode currentMode, std::optional<ItemMode> nextMode,
              bool current);

    Engine::Ref<ItemPrefab> item;
    Engine::Ref<ModeSwitcher> iconMode;
    Engine::Ref<ModeSwitcher> nextPointerMode;
    Engine::Ref<ModeSwitcher> currentItemMode;
};

/// The layouts of the hint window.
enum class HintMode : int32_t {
    SingleItem = 0,
    SourceWithRecipe = 1,
    SourceOnlyDrop = 2,
    SourceWithDropRecipeAndToolboxSource = 3,
    SingleItemWithToolboxSource = 4,
};

/// Shows an element's merge chain, with the links the board has not seen yet hidden, the tool boxes that drop
/// any link of it, and for a tool box what it drops. Opened for any element definition from the board's panels
/// and from elsewhere; missing lists of the template are skipped.
class MergeItemHintWindow : public WindowBase {
    DESCRIBED(MergeItemHintWindow, WindowBase)

public:
    /// Opens the window (when it may) and fills it for the element; `board` decides which links were seen.
    void Open(IBoard* board, const ElementData* element);
    using WindowBase::Open;
    void ShowRecipeList(IBoard* board, const ElementData* element);

    Engine::Ref<GUIList> recipeList;
    Engine::Ref<GUIList> toolBoxItemList;
    bool separateToolboxItemList = false;
    Engine::Ref<GUIList> howToGetList;
    Engine::Ref<ModeSwitcher> _modeSwitcher;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Ui::Image> mainIcon;
    std::vector<std::string> customToolbox;
    std::vector<std::string> singleElementsOnlyForRecipeShow;

private:
    void SetMode(HintMode mode);
    /// Lists every tool box whose drops hold a link of the element's chain, once each, and switches to `mode`
    /// when one is found.
    void ShowSources(IBoard* board, const ElementData* element, GUIList* list, HintMode mode);
};

}  // namespace Dravik
