#pragma once
// The atlas diagnostics of the remote log: while the log goes up, it watches what the visible pictures draw from
// and reports atlases loaded more than once and pictures that draw from textures outside the atlases.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Atlas;
class Node;
class Texture;
}  // namespace Engine

namespace Dravik {

/// Lives on "Atlas Counter" across scenes, and only when the remote log was on as it started: otherwise it removes
/// its object at once. From the first scene after the start scene on it scans the pictures of the active objects
/// about ten times a second and logs each finding once per run, as an error, so that it reaches the maker.
class GDC : public Engine::Component {
    DESCRIBED(GDC, Engine::Component)

public:
    /// Makes the object when none exists. Once, after the first scene.
    static void CreateCheckObject();
    /// Records a texture once, with the name of the atlas it belongs to (none for a texture of its own).
    void PlaceTexture(const Engine::Texture* texture, const Engine::Atlas* atlas);
    /// The object's path: its name after the names of its parents, joined by "." ("Canvas.Panel.Icon").
    static std::string Hierarchy(const Engine::Node& node);
    /// One pass over the pictures; the findings not reported before, empty when there are none.
    std::string Scan();

    std::vector<const Engine::Texture*> _textures;
    std::vector<std::string> _atlases;
    std::vector<std::string> _reported;

protected:
    void OnStart() override;

private:
    Engine::Routine Track();
    /// The atlas of each recorded texture, in the order of `_textures` (empty for a texture of its own).
    std::vector<std::string> textureAtlases;
    static inline std::string startScene;
};

}  // namespace Dravik
