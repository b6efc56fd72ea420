#pragma once
// Small reshapings of an interface graphic's quads, applied each time the graphic rebuilds them: a shear, a strip
// along prepared cross-sections, a sine bend, a turned texture and an edge that runs on past the rectangle. Each
// leaves an empty mesh alone.
#include <array>
#include <vector>

#include "base/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class RectTransform;
}  // namespace Engine
namespace Engine::Ui {
class Image;
}  // namespace Engine::Ui

namespace Dravik {

/// An image that runs on past its rectangle: the rest of `Border` (the nearest canvas when unset), with a margin of
/// 75 x `Borders` units around it, is covered with quads that repeat the outermost texels of `OwnerImage`'s sprite,
/// in its colour. So a backdrop sized for a phone also covers a wider screen. It rebuilds when it has moved by
/// `Borders` or more on an axis; without an owner image, or outside a canvas, it adds nothing.
class Fill : public Engine::MeshEffect {
    DESCRIBED(Fill, Engine::MeshEffect)

public:
    Engine::Ref<Engine::RectTransform> Border;
    Engine::Ref<Engine::Ui::Image> OwnerImage;
    float Borders = 100;

    /// Appends one quad from `min` to `max` with texture coordinates spread from `uvMin` to `uvMax`.
    static void AddRect(std::vector<Engine::Vertex>& quads, Engine::Vec2 min, Engine::Vec2 max, Engine::Vec2 uvMin,
                        Engine::Vec2 uvMax, uint32_t colour);
    /// The same with one texture point on every corner.
    static void AddRect(std::vector<Engine::Vertex>& quads, Engine::Vec2 min, Engine::Vec2 max, Engine::Vec2 uv,
                        uint32_t colour) {
        AddRect(quads, min, max, uv, uv, colour);
    }

    void ModifyMesh(std::vector<Engine::Vertex>& quads) override;

protected:
    void OnCreate() override;
    void Update() override;

private:
    /// The four corners of the quad being added; shared, since a rebuild adds its quads one after another.
    static inline std::array<Engine::Vertex, 4> quad{};
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Vec3 currentPos{0};
};

/// Shears the mesh away from its centre: the right and left halves by `heelX` (x grows with y), the upper and
/// lower halves by `heelY` (y grows with x), each half with its own factor.
class Heeling : public Engine::MeshEffect {
    DESCRIBED(Heeling, Engine::MeshEffect)

public:
    Engine::Vec2 heelX{0, 0};
    Engine::Vec2 heelY{0, 0};

    void ModifyMesh(std::vector<Engine::Vertex>& quads) override;
};

/// Replaces the mesh with a strip through the graphic's bounds: each pair of `normalizedPos` is one cross-section
/// (0 to 1 of the bounds), textured by the same entries of `normalizedUV`. Only the pairs that both lists hold
/// whole are used.
class Radial : public Engine::MeshEffect {
    DESCRIBED(Radial, Engine::MeshEffect)

public:
    int Segments = 5;
    int ExtraSizeSegments = 0;
    bool RectangleEdges = false;
    float AngleStart = 0;
    float Angle = 45;
    float Offset = 0;
    float UVPower = 1;
    bool Normalize = false;
    std::vector<Engine::Vec2> normalizedUV;
    std::vector<Engine::Vec2> normalizedPos;

    static Engine::Vec2 UVLerp(Engine::Vec2 min, Engine::Vec2 size, Engine::Vec2 normalized) {
        return min + size * normalized;
    }
    /// The unit direction at a position along the arc, from 0 at `AngleStart` to 1 at `AngleStart` + `Angle`.
    Engine::Vec3 GetOffset(float radPos) const;

    void ModifyMesh(std::vector<Engine::Vertex>& quads) override;
};

/// Bends the mesh along a sine wave of height `radios`, by how far each vertex lies left of the largest x. A mesh
/// whose largest x is 0 has no wave to follow and stays as it is.
class Radios : public Engine::MeshEffect {
    DESCRIBED(Radios, Engine::MeshEffect)

public:
    float radios = 15;
    float addX = -0.4f;

    void ModifyMesh(std::vector<Engine::Vertex>& quads) override;
};

/// Turns the texture by `angle` degrees inside its own bounds: each texture point moves onto the ellipse inscribed
/// in them, so a quad shows its texture turned and enlarged, never sampling outside.
class RotateUV : public Engine::MeshEffect {
    DESCRIBED(RotateUV, Engine::MeshEffect)

public:
    float angle = 0;

    void ModifyMesh(std::vector<Engine::Vertex>& quads) override;
};

}  // namespace Dravik
