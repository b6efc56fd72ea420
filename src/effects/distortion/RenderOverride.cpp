/*
 * Draws the target cameras into an offscreen texture, shows it on a picture, and ripples that
 * picture by bending a grid of nodes. AddPulse and AddExplosion only add impulses to OffsetMod;
 * the PulseAnimation routine folds them into CurrentOffset, passes part of each displacement on to
 * the neighbours and asks for a redraw. ModifyMesh then replaces the picture's quads with the
 * displaced grid. The grid must exist before impulses arrive, so it is built on creation and again
 * when the screen size changes. The texture is tied to the graphics context it was made in and is
 * rebuilt when that context changes.
 */
#include "effects/distortion/RenderOverride.h"

#include <cmath>
#include <numbers>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/cameras/SceneCamera.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "gui/GUIManager.h"
#include "platform/graphics/FrameBuffer.h"
#include "platform/graphics/GraphicsContext.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(RenderOverride)
using RenderTextureFormat = Engine::TextureFormat;
DESCRIBE_ENUM(RenderTextureFormat, {"Rgba8", 0}, {"R8", 1})

void RenderOverride::Describe(Engine::Type<RenderOverride>& type) {
    type.Field("TargetCameras", &RenderOverride::TargetCameras);
    type.Field("TextureTarget", &RenderOverride::TextureTarget).Required();
    type.Field("TargetRect", &RenderOverride::TargetRect).Required();
    type.Field("QualityKoef", &RenderOverride::QualityKoef);
    type.Field("Size", &RenderOverride::Size);
    type.Field("Format", &RenderOverride::Format);
}

namespace {

// Nearest whole number, halves to even.
int RoundEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// A displacement below this is at rest: the simulation ends on the first step that leaves every node below it.
constexpr float kRestOffset = 0.05f;
// The shares add up to 1: a displacement of length 1 keeps 0.4 and hands out 0.6. The motion still
// fades, because the handed-out part fans out in several directions that partly cancel, and
// whatever would land outside the grid is lost.
constexpr float kKeptShare = 0.4f, kPassedShare = 0.6f;

}  // namespace

// Unit vectors to the eight neighbours, 45 degrees apart and starting at +x; k = 1 is about
// (0.707, 0.707).
const std::array<Engine::Vec3, 8>& RenderOverride::rippleOffsets() {
    static const std::array<Engine::Vec3, 8> directions = [] {
        std::array<Engine::Vec3, 8> made{};
        for (int k = 0; k < 8; ++k) {
            const float angle = static_cast<float>(k) / 8 * 2 * std::numbers::pi_v<float>;
            made[k] = {std::cos(angle), std::sin(angle), 0};
        }
        return made;
    }();
    return directions;
}

// Rounding turns the unit vectors into grid steps with the same index: 0.707 becomes 1, so k = 1
// is the diagonal step (1, 1), and the tiny cosine error at 90 degrees becomes 0.
const std::array<Engine::IVec2, 8>& RenderOverride::rippleOffsetsInt() {
    static const std::array<Engine::IVec2, 8> steps = [] {
        std::array<Engine::IVec2, 8> made{};
        for (int k = 0; k < 8; ++k) made[k] = {RoundEven(rippleOffsets()[k].x), RoundEven(rippleOffsets()[k].y)};
        return made;
    }();
    return steps;
}

void RenderOverride::OnCreate() {
    instance = this;
    InitMesh();
}

void RenderOverride::OnDestroy() {
    // A newer instance may have taken the slot already, and it must not be cleared by the old one.
    if (instance.Get() == this) instance.Reset();
}

void RenderOverride::InitMesh() {
    const Engine::Rect rect = TargetRect ? TargetRect->LocalRect() : Engine::Rect{0, 0, 1, 1};
    const float aspect = rect.height > 0 ? rect.width / rect.height : 1;
    const int cells = std::max(Size, 1);
    // Size counts the cells along the longer side, and the other side follows the aspect to keep
    // cells nearly square. Size 20 on a 1600 by 900 rectangle gives 20 by 11 cells, hence 21 by 12
    // nodes.
    size = aspect >= 1 ? Engine::IVec2{cells, std::max(1, RoundEven(cells / aspect))}
                       : Engine::IVec2{std::max(1, RoundEven(aspect * cells)), cells};
    VertexCount = size + Engine::IVec2{1, 1};
    const size_t count = static_cast<size_t>(VertexCount.x) * static_cast<size_t>(VertexCount.y);
    vertexesRef.assign(count, Engine::Vertex{});
    // Clears any ripple in progress too, since old displacements would not fit a grid of another
    // shape.
    offsets.assign(count, NodeData{});
    for (int y = 0; y < VertexCount.y; ++y)
        for (int x = 0; x < VertexCount.x; ++x) {
            Engine::Vertex& v = vertexesRef[static_cast<size_t>(x + y * VertexCount.x)];
            v.u = v.x = static_cast<float>(x) / static_cast<float>(size.x);
            v.v = v.y = static_cast<float>(y) / static_cast<float>(size.y);
            v.color = colorWhite;
        }
    // vertexesRef stays as the grid at rest; vertexes is the working copy that ModifyMesh
    // displaces.
    vertexes = vertexesRef;
    indices.clear();
    const int w = VertexCount.x;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            const int m = x + y * w;
            indices.insert(indices.end(), {m, m + w, m + 1, m + 1, m + w, m + 1 + w});
        }
    Refresh();
}

void RenderOverride::ReleaseTexture() {
    // Only cameras that still draw into this target are reset, so one that was redirected
    // elsewhere keeps its own.
    for (const auto& camera : TargetCameras)
        if (camera && camera->TargetTexture() == renderTarget) camera->SetTargetTexture(nullptr);
    if (TextureTarget) TextureTarget->SetTexture(nullptr);
    renderTarget.reset();
}

void RenderOverride::InitTexture() {
    // Releasing first means that each early return below leaves these cameras drawing to the
    // screen rather than into an old texture.
    ReleaseTexture();
    // Without a graphics context (a test, a window that is gone) the cameras draw to the screen as before.
    if (Engine::GraphicsContext::Current() == 0) {
        if (TextureTarget) TextureTarget->SetEnabled(false);
        return;
    }
    // A QualityKoef of 0.5 on a 1920 by 1080 screen gives 960 by 540; the lower bound of 1
    // prevents an empty buffer.
    const int width = std::max(1, RoundEven(QualityKoef * static_cast<float>(resolution.x)));
    const int height = std::max(1, RoundEven(QualityKoef * static_cast<float>(resolution.y)));
    try {
        renderTarget = std::make_shared<Engine::FrameBuffer>(width, height, Format, kDepthBits);
    } catch (const std::exception& e) {
        Engine::Log::Warning("The screen's ripple is off: {}", e.what());
        if (TextureTarget) TextureTarget->SetEnabled(false);
        return;
    }
    // The cameras are redirected only once the buffer has been built, so a failed construction
    // cannot leave them without a screen.
    for (const auto& camera : TargetCameras)
        if (camera) camera->SetTargetTexture(renderTarget);
    if (TextureTarget) {
        // Share the texture with the picture for as long as the target lives.
        TextureTarget->SetTexture(std::shared_ptr<const Engine::Texture>(renderTarget, &renderTarget->ColorTexture()));
        TextureTarget->SetEnabled(true);
    }
}

void RenderOverride::RecreateTextureIfNull() {
    if (!renderTarget || renderTarget->ColorTexture().Context() != Engine::GraphicsContext::Current()) InitTexture();
}

void RenderOverride::OnEnable() {
    MeshEffect::OnEnable();
    // The picture stays hidden until InitTexture has something to show on it.
    if (TextureTarget) TextureTarget->SetEnabled(false);
    resolution = Engine::SceneCamera::ScreenSize();
    InitTexture();
    // The component travels as a parameter, which is copied into the coroutine's frame; a lambda
    // capture would die with the temporary closure before the wait ends. The reference is tested
    // after the wait because the component may be gone by then.
    recreateRoutine = StartRoutine([](Engine::Ref<RenderOverride> self) -> Engine::Routine {
        co_await Engine::Seconds(0.1);
        if (self) self->RecreateTextureIfNull();
    }(Engine::Ref<RenderOverride>(this)));
}

void RenderOverride::OnDisable() {
    // Both routines stop before the release, otherwise the delayed check could build a new target
    // for a disabled component.
    StopRoutine(animationRoutine);
    StopRoutine(recreateRoutine);
    ReleaseTexture();
    if (TextureTarget) TextureTarget->SetEnabled(false);
    MeshEffect::OnDisable();
}

void RenderOverride::Update() {
    const Engine::IVec2 screen = Engine::SceneCamera::ScreenSize();
    // A new size may change the aspect, so the grid is rebuilt along with the texture. The other
    // branch requires an existing target, so a failed creation is not repeated every frame.
    if (screen != resolution) {
        resolution = screen;
        InitMesh();
        InitTexture();
    } else if (renderTarget && renderTarget->ColorTexture().Context() != Engine::GraphicsContext::Current()) {
        InitTexture();
    }
}

void RenderOverride::OnPause(bool paused) {
    // Unlike Update, this also retries when there is no target at all.
    if (!paused) RecreateTextureIfNull();
}

RenderOverride::NodeData* RenderOverride::At(int x, int y) {
    // Null outside the grid lets callers address neighbours of border nodes without checking
    // bounds themselves.
    if (x < 0 || y < 0 || x >= VertexCount.x || y >= VertexCount.y) return nullptr;
    const size_t index = static_cast<size_t>(x + y * VertexCount.x);
    return index < offsets.size() ? &offsets[index] : nullptr;
}

// Pushes the eight neighbours outwards, sharing power among them by weight; the node itself is
// untouched. With a direction, a neighbour's weight is its dot product with it, and those behind
// get 0. For direction (1, 0) and power 0.6, the right neighbour gets about 0.249 and the two
// right diagonals about 0.176 each.
void RenderOverride::SendRipple(int x, int y, float power, std::optional<Engine::Vec2> direction) {
    std::array<float, 8> weights{};
    float sum = 0;
    for (int k = 0; k < 8; ++k) {
        const Engine::Vec3& unit = rippleOffsets()[k];
        weights[k] = direction ? std::max(0.0f, unit.x * direction->x + unit.y * direction->y) : 1.0f;
        sum += weights[k];
    }
    // A zero direction gives no weight to anyone, and the division below would fail.
    if (sum <= 0) return;
    for (int k = 0; k < 8; ++k) {
        NodeData* node = At(x + rippleOffsetsInt()[k].x, y + rippleOffsetsInt()[k].y);
        if (node) node->OffsetMod += Engine::Vec2(rippleOffsets()[k]) * (weights[k] / sum * power);
    }
}

void RenderOverride::AddPulse(Engine::Vec2 normalized, float power) {
    const Engine::Vec2 p{normalized.x * static_cast<float>(VertexCount.x - 1),
                         normalized.y * static_cast<float>(VertexCount.y - 1)};
    const int fx = static_cast<int>(std::floor(p.x)), fy = static_cast<int>(std::floor(p.y));
    // Splits the power bilinearly among the four nodes around the point. At p = (2.25, 3) the node
    // (2, 3) sends 0.75 of it, (3, 3) sends 0.25, and the two nodes at y = 4 send 0.
    for (int x = fx + 1; x >= fx; --x)
        for (int y = fy + 1; y >= fy; --y)
            SendRipple(
                x, y,
                (1 - std::abs(p.x - static_cast<float>(x))) * power * (1 - std::abs(p.y - static_cast<float>(y))));
    StartAnimation();
}

// The radius is measured in grid cells, while the power is a displacement in the picture's local
// units.
void RenderOverride::AddExplosion(Engine::Vec2 normalized, float power, float radius) {
    const Engine::Vec2 p{normalized.x * static_cast<float>(VertexCount.x - 1),
                         normalized.y * static_cast<float>(VertexCount.y - 1)};
    const int x0 = static_cast<int>(std::floor(p.x - radius)), x1 = static_cast<int>(std::ceil(p.x + radius));
    const int y0 = static_cast<int>(std::floor(p.y - radius)), y1 = static_cast<int>(std::ceil(p.y + radius));
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            NodeData* node = At(x, y);
            if (!node) continue;
            const Engine::Vec2 away = Engine::Vec2(static_cast<float>(x), static_cast<float>(y)) - p;
            const float d = glm::length(away);
            // A node at the centre has no direction to move in, and the corners of the scanned
            // square lie beyond the radius. This also skips every node when the radius is 0,
            // before the division by it.
            if (d < 0.001f || d > radius) continue;
            // The push falls off linearly: with radius 4, a node at distance 1 gets 0.75 of the
            // power and one at distance 4 gets none.
            node->OffsetMod += away / d * power * (1 - d / radius);
        }
    StartAnimation();
}

void RenderOverride::SampleExplosion(const Engine::Vec3& world, float power, float radius) {
    // A held pointer may be a drag: the picture does not wobble under the player's finger.
    if (Engine::Input::Main().PointerDown()) return;
    Engine::WorldCamera* camera = GameCamera::Camera();
    if (!camera) return;
    const Engine::Vec3 viewport = camera->WorldToViewport(world);
    // Viewport coordinates serve directly as fractions of the grid.
    AddExplosion({viewport.x, viewport.y}, power, radius);
}

void RenderOverride::SampleExplosion(const Engine::Node& target, float power, float radius) {
    if (Engine::Input::Main().PointerDown() || !TargetRect) return;
    if (GUIManager::GetSpace(&target) != GUIManager::CoordSpace::UISpace) {
        SampleExplosion(target.WorldPosition(), power, radius);
        return;
    }
    // Both through the interface camera: the node and the corners of the rectangle that the grid covers.
    using Space = GUIManager::CoordSpace;
    const Engine::Vec2 at(GUIManager::PositionConvert(target.WorldPosition(), Space::UISpace, Space::ScreenSpace));
    const Engine::Rect rect = TargetRect->LocalRect();
    const Engine::Node& frame = TargetRect->GetNode();
    const Engine::Vec2 low(
        GUIManager::PositionConvert(frame.TransformPoint({rect.Min(), 0}), Space::UISpace, Space::ScreenSpace));
    const Engine::Vec2 high(
        GUIManager::PositionConvert(frame.TransformPoint({rect.Max(), 0}), Space::UISpace, Space::ScreenSpace));
    const Engine::Vec2 span = high - low;
    // A collapsed or mirrored rectangle gives no usable fraction. Otherwise, with corners at 100
    // and 900, a node at 300 lands at 0.25.
    if (span.x <= 0 || span.y <= 0) return;
    AddExplosion((at - low) / span, power, radius);
}

void RenderOverride::StartAnimation() {
    // A running routine already reads the shared impulses, and a second one would advance the same
    // grid twice per step.
    if (!animationRoutine.IsRunning()) animationRoutine = StartRoutine(PulseAnimation());
}

Engine::Routine RenderOverride::PulseAnimation() {
    co_await Engine::NextFrame();
    // Each pass is one simulation step. No reference into offsets is held across the wait, because
    // InitMesh may replace its contents meanwhile. A pressed pointer ends the loop and the picture
    // snaps back to rest.
    while (!Engine::Input::Main().PointerDown()) {
        bool moved = false;
        // Folding impulses in before spreading makes the result independent of the visiting order:
        // the pass below writes neighbours only through OffsetMod, which counts from the next
        // step.
        for (NodeData& node : offsets) {
            node.CurrentOffset += node.OffsetMod;
            node.OffsetMod = {0, 0};
        }
        for (int x = 0; x < VertexCount.x; ++x)
            for (int y = 0; y < VertexCount.y; ++y) {
                NodeData& node = *At(x, y);
                const float a = glm::length(node.CurrentOffset);
                if (a <= kRestOffset) continue;
                moved = true;
                SendRipple(x, y, kPassedShare * a, node.CurrentOffset / a);
                node.CurrentOffset *= kKeptShare;
            }
        Refresh();
        co_await Engine::Seconds(fps30);
        if (!moved) break;
    }
    // Nodes at or below the rest threshold neither spread nor shrink, so their small remainder is
    // removed here.
    for (NodeData& node : offsets) node.CurrentOffset = {0, 0};
    Refresh();
}

void RenderOverride::ModifyMesh(std::vector<Engine::Vertex>& quads) {
    if (!IsActiveAndEnabled() || quads.empty()) return;
    // Covers a redraw that comes before OnCreate has built the grid.
    if (vertexesRef.empty()) InitMesh();
    const Engine::Rect rect = TargetRect ? TargetRect->LocalRect() : Engine::Rect{0, 0, 1, 1};
    // The rectangle's corners in the picture's own frame, when the rectangle is another node's.
    Engine::Vec2 origin = rect.Min(), span{rect.width, rect.height};
    if (TargetRect && &TargetRect->GetNode() != &GetNode()) {
        const Engine::Vec3 min = GetNode().InverseTransformPoint(TargetRect->GetNode().TransformPoint({rect.Min(), 0}));
        const Engine::Vec3 max = GetNode().InverseTransformPoint(TargetRect->GetNode().TransformPoint({rect.Max(), 0}));
        origin = Engine::Vec2(min);
        span = Engine::Vec2(max) - origin;
    }
    // Read before the quads are cleared, so that the grid keeps the tint of the graphic.
    const uint32_t colour = quads.front().color;
    for (size_t i = 0; i < vertexesRef.size(); ++i) {
        Engine::Vertex& v = vertexes[i];
        v = vertexesRef[i];
        // Undoes x + y * width: with 21 columns, index 23 is column 2, row 1.
        const int x = static_cast<int>(i) % VertexCount.x, y = static_cast<int>(i) / VertexCount.x;
        // A border node moves only along its border: pulled inwards it would open a gap at the picture's edge.
        const bool pinX = x == 0 || x == VertexCount.x - 1, pinY = y == 0 || y == VertexCount.y - 1;
        // Only the position moves while u and v stay, which is what bends the image. With origin
        // -400, span 800, u 0.25 and offset 6, x becomes -194.
        v.x = origin.x + span.x * v.u + (pinX ? 0 : offsets[i].CurrentOffset.x);
        v.y = origin.y + span.y * v.v + (pinY ? 0 : offsets[i].CurrentOffset.y);
        v.color = colour;
    }
    // The graphic draws quads: one per grid cell, corners bottom left, bottom right, top right, top left.
    quads.clear();
    const int w = VertexCount.x;
    // Quads share no vertices, so an inner node is written once for each of its four cells; 20 by
    // 11 cells give 880 vertices.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const int m = x + y * w;
            quads.push_back(vertexes[static_cast<size_t>(m)]);
            quads.push_back(vertexes[static_cast<size_t>(m + 1)]);
            quads.push_back(vertexes[static_cast<size_t>(m + 1 + w)]);
            quads.push_back(vertexes[static_cast<size_t>(m + w)]);
        }
}

}  // namespace Dravik
