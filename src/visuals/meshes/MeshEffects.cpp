/*
 * Reshapes an interface graphic's vertex list in place, four vertices to a quad. Each ModifyMesh
 * returns early when its effect is inactive or the list is empty; after that Fill appends quads,
 * Radial discards the old ones and builds a strip, Heeling and Radios move positions, and RotateUV
 * moves only texture coordinates. Fill alone carries state from one rebuild to the next:
 * ModifyMesh records the position it built for, and Update compares against it to decide when to
 * call Refresh.
 */
#include "visuals/meshes/MeshEffects.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "base/Describe.h"
#include "core_ext/sprites/ExSprites.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Dravik {

DESCRIBE(Fill)
DESCRIBE(Heeling)
DESCRIBE(Radial)
DESCRIBE(Radios)
DESCRIBE(RotateUV)

void Fill::Describe(Engine::Type<Fill>& type) {
    type.Field("Border", &Fill::Border);
    type.Field("OwnerImage", &Fill::OwnerImage);
    type.Field("Borders", &Fill::Borders);
}

void Heeling::Describe(Engine::Type<Heeling>& type) {
    type.Field("heelX", &Heeling::heelX);
    type.Field("heelY", &Heeling::heelY);
}

void Radial::Describe(Engine::Type<Radial>& type) {
    type.Field("Segments", &Radial::Segments);
    type.Field("ExtraSizeSegments", &Radial::ExtraSizeSegments);
    type.Field("RectangleEdges", &Radial::RectangleEdges);
    type.Field("AngleStart", &Radial::AngleStart);
    type.Field("Angle", &Radial::Angle);
    type.Field("Offset", &Radial::Offset);
    type.Field("UVPower", &Radial::UVPower);
    type.Field("Normalize", &Radial::Normalize);
    type.Field("normalizedUV", &Radial::normalizedUV);
    type.Field("normalizedPos", &Radial::normalizedPos);
}

void Radios::Describe(Engine::Type<Radios>& type) {
    type.Field("radios", &Radios::radios);
    type.Field("addX", &Radios::addX);
}

void RotateUV::Describe(Engine::Type<RotateUV>& type) { type.Field("angle", &RotateUV::angle); }

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// The corners a quad's two triangles list: the first and third corner belong to both.
int TriangleCorners(size_t corner) { return corner % 4 == 0 || corner % 4 == 2 ? 2 : 1; }

}  // namespace

void Fill::OnCreate() {
    // Stays null on a node without a RectTransform, and ModifyMesh then adds nothing.
    rect = GetNode().GetComponent<Engine::RectTransform>();
    currentPos = GetNode().WorldPosition();
}

void Fill::Update() {
    const Engine::Vec3 at = GetNode().WorldPosition();
    // Each axis is tested alone: with Borders at 100, a move of 90 on both x and y does not
    // rebuild, although the distance is about 127. With Borders at 0 the test holds on every
    // update.
    if (std::abs(at.x - currentPos.x) >= Borders || std::abs(at.y - currentPos.y) >= Borders) Refresh();
}

// Corners run bottom left, bottom right, top right, top left, the order the strips and corner
// pieces rely on to match texture to position. The shared buffer is overwritten by each call, and
// insert copies it into the list.
void Fill::AddRect(std::vector<Engine::Vertex>& quads, Engine::Vec2 min, Engine::Vec2 max, Engine::Vec2 uvMin,
                   Engine::Vec2 uvMax, uint32_t colour) {
    quad[0] = {min.x, min.y, 0, uvMin.x, uvMin.y, colour};
    quad[1] = {max.x, min.y, 0, uvMax.x, uvMin.y, colour};
    quad[2] = {max.x, max.y, 0, uvMax.x, uvMax.y, colour};
    quad[3] = {min.x, max.y, 0, uvMin.x, uvMax.y, colour};
    quads.insert(quads.end(), quad.begin(), quad.end());
}

void Fill::ModifyMesh(std::vector<Engine::Vertex>& quads) {
    if (!IsActiveAndEnabled() || quads.empty() || !OwnerImage || !rect) return;
    Engine::RectTransform* border = Border.Get();
    if (!border) {
        Engine::Canvas* canvas = OwnerImage->GetCanvas();
        border = canvas ? canvas->GetNode().GetComponent<Engine::RectTransform>() : nullptr;
    }
    if (!border) return;
    // Half a texel in from the sprite's edge, so that filtering never reaches its neighbour in the atlas.
    const Engine::Sprite* sprite = OwnerImage->Sprite();
    const Engine::Rect uv = sprite ? ExSprites::UVs(sprite, Engine::Vec2(0.5f, 0.5f)) : Engine::Rect{0, 0, 0, 0};
    const Engine::Rect area = border->LocalRect();
    // Where this graphic's origin lies in the border's space. Subtracting it below moves the
    // border's rectangle into the graphic's own coordinates; only the translation is undone, so
    // both are taken to have the same rotation and scale.
    const Engine::Vec3 p = border->GetNode().InverseTransformPoint(GetNode().WorldPosition());
    const float margin = 75 * Borders;
    // With an area from -500 to 500 on x, p.x at 100 and Borders at 100, the margin is 7500 and
    // the outer edges are -500 - 100 - 7500 = -8100 and 500 - 100 + 7500 = 7900.
    const Engine::Vec2 outerMin = area.Min() - Engine::Vec2(p) - Engine::Vec2(margin);
    const Engine::Vec2 outerMax = area.Max() - Engine::Vec2(p) + Engine::Vec2(margin);
    const Engine::Rect inner = rect->LocalRect();
    const Engine::Vec2 innerMin = inner.Min(), innerMax = inner.Max();
    // Restarts the distance that Update measures, so the next rebuild waits for a further move of
    // Borders.
    currentPos = GetNode().WorldPosition();
    const uint32_t colour = OwnerImage->Color().PackPremultiplied();
    const Engine::Vec2 uvMin = uv.Min(), uvMax = uv.Max();
    // A side is filled only where the outer rectangle really passes the inner one; otherwise min
    // and max would swap and the quad would fold back over the image.
    const bool left = outerMin.x<innerMin.x, right = outerMax.x> innerMax.x;
    const bool bottom = outerMin.y<innerMin.y, top = outerMax.y> innerMax.y;
    // The side strips hold one texture coordinate fixed and spread the other. The left one keeps u
    // at uvMin.x while v runs from uvMin.y to uvMax.y, so the edge column is stretched outward and
    // still lines up with the image at the seam.
    if (left) AddRect(quads, {outerMin.x, innerMin.y}, {innerMin.x, innerMax.y}, uvMin, {uvMin.x, uvMax.y}, colour);
    if (right) AddRect(quads, {innerMax.x, innerMin.y}, {outerMax.x, innerMax.y}, {uvMax.x, uvMin.y}, uvMax, colour);
    if (bottom) AddRect(quads, {innerMin.x, outerMin.y}, {innerMax.x, innerMin.y}, uvMin, {uvMax.x, uvMin.y}, colour);
    if (top) AddRect(quads, {innerMin.x, innerMax.y}, {innerMax.x, outerMax.y}, {uvMin.x, uvMax.y}, uvMax, colour);
    // A corner piece exists only where both neighbouring strips do, and takes a single texture
    // point for its whole surface.
    if (bottom && left) AddRect(quads, outerMin, innerMin, uvMin, colour);
    if (right && top) AddRect(quads, innerMax, outerMax, uvMax, colour);
    if (left && top) AddRect(quads, {outerMin.x, innerMax.y}, {innerMin.x, outerMax.y}, {uvMin.x, uvMax.y}, colour);
    if (bottom && right) AddRect(quads, {innerMax.x, outerMin.y}, {outerMax.x, innerMin.y}, {uvMax.x, uvMin.y}, colour);
}

void Heeling::ModifyMesh(std::vector<Engine::Vertex>& quads) {
    if (!IsActiveAndEnabled() || quads.empty()) return;
    Engine::Vec2 sum{0, 0};
    float corners = 0;
    // Averages over triangle corners instead of vertices, so each quad adds a weight of 6. For a
    // square from 0 to 10, x sums to 0*2 + 10*1 + 10*2 + 0*1 = 30, and 30 / 6 gives 5. The list is
    // not empty here, so the divisor is never 0.
    for (size_t i = 0; i < quads.size(); ++i) {
        const auto weight = static_cast<float>(TriangleCorners(i));
        sum += Engine::Vec2(quads[i].x, quads[i].y) * weight;
        corners += weight;
    }
    const Engine::Vec2 centre = sum / corners;
    for (Engine::Vertex& v : quads) {
        v.x = v.x > centre.x ? v.x + heelX.x * v.y : v.x - heelX.y * v.y;
        // Uses the x that the line above has just sheared, so the order matters. A vertex at (10,
        // 10) right of and above the centre, with heelX.x 0.5 and heelY.x 0.1, goes to x = 15 and
        // then y = 10 + 0.1 * 15 = 11.5; the old x would give 11.
        v.y = v.y > centre.y ? v.y + heelY.x * v.x : v.y - heelY.y * v.x;
    }
}

Engine::Vec3 Radial::GetOffset(float radPos) const {
    // radPos is not clamped, so values outside 0 to 1 continue round the circle. With AngleStart 0
    // and Angle 45, a radPos of 1 gives about (0.707, 0.707).
    const float a = (AngleStart + Angle * radPos) * kDegrees;
    return {std::cos(a), std::sin(a), 0};
}

void Radial::ModifyMesh(std::vector<Engine::Vertex>& quads) {
    if (!IsActiveAndEnabled() || quads.empty()) return;
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    // Positions start at opposite extremes so that the first vertex sets them. The texture bounds
    // start at 1 and 0 instead, which presumes coordinates between 0 and 1.
    float minY = minX, maxY = maxX, minU = 1, maxU = 0, minV = 1, maxV = 0;
    for (const Engine::Vertex& v : quads) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
        minU = std::min(minU, v.u);
        maxU = std::max(maxU, v.u);
        minV = std::min(minV, v.v);
        maxV = std::max(maxV, v.v);
    }
    // Read before the list is cleared; the whole strip takes the first vertex's colour. With fewer
    // than two whole cross-sections no quad follows, and the mesh stays empty.
    const uint32_t colour = quads.front().color;
    quads.clear();
    // Only whole cross-sections that both lists hold: an odd point or a missing texture point is left out.
    const size_t pairs = std::min(normalizedPos.size(), normalizedUV.size()) / 2;
    const Engine::Vec2 minPos(minX, minY), sizePos(maxX - minX, maxY - minY);
    const Engine::Vec2 minUV(minU, minV), sizeUV(maxU - minU, maxV - minV);
    const auto point = [&](size_t k) {
        const Engine::Vec2 at = UVLerp(minPos, sizePos, normalizedPos[k]);
        const Engine::Vec2 uv = UVLerp(minUV, sizeUV, normalizedUV[k]);
        return Engine::Vertex{at.x, at.y, 0, uv.x, uv.y, colour};
    };
    // Two cross-sections in a row make one quad of the strip.
    for (size_t pair = 1; pair < pairs; ++pair) {
        // Points are taken round the outline of the quad: the first pass lists points 0, 2, 3, 1.
        // Listing them as 0, 1, 2, 3 would make the quad cross itself. Three cross-sections give
        // two quads.
        const size_t previous = 2 * (pair - 1), current = 2 * pair;
        quads.push_back(point(previous));
        quads.push_back(point(current));
        quads.push_back(point(current + 1));
        quads.push_back(point(previous + 1));
    }
}

void Radios::ModifyMesh(std::vector<Engine::Vertex>& quads) {
    if (!IsActiveAndEnabled() || quads.empty()) return;
    float m = quads.front().x;
    for (const Engine::Vertex& v : quads) m = std::max(m, v.x);
    // m divides the phase below.
    if (m == 0) return;
    // The phase is in radians and runs from addX at the largest x to addX + 2 at x = 0. With the
    // defaults and m at 100, x = 100 shifts y by 15 * sin(-0.4), about -5.8, and x = 0 by 15 *
    // sin(1.6), about 15.
    for (Engine::Vertex& v : quads) v.y += radios * std::sin(addX + 2 * (m - v.x) / m);
}

void RotateUV::ModifyMesh(std::vector<Engine::Vertex>& quads) {
    if (!IsActiveAndEnabled() || quads.empty()) return;
    float minU = 1, maxU = 0, minV = 1, maxV = 0;
    for (const Engine::Vertex& v : quads) {
        minU = std::min(minU, v.u);
        maxU = std::max(maxU, v.u);
        minV = std::min(minV, v.v);
        maxV = std::max(maxV, v.v);
    }
    const float cu = (minU + maxU) * 0.5f, cv = (minV + maxV) * 0.5f, hu = maxU - cu, hv = maxV - cv;
    for (Engine::Vertex& v : quads) {
        const float du = v.u - cu, dv = v.v - cv;
        float theta = 0;
        // A point on the centre has no direction, and dividing by its length would give NaN; it
        // keeps theta 0.
        if (std::sqrt(du * du + dv * dv) >= 1e-15f) {
            // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. acos
            // covers only 0 to 180 degrees, so the sign of dv picks the lower half.
            theta = std::acos(std::clamp(du / std::sqrt(du * du + dv * dv), -1.0f, 1.0f)) / kDegrees;
            if (dv < 0) theta = -theta;
        }
        // Only the direction from the centre survives; the distance is replaced by the half sizes.
        // In bounds of 0 to 1, the corner (1, 1) has theta 45: an angle of 0 puts it at about
        // (0.854, 0.854), an angle of 45 at (0.5, 1).
        v.u = cu + hu * std::cos((theta + angle) * kDegrees);
        v.v = cv + hv * std::sin((theta + angle) * kDegrees);
    }
}

}  // namespace Dravik
