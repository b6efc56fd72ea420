#pragma once
// What the playtest driver sees on screen: the active objects of every scene with the text they show, their
// rectangle in screenshot pixels and whether a tap at its centre would reach them. An interface object's rectangle
// is the part its masks leave visible; a world object's is the projection of its renderers' bounds through the
// camera that draws it.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/playtest/PlayScript.h"
#include "base/Math.h"

namespace Engine {
class Node;
}

namespace Dravik {

struct ScreenObject {
    std::string path;
    std::string text;
    /// In screenshot pixels: x to the right and y down from the top left corner. Absent for objects that take up no
    /// room on screen.
    std::optional<Engine::Rect> rect;
    bool tappable = false;
    /// Wholly hidden by a mask (a scroll view's row scrolled out of sight): listed, but not on screen.
    bool clipped = false;
    /// A world object whose renderers its camera does not show: listed, but not on screen.
    bool outOfView = false;
    /// For a world object out of view, where its centre would be, in screenshot pixels (off the screen): the way a
    /// drag of the world brings it into view.
    std::optional<Engine::Vec2> offScreenCentre;
    /// Where a tap reaches a world object whose middle something else covers; none when the middle is free.
    std::optional<Engine::Vec2> aim;
    /// A label whose text, even at its smallest best-fit size, runs past the sides of its rectangle, or whose
    /// wrapped lines run past its top and bottom by more than a tenth of the rectangle's height.
    bool overflows = false;

    /// The point a tap aims at, in screenshot pixels.
    std::optional<Engine::Vec2> Centre() const;
    /// Whether the path is `tail` or ends in "/" and `tail`; never for an empty tail.
    bool PathEndsWith(std::string_view tail) const;
};

/// A snapshot of the screen, taken between frames.
class ScreenObjects {
public:
    static ScreenObjects Collect(Engine::IVec2 screenPixels);

    const std::vector<ScreenObject>& All() const { return objects; }
    /// The objects on screen that a path or text target names, those that can be tapped first; empty for pixels
    /// and cells.
    std::vector<const ScreenObject*> Matching(const PlayTarget& target) const;
    /// The first object that a tap reaches whose path ends in one of the tails, in the order of the tails, skipping
    /// those whose path ends in `except`; null when there is none.
    const ScreenObject* FirstTappable(std::initializer_list<std::string_view> tails,
                                      std::string_view except = {}) const;
    /// Whether the target is on screen: a matching object, or a pixel inside the screen.
    bool Shows(const PlayTarget& target) const;
    /// The lines `look` prints.
    std::string Describe() const;
    /// The labels on screen whose text overflows their rectangle, one line each with path and text.
    std::string Overflowing() const;
    /// Whether a press at the point (screenshot pixels) lands on the world and on none of its objects: where a drag
    /// moves the town's view.
    static bool OpenGround(Engine::Vec2 point, Engine::IVec2 screenPixels);
    /// Where an interface object shows, in screenshot pixels; none when it is not on a drawing canvas or is masked.
    static std::optional<Engine::Rect> InterfaceRectOf(const Engine::Node& node, Engine::IVec2 screenPixels);

private:
    std::vector<ScreenObject> objects;
    Engine::IVec2 screen{0, 0};
};

}  // namespace Dravik
