/*
 * Writes its JSON tables into a temporary folder, points the asset store at that folder and lets
 * the databases load from there, so the content a board test sees is all defined here. SetUp has
 * to finish before Element, Make or MakeBoard is called, because these read the loaded databases.
 * The asset store and DataManager are reached through static calls and outlive a single test, so
 * they are cleared both before and after it.
 */
#pragma once
// The core runtime on a stepped clock and a content folder with a few items, the elements that stand for them and
// two chains.
#include <fstream>

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "board/model/Board.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/definitions/MergeRecipeData.h"
#include "core/config/DataManager.h"
#include "engine/assets/Assets.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik::Testing {

class BoardFixture : public CoreTesting::CoreFixture {
protected:
    // The asset roots are emptied while the folder still exists, as members are destroyed only
    // after TearDown; the next test then finds neither cached tables nor a path into a deleted
    // folder.
    void TearDown() override {
        CoreTesting::CoreFixture::TearDown();
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({});
        DataManager::Reset();
    }
    void Write(std::string_view relative, std::string_view text) {
        const auto path = folder / relative;
        // Opening a file for writing does not create missing folders. The unnamed stream below
        // closes at the end of its statement, so the text is written out before a table is read.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void SetUp() override {
        CoreTesting::CoreFixture::SetUp();
        // Old data goes first, so that the databases are read from the files written below.
        DataManager::Reset();
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({folder.Path()});
        Write("settings/DataManager.json",
              R"({"class": "DataManager", "allAssets": ["tables/Items", "tables/Elements", "tables/MergeRecipes"]})");
        Write("tables/Items.json", R"({
          "class": "ItemDatabase", "basicCurrency": "coins", "bankCurrency": "gems", "exp": "exp",
          "entries": [
            { "id": 0, "name": "coins", "Weight": "Weightless" }, { "id": 1, "name": "gems", "Weight": "Weightless" },
            { "id": 2, "name": "exp", "Weight": "Weightless" },
            { "id": 10, "name": "sprout" }, { "id": 11, "name": "daisy" }, { "id": 12, "name": "bouquet" },
            { "id": 20, "name": "flour" }, { "id": 21, "name": "loaf" }, { "id": 30, "name": "crate" },
            { "id": 31, "name": "toolbox" }, { "id": 32, "name": "box" }, { "id": 33, "name": "bubble" },
            { "id": 34, "name": "coin" }, { "id": 35, "name": "jar" }, { "id": 36, "name": "booster" },
            { "id": 37, "name": "oven" } ] })");
        // Element ids are a numbering of their own: sprout is element 1 but item 10. An element
        // stands for the item of its name unless "item" says otherwise, as in daisy_again, the
        // second element for daisy. Prices and drops use item ids, so a bubblePrice id of 1 means
        // gems and 0 means coins. In the toolbox, "next" is an index into "states", so it goes
        // from 0 to 1 and back to 0.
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
            { "id": 7, "name": "crate", "template": { "class": "AbstractElementDecorator" } },
            { "id": 8, "name": "toolbox", "template": { "class": "StateMergeElement", "machine": { "class": "StateMachine",
              "states": [
                { "class": "ToolBoxState", "maxElementsSpawn": 3, "next": 1, "Recoverable": true, "UpdateInterval": 60,
                  "boxDatas": { "dropSettings": [ { "element": "sprout", "probability": 3 },
                                                  { "element": "flour", "level": 5, "enable": false } ] } },
                { "class": "DelayState", "delayTime": 100, "next": 0 } ] } } },
            { "id": 9, "name": "box", "template": { "class": "BoxElement" } },
            { "id": 10, "name": "bubble",
              "template": { "class": "BubbleElement", "delayTimer": { "duration": 30 }, "coinData": "coin" } },
            { "id": 11, "name": "coin", "template": { "class": "TapConverterElement", "convertData": { "id": 0, "count": 5 } } },
            { "id": 12, "name": "jar", "template": { "class": "AutoConverterElement", "convertData": { "id": 0, "count": 2 } } },
            { "id": 13, "name": "booster", "template": { "class": "ToolBoxSpeedUpBoosterElement", "speedUpTime": 60 } },
            { "id": 14, "name": "oven", "template": { "class": "StateMergeElement", "machine": { "class": "StateMachine",
              "states": [
                { "class": "NeedDropToNext", "next": 1,
                  "needDropElementData": [ { "data": "flour", "count": 2 }, { "data": "loaf" } ] },
                { "class": "RemoveFromBoardState" } ] } } } ] })");
        // The two chains share an element: bakery ends in sprout, where garden begins.
        Write("tables/MergeRecipes.json", R"({
          "class": "MergeRecipeDatabase",
          "entries": [
            { "id": 1, "name": "garden", "recipe": { "class": "ListRecipe", "list": ["sprout", "daisy", "bouquet"] } },
            { "id": 2, "name": "bakery", "recipe": { "class": "ListRecipe", "list": ["flour", "loaf", "sprout"] } } ] })");
        // A fatal failure in SetUp keeps the test body from running, so the helpers below can use
        // the element database without checking for null.
        ASSERT_NE(ElementDatabase::Instance(), nullptr);
    }

    ElementData* Element(std::string_view name) { return (*ElementDatabase::Instance())[name]; }
    // The name must be in the element table, since the lookup result is used unchecked. The flag
    // is set on the copy, so a test can ask for enabled and disabled elements of the same entry.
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

    Engine::Testing::TempFolder folder;
};

}  // namespace Dravik::Testing
