// The carpet of free and blocked cells under a dragged object, and the frame under a tapped one.
#include "MapFixture.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshFilter.h"
#include "town/highlights/CollisionHighlight.h"
#include "town/highlights/DragAreaHighlight.h"
#include "town/highlights/MapTiledArea.h"
#include "town/highlights/SelectionHighlight.h"

namespace TownTesting {
namespace {

using Dravik::CollisionHighlight;
using Dravik::Map;
using Pattern = CollisionHighlight::UVPattern;

class Highlight : public MapFixture {
protected:
    CollisionHighlight& Carpet() { return *scene->CreateRoot("Carpet")->AddComponent<CollisionHighlight>(); }
    // The cell at column o (x) and row r (z) of the carpet.
    static int Cell(int o, int r) { return r * CollisionHighlight::GridSize + o; }
};

TEST_F(Highlight, FootprintCellsShowTheirNodesAndRoundedCorners) {
    Map& map = BuildMap(R"(, "alwaysShowDragConfirm": false)");
    CollisionHighlight& carpet = Carpet();
    TestBlock& block = Block({1, 0, 1}, {2, 0, 2});
    TestBlock& rock = Block({1.5f, 0, 0.5f}, {1, 0, 1}, "Rock");
    map.ObjectPut(&block, 0);
    map.ObjectPut(&rock, 0);
    map.StartDrag(&block);
    Frames(400);
    // The rock's node (11, 10) is the footprint's larger x and smaller z: cell (3, 2).
    EXPECT_EQ(carpet.TargetColor(Cell(3, 2)).r, 0.95f);
    for (int cell : {Cell(2, 2), Cell(2, 3), Cell(3, 3)}) EXPECT_EQ(carpet.TargetColor(cell).r, 0.45f) << cell;
    EXPECT_EQ(carpet.TargetColor(Cell(4, 2)).a, 0);
    EXPECT_EQ(carpet.CellPattern(Cell(2, 2)), Pattern::UVPattern15);
    EXPECT_EQ(carpet.CellPattern(Cell(3, 3)), Pattern::UVPattern00);
    EXPECT_EQ(carpet.CellPattern(Cell(3, 2)), Pattern::UVPattern14);
    EXPECT_EQ(carpet.CellPattern(Cell(2, 3)), Pattern::UVPattern13);
    EXPECT_EQ(carpet.CellPattern(Cell(5, 5)), Pattern::UVPattern05);
    EXPECT_NEAR(carpet.CurrentColor(Cell(3, 2)).r, 0.95f, 1e-3);
    EXPECT_TRUE(carpet.RendererEnabled());
    EXPECT_EQ(carpet.GetNode().WorldPosition(), Engine::Vec3(-1.5f, 0, -1.5f));
    // Ending the drag fades the carpet out and switches it off at the end.
    map.DragAccept(true);
    Frames(3);
    EXPECT_TRUE(carpet.RendererEnabled());
    Frames(400);
    EXPECT_FALSE(carpet.RendererEnabled());
    EXPECT_EQ(carpet.TargetColor(Cell(2, 2)).a, 0);
}

TEST_F(Highlight, ASingleCellAndAMismatchedNodeList) {
    BuildMap();
    CollisionHighlight& carpet = Carpet();
    TestBlock& block = Block({0.5f, 0, 0.5f}, {1, 0, 1});
    carpet.Show(&block, false);
    EXPECT_EQ(carpet.CellPattern(Cell(2, 2)), Pattern::UVPattern01);
    EXPECT_EQ(carpet.TargetColor(Cell(2, 2)).r, 0.45f);
    // Two nodes for a one-node footprint (as when partly off the grid): the carpet fades out.
    std::vector<Dravik::Node*> nodes{(*Map::Instance())(10, 10), (*Map::Instance())(10, 11)};
    carpet.Show(&block, &nodes, false);
    EXPECT_EQ(carpet.TargetColor(Cell(2, 2)).a, 0);
}

TEST_F(Highlight, AShowDuringAFadeOutEndsVisible) {
    BuildMap();
    CollisionHighlight& carpet = Carpet();
    TestBlock& block = Block({0.5f, 0, 0.5f}, {1, 0, 1});
    carpet.Show(&block, false);
    Frames(400);
    carpet.Hide();
    Frames(5);
    ASSERT_TRUE(carpet.Fading());
    carpet.Show(&block, false);
    Frames(400);
    EXPECT_FALSE(carpet.Fading());
    EXPECT_TRUE(carpet.RendererEnabled());
}

TEST_F(Highlight, TheBonusRingSurroundsTheFootprint) {
    BuildMap();
    CollisionHighlight& carpet = Carpet();
    TestBlock& block = Block({1, 0, 1}, {2, 0, 2});
    carpet.Show(&block, true);
    // Footprint cells 2..3; the ring reaches 0..5 without its four outermost corners.
    EXPECT_EQ(carpet.TargetColor(Cell(1, 1)).r, 1.0f);
    EXPECT_EQ(carpet.TargetColor(Cell(0, 0)).a, 0);
    EXPECT_EQ(carpet.TargetColor(Cell(5, 5)).a, 0);
    EXPECT_EQ(carpet.TargetColor(Cell(6, 2)).a, 0);
    EXPECT_EQ(carpet.CellPattern(Cell(0, 1)), Pattern::UVPattern00);
    EXPECT_EQ(carpet.CellPattern(Cell(4, 5)), Pattern::UVPattern15);
    EXPECT_EQ(carpet.CellPattern(Cell(2, 2)), Pattern::UVPattern05);
}

TEST_F(Highlight, TheGroundRoundADraggedObjectSplitsIntoFreeAndBlockedAreasOnTheMapsCells) {
    Map& map = BuildMap(R"(, "alwaysShowDragConfirm": false)");
    Engine::Node* root = scene->CreateRoot("Drag areas");
    root->SetActive(false);
    auto* highlight = root->AddComponent<Dravik::DragAreaHighlight>();
    Dravik::MapTiledArea* areas[2];
    for (int i = 0; i < 2; ++i) {
        Engine::Node* node = root->AddChild(i ? "Blocked" : "Free");
        node->SetLocalPosition({0, 0.01f, 0});
        node->AddComponent<Engine::MeshFilter>();
        areas[i] = node->AddComponent<Dravik::MapTiledArea>();
        // Every kind drawn as a whole cell, and no runs, so that each cell keeps its own kind.
        areas[i]->patterns.assign(21, Dravik::TiledAreaBase::Pattern(Engine::Rect{0, 0, 1, 1}));
        areas[i]->OptimizeCenter = areas[i]->OptimizeSides = Dravik::TiledAreaBase::OptimizationType::Tiled;
    }
    highlight->freeArea = areas[0];
    highlight->blockedArea = areas[1];
    root->SetActive(true);
    // A 2 by 2 block on nodes (10..11, 10..11) and a rock on nodes (13, 10..11), two to its right.
    TestBlock& block = Block({1, 0, 1}, {2, 0, 2});
    TestBlock& rock = Block({3.5f, 0, 1}, {1, 0, 2}, "Rock");
    map.ObjectPut(&block, 0);
    map.ObjectPut(&rock, 0);
    map.StartDrag(&block);
    Frames(20);
    ASSERT_TRUE(highlight->Shown());
    const auto shown = [&](int area, int x, int y) {
        return areas[area]->Get(x, y)->Pattern != Dravik::TiledAreaBase::PatternType::Empty;
    };
    struct Case {
        int x, y;
        bool free, blocked;
    } cases[] = {
        {10, 10, true, false},   // under the block itself
        {13, 10, false, true},   // the rock
        {14, 10, true, false},   // three beyond the footprint
        {15, 10, false, false},  // four beyond
        {7, 7, false, false},    // three beyond on both axes: the window's corners are cut round
        {8, 8, true, false},     // two beyond on both
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown(0, c.x, c.y), c.free) << c.x << "," << c.y;
        EXPECT_EQ(shown(1, c.x, c.y), c.blocked) << c.x << "," << c.y;
    }
    // The rock's cells lie on its nodes, a unit square each round (3.5, 0.5) and (3.5, 1.5), in the area node's
    // own units.
    const Engine::Mesh& rockMesh = *areas[1]->Filter()->GetMesh();
    EXPECT_EQ(rockMesh.bounds.min, Engine::Vec3(3, 0, 0));
    EXPECT_EQ(rockMesh.bounds.max, Engine::Vec3(4, 0, 2));

    map.DragAccept(true);
    Frames(20);
    EXPECT_FALSE(highlight->Shown());
    EXPECT_FALSE(shown(0, 10, 10)) << "the areas go with the drag";
    EXPECT_TRUE(areas[0]->Filter()->GetMesh()->Empty());
}

}  // namespace
}  // namespace TownTesting
