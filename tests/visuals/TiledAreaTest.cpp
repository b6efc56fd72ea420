#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../engine/FrameStepper.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshFilter.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/World.h"
#include "visuals/tiles/TiledAreaBase.h"

namespace Dravik {
namespace {

using Kind = TiledAreaBase::PatternType;

struct Cell : TiledAreaBase::ITile {
    int index = 0;
    explicit Cell(int i) : index(i) {}
    int NodeInGridIndex() const override { return index; }
};

// A 5 x 5 grid whose cells are given as rows of text from the top: '#' filled.
class TiledAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        area = Engine::World::Main().CreateScene("tiles").CreateRoot("Area")->AddComponent<TiledAreaBase>();
        area->UpdateGrid({0, 0, 0}, 5, 5);
    }
    void TearDown() override { Engine::World::Main().Clear(); }

    void Fill(const std::vector<std::string>& rows, std::vector<int> extra = {}) {
        cells.clear();
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                if (rows[static_cast<size_t>(4 - y)][static_cast<size_t>(x)] == '#') cells.emplace_back(x + y * 5);
        for (int index : extra) cells.emplace_back(index);
        std::vector<const TiledAreaBase::ITile*> nodes;
        for (const Cell& cell : cells) nodes.push_back(&cell);
        area->Apply(nodes);
    }
    Kind At(int x, int y) { return area->Get(x, y)->Pattern; }
    static TiledAreaBase::Pattern Whole() { return TiledAreaBase::Pattern(Engine::Rect{0, 0, 1, 1}); }

    TiledAreaBase* area = nullptr;
    std::vector<Cell> cells;
};

TEST_F(TiledAreaTest, EachCellTakesTheKindOfItsEmptyNeighbours) {
    area->OptimizeCenter = area->OptimizeSides = TiledAreaBase::OptimizationType::Tiled;
    Fill({".....",  //
          ".###.",  //
          ".###.",  //
          "..##.",  //
          "#...."});
    struct Case {
        int x, y;
        Kind kind;
    } cases[] = {{2, 2, Kind::InvCorner270}, {3, 2, Kind::Border0},   {3, 1, Kind::Corner0},  {2, 1, Kind::Corner90},
                 {1, 3, Kind::Corner180},    {2, 3, Kind::Border270}, {1, 2, Kind::Corner90}, {0, 0, Kind::Empty}};
    for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y), c.kind) << c.x << "," << c.y;

    Fill({"#####", "#####", "#####", "#####", "#####"});
    EXPECT_EQ(At(2, 2), Kind::Center);
    EXPECT_EQ(At(0, 2), Kind::Border180) << "a side beyond the grid's edge is empty";
    EXPECT_EQ(At(4, 4), Kind::Corner270);
}

TEST_F(TiledAreaTest, RunsOfEqualCellsMergeIntoTheirLastCell) {
    area->patterns.assign(21, Whole());
    area->patterns[static_cast<size_t>(Kind::Empty)] = {};  // merged-away cells draw nothing
    Fill({".....",                                          //
          "#####",                                          //
          "#####",                                          //
          "#####",                                          //
          "....."});
    struct Case {
        int x, y;
        Kind kind;
        int xScale;
    } cases[] = {{3, 2, Kind::Center, 3},   {2, 2, Kind::Empty, 2},     {1, 2, Kind::Empty, 1},
                 {3, 1, Kind::Border90, 3}, {3, 3, Kind::Border270, 3}, {0, 2, Kind::Border180, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(area->Get(c.x, c.y)->Pattern, c.kind) << c.x << "," << c.y;
        EXPECT_EQ(area->Get(c.x, c.y)->XScale, c.xScale) << c.x << "," << c.y;
    }
    // Four corners, two sides and three runs; a run covers its cells to the left of its anchor.
    ASSERT_EQ(area->Vertices().size(), 9u * 4);
    ASSERT_EQ(area->Triangles().front().size(), 9u * 6);
    float left = 100, right = -100;
    for (size_t i = 0; i < 4; ++i) {  // the last cell listed is built first: the centre run comes after the top row
        left = std::min(left, area->Vertices()[i].x);
        right = std::max(right, area->Vertices()[i].x);
    }
    EXPECT_FLOAT_EQ(right - left, 1) << "the top right corner is one cell wide";
}

TEST_F(TiledAreaTest, NodesOffTheGridAndKindsWithoutAPatternAreLeftOut) {
    area->patterns = {Whole()};  // the centre's only
    Fill({".....",               //
          ".###.",               //
          ".###.",               //
          ".###.",               //
          "....."},
         {-1, 25, 1 << 24});
    EXPECT_EQ(area->Vertices().size(), 4u) << "only the centre cell is drawn";
    Fill({".....", ".....", ".....", ".....", "....."}, {-1});
    EXPECT_TRUE(area->Vertices().empty());
}

// The same area on a node with a filter and a renderer, over frames of 1/8 s.
class TiledAreaFramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Node& node = frames.NewNode("Area");
        node.SetActive(false);
        filter = node.AddComponent<Engine::MeshFilter>();
        renderer = node.AddComponent<Engine::MeshRenderer>();
        area = node.AddComponent<TiledAreaBase>();
        area->patterns.assign(21, TiledAreaBase::Pattern(Engine::Rect{0, 0, 1, 1}));
        area->patterns[static_cast<size_t>(Kind::Empty)] = {};
        node.SetActive(true);
        area->UpdateGrid({0, 0, 0}, 5, 5);
    }
    // A block of cells from (x0, y0) to (x1, y1), inclusive.
    static std::vector<Cell> Block(int x0, int y0, int x1, int y1) {
        std::vector<Cell> made;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) made.emplace_back(x + y * 5);
        return made;
    }
    static std::vector<const TiledAreaBase::ITile*> Nodes(const std::vector<Cell>& cells) {
        std::vector<const TiledAreaBase::ITile*> nodes;
        for (const Cell& cell : cells) nodes.push_back(&cell);
        return nodes;
    }
    std::shared_ptr<const Engine::Mesh> Shown() const { return filter->GetMesh(); }

    Engine::FrameStepper frames;
    Engine::MeshFilter* filter = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    TiledAreaBase* area = nullptr;
};

TEST_F(TiledAreaFramesTest, ASoftRebuildTakesSomeFramesAndEndsWithTheMeshThatApplyBuilds) {
    {
        std::vector<Cell> cells = Block(0, 0, 2, 2);
        area->ApplySoft(Nodes(cells));
    }  // the nodes are gone before the rebuild reads them
    frames.Frames(2);
    EXPECT_TRUE(area->Rebuilding());
    EXPECT_EQ(Shown(), nullptr) << "nothing is shown before the last step";
    frames.Frames(10);
    EXPECT_FALSE(area->Rebuilding());
    ASSERT_NE(Shown(), nullptr);
    const std::vector<Engine::Vertex> soft = Shown()->vertices;
    const std::vector<Cell> cells = Block(0, 0, 2, 2);
    area->Apply(Nodes(cells));
    ASSERT_EQ(Shown()->vertices.size(), soft.size());
    for (size_t i = 0; i < soft.size(); ++i) {
        EXPECT_FLOAT_EQ(Shown()->vertices[i].x, soft[i].x) << i;
        EXPECT_FLOAT_EQ(Shown()->vertices[i].z, soft[i].z) << i;
    }
    // Cell x of a grid of width w round c is centred on c - w / 2 + x: cell 0 of five round 0 covers -3 to -2.
    EXPECT_EQ(Shown()->bounds.min, Engine::Vec3(-3, 0, -3));
    EXPECT_EQ(Shown()->bounds.max, Engine::Vec3(0, 0, 0));

    // An immediate rebuild drops a soft one still under way, which would otherwise overwrite it.
    const std::vector<Cell> big = Block(0, 0, 4, 4), small = Block(1, 1, 1, 1);
    area->ApplySoft(Nodes(big));
    area->Apply(Nodes(small));
    frames.Frames(12);
    EXPECT_FALSE(area->Rebuilding());
    EXPECT_TRUE(Shown()->vertices.empty()) << "the single cell is Empty, which has no pattern";
}

TEST_F(TiledAreaFramesTest, ACrossFadeShowsTheOldMeshOnTheCopyUntilItHasFadedOut) {
    const std::vector<Cell> a = Block(0, 0, 1, 1), b = Block(0, 0, 2, 2), c = Block(0, 0, 3, 3);
    area->DoAnimate = true;
    area->Apply(Nodes(a));
    EXPECT_FALSE(area->Fading()) << "nothing to fade from";
    const std::weak_ptr<const Engine::Mesh> first = Shown();

    area->Apply(Nodes(b));
    const std::weak_ptr<const Engine::Mesh> second = Shown();
    ASSERT_TRUE(area->Fading());
    Engine::Node* copy = area->FadeCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetComponent<Engine::MeshFilter>()->GetMesh(), first.lock()) << "the copy shows the old mesh";
    EXPECT_TRUE(renderer->HasPropertyBlock()) << "the new mesh fades in";
    EXPECT_TRUE(copy->GetComponent<Engine::MeshRenderer>()->HasPropertyBlock());

    // A switch during the fade lets the oldest mesh go at once and fades from the one before.
    area->Apply(Nodes(c));
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(copy->GetComponent<Engine::MeshFilter>()->GetMesh(), second.lock());

    frames.Frames(4);  // a third of a second
    EXPECT_FALSE(area->Fading());
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(renderer->HasPropertyBlock());

    area->DoAnimate = false;
    const std::weak_ptr<const Engine::Mesh> third = Shown();
    area->Apply(Nodes(a));
    EXPECT_TRUE(third.expired()) << "without a fade the old mesh goes at once";
    EXPECT_FALSE(area->Fading());
}

TEST_F(TiledAreaFramesTest, ARunNeverTakesInACellBeyondTheGridsEdge) {
    // With a centre standing in for the outside, a cell on the edge that is a centre (set between the steps of a
    // soft rebuild) would take in that outside cell, and the run beside it one cell too many.
    area->EmptyOutsideBorders = false;
    const std::vector<Cell> cells = Block(0, 1, 2, 3);
    area->ApplySoft(Nodes(cells));
    for (int f = 0; f < 10 && area->Get(0, 2)->Pattern == Kind::Empty; ++f) frames.Frames(1);
    ASSERT_EQ(area->Get(0, 2)->Pattern, Kind::Border180) << "the kinds are set, the runs not yet merged";
    area->ApplyToNode(&cells[3], Kind::Center, 0);  // cell (0, 2)
    frames.Frames(12);
    ASSERT_FALSE(area->Rebuilding());
    EXPECT_EQ(area->Get(1, 2)->Pattern, Kind::Center);
    EXPECT_EQ(area->Get(1, 2)->XScale, 2) << "cells 0 and 1, and nothing beyond the edge";
    EXPECT_EQ(area->GetSafe(-1, 2, 0).Pattern, Kind::Center) << "the outside stays what it stands in for";
}

}  // namespace
}  // namespace Dravik
