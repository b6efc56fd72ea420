/*
 * Turns a list of grid cells into one flat mesh and puts it on the node's filter. UpdateGrid has
 * to come first; a rebuild then marks the listed cells as filled, sorts them by their empty
 * neighbours, merges equal cells into runs and writes quads, one triangle list per layer. Apply
 * and ApplySoft share these steps and the state behind them, grid and currentList, so starting
 * either one stops a soft rebuild in progress. The finished mesh replaces the one in built, which
 * is released or handed to CrossFade.
 */
#include "visuals/tiles/TiledAreaBase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Describe.h"
#include "engine/Time.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshFilter.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "visuals/anim/MonoBase.h"

namespace Dravik {

using Kind = TiledAreaBase::PatternType;
using Optimization = TiledAreaBase::OptimizationType;

DESCRIBE(TiledAreaBase)
DESCRIBE_NESTED(TiledAreaBase::Pattern, TiledAreaPattern)
DESCRIBE_ENUM(Optimization, {"Tiled", 0}, {"OptimizedSimple", 1}, {"OptimizedRepeat", 2}, {"OptimizedTiled", 3})

void TiledAreaBase::Describe(Engine::Type<TiledAreaBase>& type) {
    type.Field("patterns", &TiledAreaBase::patterns);
    type.Field("OptimizeCenter", &TiledAreaBase::OptimizeCenter);
    type.Field("OptimizeSides", &TiledAreaBase::OptimizeSides);
    type.Field("BackgroundAsSubmesh", &TiledAreaBase::BackgroundAsSubmesh);
    type.Field("DoAnimate", &TiledAreaBase::DoAnimate);
    type.Field("EmptyOutsideBorders", &TiledAreaBase::EmptyOutsideBorders);
    type.Field("HighlightPrefab", &TiledAreaBase::HighlightPrefab);
}

namespace {
TiledAreaBase::GridElement Substitute(TiledAreaBase::PatternType kind) {
    TiledAreaBase::GridElement element;
    element.Reset(kind);
    return element;
}
// A fade lasts a third of a second.
constexpr float kFadeSpeed = 3;
}  // namespace

const std::array<TiledAreaBase::GridElement, 2> TiledAreaBase::emptyElement{Substitute(Kind::Empty),
                                                                            Substitute(Kind::Empty)};
const std::array<TiledAreaBase::GridElement, 2> TiledAreaBase::centerElement{Substitute(Kind::Center),
                                                                             Substitute(Kind::Center)};

// The id is looked up on the first call and then kept, so nothing is asked of the engine during
// static initialization.
int TiledAreaBase::ColorProperty() {
    static const int id = Engine::PropertyBlock::PropertyToID("_Color");
    return id;
}

void TiledAreaBase::Pattern::Describe(Engine::Type<Pattern>& type) {
    type.Field("UVs", &Pattern::UVs);
    type.Field("Vertex", &Pattern::Vertex);
    type.Field("Ratio", &Pattern::Ratio);
    type.Field("Tiling", &Pattern::Tiling);
}

// UVs and Vertex list the corners in the same order: low x and low z, high x, high z, then both
// high. CreateMesh pairs them by index and its triangles count on this order. A rect 0.5 wide and
// 0.25 high gives a Ratio of 2; a height of zero gives 1 instead of a division by zero.
TiledAreaBase::Pattern::Pattern(const Engine::Rect& r)
    : UVs{{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}},
      Vertex{{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}},
      Ratio(r.height != 0 ? r.width / r.height : 1) {}

// Turns the corners but not the texture points, so the picture turns with the quad. At 90 degrees
// the corner (-0.5, -0.5) goes to (-0.5, 0.5). Repeated calls add up.
TiledAreaBase::Pattern& TiledAreaBase::Pattern::Rotate(float angle) {
    const float a = angle * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
    // About the vertical axis, as a turn of the ground seen from above.
    for (Engine::Vec3& corner : Vertex) corner = {corner.x * c + corner.z * s, corner.y, -corner.x * s + corner.z * c};
    return *this;
}

namespace {

// A side merges only along its own direction: Border90 and Border270, with the cell below or above
// empty, run along x, while Border0 and Border180 run along y. Corners, outer and inner, stay
// single.
bool Mergeable(Kind kind, bool horizontal, Optimization centre, Optimization sides) {
    if (kind == Kind::Background) return true;
    if (kind == Kind::Center) return centre != Optimization::Tiled;
    const bool side = horizontal ? kind == Kind::Border90 || kind == Kind::Border270
                                 : kind == Kind::Border0 || kind == Kind::Border180;
    return side && sides != Optimization::Tiled;
}

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void TiledAreaBase::OnCreate() {
    // A pattern without texture points is replaced in place, not removed, because its position in
    // the list is the number of its kind.
    for (Pattern& pattern : patterns)
        if (!pattern.IsInitialized()) pattern = Pattern();
    // The filter is looked up once, here, whereas Renderer() searches on each call.
    _filter = GetNode().GetComponent<Engine::MeshFilter>();
    if (!HighlightPrefab) HighlightPrefab = MakeCopy();
}

void TiledAreaBase::OnDestroy() {
    FreeGrid();
    if (Engine::MeshFilter* filter = Filter()) filter->SetMesh(nullptr);
    built.reset();
    prevMesh.reset();
}

Engine::MeshRenderer* TiledAreaBase::Renderer() const { return GetNode().GetComponent<Engine::MeshRenderer>(); }

Engine::Node* TiledAreaBase::MakeCopy() {
    Engine::Node* copy = GetNode().AddChild("Copy");
    // Switched off before it gets a renderer, so the copy shows nothing until a fade turns it on.
    copy->SetActive(false);
    copy->AddComponent<Engine::MeshFilter>();
    auto* renderer = copy->AddComponent<Engine::MeshRenderer>();
    if (const Engine::MeshRenderer* own = Renderer()) {
        renderer->SetMaterial(own->GetMaterial());
        renderer->SetTexture(own->Texture());
        renderer->SetColor(own->GetColor());
        renderer->SetSortingLayer(own->SortingLayer());
        renderer->SetSortingOrder(own->SortingOrder());
    }
    copy->AddComponent<MonoBase>();
    return copy;
}

// Negative sizes become 0, and a grid without cells makes Apply and ApplySoft return at once. The
// number of layers is fixed here, so a change of BackgroundAsSubmesh takes full effect only after
// another call. The mesh on show stays until the next rebuild.
void TiledAreaBase::UpdateGrid(Engine::Vec3 center, int newWidth, int newDepth) {
    width = widthReal = std::max(newWidth, 0);
    depth = depthReal = std::max(newDepth, 0);
    gridDepth = BackgroundAsSubmesh ? 2 : 1;
    grid.assign(static_cast<size_t>(width) * static_cast<size_t>(depth),
                std::vector<GridElement>(static_cast<size_t>(gridDepth)));
    widthSize = {1, 0, 0};
    heightSize = {0, 0, 1};
    // This is the low edge of the first cell, not its centre. With width 4 around x = 0 it is
    // -2.5; the cells then reach to 1.5 and their centres fall on -2, -1, 0 and 1.
    startPosition = {center.x - static_cast<float>(width) * 0.5f - 0.5f, center.y,
                     center.z - static_cast<float>(depth) * 0.5f - 0.5f};
    // The old indexes belong to the old width. Clearing them also leaves a soft rebuild that is
    // between two steps with no cells to work on.
    currentList.clear();
}

// The sizes keep their values, so OnGrid alone would still accept an index; that is why callers
// also test whether the grid is empty.
void TiledAreaBase::FreeGrid() {
    grid.clear();
    currentList.clear();
}

// Clears only the cells of the last rebuild, not the whole grid. A cell set through ApplyToNode
// outside that list keeps its kind and goes on counting as a filled neighbour.
void TiledAreaBase::ResetCurrentList() {
    for (int index : currentList)
        if (OnGrid(index))
            for (GridElement& element : grid[static_cast<size_t>(index)]) element.Reset(Kind::Empty);
    currentList.clear();
}

int TiledAreaBase::GetNodeIndex(const ITile* node) const { return node ? node->NodeInGridIndex() : -1; }

// Gives the first layer of the cell. The pointer holds until UpdateGrid or FreeGrid replaces the
// cells.
TiledAreaBase::GridElement* TiledAreaBase::Get(int x, int y) {
    if (x < 0 || y < 0 || x >= widthReal || y >= depthReal || grid.empty()) return nullptr;
    return &grid[static_cast<size_t>(x + y * widthReal)].front();
}

TiledAreaBase::GridElement TiledAreaBase::GetSafe(int x, int y, int layer) const {
    if (x >= 0 && y >= 0 && x < widthReal && y < depthReal && !grid.empty()) {
        const auto& cell = grid[static_cast<size_t>(x + y * widthReal)];
        if (layer >= 0 && static_cast<size_t>(layer) < cell.size()) return cell[static_cast<size_t>(layer)];
    }
    const auto& outside = EmptyOutsideBorders ? emptyElement : centerElement;
    return outside[layer > 0 ? 1 : 0];
}

// Sets the kind only; scales and the built mesh stay as they are, and a cell of the current list
// is reset by the next rebuild.
void TiledAreaBase::ApplyToNode(const ITile* node, PatternType type, int layer) {
    const int index = GetNodeIndex(node);
    if (!node || grid.empty() || !OnGrid(index)) return;
    auto& cell = grid[static_cast<size_t>(index)];
    if (layer >= 0 && static_cast<size_t>(layer) < cell.size()) cell[static_cast<size_t>(layer)].Pattern = type;
}

void TiledAreaBase::CalculateType(int index) {
    if (grid.empty() || !OnGrid(index)) return;
    const int x = index % widthReal, y = index / widthReal;
    const auto empty = [this](int cx, int cy) { return GetSafe(cx, cy, 0).Pattern == Kind::Empty; };
    // Outside the grid a side is always empty, whatever the substitute for the diagonals is.
    const bool left = x < 1 || empty(x - 1, y), right = x + 1 >= widthReal || empty(x + 1, y);
    const bool below = y < 1 || empty(x, y - 1), above = y + 1 >= depthReal || empty(x, y + 1);
    // The sum of the empty sides is the kind itself. The cell at (0, 0) with filled cells to the
    // right and above gets 2 + 4 = 6, Corner90. A sum without a name, such as 5 for a strip one
    // cell wide, is still a valid value and is looked up in patterns by that number. A cell with
    // no filled side gets 15, Empty.
    auto type = static_cast<Kind>((right ? 1 : 0) + (below ? 2 : 0) + (left ? 4 : 0) + (above ? 8 : 0));
    // Inner corners matter only where all four sides are filled. The first empty diagonal found
    // decides, so a cell with two of them takes the kind of the earlier test.
    if (type == Kind::Center) {
        if (empty(x - 1, y - 1))
            type = Kind::InvCorner270;
        else if (empty(x + 1, y - 1))
            type = Kind::InvCorner180;
        else if (empty(x + 1, y + 1))
            type = Kind::InvCorner90;
        else if (empty(x - 1, y + 1))
            type = Kind::InvCorner0;
    }
    grid[static_cast<size_t>(index)].front().Pattern = type;
}

// Each cell takes over its left or lower neighbour's run, so the run ends up in its last cell.
// Cells 4, 5, 6 in that order: 5 takes 4 and is 2 long, then 6 takes 5 and is 3 long. In another
// order the runs come out shorter but cover the same ground.
void TiledAreaBase::Merge(bool horizontal) {
    for (int index : currentList) {
        if (!OnGrid(index)) continue;
        const int x = index % widthReal, y = index / widthReal;
        const int ox = horizontal ? x - 1 : x, oy = horizontal ? y : y - 1;
        // A run never takes in a cell beyond the grid's edge, whatever stands in for it there.
        if (ox < 0 || oy < 0) continue;
        auto& cell = grid[static_cast<size_t>(index)];
        auto& other = grid[static_cast<size_t>(ox + oy * widthReal)];
        for (size_t layer = cell.size(); layer-- > 0;) {
            GridElement& element = cell[layer];
            GridElement& previous = other[layer];
            if (!Mergeable(element.Pattern, horizontal, OptimizeCenter, OptimizeSides)) continue;
            if (previous.Pattern != element.Pattern) continue;
            if (horizontal) {
                element.XScale += previous.XScale;
            } else {
                // Both runs end in the same column, so equal widths mean they span the same cells;
                // joining unequal ones would cover the wrong ground. The horizontal pass must come
                // first for the widths to be final here.
                if (previous.XScale != element.XScale) continue;
                element.YScale += previous.YScale;
            }
            // Emptying the cell is harmless to the neighbour tests, as all kinds were worked out
            // before merging began.
            previous.Pattern = Kind::Empty;
        }
    }
}

// Empty is looked up like any other kind, so entry 15 has to stay without texture points, or cells
// merged into a run would be drawn a second time.
const TiledAreaBase::Pattern* TiledAreaBase::PatternOf(PatternType type) const {
    const auto at = static_cast<size_t>(type);
    if (static_cast<int32_t>(type) < 0 || at >= patterns.size()) return nullptr;
    const Pattern& pattern = patterns[at];
    return pattern.IsInitialized() && pattern.UVs.size() >= 4 && pattern.Vertex.size() >= 4 ? &pattern : nullptr;
}

// Keeps the order of the nodes, on which the length of the merged runs depends.
std::vector<int> TiledAreaBase::CellsOf(const std::vector<const ITile*>& nodes) const {
    std::vector<int> cells;
    cells.reserve(nodes.size());
    for (const ITile* node : nodes)
        if (const int index = GetNodeIndex(node); OnGrid(index)) cells.push_back(index);
    return cells;
}

void TiledAreaBase::BeginRebuild(std::vector<int> cells) {
    // Has to run while currentList still names the old cells; afterwards nothing would know which
    // ones to clear.
    ResetCurrentList();
    // Cells of another grid size (UpdateGrid since the call) are left out.
    std::erase_if(cells, [this](int index) { return !OnGrid(index); });
    currentList = std::move(cells);
    // All cells are marked before the first is sorted, since a neighbour not yet marked would pass
    // for empty.
    for (int index : currentList) {
        auto& cell = grid[static_cast<size_t>(index)];
        cell.front().Reset(Kind::Center);
        if (BackgroundAsSubmesh && cell.size() > 1) cell[1].Reset(Kind::Background);
    }
    for (int index : currentList) CalculateType(index);
}

// A background merges whatever the two settings say, so having one is reason enough for the
// passes.
bool TiledAreaBase::Merges() const {
    return OptimizeCenter != Optimization::Tiled || OptimizeSides != Optimization::Tiled || BackgroundAsSubmesh;
}

// The reserved sizes are a starting capacity, one quad per cell and layer; tiled sides may need
// more. There must be one submesh per layer, because CreateMesh picks the list by layer number.
std::shared_ptr<Engine::Mesh> TiledAreaBase::PrepareMesh() const {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->vertices.reserve(currentList.size() * static_cast<size_t>(gridDepth) * 4);
    mesh->submeshes.assign(static_cast<size_t>(gridDepth), {});
    for (auto& list : mesh->submeshes) list.reserve(currentList.size() * 6);
    return mesh;
}

void TiledAreaBase::FinishMesh(std::shared_ptr<Engine::Mesh> mesh) {
    for (auto it = currentList.rbegin(); it != currentList.rend(); ++it) CreateMesh(*it, *mesh);
    // Bounds are ready before MeshCalculated, so an override that moves vertices has to compute
    // them again.
    mesh->RecalculateBounds();
    MeshCalculated(*mesh);
    SwitchMeshes(std::move(mesh));
}

void TiledAreaBase::Apply(const std::vector<const ITile*>& nodes) {
    if (grid.empty()) return;
    StopRoutine(applyRoutine);
    BeginRebuild(CellsOf(nodes));
    if (Merges()) {
        Merge(true);
        Merge(false);
    }
    FinishMesh(PrepareMesh());
}

void TiledAreaBase::ApplySoft(const std::vector<const ITile*>& nodes) {
    if (grid.empty()) return;
    StopRoutine(applyRoutine);
    applyRoutine = StartRoutine(ApplyRoutine(CellsOf(nodes)));
}

// The cells come by value because the coroutine outlives the call that started it. With merging
// the mesh appears after six waits, without it after four.
Engine::Routine TiledAreaBase::ApplyRoutine(std::vector<int> cells) {
    co_await Engine::NextFrame();
    // The grid may have been freed during the wait. After later waits no test is needed, as
    // freeing or resizing also empties currentList.
    if (grid.empty()) co_return;
    BeginRebuild(std::move(cells));
    co_await Engine::NextFrame();
    if (Merges()) {
        Merge(true);
        co_await Engine::NextFrame();
        Merge(false);
        co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
    std::shared_ptr<Engine::Mesh> mesh = PrepareMesh();
    co_await Engine::NextFrame();
    FinishMesh(std::move(mesh));
}

// The reference points into the mesh on show, so it should not be kept beyond the next switch.
const std::vector<Engine::Vertex>& TiledAreaBase::Vertices() const {
    static const std::vector<Engine::Vertex> none;
    return built ? built->vertices : none;
}

const std::vector<std::vector<uint32_t>>& TiledAreaBase::Triangles() const {
    static const std::vector<std::vector<uint32_t>> none;
    return built ? built->submeshes : none;
}

// built is empty while the second overload runs, and only the base version of that overload fills
// it, so an override has to call it.
void TiledAreaBase::SwitchMeshes(std::shared_ptr<Engine::Mesh> mesh) {
    std::shared_ptr<Engine::Mesh> previous = std::move(built);
    SwitchMeshes(std::move(mesh), std::move(previous));
}

void TiledAreaBase::SwitchMeshes(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Mesh> previous) {
    built = std::move(mesh);
    // The filter gets the new mesh first; DestroyObject then finds the old one no longer there and
    // leaves the filter alone.
    if (Engine::MeshFilter* filter = Filter()) filter->SetMesh(built);
    if (DoAnimate && previous && !previous->Empty() && IsActiveAndEnabled()) {
        // A mesh still fading from the switch before goes at once.
        StopRoutine(fadeRoutine);
        DestroyObject(prevMesh);
        prevMesh = std::move(previous);
        fadeRoutine = StartRoutine(CrossFade());
    } else {
        DestroyObject(previous);
    }
}

// Compares by identity, so a filter or copy that already shows another mesh keeps it. The
// reference lets the caller's own pointer be emptied too.
void TiledAreaBase::DestroyObject(std::shared_ptr<Engine::Mesh>& mesh) {
    if (!mesh) return;
    if (Engine::MeshFilter* filter = Filter(); filter && filter->GetMesh() == mesh) filter->SetMesh(nullptr);
    if (tempObj)
        if (auto* copy = tempObj->GetComponent<Engine::MeshFilter>(); copy && copy->GetMesh() == mesh)
            copy->SetMesh(nullptr);
    mesh.reset();
}

Engine::Routine TiledAreaBase::CrossFade() {
    // The copy is made on the first fade and used again by later ones.
    if (!tempObj && HighlightPrefab) {
        // Our own copy is already in place; a template from content is copied under this node.
        tempObj = HighlightPrefab->Parent() == &GetNode()
                      ? HighlightPrefab.Get()
                      : Engine::World::Main().Instantiate(*HighlightPrefab, &GetNode());
    }
    Engine::MeshRenderer* own = Renderer();
    Engine::MeshRenderer* copy = nullptr;
    if (tempObj) {
        if (auto* filter = tempObj->GetComponent<Engine::MeshFilter>()) filter->SetMesh(prevMesh);
        copy = tempObj->GetComponent<Engine::MeshRenderer>();
        tempObj->SetActive(true);
    }
    Engine::PropertyBlock block;
    // The new mesh fades in with t while the old one fades out with 1 - t. With frames of 0.1
    // seconds t is 0, 0.3, 0.6 and 0.9, and the loop ends at 1.2.
    for (float t = 0; t < 1; t += static_cast<float>(Engine::Time::Delta()) * kFadeSpeed) {
        block.SetColor(ColorProperty(), {1, 1, 1, t});
        if (own) own->SetPropertyBlock(block);
        block.SetColor(ColorProperty(), {1, 1, 1, 1 - t});
        if (copy) copy->SetPropertyBlock(block);
        co_await Engine::NextFrame();
    }
    // The loop never sets a full 1, so the empty blocks are what gives both renderers their normal
    // colour back.
    const Engine::PropertyBlock none;
    if (own) own->SetPropertyBlock(none);
    if (copy) copy->SetPropertyBlock(none);
    if (tempObj) tempObj->SetActive(false);
    DestroyObject(prevMesh);
}

void TiledAreaBase::CreateMesh(int index, Engine::Mesh& mesh) {
    if (!OnGrid(index)) return;
    const int x = index % widthReal, y = index / widthReal;
    const auto& cell = grid[static_cast<size_t>(index)];
    for (size_t layer = cell.size(); layer-- > 0;) {
        const GridElement& e = cell[layer];
        const Pattern* p = PatternOf(e.Pattern);
        if (!p) continue;
        // This is the high corner of the cell in x and z. Quads reach from here towards lower x
        // and z, which is where the cells taken into a run lie.
        const Engine::Vec3 anchor = startPosition + widthSize * static_cast<float>(x) +
                                    heightSize * static_cast<float>(y) + Engine::Vec3(1, 0, 1);
        float su = 1, sv = 1;
        int nx = 1, ny = 1;
        const bool upright = e.Pattern == Kind::Border0 || e.Pattern == Kind::Border180;
        const bool across = e.Pattern == Kind::Border90 || e.Pattern == Kind::Border270;
        // A run of 3 by 2 cells repeats the texture 3 times across and 2 times up. A kind that
        // meets none of these cases stretches one picture over its whole run.
        if ((e.Pattern == Kind::Center && OptimizeCenter == Optimization::OptimizedRepeat) ||
            e.Pattern == Kind::Background) {
            su = static_cast<float>(e.XScale);
            sv = static_cast<float>(e.YScale);
        } else if (upright && OptimizeSides == Optimization::OptimizedTiled) {
            // Splits the run into whole quads: a Tiling of 0.5 over 5 cells is 2.5, rounded to 2
            // quads of 2.5 cells each. The lower limit of 1 keeps short runs visible and the
            // division below valid.
            ny = std::max(1, RoundEven(p->Tiling * static_cast<float>(e.YScale)));
        } else if (upright && OptimizeSides == Optimization::OptimizedRepeat) {
            // Repeats along u, for sides in both directions, so a side pattern needs its length
            // along u. A run of 6 with a Ratio of 2 shows the picture 3 times.
            su = static_cast<float>(RoundEven(static_cast<float>(e.YScale) / p->Ratio));
        } else if (across && OptimizeSides == Optimization::OptimizedTiled) {
            nx = std::max(1, RoundEven(p->Tiling * static_cast<float>(e.XScale)));
        } else if (across && OptimizeSides == Optimization::OptimizedRepeat) {
            su = static_cast<float>(RoundEven(static_cast<float>(e.XScale) / p->Ratio));
        }
        const float w = static_cast<float>(e.XScale) / static_cast<float>(nx);
        const float h = static_cast<float>(e.YScale) / static_cast<float>(ny);
        const float x0 = anchor.x - w / 2, z0 = anchor.z - h / 2;
        std::vector<uint32_t>& list = mesh.submeshes[layer];
        for (int ix = nx - 1; ix >= 0; --ix)
            for (int iy = ny - 1; iy >= 0; --iy) {
                // Vertices are shared by all layers, so the first index comes from the whole mesh
                // and not from the layer's list.
                const auto base = static_cast<uint32_t>(mesh.vertices.size());
                // Corners are written from 3 down to 0, so base is corner 3 and base + 3 is corner
                // 0. The index list relies on this: its triangles 3, 1, 2 and 1, 0, 2 share an
                // edge and wind the same way.
                for (int corner = 3; corner >= 0; --corner) {
                    const Engine::Vec3& c = p->Vertex[static_cast<size_t>(corner)];
                    const auto fx = static_cast<float>(ix), fy = static_cast<float>(iy);
                    const Engine::Vec2& uv = p->UVs[static_cast<size_t>(corner)];
                    mesh.vertices.push_back({x0 + w * (c.x - widthSize.x * fx - heightSize.x * fy), anchor.y,
                                             z0 + h * (c.z - widthSize.z * fx - heightSize.z * fy), su * uv.x,
                                             sv * uv.y, 0xffffffffu});
                }
                list.insert(list.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
            }
    }
}

}  // namespace Dravik
