#pragma once
// Laying rectangles out and fitting a box into a parent.
#include <cstdint>

#include "base/Math.h"

namespace Dravik {

/// Rectangle arithmetic; every result is a new rectangle. FitInRect throws std::invalid_argument for a mode that
/// is not one of ScaleMode's.
class ExRect {
public:
    enum class ScaleMode : int32_t { Original = 0, FitInParent = 1, FitInParentPixelPerfect = 2 };

    /// The box centred in the parent: as it is, as large as fits, or a whole multiple or fraction of its size.
    static Engine::Rect FitInRect(Engine::Rect parent, Engine::Vec2 boxSize, ScaleMode mode);
    static Engine::Rect Slice(Engine::Rect r, float width) { return {r.x, r.y, width, r.height}; }
    static Engine::Rect Slice(Engine::Rect r, float offset, float width) {
        return {r.x + offset, r.y, width, r.height};
    }
    static Engine::Rect Slice(Engine::Rect r, float offset, float width, float height) {
        return {r.x + offset, r.y, width, height};
    }
    static Engine::Rect Right(Engine::Rect r) { return {r.x + r.width, r.y, r.width, r.height}; }
    static Engine::Rect Right(Engine::Rect r, float width) { return {r.x + r.width, r.y, width, r.height}; }
    static Engine::Rect Down(Engine::Rect r) { return {r.x, r.y + r.height, r.width, r.height}; }
    static Engine::Rect Down(Engine::Rect r, float height) { return {r.x, r.y + r.height, r.width, height}; }
    static Engine::Rect Height(Engine::Rect r, float height) { return {r.x, r.y, r.width, height}; }
    static Engine::Rect Padding(Engine::Rect r, float padding) {
        return {r.x + padding, r.y + padding, r.width - 2 * padding, r.height - 2 * padding};
    }
};

}  // namespace Dravik
