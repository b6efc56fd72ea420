#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/ScaleToFit.h"
#include "engine/ui/layout/ScaleWithScreen.h"

namespace Engine {
namespace {

// The rectangle of `rect` in its parent's local units.
Rect Placed(const RectTransform& rect) {
    const Vec3 at = rect.GetNode().LocalPosition();
    const Rect local = rect.LocalRect();
    return {at.x + local.x, at.y + local.y, local.width, local.height};
}

class Layouts : public UiScene {
protected:
    // A 600 x 200 container with its lower left corner at its origin, so placements read as offsets.
    RectTransform& Container(Vec2 size = {600, 200}) {
        RectTransform& rect = AddRect(Root(), "Container", size);
        rect.SetPivot({0, 0});
        return rect;
    }
    LayoutElement& Child(RectTransform& parent, const std::string& name, float min, float preferred, float flexible) {
        RectTransform& rect = AddRect(parent.GetNode(), name, {10, 10});
        auto* element = rect.GetNode().AddComponent<LayoutElement>();
        element->SetMinWidth(min);
        element->SetPreferredWidth(preferred);
        element->SetFlexibleWidth(flexible);
        return *element;
    }
};

TEST_F(Layouts, ARowSharesItsWidthByMinimumPreferredAndFlexibleSizes) {
    struct Case {
        float width;
        float a, b;  // resulting widths of the two children
    };
    // Child a: min 100, preferred 200, flexible 1; child b: min 50, preferred 100, flexible 0; spacing 10.
    const Case cases[] = {
        {160, 100, 50},   // at the minimum
        {235, 150, 75},   // halfway from minimum to preferred
        {310, 200, 100},  // at preferred
        {610, 500, 100},  // the surplus goes to the flexible child
        {100, 100, 50},   // below the minimum the children keep it and overflow
    };
    RectTransform& row = Container();
    auto* group = row.GetNode().AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpand(false, true);
    group->SetSpacing(10);
    Child(row, "A", 100, 200, 1);
    Child(row, "B", 50, 100, 0);
    for (const Case& c : cases) {
        row.SetSizeDelta({c.width, 200});
        LayoutRebuilder::RebuildDirty();
        const Rect a = Placed(*RectOf(*row.GetNode().Find("A")));
        const Rect b = Placed(*RectOf(*row.GetNode().Find("B")));
        EXPECT_FLOAT_EQ(a.width, c.a) << "row width " << c.width;
        EXPECT_FLOAT_EQ(b.width, c.b) << "row width " << c.width;
        EXPECT_FLOAT_EQ(a.x, 0);
        EXPECT_FLOAT_EQ(b.x, c.a + 10);
        EXPECT_FLOAT_EQ(a.height, 200) << "the group controls the height and expands to fill it";
    }
    EXPECT_FLOAT_EQ(LayoutSizeOf(row.GetNode(), 0, LayoutSize::Min), 160);
    EXPECT_FLOAT_EQ(LayoutSizeOf(row.GetNode(), 0, LayoutSize::Preferred), 310);
    EXPECT_FLOAT_EQ(LayoutSizeOf(row.GetNode(), 0, LayoutSize::Flexible), 1);
}

TEST_F(Layouts, AColumnPadsAlignsAndSkipsWhatIgnoresLayout) {
    RectTransform& column = Container({300, 500});
    auto* group = column.GetNode().AddComponent<VerticalLayoutGroup>();
    group->SetChildControl(false, false);
    group->SetChildForceExpand(false, false);
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    group->SetChildAlignment(LayoutAlignment::LowerRight);
    RectTransform& first = AddRect(column.GetNode(), "First", {100, 50});
    RectTransform& ignored = AddRect(column.GetNode(), "Ignored", {10, 10}, {7, 7});
    ignored.GetNode().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectTransform& second = AddRect(column.GetNode(), "Second", {60, 100});
    LayoutRebuilder::RebuildDirty();
    // 155 units of content sit on the bottom padding, against the right padding.
    EXPECT_EQ(Placed(second), (Rect{220, 40, 60, 100}));
    EXPECT_EQ(Placed(first), (Rect{180, 145, 100, 50}));
    EXPECT_EQ(ignored.AnchoredPosition(), Vec2(7, 7));
}

TEST_F(Layouts, GridsFillFromTheirStartCornerAndWrapByConstraintOrWidth) {
    RectTransform& box = Container({400, 400});
    auto* grid = box.GetNode().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    for (int i = 0; i < 7; ++i) AddRect(box.GetNode(), "Cell" + std::to_string(i), {1, 1});
    LayoutRebuilder::RebuildDirty();
    auto cell = [&](int i) { return Placed(*RectOf(*box.GetNode().Child(i))); };
    EXPECT_EQ(cell(0), (Rect{0, 300, 100, 100})) << "upper left first";
    EXPECT_EQ(cell(2), (Rect{220, 300, 100, 100}));
    EXPECT_EQ(cell(3), (Rect{0, 190, 100, 100})) << "then the next row";
    EXPECT_EQ(cell(6), (Rect{0, 80, 100, 100})) << "seven cells make three rows";
    EXPECT_FLOAT_EQ(LayoutSizeOf(box.GetNode(), 1, LayoutSize::Preferred), 320);

    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    LayoutRebuilder::RebuildDirty();
    EXPECT_EQ(cell(0), (Rect{220, 80, 100, 100})) << "the first child in the bottom right cell";

    grid->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    box.SetSizeDelta({230, 400});
    LayoutRebuilder::RebuildDirty();
    EXPECT_EQ(cell(2), (Rect{0, 190, 100, 100})) << "two columns fit in 230 units";
    grid->SetConstraintCount(0);
    EXPECT_EQ(grid->ConstraintCount(), 1);
}

TEST_F(Layouts, AFitterSizesAColumnToItsContentAndOnlyChangesAreRebuilt) {
    RectTransform& column = Container({300, 10});
    column.SetPivot({0, 1});
    auto* group = column.GetNode().AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpand(false, false);
    group->SetPadding({0, 0, 10, 10});
    column.GetNode().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (const char* name : {"A", "B", "C"}) {
        RectTransform& child = AddRect(column.GetNode(), name, {10, 10});
        child.GetNode().AddComponent<LayoutElement>()->SetPreferredHeight(50);
    }
    LayoutRebuilder::RebuildDirty();
    EXPECT_FLOAT_EQ(column.Size().y, 170);

    const uint64_t rebuilds = LayoutRebuilder::RebuildCount();
    for (int i = 0; i < 3; ++i) LayoutRebuilder::RebuildDirty();
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds) << "nothing changed, nothing is laid out";

    column.GetNode().Find("B")->SetActive(false);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1u);
    LayoutRebuilder::RebuildDirty();
    EXPECT_FLOAT_EQ(column.Size().y, 120);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds + 1);

    column.GetNode().Find("C")->GetComponent<LayoutElement>()->SetPreferredHeight(80);
    LayoutRebuilder::ForceRebuild(column);
    EXPECT_FLOAT_EQ(column.Size().y, 150) << "a forced rebuild reads sizes in the same frame";
}

// A list of rows that fits its content inside an outer column that fits its own, each placing its children at
// their own size: when the inner list loses rows, the outer column shrinks with it in the same pass and the list
// stays at the top, where it starts.
TEST_F(Layouts, ANestedFittedColumnResizesItsFittedParentInTheSamePass) {
    const auto fitted = [](RectTransform& rect) {
        rect.SetPivot({0.5f, 1});
        auto* group = rect.GetNode().AddComponent<VerticalLayoutGroup>();
        group->SetChildControl(false, false);
        group->SetChildForceExpand(false, false);
        group->SetChildAlignment(LayoutAlignment::UpperCenter);
        rect.GetNode().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    };
    RectTransform& outer = Container({300, 10});
    fitted(outer);
    outer.GetNode().GetComponent<VerticalLayoutGroup>()->SetPadding({0, 0, 20, 20});
    RectTransform& list = AddRect(outer.GetNode(), "List", {300, 10});
    fitted(list);
    for (const char* name : {"A", "B", "C"}) AddRect(list.GetNode(), name, {300, 100});
    LayoutRebuilder::RebuildDirty();
    EXPECT_FLOAT_EQ(list.Size().y, 300);
    EXPECT_FLOAT_EQ(outer.Size().y, 340);

    for (const char* name : {"B", "C"}) list.GetNode().Find(name)->SetActive(false);
    LayoutRebuilder::RebuildDirty();
    EXPECT_FLOAT_EQ(list.Size().y, 100);
    EXPECT_FLOAT_EQ(outer.Size().y, 140) << "the outer column reads the list's new size, not its last one";
    const Rect placed = Placed(list);
    EXPECT_FLOAT_EQ(placed.y + placed.height, -20) << "the list starts under the padding, not lower";
}

TEST_F(Layouts, AScaledChildFitsTheRoomOnItsTighterAxisUpToTheLimit) {
    struct Case {
        Vec2 room;
        float padding;
        float scale;
    };
    // The child is 200 x 100 and may grow to twice its size.
    const Case cases[] = {
        {{300, 600}, 0, 1.5f},   // width decides
        {{1000, 120}, 0, 1.2f},  // height decides
        {{1000, 600}, 0, 2},     // held at the limit
        {{300, 300}, 50, 1},     // the padding is taken off both sides
        {{100, 40}, 0, 0.4f},    // shrinks when the room is small
    };
    RectTransform& room = Container();
    RectTransform& child = AddRect(room.GetNode(), "Child", {200, 100});
    auto* fit = room.GetNode().AddComponent<ScaleToFit>();
    fit->content = Ref<RectTransform>(&child);
    for (const Case& c : cases) {
        fit->padding = {c.padding, c.padding};
        room.SetSizeDelta(c.room);
        EXPECT_FLOAT_EQ(fit->Scale(), c.scale) << c.room.x << " x " << c.room.y;
        EXPECT_FLOAT_EQ(child.GetNode().LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(child.GetNode().LocalScale().y, c.scale);
        EXPECT_FLOAT_EQ(child.Size().x, 200) << "the child keeps its own size";
    }
    // A child that a layout widens is fitted again within the frame.
    room.SetSizeDelta({300, 600});
    child.SetSizeDelta({600, 100});
    World::Main().RunUpdate();
    World::Main().RunLateUpdate();
    EXPECT_FLOAT_EQ(fit->Scale(), 0.5f);
}

TEST_F(Layouts, APanelGrowsWithTheScreensSpareWidthButStaysOnIt) {
    struct Case {
        Vec2 screen;  // the parent's size in canvas units
        Vec2 panel;
        float scale;
    };
    // A reference of 1080 units across, growth up to 1.5 and a margin of 20 units all round.
    const Case cases[] = {
        {{1080, 1920}, {920, 860}, 1},            // a phone: as authored
        {{1080, 2400}, {920, 860}, 1},            // a taller phone too
        {{1440, 1920}, {920, 860}, 4 / 3.0f},     // a tablet: the panel keeps its share of the width
        {{3413, 1920}, {920, 860}, 1.5f},         // a landscape screen: held at the limit
        {{3413, 1920}, {960, 1600}, 1.175f},      // a tall panel stops at the screen's height
        {{1080, 1200}, {920, 1400}, 0.8285714f},  // and shrinks on a screen shorter than itself
    };
    RectTransform& screen = Container();
    RectTransform& panel = AddRect(screen.GetNode(), "Panel", {100, 100});
    auto* grow = panel.GetNode().AddComponent<ScaleWithScreen>();
    grow->margin = {20, 20};
    for (const Case& c : cases) {
        screen.SetSizeDelta(c.screen);
        panel.SetSizeDelta(c.panel);
        World::Main().RunUpdate();
        EXPECT_NEAR(grow->Fitted(), c.scale, 1e-4f) << c.screen.x << " x " << c.screen.y;
        EXPECT_NEAR(panel.GetNode().LocalScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(panel.GetNode().LocalScale().y, c.scale, 1e-4f);
    }
    // A clip scaling the panel in works relative to the fit, and a resize keeps what the clip set.
    grow->pop = 0.8f;
    grow->OnAnimated();
    EXPECT_NEAR(panel.GetNode().LocalScale().x, 0.8f * 0.8285714f, 1e-4f);
    screen.SetSizeDelta({1080, 1920});
    World::Main().RunUpdate();
    EXPECT_NEAR(panel.GetNode().LocalScale().y, 0.8f, 1e-4f);
}

TEST_F(Layouts, AScreenWideOverlayGrowsItsContentsAndStillCoversTheScreen) {
    struct Case {
        Vec2 screen;
        float scale;
    };
    // An overlay over the whole screen that keeps at least 1536 units of height for what it holds.
    const Case cases[] = {{{1080, 1920}, 1}, {{1440, 1920}, 1.25f}, {{3413, 1920}, 1.25f}, {{1080, 1400}, 0.9114583f}};
    RectTransform& screen = Container();
    RectTransform& overlay = AddRect(screen.GetNode(), "Overlay", {0, 0});
    overlay.SetAnchors({0, 0}, {1, 1});
    RectTransform& panel = AddRect(overlay.GetNode(), "Panel", {920, 400});
    panel.SetAnchors({0.5f, 0}, {0.5f, 0});
    auto* grow = overlay.GetNode().AddComponent<ScaleWithScreen>();
    grow->minimumSize = {0, 1536};
    for (const Case& c : cases) {
        screen.SetSizeDelta(c.screen);
        World::Main().RunUpdate();
        EXPECT_NEAR(grow->Fitted(), c.scale, 1e-4f) << c.screen.x << " x " << c.screen.y;
        const Rect covered = overlay.WorldBounds();
        EXPECT_NEAR(covered.width, c.screen.x, 0.05f) << c.screen.x;
        EXPECT_NEAR(covered.height, c.screen.y, 0.05f) << c.screen.x;
        EXPECT_NEAR(panel.WorldBounds().width, 920 * c.scale, 0.05f) << "the panel grows with it";
    }
}

}  // namespace
}  // namespace Engine
