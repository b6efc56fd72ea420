/*
 * Checks three layout groups by the sizes and positions they give their children: a grid that
 * scales its cells, a row that fills up with whole tiles, and a group that puts children on marker
 * nodes. Each test describes a small tree in JSON; Build turns it into live nodes and forces a
 * layout pass at once, so results can be read without stepping a frame.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "gui/layout/TiledLayoutGroup.h"

namespace Dravik {
namespace {

class LayoutTest : public CoreTesting::CoreFixture {
protected:
    void TearDown() override {
        // Rebuild requests are kept in global state, so they are dropped before the base teardown
        // and cannot reach into the next test.
        Engine::LayoutRebuilder::Clear();
        CoreFixture::TearDown();
    }
    // The text must parse to a JSON object and its root must have a RectTransform, as both are
    // dereferenced unchecked. Load errors are thrown before the template is instantiated, so a
    // mistake in a test's JSON ends the test with its message.
    Engine::Node* Build(const std::string& json) {
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        context.ThrowIfErrors();
        Engine::Node* root = Engine::World::Main().Instantiate(*made);
        Engine::LayoutRebuilder::ForceRebuild(*root->GetComponent<Engine::RectTransform>());
        return root;
    }
    static Engine::Rect Placed(Engine::Node* root, const std::string& path) {
        return root->Find(path)->GetComponent<Engine::RectTransform>()->LocalRect();
    }
    static Engine::Vec2 Size(Engine::Node* root, const std::string& path) {
        return root->Find(path)->GetComponent<Engine::RectTransform>()->Size();
    }
};

TEST_F(LayoutTest, AFlexibleGridScalesItsCellsWithTheContainer) {
    // A 500 × 500 container against a preset of 1000 × 1000 halves the cells of 100 to 50. A
    // preset of 0 turns scaling off for that axis alone, so the second case gives 100 × 50.
    for (const auto& [preset, cell] : {std::pair{"[1000, 1000]", Engine::Vec2(50, 50)}, {"[0, 1000]", {100, 50}}}) {
        Engine::Node* grid = Build(std::string(R"({ "name": "Grid", "RectTransform": { "sizeDelta": [500, 500] },
            "FlexibleGridLayoutGroup": { "presetSize": )") +
                                   preset + R"(, "cellSize": [100, 100] },
            "children": [ { "name": "A", "RectTransform": {} }, { "name": "B", "RectTransform": {} } ] })");
        EXPECT_EQ(Size(grid, "B"), cell) << preset;
        grid->DestroyNow();
    }
}

TEST_F(LayoutTest, ATiledRowGivesItsFlexibleChildWholeTiles) {
    Engine::Node* row = Build(R"({ "name": "Row", "RectTransform": { "sizeDelta": [300, 50] },
        "TiledLayoutGroup": {},
        "children": [
          { "name": "Cap", "RectTransform": {}, "LayoutElement": { "preferredWidth": 120 } },
          { "name": "Pattern", "RectTransform": {}, "LayoutElement": { "flexibleWidth": 1 } } ] })");
    auto* group = row->GetComponent<TiledLayoutGroup>();
    // Axis 0 is the width. The cap prefers 120 of 300, which leaves 180, exactly four tiles of 45.
    // With nothing to round, the preferred widths need no scaling and their factor is 1.
    const TiledLayoutGroup::SizeKoef koef = group->GetPreferedSizeKoef(0);
    EXPECT_FLOAT_EQ(koef.flexSize, 180);
    EXPECT_FLOAT_EQ(koef.prefKoef, 1);
    EXPECT_FLOAT_EQ(Size(row, "Cap").x, 120);
    EXPECT_FLOAT_EQ(Size(row, "Pattern").x, 180);

    // Without a preferred width anywhere nothing is scaled, and nothing divides by zero.
    Engine::Node* bare = Build(R"({ "name": "Bare", "RectTransform": { "sizeDelta": [300, 50] }, "TiledLayoutGroup": {},
        "children": [ { "name": "Pattern", "RectTransform": {}, "LayoutElement": { "flexibleWidth": 1 } } ] })");
    EXPECT_FLOAT_EQ(bare->GetComponent<TiledLayoutGroup>()->GetPreferedSizeKoef(0).prefKoef, 1);
    // 300 / 45 is about 6.67, so the child gets 7 × 45 = 315 and sticks out of its row by 15. No
    // sibling has a preferred width that could shrink to make up for it.
    EXPECT_FLOAT_EQ(Size(bare, "Pattern").x, 315);  // 300 / 45 rounds to 7 tiles
}

TEST_F(LayoutTest, MarkersPlaceTheirChildren) {
    Engine::Node* root = Build(R"({ "name": "Slots", "RectTransform": { "sizeDelta": [400, 400] }, "children": [
        { "name": "M1", "RectTransform": { "anchoredPosition": [-100, 0] } },
        { "name": "M2", "RectTransform": { "anchoredPosition": [100, 50] } },
        { "name": "Items", "RectTransform": {},
          "FixedLayoutGroup": { "Positions": ["@/Slots/M1", "@/Slots/M2"] },
          "children": [ { "name": "A", "RectTransform": {} }, { "name": "B", "RectTransform": {} },
                        { "name": "C", "RectTransform": {} } ] } ] })");
    // Items is laid out by a call of its own, as the pass in Build starts at Slots, which has no
    // layout group.
    Engine::LayoutRebuilder::ForceRebuild(*root->Find("Items")->GetComponent<Engine::RectTransform>());
    EXPECT_EQ(root->Find("Items/A")->WorldPosition(), root->Find("M1")->WorldPosition());
    // C is the third child but there are only two markers: it shares the last one and does not
    // wrap round to M1.
    EXPECT_EQ(root->Find("Items/C")->WorldPosition(), root->Find("M2")->WorldPosition());
}

}  // namespace
}  // namespace Dravik
