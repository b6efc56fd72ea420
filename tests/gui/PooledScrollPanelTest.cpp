/*
 * Tests a scrolling list that gives views only to the entries in sight and reuses those views as
 * it scrolls. Build makes the list from JSON, Set hands it shared entries, and the helpers read
 * back which entries have a view and where it hangs. The second argument of Set decides whether
 * views appear at once or are queued and brought in over later frames. The last test holds the
 * panel to scrolling without allocations once its pool is filled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../bench/support/AllocationCounter.h"
#include "../core/CoreFixture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "gui/lists/PooledScrollPanel.h"

namespace Dravik {
namespace {

using Engine::IVec2;
using Engine::Vec2;

// Entries made by the fixture are numbered by their original index, so a test can tell which one a
// view displays after rows have moved.
struct Entry {
    int number = 0;
};

// A 100x300 view over rows 50 high hanging from the top of the content: six rows and a part are in sight.
class PooledScrollPanelTest : public CoreTesting::CoreFixture {
protected:
    // The type and the JSON component name in kind must agree, since the panel is fetched by type
    // from the node built from that name. Text in panelFields follows Direction directly and must
    // begin with a comma.
    template <typename Panel = PooledScrollPanel>
    Panel* Build(const std::string& panelFields = "", const std::string& kind = "PooledScrollPanel") {
        Engine::LoadContext context("test");
        const std::string json = R"({ "name": "List", "RectTransform": { "sizeDelta": [100, 300] },
            "ScrollRect": { "content": "@/List/Content" }, ")" +
                                 kind + R"(": { "Scroller": "@/List", "ElementPrefab": "@/List/Row",
                                 "Direction": "Down" )" +
                                 panelFields + R"( },
            "children": [
              { "name": "Content", "RectTransform": { "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                "pivot": [0.5, 1], "sizeDelta": [100, 0] } },
              { "name": "Row", "RectTransform": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0.5, 1],
                "sizeDelta": [100, 50] }, "PooledScrollPanelItem": {} } ] })";
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        context.ThrowIfErrors();
        Engine::Node* list = Engine::World::Main().Instantiate(*made);
        scroll = list->GetComponent<Engine::ScrollRect>();
        content = list->Find("Content")->GetComponent<Engine::RectTransform>();
        auto* panel = list->GetComponent<Panel>();
        // Kept as the base type so that Shown and ViewY work for either kind of panel. A further
        // Build replaces it, and the helpers then read the newest list.
        this->panel = panel;
        return panel;
    }
    // The panel recognises entries by the shared object, so a test that removes or reorders them
    // keeps this vector and passes the same pointers again.
    static std::vector<std::shared_ptr<Entry>> Entries(int count) {
        std::vector<std::shared_ptr<Entry>> made;
        for (int i = 0; i < count; ++i) made.push_back(std::make_shared<Entry>(Entry{i}));
        return made;
    }
    // The numbers of the entries that have a view, in position order.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const auto& link : panel->Elements())
            if (IPooledScrollPanelItem* view = link.View()) shown.push_back(view->Data().As<Entry>()->number);
        return shown;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> numbers;
        for (int i = from; i <= to; ++i) numbers.push_back(i);
        return numbers;
    }
    // The position must be in sight: a row without a view has nothing to measure, and its null
    // view would be dereferenced.
    float ViewY(int position) const {
        return panel->Elements()[static_cast<size_t>(position)].View()->ViewTransform()->AnchoredPosition().y;
    }

    PooledScrollPanel* panel = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
};

TEST_F(PooledScrollPanelTest, OnlyTheRowsInSightHaveViewsAndTheContentIsSizedForAll) {
    Build();
    const auto data = Entries(1000);
    panel->Set(data, true);
    EXPECT_EQ(content->Size(), Vec2(100, 50000)) << "the scroll bar acts as though every row existed";
    // Row 6 begins exactly at the lower edge, 6 x 50 = 300, and still gets a view, which makes
    // seven.
    EXPECT_EQ(Shown(), Range(0, 6));
    EXPECT_FLOAT_EQ(ViewY(3), -150) << "a row hangs its own length below the one before";

    // Zero is the bottom of the list. The view then starts at 50000 - 300 = 49700, which is the
    // top of row 994, and no row follows 999, so six views are enough.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Shown(), Range(994, 999)) << "the end of the list";
    EXPECT_FLOAT_EQ(ViewY(999), -49950);
    EXPECT_EQ(content->GetNode().ChildCount(), 7u) << "views moved to the new rows; none was made";
}

TEST_F(PooledScrollPanelTest, PlacesAndSizesByColumnsAndLines) {
    auto* grid = Build<PooledScrollPanel>(R"(, "numColumns": 3)");
    grid->Set(Entries(10), false);
    EXPECT_EQ(grid->ContentSize(), Vec2(50 * 4, 100 * 3));
    EXPECT_EQ(grid->GetElementPosition(7), IVec2(2, 1));

    // Entries are split over two rows, rounding up, with at least five to a row: 12 gives 6, 13
    // gives 7, and 3 would give 2 but is raised to 5.
    struct Case {
        int count, line;
    } cases[] = {{12, 6}, {13, 7}, {3, 5}};
    for (const Case& c : cases) {
        auto* rows = Build<RowPooledScrollPanel>(R"(, "numColumns": 2, "minInRowCnt": 5)", "RowPooledScrollPanel");
        rows->Set(Entries(c.count), false);
        EXPECT_EQ(rows->inRowCnt(), c.line) << c.count << " entries";
        EXPECT_EQ(rows->ContentSize(), Vec2(50.f * static_cast<float>(c.line), 200)) << c.count << " entries";
    }
}

TEST_F(PooledScrollPanelTest, ARemovedRowLetsTheNextOneIntoSight) {
    Build();
    const auto data = Entries(20);
    panel->Set(data, true);
    panel->Remove(PooledData(data[2]));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7})) << "the row that moved up into sight has a view";
    EXPECT_FLOAT_EQ(ViewY(2), -100) << "the rows below the removed one moved up";
    // This new entry has the number 0, like the first in the list, but it is a different object
    // and so matches nothing.
    panel->Remove(PooledData(std::make_shared<Entry>()));
    EXPECT_EQ(panel->Count(), 19) << "an entry the list lacks changes nothing";
}

TEST_F(PooledScrollPanelTest, TimedShowingBringsOneViewAFrameInOrder) {
    // A pause of 0 does not mean all at once: the queue still lets in one view per frame.
    Build(R"(, "ShowTimeout": 0)");
    panel->Set(Entries(20), false);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(panel->Waiting(), Range(0, 6));
    Frame();
    EXPECT_EQ(Shown(), Range(0, 0));
    Frame();
    EXPECT_EQ(Shown(), Range(0, 1));

    // Positions 2 to 6 are waiting here. Removing 2 turns 3 to 6 into 2 to 5; removing 3 then
    // drops the old 4 and leaves 2, 3 and 4. RemoveNoCheck does not queue the rows that have moved
    // up into sight.
    panel->RemoveNoCheck(2);
    panel->RemoveNoCheck(3);  // was 4
    EXPECT_EQ(panel->Waiting(), (std::vector<int>{2, 3, 4}))
        << "the waiting rows after a removed one moved down with it; the removed one no longer waits";
    Frames(6);
    EXPECT_TRUE(panel->Waiting().empty());
}

TEST_F(PooledScrollPanelTest, ThePauseBetweenQueuedViewsIsTheOneThePanelCameAliveWith) {
    Build(R"(, "ShowTimeout": 0.5)");
    panel->ShowTimeout = 0;  // a later change leaves the running panel's pause alone
    panel->Set(Entries(20), false);
    // After 0.3 s the pause of 0.5 s has not run out. The first view is there at 0.6 s and the
    // second by 1.1 s.
    RunFor(0.3);
    EXPECT_TRUE(Shown().empty());
    RunFor(0.3);
    EXPECT_EQ(Shown(), Range(0, 0));
    RunFor(0.5);
    EXPECT_EQ(Shown(), Range(0, 1));
}

TEST_F(PooledScrollPanelTest, FindScrollsToAnEntryOutOfSightOnlyWhenForced) {
    Build();
    panel->Set(Entries(100), true);
    const std::function<bool(const Entry&)> fifty = [](const Entry& e) { return e.number == 50; };
    // Entry 50 lies 2500 units down, far below the 300 in view, so it has no view to return unless
    // the list may scroll.
    EXPECT_EQ(panel->Find<Entry>(fifty, false), nullptr);
    IPooledScrollPanelItem* view = panel->Find<Entry>(fifty, true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Data().As<Entry>()->number, 50);
    EXPECT_EQ(Shown().front(), 50) << "the list scrolled it to the top";
    // The entry is in sight now, so the unforced search finds the same view.
    EXPECT_EQ(panel->Find<Entry>(fifty, false), view);
}

TEST_F(PooledScrollPanelTest, ReplacingWithTheSameEntriesReordersTheirViews) {
    Build();
    auto data = Entries(5);
    panel->Set(data, true);
    std::vector<IPooledScrollPanelItem*> views;
    for (const auto& link : panel->Elements()) views.push_back(link.View());
    // Five rows take 250 of the 300 units, so each has a view. After the reversal position p holds
    // the entry that was at 4 - p, and its view must travel with it instead of being swapped for
    // another.
    std::vector<PooledData> reversed(data.rbegin(), data.rend());
    panel->Replace(reversed);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(panel->Elements()[static_cast<size_t>(p)].View(), views[static_cast<size_t>(4 - p)]);
        EXPECT_FLOAT_EQ(ViewY(p), -50.f * static_cast<float>(p));
    }
}

TEST_F(PooledScrollPanelTest, AShortListIsCentredAndDoesNotScroll) {
    Build(R"(, "CenterOnSmallContent": true)");
    panel->Set(Entries(2), true);
    EXPECT_FALSE(scroll->Enabled());
    // (300 - 100) / 2 = 100 units down from the top.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -100) << "its 100 units sit in the middle of 300";
    // Twenty rows are 1000 units long and no longer fit, so scrolling has to be switched on again
    // by the same call.
    panel->Set(Entries(20), true);
    EXPECT_TRUE(scroll->Enabled());
}

TEST_F(PooledScrollPanelTest, AWarmPoolScrollsALongListWithoutAllocating) {
    Build();
    const auto data = Entries(1000);
    panel->Set(data, true);
    // Goes to the bottom and back in 200 steps each way. A step is 49700 / 200 = 248.5 units,
    // almost five rows, so most views change their entry at each one.
    const auto scrollThrough = [this] {
        for (int step = 0; step <= 200; ++step) {
            scroll->SetVerticalNormalizedPosition(1 - static_cast<float>(step) / 200);
            Frame();
        }
        for (int step = 200; step >= 0; --step) {
            scroll->SetVerticalNormalizedPosition(1 - static_cast<float>(step) / 200);
            Frame();
        }
    };
    // The first pass may allocate while the pool and buffers grow to size. The count is read after
    // it, so only the second, identical pass is measured.
    scrollThrough();
    const uint64_t before = Engine::Bench::Allocations();
    scrollThrough();
    EXPECT_EQ(Engine::Bench::Allocations() - before, 0u);
    EXPECT_EQ(Shown(), Range(0, 6));
}

}  // namespace
}  // namespace Dravik
