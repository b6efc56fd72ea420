/*
 * Drives a GUIList through making, finding and clearing its entries, using entries instantiated
 * from a small JSON template. The fixture hooks the list's add event to count new entries and to
 * record the position at which an entry is deinitialised, so tests can check the order of events
 * as well as the final counts. Build has to run first in a test, since list is null until then.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/scene/SceneLoader.h"
#include "gui/lists/GUIList.h"

namespace Dravik {
namespace {

class ListsTest : public CoreTesting::CoreFixture {
protected:
    // A list whose template is a sleeping entry, with `count` entries made.
    void Build(int count) {
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(R"({ "name": "Row", "children": [
            { "name": "Entry", "active": false, "GUIItem": {} },
            { "name": "List", "GUIList": { "prefab": "@/Row/Entry" } } ] })")
                                                            ->TryObject(),
                                                       context);
        context.ThrowIfErrors();
        list = Engine::World::Main().Instantiate(*made)->Find("List")->GetComponent<GUIList>();
        // The handler goes in before the loop below asks for entries; otherwise the entries Build
        // makes would be neither counted nor watched for deinitialisation.
        list->OnAddItem.Add(Engine::Key("test"), [this](GUIItem& item) {
            ++added;
            item.OnDeInit.Add(Engine::Key("test"), [this](GUIItem& gone) { deinits.push_back(Position(gone)); });
            item.Init();
        });
        for (int i = 0; i < count; ++i) list->GetItem(i, true);
    }
    // Walks up from index 0 until the list hands back null, which serves as the end marker, and
    // gives -1 for an item it does not meet.
    int Position(const GUIItem& item) const {
        for (int i = 0; (*list)[i]; ++i)
            if ((*list)[i] == &item) return i;
        return -1;
    }

    GUIList* list = nullptr;
    int added = 0;
    std::vector<int> deinits;
};

TEST_F(ListsTest, AskingPastTheEndMakesOneEntry) {
    Build(2);
    EXPECT_EQ(list->GetItem(5, false), nullptr);
    GUIItem* made = list->GetItem(5, true);
    // Index 5 is far past the two entries, yet one entry is added and not four: the count goes
    // from 2 to 3, while the new entry reports the index asked for.
    EXPECT_EQ(list->EntryCount(), 3u);
    EXPECT_EQ(made->Index(), 5);
    EXPECT_THROW(list->GetItem(-1, true), std::out_of_range);
    EXPECT_EQ(list->GetItem(GUIList::Condition(), false), nullptr);
    EXPECT_EQ(list->GetItem(GUIList::Condition(), true)->Index(), 0);
    EXPECT_EQ(list->EntryCount(), 4u);
}

TEST_F(ListsTest, HidingKeepsTheFirstEntriesAndDeinitialisesTheRestInOrder) {
    Build(5);
    list->Clear(2, false);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(deinits, (std::vector{2, 3, 4}));
    // Hidden but still initialised entries are enumerated; these were deinitialised.
    EXPECT_EQ(list->Items().size(), 2u);
    list->Clear(4, false);
    EXPECT_EQ(list->Count(), 4);
    list->Clear(7, true);
    EXPECT_EQ(list->Count(), 7);
    // Five entries come from Build and two from the last Clear; going from 2 back to 4 reused
    // hidden ones.
    EXPECT_EQ(added, 7);
}

}  // namespace
}  // namespace Dravik
