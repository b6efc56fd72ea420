/*
 * Resolves the three layer names once, into a static table that the getters and setters share, so
 * a layer set later replaces the one looked up.
 */
#include "town/map/LayersManager.h"

#include <algorithm>

#include "engine/scene/SceneLoader.h"

namespace Dravik {

LayersManager::Table& LayersManager::Layers() {
    // A negative lookup result is raised to 0, so -1 becomes layer 0.
    static Table table{std::max(Engine::LayerFromName("Clickable"), 0), std::max(Engine::LayerFromName("Clicker"), 0),
                       std::max(Engine::LayerFromName("Area"), 0)};
    return table;
}

int32_t LayersManager::clickableLayer() { return Layers().clickable; }
int32_t LayersManager::clickerLayer() { return Layers().clicker; }
int32_t LayersManager::areaLayer() { return Layers().area; }

}  // namespace Dravik
