#pragma once
#include "atlas/PixelRect.h"
#include "atlas/SpriteManifest.h"

namespace Engine::AtlasTool {

/// How far a shadowed picture grew on each side, in pixels.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// A picture with its blurred, offset silhouette composited beneath it, on a canvas grown just enough to hold the blur.
struct ShadowedImage {
    Image image;
    Margins margins;
};

/// Bakes a drop shadow: the alpha is blurred with three box passes (close to a Gaussian of sigma blur / 2), tinted
/// and placed under the picture. Works on premultiplied pixels.
ShadowedImage AddSoftShadow(const Image& picture, const ShadowOptions& shadow);

}  // namespace Engine::AtlasTool
