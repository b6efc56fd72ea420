#pragma once
// An area of ground cells drawn as one flat mesh: each cell takes the quad of its kind (centre, side, outer or inner
// corner) by which of its neighbours are filled, and runs of equal cells merge into longer quads.
#include <cstdint>
#include <vector>

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Builds the mesh of a set of grid cells. Nodes off the grid (a negative or too large index) are left out of
/// every step; a kind without a pattern, or beyond the patterns given, draws nothing. Without a grid nothing is
/// built.
class TiledAreaBase : public Engine::Component {
    DESCRIBED(TiledAreaBase, Engine::Component)

public:
    /// A cell of the area: its index x + y * width in the grid.
    class ITile {
    public:
        virtual ~ITile() = default;
        virtual int NodeInGridIndex() const = 0;
    };

    /// The kind of a cell; the side bits say which neighbour is empty: 1 right, 2 below, 4 left, 8 above.
    enum class PatternType : int32_t {
        Center = 0,
        Border0 = 1,
        Border90 = 2,
        Corner0 = 3,
        Border180 = 4,
        Corner90 = 6,
        Border270 = 8,
        Corner270 = 9,
        Corner180 = 12,
        Empty = 15,
        InvCorner0 = 16,
        InvCorner90 = 17,
        InvCorner180 = 18,
        InvCorner270 = 19,
        Background = 20,
    };
    enum class OptimizationType : int32_t { Tiled = 0, OptimizedSimple = 1, OptimizedRepeat = 2, OptimizedTiled = 3 };

    /// The quad of one kind: corners in cell units around the cell's centre, on the ground, and their texture points.
    struct Pattern {
        DESCRIBED_STRUCT(Pattern)

    public:
        Pattern() = default;
        explicit Pattern(const Engine::Rect& r);
        Pattern& Rotate(float angle);
        bool IsInitialized() const { return !UVs.empty(); }

        std::vector<Engine::Vec2> UVs;
        std::vector<Engine::Vec3> Vertex;
        float Ratio = 1;
        float Tiling = 1;
    };

    struct GridElement {
        PatternType Pattern = PatternType::Empty;
        int XScale = 1;
        int YScale = 1;
        void Reset(PatternType type) {
            Pattern = type;
            XScale = YScale = 1;
        }
    };

    std::vector<Pattern> patterns;
    OptimizationType OptimizeCenter = OptimizationType::OptimizedSimple;
    OptimizationType OptimizeSides = OptimizationType::OptimizedSimple;
    bool BackgroundAsSubmesh = false;
    bool DoAnimate = false;
    /// What the diagonal test finds outside the grid: an empty cell, or (false) a centre cell.
    bool EmptyOutsideBorders = true;

    void UpdateGrid(Engine::Vec3 center, int width, int depth);
    /// Rebuilds the mesh for these cells.
    void Apply(const std::vector<const ITile*>& nodes);
    void ApplyToNode(const ITile* node, PatternType type, int layer);
    void CalculateType(int index);
    int GetNodeIndex(const ITile* node) const;
    GridElement* Get(int x, int y);
    /// The cell, or outside the grid the substitute `EmptyOutsideBorders` asks for, as a copy.
    GridElement GetSafe(int x, int y, int layer) const;
    bool IsInitialized() const { return !grid.empty(); }
    void FreeGrid();
    void ResetCurrentList();

    /// The last mesh: corners on the ground, their texture points, and one triangle list per layer.
    const std::vector<Engine::Vec3>& Vertices() const { return vertices; }
    const std::vector<Engine::Vec2>& UVs() const { return uvs; }
    const std::vector<std::vector<uint32_t>>& Triangles() const { return triangles; }

protected:
    void OnCreate() override;
    void OnDestroy() override { FreeGrid(); }
    virtual void MeshCalculated() {}

private:
    bool OnGrid(int index) const { return index >= 0 && index < widthReal * depthReal; }
    const Pattern* PatternOf(PatternType type) const;
    void Merge(bool horizontal);
    void CreateMesh(int index);

    int width = 0, depth = 0, widthReal = 0, depthReal = 0, gridDepth = 1;
    std::vector<std::vector<GridElement>> grid;
    Engine::Vec3 startPosition{0}, widthSize{1, 0, 0}, heightSize{0, 0, 1};
    /// The cells applied last, by index: a node may be gone by the next rebuild.
    std::vector<int> currentList;
    std::vector<Engine::Vec3> vertices;
    std::vector<Engine::Vec2> uvs;
    std::vector<std::vector<uint32_t>> triangles;
};

}  // namespace Dravik
