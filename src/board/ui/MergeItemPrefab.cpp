/*
 * Fills an item view with a caption, a picture, a level in the merge chain and a hint button. One
 * way in takes a database entry and builds its caption and level; the other takes an item with a
 * count and can colour the text by whether the player holds enough. Both bind the hint button,
 * whose tap opens the hint window for the element behind the entry.
 */
#include "board/ui/MergeItemPrefab.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/model/Board.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/definitions/IRecipe.h"
#include "board/ui/PlayButton.h"
#include "board/ui/elements/ElementIcons.h"
#include "board/ui/panels/MergeItemHintWindow.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"

namespace Dravik {

DESCRIBE(MergeItemPrefab)
void MergeItemPrefab::Describe(Engine::Type<MergeItemPrefab>& type) {
    type.Field("levelText", &MergeItemPrefab::levelText);
    type.Field("hint", &MergeItemPrefab::hint);
    type.Field("customTextColor", &MergeItemPrefab::customTextColor);
    type.Field("baseColor", &MergeItemPrefab::baseColor);
    type.Field("enoughColor", &MergeItemPrefab::enoughColor);
}

// The last argument is ignored: this form uses the standard colour and turns the font colour
// settings off.
void MergeItemPrefab::Init(DatabaseEntry* shown, const std::string& text, bool isActive, bool) {
    Init(shown, StandartColor(), text, isActive, false);
}

void MergeItemPrefab::Init(DatabaseEntry* shown, const Engine::Color& color, const std::string& text, bool isActive,
                           bool useFontColorSettings) {
    // A count comes with the element's name in the count's plural form; a text that is the name already stands
    // alone, and any other text goes before the name.
    std::string caption = text;
    // An empty text stays empty; the name is not added to it.
    if (shown && !text.empty()) {
        const std::string name = Language::Get(shown->Name());
        // Up to 15 digits fit a double exactly, so longer numbers are treated as plain text. "3"
        // takes the plural form for 3, while "1.5" is not all digits and goes before the name.
        if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) && text.size() < 16)
            caption = Language::GetCount(shown->Name(), std::stod(text));
        else if (name != text)
            caption = text + " " + name;
    }
    ItemPrefab::Init(shown, color, caption, isActive, useFontColorSettings);
    // An element may have no picture of its own and show its item's.
    if (const auto* element = dynamic_cast<const ElementData*>(shown)) SetImage(IconOf(element));
    BindHint();
    ShowLevel();
}

void MergeItemPrefab::Init(const IItem& item, const std::string& mode) {
    ItemPrefabCustom::Init(item, mode);
    BindHint();
    // Without the custom colours the label keeps the colour it already has.
    if (!customTextColor) return;
    if (Engine::Text* label = Text.Get()) {
        PlayerItems* held = PlayerItems::Current();
        // Holding exactly the needed count is enough: 5 of 5 gives `enoughColor`, 4 of 5
        // `baseColor`. With no player items to ask, the text takes `baseColor`.
        label->SetColor(held && held->ItemCount(item.id()) >= item.Count() ? enoughColor : baseColor);
    }
}

// Colours by the count passed in rather than asking the player's items, with the same threshold as
// Init.
void MergeItemPrefab::ShowOwned(double owned) {
    ItemPrefabCustom::ShowOwned(owned);
    const std::shared_ptr<IItem>& shown = Item().Get();
    if (Engine::Text* label = Text.Get(); label && shown && customTextColor)
        label->SetColor(owned >= shown->Count() ? enoughColor : baseColor);
}

void MergeItemPrefab::BindHint() {
    Engine::Button* button = hint.Get();
    if (!button) return;
    // Init can run again on the same view; without this, one tap would call ShowHint once for each
    // binding. It also drops listeners added to the button from elsewhere.
    button->onClick.RemoveAllListeners();
    button->onClick.Listeners().Add(this, &MergeItemPrefab::ShowHint);
}

void MergeItemPrefab::ShowLevel() {
    Engine::Text* label = levelText.Get();
    MergeContext* context = PlayButton::CurrentBoard();
    // Without a current board the label keeps its old text.
    if (!label || !context) return;
    const auto* element = dynamic_cast<const ElementData*>(Entry());
    const IRecipe* recipe = element && context->Board() ? context->Board()->GetRecipe(element) : nullptr;
    // Stays empty for an entry that is no element or is in no chain, which clears the level left
    // by an earlier entry.
    std::string shown;
    if (recipe) {
        const auto& chain = recipe->Elements();
        const auto found = std::find(chain.begin(), chain.end(), element);
        // Levels count from 1, so the third element of the chain, at offset 2, shows 3.
        if (found != chain.end()) shown = Language::Get("level_num", {std::to_string(found - chain.begin() + 1)});
    }
    label->SetText(shown);
}

void MergeItemPrefab::ShowHint() {
    if (!showHint || !Entry()) return;
    const ElementData* element = dynamic_cast<const ElementData*>(Entry());
    // An entry that is an item rather than an element is looked up as the element that stands for
    // it.
    if (!element)
        if (const auto* item = dynamic_cast<const Dravik::ItemData*>(Entry()))
            element = ElementDatabase::GetElementDataFromItemData(item);
    MergeContext* context = PlayButton::CurrentBoard();
    GUIManager* root = GUIManager::Instance();
    // If the element, the board context or the window manager is missing, the tap does nothing.
    auto* window = element && context && root ? root->GetWindow<MergeItemHintWindow>() : nullptr;
    if (window) window->Open(context->Board(), element);
}

}  // namespace Dravik
