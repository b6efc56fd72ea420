#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace Dravik
