/*
 * Searches an undirected graph of scene names breadth first for a chain with the fewest
 * connections. One method lists a scene's neighbours by scanning the whole connection list, and
 * the path search calls it for each scene it expands, so nothing is indexed or cached. Both
 * queries are const and keep their working state in locals.
 */
#include "player/scenes/SceneConnectionSettings.h"

#include <map>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(SceneConnectionSettings)
DESCRIBE_NESTED(SceneConnectionSettings::SceneConnection, SceneConnectionSettingsSceneConnection)

void SceneConnectionSettings::Describe(Engine::Type<SceneConnectionSettings>& type) {
    type.Field("connections", &SceneConnectionSettings::connections);
}

void SceneConnectionSettings::SceneConnection::Describe(Engine::Type<SceneConnection>& type) {
    type.Field("from", &SceneConnection::from);
    type.Field("to", &SceneConnection::to);
}

std::vector<std::string> SceneConnectionSettings::FindConnected(const std::string& scene) const {
    std::vector<std::string> joined;
    for (auto it = connections.rbegin(); it != connections.rend(); ++it) {
        if (it->from == scene) joined.push_back(it->to);
        if (it->to == scene) joined.push_back(it->from);
    }
    return joined;
}

std::optional<SceneConnectionSettings::Path> SceneConnectionSettings::FindPath(const std::string& start,
                                                                               const std::string& target) const {
    if (start == target || start.empty() || target.empty()) return std::nullopt;
    std::map<std::string, std::string> cameFrom;
    std::vector<std::string> pending{start};
    bool found = false;
    while (!pending.empty() && !found) {
        // One level at a time, each taken from its last entry backwards.
        std::vector<std::string> level;
        level.swap(pending);
        for (auto it = level.rbegin(); it != level.rend() && !found; ++it) {
            for (const std::string& next : FindConnected(*it)) {
                // The first scene to reach a name stays its predecessor, which keeps the chain
                // shortest. The start may get an entry too, which does no harm because the walk
                // back stops there.
                if (cameFrom.contains(next)) continue;
                cameFrom.emplace(next, *it);
                if (next == target) {
                    found = true;
                    break;
                }
                pending.push_back(next);
            }
        }
    }
    if (!found) return std::nullopt;
    Path path;
    // With connections A-B and B-C, a search from A to C records B from A and C from B; the walk
    // back inserts C, then B before it, giving B, C.
    for (std::string at = target; at != start; at = cameFrom.at(at)) path.Scenes.insert(path.Scenes.begin(), at);
    return path;
}

}  // namespace Dravik
