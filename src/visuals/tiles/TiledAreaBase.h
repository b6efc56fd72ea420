#pragma once
// An area of ground cells drawn as one flat mesh: each cell takes the quad of its kind (centre, side, outer or inner
// corner) by which of its neighbours are filled, and runs of equal cells merge into longer quads.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"
#include "platform/graphics/GraphicsTypes.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
struct Mesh;
}  // namespace Engine

namespace Dravik {

/// Builds the mesh of a set of grid cells and shows it through the MeshFilter and MeshRenderer on its node, at once
/// (`Apply`) or over the next frames (`ApplySoft`), optionally fading from the old mesh to the new one through a
/// copy of the renderer (`HighlightPrefab`). Nodes off the grid (a negative or too large index) are left out of
/// every step; a kind without a pattern, or beyond the patterns given, draws nothing; a run never takes in a cell
/// beyond the grid's edge. Without a grid nothing is built; without a filter the mesh is built and kept unseen.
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
    /// The copy that shows the old mesh while it fades; made under this node from its renderer when not given.
    Engine::Ref<Engine::Node> HighlightPrefab;

    /// The substitutes for cells outside the grid, one element per layer; never changed.
    static const std::array<GridElement, 2> emptyElement;
    static const std::array<GridElement, 2> centerElement;
    /// The colour property a fade sets on the two renderers.
    static int ColorProperty();

    void UpdateGrid(Engine::Vec3 center, int width, int depth);
    /// Rebuilds the mesh for these cells at once; a soft rebuild under way is dropped.
    void Apply(const std::vector<const ITile*>& nodes);
    /// Rebuilds over the next frames, one step a frame, in place of a soft rebuild under way. The cells are read
    /// now, so the nodes need not outlive the call; a running fade goes on.
    void ApplySoft(const std::vector<const ITile*>& nodes);
    bool Rebuilding() const { return applyRoutine.IsRunning(); }
    bool Fading() const { return fadeRoutine.IsRunning(); }
    void ApplyToNode(const ITile* node, PatternType type, int layer);
    void CalculateType(int index);
    int GetNodeIndex(const ITile* node) const;
    GridElement* Get(int x, int y);
    /// The cell, or outside the grid the substitute `EmptyOutsideBorders` asks for, as a copy.
    GridElement GetSafe(int x, int y, int layer) const;
    bool IsInitialized() const { return !grid.empty(); }
    void FreeGrid();
    void ResetCurrentList();

    /// The mesh built last: corners on the ground with their texture points, and one triangle list per layer.
    const std::vector<Engine::Vertex>& Vertices() const;
    const std::vector<std::vector<uint32_t>>& Triangles() const;
    Engine::MeshFilter* Filter() const { return _filter.Get(); }
    Engine::MeshRenderer* Renderer() const;
    /// The copy that shows the old mesh during a fade, once one has run.
    Engine::Node* FadeCopy() const { return tempObj.Get(); }

    /// Shows `mesh` in place of the filter's current one, which fades out or is let go.
    void SwitchMeshes(std::shared_ptr<Engine::Mesh> mesh);
    /// Lets go of a mesh and takes it off the filter and the copy that show it.
    void DestroyObject(std::shared_ptr<Engine::Mesh>& mesh);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void MeshCalculated(Engine::Mesh& /*mesh*/) {}
    virtual void SwitchMeshes(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Mesh> previous);

private:
    bool OnGrid(int index) const { return index >= 0 && index < widthReal * depthReal; }
    const Pattern* PatternOf(PatternType type) const;
    std::vector<int> CellsOf(const std::vector<const ITile*>& nodes) const;
    // The steps of a rebuild, in order; Apply runs them together, ApplyRoutine one a frame.
    void BeginRebuild(std::vector<int> cells);
    bool Merges() const;
    void Merge(bool horizontal);
    std::shared_ptr<Engine::Mesh> PrepareMesh() const;
    void FinishMesh(std::shared_ptr<Engine::Mesh> mesh);
    void CreateMesh(int index, Engine::Mesh& mesh);
    Engine::Routine ApplyRoutine(std::vector<int> cells);
    Engine::Routine CrossFade();
    Engine::Node* MakeCopy();

    int width = 0, depth = 0, widthReal = 0, depthReal = 0, gridDepth = 1;
    std::vector<std::vector<GridElement>> grid;
    Engine::Vec3 startPosition{0}, widthSize{1, 0, 0}, heightSize{0, 0, 1};
    /// The cells applied last, by index: a node may be gone by the next rebuild.
    std::vector<int> currentList;
    Engine::Ref<Engine::MeshFilter> _filter;
    std::shared_ptr<Engine::Mesh> built;
    std::shared_ptr<Engine::Mesh> prevMesh;
    Engine::Ref<Engine::Node> tempObj;
    Engine::RoutineHandle applyRoutine;
    Engine::RoutineHandle fadeRoutine;
};

}  // namespace Dravik
