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
/// again and again, a tenth of a second apart, and logs each finding once per run, as an error, so that it reaches
/// the maker. A pass looks at twelve pictures a frame, so that a full screen costs no frame much; a picture
/// destroyed meanwhile is passed over.
class GDC : public Engine::Component {
    DESCRIBED(GDC, Engine::Component)

public:
    /// Makes the object when none exists. Once, after the first scene.
    static void CreateCheckObject();
    /// Records a texture once, with the name of the atlas it belongs to (none for a texture of its own).
    void PlaceTexture(const Engine::Texture* texture, const Engine::Atlas* atlas);
    /// The object's path: its name after the names of its parents, joined by "." ("Canvas.Panel.Icon").
    static std::string Hierarchy(const Engine::Node& node);
    /// One pass over the pictures, spread over frames; logs the findings not reported before.
    Engine::Routine Scan();
    /// Pictures examined in one frame of a pass.
    static constexpr int kPerFrame = 12;

    std::vector<const Engine::Texture*> _textures;
    std::vector<std::string> _atlases;
    std::vector<std::string> _reported;

protected:
    void OnStart() override;

private:
    Engine::Routine Track();
    /// What a pass keeps of each recorded texture, in the order of `_textures`: a texture may be freed before the
    /// pass ends, so its label and size are read as it is recorded.
    struct Recorded {
        std::string atlas;  // empty for a texture of its own
        std::string label;
        int size = 0;  // width + height
    };
    std::vector<Recorded> recorded;
    static inline std::string startScene;
};

}  // namespace Dravik
