/*
 * Fills the hint window for one element definition. Open clears the lists, then picks a layout by
 * whether the definition's template is a state element, whether it holds a tool box and whether
 * its name is listed as a custom one. ShowSources may then replace that layout when it finds a box
 * that drops a link of the chain, and ShowRecipeList adds the chain itself. The same list widgets
 * serve different contents in different layouts, so the early returns in Open matter.
 */
#include "board/ui/panels/MergeItemHintWindow.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/model/Board.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/definitions/IRecipe.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/model/states/ToolBoxState.h"
#include "board/ui/elements/ElementIcons.h"
#include "board/ui/panels/ElementRows.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gui/lists/GUIList.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(MergeHintItem)
void MergeHintItem::Describe(Engine::Type<MergeHintItem>& type) {
    type.Field("item", &MergeHintItem::item);
    type.Field("iconMode", &MergeHintItem::iconMode);
    type.Field("nextPointerMode", &MergeHintItem::nextPointerMode);
    type.Field("currentItemMode", &MergeHintItem::currentItemMode);
}

// Resolves the picture and leaves the rest to the overload that takes an icon.
void MergeHintItem::Init(const ElementData* element, int32_t number, ItemMode currentMode,
                         std::optional<ItemMode> nextMode, bool current) {
    Init(IconOf(element), number, currentMode, nextMode, current);
}

void MergeHintItem::Init(const Engine::SpriteHandle& icon, int32_t number, ItemMode currentMode,
                         std::optional<ItemMode> nextMode, bool current) {
    // A reused row may stand in the mode already, with another link's look applied.
    for (ModeSwitcher* switcher : {iconMode.Get(), nextPointerMode.Get(), currentItemMode.Get()})
        if (switcher) switcher->ResetMode();
    if (iconMode) iconMode->Mode(static_cast<int>(currentMode));
    // An empty next mode, as the last link of a chain has, becomes Locked, so the pointer switcher
    // gets 2.
    if (nextPointerMode) nextPointerMode->Mode(static_cast<int>(nextMode.value_or(ItemMode::Locked)));
    if (currentItemMode) currentItemMode->Mode(current ? 1 : 0);
    if (item) item->Init(icon, std::to_string(number), false);
    GUIItem::Init();
}

DESCRIBE(MergeItemHintWindow)
void MergeItemHintWindow::Describe(Engine::Type<MergeItemHintWindow>& type) {
    type.Field("recipeList", &MergeItemHintWindow::recipeList);
    type.Field("toolBoxItemList", &MergeItemHintWindow::toolBoxItemList);
    type.Field("separateToolboxItemList", &MergeItemHintWindow::separateToolboxItemList);
    type.Field("howToGetList", &MergeItemHintWindow::howToGetList);
    type.Field("modeSwitcher", &MergeItemHintWindow::_modeSwitcher);
    type.Field("titleText", &MergeItemHintWindow::titleText);
    type.Field("mainIcon", &MergeItemHintWindow::mainIcon);
    type.Field("customToolbox", &MergeItemHintWindow::customToolbox);
    type.Field("singleElementsOnlyForRecipeShow", &MergeItemHintWindow::singleElementsOnlyForRecipeShow);
}

namespace {

// Reads the definition's template, not an element on a board; null when the template is no state
// element or has no tool box state.
const ToolBoxState* ToolBoxOf(const ElementData& data) {
    return FirstState<ToolBoxState>(data.ElementTemplate().get());
}

bool Listed(const std::vector<std::string>& names, const ElementData& data) {
    return std::find(names.begin(), names.end(), data.Name()) != names.end();
}

// Only a Dravik::Board can answer this; for a null board or another kind of IBoard no link counts
// as created.
bool WasCreated(IBoard* board, const ElementData* data) {
    const auto* grid = dynamic_cast<const Dravik::Board*>(board);
    return grid && grid->ElementWasCreated(data);
}

}  // namespace

void MergeItemHintWindow::SetMode(HintMode mode) {
    if (_modeSwitcher) _modeSwitcher->Mode(static_cast<int>(mode));
}

void MergeItemHintWindow::Open(IBoard* board, const ElementData* element) {
    WindowBase::Open(false);
    if (_modeSwitcher) _modeSwitcher->ResetMode();
    // The lists are emptied ahead of the null check, so a call without an element leaves no rows
    // from an earlier one.
    if (recipeList) recipeList->Clear();
    if (toolBoxItemList) toolBoxItemList->Clear();
    if (howToGetList) howToGetList->Clear();
    if (!element) return;
    if (mainIcon) mainIcon->SetSprite(IconOf(element));
    if (dynamic_cast<const StateMergeElement*>(element->ElementTemplate().get())) {
        const ToolBoxState* toolBox = ToolBoxOf(*element);
        // A state element without a tool box ends here, with its icon set but no layout chosen and
        // no chain shown.
        if (!toolBox) return;
        if (Listed(customToolbox, *element)) {
            SetMode(HintMode::SourceOnlyDrop);
            if (titleText) titleText->SetText(ExLocalization::Localize(element->Name()));
            // Raised before use, so numbers start at 1: three drops with the second disabled give
            // 1 Known, 2 Locked, 3 Known.
            int32_t number = 0;
            for (const auto& setting : toolBox->BoxDatas().DropSettings())
                if (recipeList)
                    recipeList->GetItem<MergeHintItem>(recipeList->Count(), true)
                        ->Init(setting.Element(), ++number, setting.IsEnable() ? ItemMode::Known : ItemMode::Locked,
                               std::nullopt, false);
            // recipeList holds the drops in this layout; going on would append the chain's links
            // after them.
            return;
        }
        SetMode(HintMode::SourceWithRecipe);
        for (const auto& setting : toolBox->BoxDatas().DropSettings())
            if (toolBoxItemList && setting.Element())
                ShowElementRow(*toolBoxItemList, setting.Element(), Language::Get(setting.Element()->Name()), true);
        // toolBoxItemList already holds what this box drops, so its own sources are searched only
        // when the lists are separate.
        if (separateToolboxItemList)
            ShowSources(board, element, howToGetList.Get(), HintMode::SourceWithDropRecipeAndToolboxSource);
    } else {
        SetMode(HintMode::SingleItem);
        // A listed element keeps the SingleItem layout and gets its chain only. For others the
        // sources may use toolBoxItemList, because this branch puts no drops in it.
        if (!Listed(singleElementsOnlyForRecipeShow, *element))
            ShowSources(board, element, separateToolboxItemList ? howToGetList.Get() : toolBoxItemList.Get(),
                        HintMode::SingleItemWithToolboxSource);
    }
    ShowRecipeList(board, element);
}

void MergeItemHintWindow::ShowSources(IBoard* board, const ElementData* element, GUIList* list, HintMode mode) {
    // The search covers the whole chain, not just the element: asked about B in A, B, C, a box
    // that drops only A is listed too. Without a recipe or a database the layout set by Open
    // stays.
    IRecipe* recipe = board ? board->GetRecipe(element) : nullptr;
    auto* elements = ElementDatabase::Instance();
    if (!recipe || !elements) return;
    const std::vector<ElementData*>& chain = recipe->Elements();
    for (ElementData* source : elements->TypedEntries()) {
        const ToolBoxState* toolBox = source ? ToolBoxOf(*source) : nullptr;
        if (!toolBox) continue;
        const auto& drops = toolBox->BoxDatas().DropSettings();
        // One matching drop is enough, so a box that drops both A and B still gets a single row.
        const bool dropsLink = std::any_of(drops.begin(), drops.end(), [&chain](const auto& setting) {
            return std::find(chain.begin(), chain.end(), setting.Element()) != chain.end();
        });
        if (!dropsLink) continue;
        // Set before the list is tested, so the layout changes even when there is no list for the
        // rows.
        SetMode(mode);
        if (list) ShowElementRow(*list, source, Language::Get(source->Name()), true);
    }
}

void MergeItemHintWindow::ShowRecipeList(IBoard* board, const ElementData* element) {
    IRecipe* recipe = board ? board->GetRecipe(element) : nullptr;
    if (!recipe || !recipeList) return;
    const std::vector<ElementData*>& chain = recipe->Elements();
    const size_t n = chain.size();
    for (size_t k = 0; k < n; ++k) {
        const ElementData* link = chain[k];
        const bool self = link == element;
        // The link asked about counts as known even if the board never created it. With only A
        // created and B asked about, the links A, B, C read Known, Known, Unknown.
        const ItemMode mode = !WasCreated(board, link) && !self ? ItemMode::Unknown : ItemMode::Known;
        std::optional<ItemMode> next;
        // Stays empty for the last link, which has nothing to point to.
        if (k + 1 < n) next = !WasCreated(board, chain[k + 1]) && !self ? ItemMode::Unknown : ItemMode::Known;
        const bool current = link && element && link->ID() == element->ID();
        recipeList->GetItem<MergeHintItem>(recipeList->Count(), true)
            ->Init(link, static_cast<int32_t>(k + 1), mode, next, current);
    }
}

}  // namespace Dravik
