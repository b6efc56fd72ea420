/*
 * Colours a fixed pool of 100 sprites to show where a dragged object fits. Map's drag events lead
 * to Show, which moves the carpet under the object and gives each cell a tile and a target colour,
 * or to Hide, which makes every target transparent. Both only set targets and a wanted visibility;
 * a single routine, LerpColors, then moves the current colours towards them frame by frame and
 * finally switches the renderers. Tiles and mirroring change at once, only colours fade.
 */
#include "town/highlights/CollisionHighlight.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/Time.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "town/map/Map.h"

namespace Dravik {

DESCRIBE(CollisionHighlight)

void CollisionHighlight::Describe(Engine::Type<CollisionHighlight>& type) {
    type.Field("normalColor", &CollisionHighlight::normalColor);
    type.Field("collisionColor", &CollisionHighlight::collisionColor);
    type.Field("bonusColor", &CollisionHighlight::bonusColor);
    type.Field("singleSprite", &CollisionHighlight::singleSprite);
    type.Field("cornerSprite", &CollisionHighlight::cornerSprite);
    type.Field("fillSprite", &CollisionHighlight::fillSprite);
    type.Field("lerpColorSpeed", &CollisionHighlight::lerpColorSpeed);
}

namespace {
const Engine::Color kTransparent{0, 0, 0, 0};
constexpr int32_t kCarpetOrder = 50;

float Distance2(const Engine::Color& a, const Engine::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

Engine::Color Toward(const Engine::Color& from, const Engine::Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
}  // namespace

void CollisionHighlight::OnCreate() {
    // The free colour with zero alpha, so a free cell that drops out of the footprint loses only
    // opacity and does not darken on the way.
    clearColor = normalColor.WithAlpha(0);
    currentColors.fill(kTransparent);
    targetColors.fill(kTransparent);
    clearUVs.fill(UVPattern::UVPattern05);
    cellPatterns = clearUVs;
    RebuildHighlightMesh();
    Map::OnDragCellProgress.Add(this, &CollisionHighlight::OnDragCellProgress);
    Map::OnDragFinalize.Add(this, &CollisionHighlight::OnDragFinalize);
}

// The events are static and do not end with this component, so its handlers must be taken out
// before it goes.
void CollisionHighlight::OnDestroy() {
    Map::OnDragCellProgress.Remove(this, &CollisionHighlight::OnDragCellProgress);
    Map::OnDragFinalize.Remove(this, &CollisionHighlight::OnDragFinalize);
}

void CollisionHighlight::RebuildHighlightMesh() {
    cells.clear();
    for (int k = 0; k < GridSpace; ++k) {
        Engine::Node* cell = GetNode().AddChild("Cell " + std::to_string(k));
        // Column along x, row along z; each cell lies flat on the ground, its sprite's top towards +z.
        cell->SetLocalPosition(
            {static_cast<float>(k % GridSize) * NodeSize, 0, static_cast<float>(k / GridSize) * NodeSize});
        cell->SetLocalEuler({90, 0, 0});
        auto* renderer = cell->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(fillSprite);
        renderer->SetDrawMode(Engine::ImageType::Sliced, {NodeSize, NodeSize});
        renderer->SetColor(kTransparent);
        // Above everything that stands on the ground, so that a blocked cell shows over the plot or building
        // that blocks it; below the lifted building, whose renderers draw 100 orders higher while dragged.
        renderer->SetSortingOrder(kCarpetOrder);
        // Off until the first fade, since LerpColors is what turns the renderers on and off.
        renderer->SetEnabled(false);
        cells.emplace_back(renderer);
    }
    rendererEnabled = false;
}

void CollisionHighlight::OnDragCellProgress(IMapObject* object, const std::vector<Node*>& nodes, bool /*allowed*/) {
    Show(object, &nodes, false);
}

void CollisionHighlight::OnDragFinalize(IMapObject* /*object*/) { Hide(); }

// A cell owns four consecutive colours, so cell 7 fills entries 28 to 31. All four are kept equal,
// which is why readers look only at entry cell * 4.
void CollisionHighlight::SetTarget(int cell, const Engine::Color& color) {
    std::fill_n(targetColors.begin() + cell * 4, 4, color);
}

void CollisionHighlight::Show(IMapObject* mapObject, const std::vector<Node*>* nodes, bool bonusNodes) {
    Map* map = Map::Instance();
    if (!map || !mapObject) return;
    const Bounds b = Map::SnapToNavGrid(Map::GetBoundingBox(mapObject));
    // Cell (2, 2) lies on the footprint's first node.
    const Engine::Vec3 min = b.Min();
    GetNode().SetWorldPosition({min.x - DepthBonusZone, GetNode().WorldPosition().y, min.z - DepthBonusZone});
    cellPatterns = clearUVs;
    const int w = Engine::RoundToInt<int>(b.size.x);
    const int d = Engine::RoundToInt<int>(b.size.z);
    // Declared outside the branch because nodes may point to it for the rest of the method.
    std::vector<Node*> walked;
    if (!nodes) {
        // The object's own box: the snapped one starts on a node's centre and would also catch half nodes.
        for (Node& node : map->GetNodesInArea(Map::GetBoundingBox(mapObject))) walked.push_back(&node);
        nodes = &walked;
    }
    // The exact count also guards the indexing below, which assumes a full w by d list. By now the
    // carpet has moved and the patterns are reset, but the sprites keep their old tiles while they
    // fade out.
    if (w <= 0 || d <= 0 || nodes->size() != static_cast<size_t>(w) * static_cast<size_t>(d)) {
        Hide();
        return;
    }
    // The footprint starts at column and row 2, so up to 8 by 8 nodes fit on the carpet, or 6 by 6
    // with the whole bonus ring; cells beyond the edge are not drawn.
    for (int i = 0; i < GridSpace; ++i) {
        const int o = i % GridSize, r = i / GridSize;
        const bool footprint = o >= 2 && o <= w + 1 && r >= 2 && r <= d + 1;
        // Columns run downwards in the list, and rows downwards within each column. For w = 2 and
        // d = 3, cell (3, 4) reads entry 0 and cell (2, 2) reads entry 1 * 3 + 2 = 5, the last.
        if (footprint) {
            // The node list runs from the largest x and z.
            Node* node = (*nodes)[static_cast<size_t>((w + 1 - o) * d + (d + 1 - r))];
            UVPattern& pattern = cellPatterns[static_cast<size_t>(i)];
            // Only a footprint without a ring gets corner tiles; inside a ring its cells keep the
            // plain fill.
            if (!bonusNodes) {
                if (w == 1 && d == 1)
                    pattern = UVPattern::UVPattern01;
                else if (o == 2 && r == 2)
                    pattern = UVPattern::UVPattern15;
                else if (o == w + 1 && r == d + 1)
                    pattern = UVPattern::UVPattern00;
                else if (o == w + 1 && r == 2)
                    pattern = UVPattern::UVPattern14;
                else if (o == 2 && r == d + 1)
                    pattern = UVPattern::UVPattern13;
            }
            SetTarget(i, Map::NodeIsAvailable(mapObject, node) ? normalColor : collisionColor);
        } else if (bonusNodes && o <= w + 3 && r <= d + 3) {
            // The ring spans columns 0 to w + 3 and rows 0 to d + 3. Its four extreme cells stay
            // clear, which cuts the corners: for w = 2 and d = 1 these are (0, 0), (5, 0), (0, 4)
            // and (5, 4).
            const bool outerCorner = (o == 0 || o == w + 3) && (r == 0 || r == d + 3);
            SetTarget(i, outerCorner ? clearColor : bonusColor);
            UVPattern& pattern = cellPatterns[static_cast<size_t>(i)];
            if ((o == 0 && r == 1) || (o == 1 && r == 0)) pattern = UVPattern::UVPattern00;
            if ((o == 0 && r == d + 2) || (o == 1 && r == d + 3)) pattern = UVPattern::UVPattern14;
            if ((o == w + 3 && r == 1) || (o == w + 2 && r == 0)) pattern = UVPattern::UVPattern13;
            if ((o == w + 3 && r == d + 2) || (o == w + 2 && r == d + 3)) pattern = UVPattern::UVPattern15;
        } else {
            SetTarget(i, clearColor);
        }
    }
    StartFade(true);
    for (int i = 0; i < GridSpace; ++i) ApplyCell(i);
}

void CollisionHighlight::Hide() {
    targetColors.fill(kTransparent);
    StartFade(false);
}

// At most one fade runs at a time. A running one reads the targets anew each frame and
// visibleTarget at its end, so a new Show or Hide redirects it without a restart.
void CollisionHighlight::StartFade(bool visible) {
    visibleTarget = visible;
    if (lerpColorsRoutineDone) StartRoutine(LerpColors());
}

void CollisionHighlight::ApplyCell(int cell) {
    Engine::SpriteRenderer* renderer = cells[static_cast<size_t>(cell)].Get();
    if (!renderer) return;
    // The corner tile has its rounded corner at the top left; mirroring turns it to each outer corner.
    const UVPattern pattern = cellPatterns[static_cast<size_t>(cell)];
    switch (pattern) {
        case UVPattern::UVPattern01: renderer->SetSprite(singleSprite); break;
        case UVPattern::UVPattern05: renderer->SetSprite(fillSprite); break;
        default: renderer->SetSprite(cornerSprite); break;
    }
    // Pattern 13 is the tile as drawn, 00 is mirrored to the top right, 15 to the bottom left and
    // 14 to the bottom right. The single and fill tiles are never mirrored, so flips left by an
    // earlier corner are cleared.
    const bool flipX = pattern == UVPattern::UVPattern00 || pattern == UVPattern::UVPattern14;
    const bool flipY = pattern == UVPattern::UVPattern15 || pattern == UVPattern::UVPattern14;
    renderer->SetFlip(flipX, flipY);
    renderer->SetColor(currentColors[static_cast<size_t>(cell) * 4]);
}

void CollisionHighlight::SetRendererEnabled(bool enabled) {
    rendererEnabled = enabled;
    for (const auto& cell : cells)
        if (cell) cell->SetEnabled(enabled);
}

Engine::Routine CollisionHighlight::LerpColors() {
    lerpColorsRoutineDone = false;
    SetRendererEnabled(true);
    co_await Engine::NextFrame();
    for (;;) {
        // Each frame covers a share of the remaining way, so the fade slows as it nears its
        // target. At speed 2 a frame of 0.02 s gives 0.04: an alpha going from 0 to 0.75 gains
        // 0.03, then 0.0288. The clamp keeps a long frame from overshooting.
        const float step = Engine::Clamp01(static_cast<float>(Engine::Time::Delta()) * lerpColorSpeed);
        bool arrived = true;
        for (size_t v = 0; v < currentColors.size(); ++v) {
            // Such steps approach the target without landing on it, so a distance below 0.00001
            // (squared here) counts as arrived; without this tolerance the loop might not end.
            if (Distance2(currentColors[v], targetColors[v]) < 1e-10f) continue;
            arrived = false;
            currentColors[v] = Toward(currentColors[v], targetColors[v], step);
        }
        for (int i = 0; i < GridSpace; ++i)
            if (cells[static_cast<size_t>(i)])
                cells[static_cast<size_t>(i)]->SetColor(currentColors[static_cast<size_t>(i) * 4]);
        if (arrived) break;
        co_await Engine::NextFrame();
    }
    lerpColorsRoutineDone = true;
    // Read only now, so the latest request decides: a Hide during a fade in ends with the
    // renderers off.
    SetRendererEnabled(visibleTarget);
}

}  // namespace Dravik
