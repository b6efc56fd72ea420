#pragma once
// A content folder with a few items, the elements that stand for them and two chains.
#include "../core/ConfigFixture.h"
#include "board/model/Board.h"
#include "board/model/ElementDatabase.h"
#include "board/model/MergeRecipeData.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik::Testing {

class BoardFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        Write("settings/DataManager.json",
              R"({"class": "DataManager", "allAssets": ["tables/Items", "tables/Elements", "tables/MergeRecipes"]})");
        Write("tables/Items.json", R"({
          "class": "ItemDatabase", "basicCurrency": "coins", "bankCurrency": "gems", "exp": "exp",
          "entries": [
            { "id": 0, "name": "coins", "Weight": "Weightless" }, { "id": 1, "name": "gems", "Weight": "Weightless" },
            { "id": 2, "name": "exp", "Weight": "Weightless" },
            { "id": 10, "name": "sprout" }, { "id": 11, "name": "daisy" }, { "id": 12, "name": "bouquet" },
            { "id": 20, "name": "flour" }, { "id": 21, "name": "loaf" }, { "id": 30, "name": "crate" } ] })");
        Write("tables/Elements.json", R"({
          "class": "ElementDatabase",
          "entries": [
            { "id": 1, "name": "sprout", "bubblePrice": { "id": 1, "count": 3 } },
            { "id": 2, "name": "daisy", "bubblePrice": { "id": 0, "count": 40 },
              "template": { "class": "SimpleMergeElement", "AdditionalDrop": [ { "id": 10, "count": 2 } ] } },
            { "id": 3, "name": "bouquet" },
            { "id": 4, "name": "flour" },
            { "id": 5, "name": "loaf" },
            { "id": 6, "name": "daisy_again", "item": "daisy" },
            { "id": 7, "name": "crate", "template": { "class": "AbstractElementDecorator" } } ] })");
        Write("tables/MergeRecipes.json", R"({
          "class": "MergeRecipeDatabase",
          "entries": [
            { "id": 1, "name": "garden", "recipe": { "class": "ListRecipe", "list": ["sprout", "daisy", "bouquet"] } },
            { "id": 2, "name": "bakery", "recipe": { "class": "ListRecipe", "list": ["flour", "loaf", "sprout"] } } ] })");
        ASSERT_NE(ElementDatabase::Instance(), nullptr);
    }

    ElementData* Element(std::string_view name) { return (*ElementDatabase::Instance())[name]; }
    ElementPtr Make(std::string_view name, bool enable = true) {
        ElementPtr element = Element(name)->GetElementCopy();
        element->IsEnable(enable);
        return element;
    }
    /// A board of the given size with both chains and no presets, set up as a merge context does.
    std::unique_ptr<Board> MakeBoard(Int2 size, std::vector<PresetElement> presets = {}) {
        auto* chains = MergeRecipeDatabase::Instance();
        auto board = std::make_unique<Board>(
            size, std::vector<MergeRecipeData*>{(*chains)["garden"], (*chains)["bakery"]}, std::move(presets));
        board->Initialization();
        board->SetPresetData();
        return board;
    }
};

}  // namespace Dravik::Testing
