#pragma once
// The world seen through a wobbling pane: chosen cameras draw into a texture that an interface picture shows over a
// grid of vertices, and pushes on the grid ripple outward and die away.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/ui/Graphic.h"
#include "platform/graphics/GraphicsTypes.h"

namespace Engine {
class FrameBuffer;
class RawImage;
class RectTransform;
class SceneCamera;
}  // namespace Engine

namespace Dravik {

/// A mesh effect on the picture (`TextureTarget`) that shows what `TargetCameras` draw. The picture's quads become
/// a grid over `TargetRect`, `Size` cells along its longer side; a pulse or an explosion displaces grid nodes, and a
/// simulation at 25 steps a second passes 60 % of each node's displacement on to its neighbours until no node is
/// displaced by more than 0.05; a held pointer (a drag) settles it at once, so the picture never wobbles under the
/// player's finger. The grid's border nodes slide only along their border, so the picture always covers its
/// rectangle. Without a graphics context it makes no texture and the cameras keep drawing to the screen; a texture
/// of a context that is gone is made again.
class RenderOverride : public Engine::MeshEffect {
    DESCRIBED(RenderOverride, Engine::MeshEffect)

public:
    struct NodeData {
        Engine::Vec2 CurrentOffset{0, 0};
        Engine::Vec2 OffsetMod{0, 0};
    };

    /// The one that came alive last.
    static RenderOverride* Instance() { return instance.Get(); }

    /// A push at a point of the grid (0 to 1 on both axes), shared bilinearly by the four nodes around it.
    void AddPulse(Engine::Vec2 normalized, float power);
    /// A push away from a point, weaker with distance, over `radius` grid cells.
    void AddExplosion(Engine::Vec2 normalized, float power, float radius);
    /// An explosion at where a world point shows through the game camera; nothing while a pointer is held, which
    /// may be a drag.
    void SampleExplosion(const Engine::Vec3& world, float power = 100, float radius = 2.5f);
    /// The same at where a node shows: an interface node through the interface camera, a world one through the
    /// game camera.
    void SampleExplosion(const Engine::Node& target, float power, float radius);
    /// Pushes the eight neighbours of node (x, y), outward, or only those on the side of `direction`.
    void SendRipple(int x, int y, float power, std::optional<Engine::Vec2> direction = std::nullopt);

    void InitMesh();
    void InitTexture();
    void RecreateTextureIfNull();

    void ModifyMesh(std::vector<Engine::Vertex>& quads) override;

    std::vector<Engine::Ref<Engine::SceneCamera>> TargetCameras;
    Engine::Ref<Engine::RawImage> TextureTarget;
    Engine::Ref<Engine::RectTransform> TargetRect;
    float QualityKoef = 1;
    int Size = 30;
    Engine::TextureFormat Format = Engine::TextureFormat::Rgba8;
    /// The depth buffer of the texture, in bits.
    static constexpr int kDepthBits = 24;

    Engine::IVec2 size{1, 1};
    Engine::IVec2 VertexCount{2, 2};
    std::vector<Engine::Vertex> vertexesRef;
    std::vector<Engine::Vertex> vertexes;
    std::vector<int> indices;
    std::vector<NodeData> offsets;
    Engine::IVec2 resolution{0, 0};
    std::shared_ptr<Engine::FrameBuffer> renderTarget;
    bool Animating() const { return animationRoutine.IsRunning(); }

    static const std::array<Engine::Vec3, 8>& rippleOffsets();
    static const std::array<Engine::IVec2, 8>& rippleOffsetsInt();
    static constexpr double fps30 = 0.04;
    static constexpr uint32_t colorWhite = 0xffffffffu;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnPause(bool paused) override;

private:
    Engine::Routine PulseAnimation();
    void StartAnimation();
    void ReleaseTexture();
    NodeData* At(int x, int y);

    Engine::RoutineHandle animationRoutine;
    Engine::RoutineHandle recreateRoutine;
    static inline Engine::Ref<RenderOverride> instance;
};

}  // namespace Dravik
