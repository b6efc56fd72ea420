#pragma once
#include "base/Math.h"
#include "platform/graphics/GraphicsTypes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class CanvasGeometry;
class Material;
class PropertyBlock;
class Texture;

/// Where an item sorts: sorting layer index (back first), order in the layer, then distance along the camera's view
/// axis (far first) measured at `position`. Ties keep the order of submission.
struct SortKey {
    int layer = 0;
    int32_t order = 0;
    Vec3 position{0};
};

/// What an item is drawn with. The material and texture are compared by identity and must outlive the frame's draw;
/// a null texture draws untextured. `group` and `clip` are ids from AddGroup and AddClip, or -1. `properties`, a
/// renderer's overrides of its material, is compared by identity too and must outlive the draw; null has none.
struct DrawParams {
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    SortKey key;
    int group = -1;
    int clip = -1;
    const PropertyBlock* properties = nullptr;
};

/// A run of consecutive sorted items that share material, texture, clip and overrides: one draw call.
struct Batch {
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    std::optional<PixelRect> clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    const PropertyBlock* properties = nullptr;
};

/// One camera's draw items for a frame: quads and meshes with their sort keys, sorting groups and clip rectangles.
/// Sort and BuildBatches turn them into batches over one vertex and one index array; Clear keeps every buffer's
/// capacity, so a steady frame allocates nothing. Quads added one after another with the same parameters and the
/// same depth along the view axis become one item, as they could not sort apart: a flat field of sprites costs
/// little more than its vertices. Bad ids and nesting past 16 groups throw std::out_of_range.
class RenderQueue {
public:
    static constexpr int kMaxGroupDepth = 16;

    /// Empties the queue for a camera looking along `viewForward`: depth is measured along it as items are added.
    void Clear(const Vec3& viewForward = {0, 0, 1});
    /// A sorting group sorts as one item at `key` among its siblings (inside `parent`, or the queue); its members and
    /// inner groups sort among themselves.
    int AddGroup(const SortKey& key, int parent = -1);
    /// A scissor rectangle in pixels of the render target.
    int AddClip(const PixelRect& rect);

    /// Reserves `count` quads as one item and returns their 4 * count vertices to fill: corners in the order
    /// bottom left, bottom right, top right, top left (either winding draws). The pointer lasts until the next Add.
    Vertex* AddQuads(const DrawParams& params, uint32_t count);
    void AddQuad(const DrawParams& params, std::span<const Vertex, 4> corners);
    /// A generated mesh: triangles as indices into `vertices`.
    void AddMesh(const DrawParams& params, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    /// Adds a prepared canvas as one sorting group at `key` without rebuilding its geometry, every run with the
    /// canvas's overrides (null: none); returns the group.
    int AddCanvas(const CanvasGeometry& canvas, const SortKey& key, int parent = -1,
                  const PropertyBlock* properties = nullptr);

    /// Orders the items for drawing.
    void Sort();
    /// Fills Batches and Indices from the sorted order.
    void BuildBatches();

    std::span<const Vertex> Vertices() const { return {vertices.data(), vertexCount}; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }
    size_t ItemCount() const { return items.size(); }
    /// Item indices in drawing order after Sort (the order in which they were added).
    std::span<const uint32_t> DrawOrder() const { return order; }

private:
    // Where an item or a group sorts among its siblings: layer and order, depth along the view axis, submission.
    struct Node {
        uint64_t primary;
        float depth;
        uint32_t sequence;
    };
    struct Item {
        const Material* material;
        const Texture* texture;
        Node node;
        int group;
        int clip;
        uint32_t firstVertex;
        uint32_t vertexCount;
        // Mesh items index into meshIndices; quad items (indexCount 0) get their indices generated.
        uint32_t firstIndex;
        uint32_t indexCount;
        const PropertyBlock* properties;
    };
    struct Group {
        Node node;
        int parent;
        int nesting;
    };
    struct Entry {
        Node node;
        uint32_t item;
    };

    // Room for `count` more vertices; returns the first.
    uint32_t Grow(uint32_t count);
    Item& AddItem(const DrawParams& params, uint32_t count);
    Node NodeOf(const SortKey& key, uint32_t sequence) const;
    int Chain(const Item& item, Node* out) const;
    bool NestedLess(uint32_t a, uint32_t b) const;

    std::vector<Item> items;
    std::vector<Group> groups;
    std::vector<PixelRect> clips;
    // Only the first vertexCount are this frame's: the rest are kept, so that adding needs no clearing of new room.
    std::vector<Vertex> vertices;
    size_t vertexCount = 0;
    std::vector<uint32_t> meshIndices;
    std::vector<Entry> entries;
    std::vector<uint32_t> order;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    uint32_t nextSequence = 0;
    // Whether the last thing added was a quad item that later quads may join.
    bool lastJoinable = false;
    bool sorted = false;
    Vec3 forward{0, 0, 1};
};

}  // namespace Engine
