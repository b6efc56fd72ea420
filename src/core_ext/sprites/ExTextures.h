#pragma once
// The opaque part of a picture.
#include <optional>

#include "base/Math.h"
#include "platform/Image.h"

namespace Dravik {

/// Pixel scans of pictures in memory; pixels outside the picture are skipped with a warning.
class ExTextures {
public:
    /// The smallest whole-pixel rectangle holding every pixel with alpha above 0 in the scanned area (the whole
    /// picture without `source`); rows count from the top when `flip` is set. A fully transparent picture gives a
    /// rectangle of negative size.
    static Engine::Rect FindTrimRect(const Engine::Image& texture, std::optional<Engine::Rect> source = std::nullopt,
                                     bool flip = false);
    /// A copy that can be read; pictures in memory always can.
    static Engine::Image GetReadableCopy(const Engine::Image& texture) { return texture; }
};

}  // namespace Dravik
