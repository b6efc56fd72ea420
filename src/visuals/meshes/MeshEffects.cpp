#include "visuals/meshes/MeshEffects.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(Heeling)
DESCRIBE(Radial)
DESCRIBE(Radios)
DESCRIBE(RotateUV)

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

void Heeling::ModifyMesh(std::vector<Engine::Vertex>& quads) {
    if (!IsActiveAndEnabled() || quads.empty()) return;
    Engine::Vec2 sum{0, 0};
    float corners = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
        const auto weight = static_cast<float>(TriangleCorners(i));
        sum += Engine::Vec2(quads[i].x, quads[i].y) * weight;
        corners += weight;
    }
    const Engine::Vec2 centre = sum / corners;
    for (Engine::Vertex& v : quads) {
        v.x = v.x > centre.x ? v.x + heelX.x * v.y : v.x - heelX.y * v.y;
        v.y = v.y > centre.y ? v.y + heelY.x * v.x : v.y - heelY.y * v.x;
    }
}

Engine::Vec3 Radial::GetOffset(float radPos) const {
    const float a = (AngleStart + Angle * radPos) * kDegrees;
    return {std::cos(a), std::sin(a), 0};
}

void Radial::ModifyMesh(std::vector<Engine::Vertex>& quads) {
    if (!IsActiveAndEnabled() || quads.empty()) return;
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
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
    if (m == 0) return;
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
        if (std::sqrt(du * du + dv * dv) >= 1e-15f) {
            theta = std::acos(std::clamp(du / std::sqrt(du * du + dv * dv), -1.0f, 1.0f)) / kDegrees;
            if (dv < 0) theta = -theta;
        }
        v.u = cu + hu * std::cos((theta + angle) * kDegrees);
        v.v = cv + hv * std::sin((theta + angle) * kDegrees);
    }
}

}  // namespace Dravik
