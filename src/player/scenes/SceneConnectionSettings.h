#pragma once
// Which of the game's scenes lead to each other.
#include <optional>
#include <string>
#include <vector>

#include "core/config/Settings.h"

namespace Dravik {

/// The scene graph in content/settings/SceneConnectionSettings.json: each connection joins two scenes both ways.
/// Without the file the graph is empty and no path is found.
class SceneConnectionSettings : public Vorsel::Settings<SceneConnectionSettings> {
    DESCRIBED(SceneConnectionSettings, Vorsel::Settings<SceneConnectionSettings>)

public:
    static inline const Vorsel::SettingsAttribute kSettings{Vorsel::SettingsUsage::RuntimeProject};

    struct SceneConnection {
        DESCRIBED_STRUCT(SceneConnection)
        const std::string& From() const { return from; }
        const std::string& To() const { return to; }
        std::string from;
        std::string to;
    };
    /// The scenes after the start, up to and including the target.
    struct Path {
        std::vector<std::string> Scenes;
    };

    /// The scenes joined to `scene`, from the last connection to the first.
    std::vector<std::string> FindConnected(const std::string& scene) const;
    /// A chain with the fewest connections; none when the names are equal or empty, or no chain exists.
    std::optional<Path> FindPath(const std::string& start, const std::string& target) const;

    std::vector<SceneConnection> connections;
};

}  // namespace Dravik
