#pragma once
#include "base/Math.h"

namespace Engine {

/// Uniform values for drawing one laid-out text with kTextFragmentShader. Colours are premultiplied; widths and
/// softness are in field units (the field runs from 0 to 1 across twice the atlas spread).
struct TextUniforms {
    Vec4 fillColor{1, 1, 1, 1};
    Vec4 outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    Vec4 shadowColor{0, 0, 0, 0};
    float shadowSoftness = 0;
    float boldShift = 0;
};

/// Fragment shader for signed distance field text (GLSL ES 3.00). It expects from the vertex stage:
///   vUv      the atlas uv of the fragment
///   vColor   the glyph colour, premultiplied (GlyphQuad::color); its alpha also fades outline and shadow
///   vBold    1 for bold glyphs, else 0
///   vShadow  1 for shadow quads, else 0
/// Uniforms: uAtlas (the R8 page) and one per TextUniforms field, named uFillColor, uOutlineColor, uOutlineWidth,
/// uShadowColor, uShadowSoftness and uBoldShift. The result is premultiplied. uFillColor multiplies the vertex
/// colour; leaving it white lets texts of different colours share one material.
inline constexpr const char* kTextFragmentShader = R"(#version 300 es
precision highp float;

uniform sampler2D uAtlas;
uniform vec4 uFillColor;
uniform vec4 uOutlineColor;
uniform float uOutlineWidth;
uniform vec4 uShadowColor;
uniform float uShadowSoftness;
uniform float uBoldShift;

in vec2 vUv;
in vec4 vColor;
in float vBold;
in float vShadow;

out vec4 fragColor;

// Coverage of the shape whose edge is at `edge`, blended over `width` field units.
float Coverage(float field, float edge, float width) {
    return clamp((field - edge) / width + 0.5, 0.0, 1.0);
}

void main() {
    float field = texture(uAtlas, vUv).r;
    // One screen pixel in field units, so that edges stay sharp at any scale.
    float pixel = max(fwidth(field), 1e-4);
    float edge = 0.5 - uBoldShift * vBold;
    float fill = Coverage(field, edge, pixel);
    float outlined = Coverage(field, edge - uOutlineWidth, pixel);
    vec4 face = uFillColor * vColor * fill + uOutlineColor * vColor.a * max(outlined - fill, 0.0);
    float shadow = Coverage(field, edge - uOutlineWidth, pixel + 2.0 * uShadowSoftness);
    fragColor = mix(face, uShadowColor * vColor.a * shadow, step(0.5, vShadow));
}
)";

}  // namespace Engine
