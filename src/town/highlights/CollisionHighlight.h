#pragma once
// The carpet of free and blocked cells under a dragged object.
#include <array>
#include <vector>

#include "base/Math.h"
#include "base/Routine.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/scene/Component.h"
#include "town/map/MapInterfaces.h"

namespace Engine {
class SpriteRenderer;
}

namespace Dravik {

class Node;

/// A flat 10 by 10 carpet of cells that follows the drag: each footprint cell fades to the free or the blocked
/// colour, with rounded outer corners, and an optional two-cell bonus ring. A node list that does not match the
/// footprint (an object partly off the grid) fades the carpet out. Each cell is a flat sprite of one of three
/// tiles (single cell, corner, fill), mirrored to turn its corner outwards.
class CollisionHighlight : public Engine::Component {
    DESCRIBED(CollisionHighlight, Engine::Component)

public:
    static constexpr int GridSize = 10;
    static constexpr int GridSpace = 100;
    static constexpr int DepthBonusZone = 2;
    static constexpr float NodeSize = 1;
    static constexpr float NodeHalfSize = 0.5f;

    /// Which tile a cell shows and how it is turned; named for the texture quarters of the original layout.
    enum class UVPattern : uint8_t { UVPattern00, UVPattern13, UVPattern14, UVPattern15, UVPattern01, UVPattern05 };

    void Show(IMapObject* mapObject, const std::vector<Node*>* nodes, bool bonusNodes);
    void Show(IMapObject* mapObject, bool bonusNodes) { Show(mapObject, nullptr, bonusNodes); }
    void ShowCollisions(IMapObject* mapObject, const std::vector<Node*>& nodes, bool /*allowed*/, bool bonusNodes) {
        Show(mapObject, &nodes, bonusNodes);
    }
    void Hide();
    void HideCollisions() { Hide(); }

    /// The colour a cell is heading for, and the one it shows now.
    Engine::Color TargetColor(int cell) const { return targetColors.at(static_cast<size_t>(cell) * 4); }
    Engine::Color CurrentColor(int cell) const { return currentColors.at(static_cast<size_t>(cell) * 4); }
    UVPattern CellPattern(int cell) const { return cellPatterns.at(static_cast<size_t>(cell)); }
    bool RendererEnabled() const { return rendererEnabled; }
    bool Fading() const { return !lerpColorsRoutineDone; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void RebuildHighlightMesh();
    void OnDragCellProgress(IMapObject* object, const std::vector<Node*>& nodes, bool allowed);
    void OnDragFinalize(IMapObject* object);
    void SetTarget(int cell, const Engine::Color& color);
    void ApplyCell(int cell);
    void SetRendererEnabled(bool enabled);
    void StartFade(bool visible);
    Engine::Routine LerpColors();

    Engine::Color normalColor{0.45f, 0.85f, 0.4f, 0.75f};
    Engine::Color collisionColor{0.95f, 0.3f, 0.25f, 0.75f};
    Engine::Color bonusColor{1, 0.85f, 0.3f, 0.5f};
    Engine::Color clearColor{0, 0, 0, 0};
    std::array<Engine::Color, GridSpace * 4> currentColors{};
    std::array<Engine::Color, GridSpace * 4> targetColors{};
    std::array<UVPattern, GridSpace> cellPatterns{};
    std::array<UVPattern, GridSpace> clearUVs{};
    Engine::SpriteHandle singleSprite;
    Engine::SpriteHandle cornerSprite;
    Engine::SpriteHandle fillSprite;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> cells;
    float lerpColorSpeed = 2;
    bool lerpColorsRoutineDone = true;
    bool rendererEnabled = false;
    // The visibility of the latest Show or Hide, which a running fade ends with.
    bool visibleTarget = false;
};

}  // namespace Dravik
