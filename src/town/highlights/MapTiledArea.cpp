#include "town/highlights/MapTiledArea.h"

#include "base/Describe.h"
#include "core_ext/sprites/ExSprites.h"
#include "engine/scene/Node.h"
#include "town/map/Map.h"
#include "town/map/Node.h"

namespace Dravik {

DESCRIBE(MapTiledArea)

void MapTiledArea::Describe(Engine::Type<MapTiledArea>& type) {
    type.Field("centre", &MapTiledArea::centre);
    type.Field("side", &MapTiledArea::side);
    type.Field("corner", &MapTiledArea::corner);
    type.Field("inner", &MapTiledArea::inner);
    type.Field("strip", &MapTiledArea::strip);
    type.Field("end", &MapTiledArea::end);
}

void MapTiledArea::OnCreate() {
    MakePatterns();
    TiledAreaBase::OnCreate();
}

void MapTiledArea::MakePatterns() {
    using Kind = PatternType;
    // Without sprites the patterns given as they are stay.
    if (centre.Empty() && side.Empty() && corner.Empty() && inner.Empty() && strip.Empty() && end.Empty()) return;
    patterns.assign(static_cast<size_t>(Kind::Background) + 1, Pattern());
    const auto make = [this](const Engine::SpriteHandle& handle, std::initializer_list<Kind> turns) {
        if (handle.Empty()) return;
        const std::shared_ptr<const Engine::Sprite> sprite = handle.Load();
        if (!sprite) return;
        // Each kind after the first is the one before it turned a quarter further, as the side bits go round.
        float angle = 0;
        for (Kind kind : turns) {
            patterns[static_cast<size_t>(kind)] = Pattern(ExSprites::UVs(sprite.get(), false)).Rotate(angle);
            angle += 90;
        }
    };
    make(centre, {Kind::Center});
    make(side, {Kind::Border0, Kind::Border90, Kind::Border180, Kind::Border270});
    make(corner, {Kind::Corner0, Kind::Corner90, Kind::Corner180, Kind::Corner270});
    make(inner, {Kind::InvCorner0, Kind::InvCorner90, Kind::InvCorner180, Kind::InvCorner270});
    // Right and left empty (5) turns into below and above empty (10); the open end goes round 7, 14, 13, 11.
    make(strip, {static_cast<Kind>(5), static_cast<Kind>(10)});
    make(end, {static_cast<Kind>(7), static_cast<Kind>(14), static_cast<Kind>(13), static_cast<Kind>(11)});
}

bool MapTiledArea::FitToMap() {
    Map* map = Map::Instance();
    if (!map) return false;
    const Engine::IVec2 size = map->Size();
    if (size == fitted && IsInitialized()) return true;
    fitted = size;
    // Cell (x, y) is centred on node (x, y): the grid's centre lies half the grid beyond the first node.
    const Engine::Vec3 first = map->Map2World(Engine::IVec2(0, 0));
    const Engine::Vec3 centreWorld = first + Engine::Vec3(size.x * 0.5f, 0, size.y * 0.5f);
    Engine::Vec3 local = GetNode().InverseTransformPoint(centreWorld);
    local.y = 0;
    UpdateGrid(local, size.x, size.y);
    return true;
}

void MapTiledArea::Show(const std::vector<Node*>& nodes, bool soft) {
    if (!FitToMap()) return;
    cells.clear();
    cells.reserve(nodes.size());
    for (const Node* node : nodes)
        if (node) cells.emplace_back(node->NodeInGridIndex());
    tiles.clear();
    for (const Cell& cell : cells) tiles.push_back(&cell);
    if (soft)
        ApplySoft(tiles);
    else
        Apply(tiles);
}

}  // namespace Dravik
