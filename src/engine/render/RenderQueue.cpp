/*
 * Collects quads, meshes and canvases, sorts them and turns them into index ranges of one draw
 * state each. After Clear, groups and clips must be added before the items that name them;
 * BuildBatches then sorts if needed and writes the indices in draw order. Vertices stay where they
 * were added, and only the indices follow the sorted order. Groups and items take numbers from one
 * sequence counter, which settles ties by order of adding.
 */
#include "engine/render/RenderQueue.h"

#include "engine/render/CanvasGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Engine {

// The view direction must be set before anything is added, because depth is computed once, at
// adding. The vertex array keeps its size; only the used count returns to 0.
void RenderQueue::Clear(const Vec3& viewForward) {
    forward = viewForward;
    items.clear();
    groups.clear();
    clips.clear();
    vertexCount = 0;
    meshIndices.clear();
    // Entries, order and indices are sized afresh by Sort and BuildBatches: kept at their size, they need no
    // clearing of the room they reuse.
    batches.clear();
    nextSequence = 0;
    lastJoinable = false;
    sorted = false;
}

// A parent must already exist, so parent indices point backwards and every walk up the chain ends.
// A top-level group has nesting 1, its child 2; the limit keeps chains within the fixed arrays of
// NestedLess.
int RenderQueue::AddGroup(const SortKey& key, int parent) {
    if (parent < -1 || parent >= static_cast<int>(groups.size()))
        throw std::out_of_range("render queue: unknown parent sorting group");
    const int nesting = parent < 0 ? 1 : groups[static_cast<size_t>(parent)].nesting + 1;
    if (nesting >= kMaxGroupDepth) throw std::out_of_range("render queue: sorting groups nest too deep");
    groups.push_back({NodeOf(key, nextSequence++), parent, nesting});
    lastJoinable = false;
    sorted = false;
    return static_cast<int>(groups.size()) - 1;
}

int RenderQueue::AddClip(const PixelRect& rect) {
    clips.push_back(rect);
    return static_cast<int>(clips.size()) - 1;
}

// The array's size is the room, vertexCount the part in use. With room for 100 and 98 used, adding
// 4 resizes to max(102, 200) = 200. A resize can move the data, so earlier vertex pointers must
// not be used after it.
uint32_t RenderQueue::Grow(uint32_t count) {
    const auto first = static_cast<uint32_t>(vertexCount);
    vertexCount += count;
    if (vertexCount > vertices.size()) vertices.resize(std::max(vertexCount, vertices.size() * 2));
    return first;
}

RenderQueue::Item& RenderQueue::AddItem(const DrawParams& params, uint32_t count) {
    // Both ids are checked before anything changes, so a throw leaves the queue as it was.
    if (params.group < -1 || params.group >= static_cast<int>(groups.size()))
        throw std::out_of_range("render queue: unknown sorting group");
    if (params.clip < -1 || params.clip >= static_cast<int>(clips.size()))
        throw std::out_of_range("render queue: unknown clip");
    const uint32_t first = Grow(count);
    lastJoinable = false;
    sorted = false;
    return items.emplace_back(Item{params.material, params.texture, NodeOf(params.key, nextSequence++), params.group,
                                   params.clip, first, count, 0, 0, params.properties});
}

Vertex* RenderQueue::AddQuads(const DrawParams& params, uint32_t count) {
    if (lastJoinable) {
        // Nothing can sort between two quads of one state at one depth added in a row: they draw as one item.
        Item& last = items.back();
        const Node node = NodeOf(params.key, last.node.sequence);
        if (last.material == params.material && last.texture == params.texture && last.group == params.group &&
            last.clip == params.clip && last.properties == params.properties && last.node.primary == node.primary &&
            last.node.depth == node.depth) {
            // The last item's vertices end at vertexCount, because every other way of adding
            // clears lastJoinable; the new ones follow them directly. The item keeps its sort
            // node, so a finished sort stays valid.
            last.vertexCount += count * 4;
            const uint32_t first = Grow(count * 4);
            return vertices.data() + first;
        }
    }
    const Item& item = AddItem(params, count * 4);
    lastJoinable = true;
    return vertices.data() + item.firstVertex;
}

void RenderQueue::AddQuad(const DrawParams& params, std::span<const Vertex, 4> corners) {
    std::memcpy(AddQuads(params, 1), corners.data(), sizeof(Vertex) * 4);
}

void RenderQueue::AddMesh(const DrawParams& params, std::span<const Vertex> meshVertices,
                          std::span<const uint32_t> meshTriangles) {
    for (const uint32_t index : meshTriangles)
        if (index >= meshVertices.size()) throw std::out_of_range("render queue: mesh index past its vertices");
    Item& item = AddItem(params, static_cast<uint32_t>(meshVertices.size()));
    std::copy(meshVertices.begin(), meshVertices.end(), vertices.begin() + item.firstVertex);
    item.firstIndex = static_cast<uint32_t>(meshIndices.size());
    // Drops a trailing partial triangle: 7 / 3 * 3 = 6 indices. They stay relative to the mesh
    // until BuildBatches adds firstVertex.
    item.indexCount = static_cast<uint32_t>(meshTriangles.size() / 3 * 3);
    meshIndices.insert(meshIndices.end(), meshTriangles.begin(), meshTriangles.begin() + item.indexCount);
}

int RenderQueue::AddCanvas(const CanvasGeometry& canvas, const SortKey& key, int parent,
                           const PropertyBlock* properties) {
    const int group = AddGroup(key, parent);
    const int clipBase = static_cast<int>(clips.size());
    clips.insert(clips.end(), canvas.Clips().begin(), canvas.Clips().end());
    for (const auto& run : canvas.Runs()) {
        // Canvas clips count from 0, so they move up by the clips already here: with 2 in the
        // queue, canvas clip 1 becomes 3. The runs share one key, and their sequence keeps them in
        // canvas order.
        const DrawParams params{run.material, run.texture, key, group, run.clip < 0 ? -1 : clipBase + run.clip,
                                properties};
        const Item& item = AddItem(params, run.vertexCount);
        std::memcpy(vertices.data() + item.firstVertex, canvas.Vertices().data() + run.firstVertex,
                    sizeof(Vertex) * run.vertexCount);
    }
    return group;
}

// Packs layer above order in one integer. Flipping the top bit makes unsigned comparison follow
// signed order: -1 becomes 0x7FFFFFFF, just below 0 at 0x80000000.
RenderQueue::Node RenderQueue::NodeOf(const SortKey& key, uint32_t sequence) const {
    const uint64_t layer = static_cast<uint32_t>(key.layer) ^ 0x80000000u;
    const uint64_t inLayer = static_cast<uint32_t>(key.order) ^ 0x80000000u;
    float depth = glm::dot(key.position, forward);
    // A NaN depth would break the strict ordering that std::sort requires.
    if (!std::isfinite(depth)) depth = 0;
    return {(layer << 32) | inLayer, depth, sequence};
}

// Outermost group first, the item itself last.
int RenderQueue::Chain(const Item& item, Node* out) const {
    // Counts the groups first so that the chain can be filled from the back: an item in group 2,
    // whose parent is group 0, gives group 0, group 2, item, and 3 is returned.
    int count = 0;
    for (int g = item.group; g >= 0; g = groups[static_cast<size_t>(g)].parent) ++count;
    out[count] = item.node;
    int at = count;
    for (int g = item.group; g >= 0; g = groups[static_cast<size_t>(g)].parent)
        out[--at] = groups[static_cast<size_t>(g)].node;
    return count + 1;
}

namespace {
template <typename Place>
int CompareNodes(const Place& a, const Place& b) {
    if (a.primary != b.primary) return a.primary < b.primary ? -1 : 1;
    // The larger depth goes first, so farther things are drawn before nearer ones.
    if (a.depth != b.depth) return a.depth > b.depth ? -1 : 1;
    if (a.sequence != b.sequence) return a.sequence < b.sequence ? -1 : 1;
    return 0;
}
}  // namespace

// The first level where the two chains differ decides, which keeps a group's contents together. An
// item compared with itself gives false, as std::sort needs.
bool RenderQueue::NestedLess(uint32_t a, uint32_t b) const {
    Node chainA[kMaxGroupDepth + 1], chainB[kMaxGroupDepth + 1];
    const int lengthA = Chain(items[a], chainA);
    const int lengthB = Chain(items[b], chainB);
    for (int level = 0; level < lengthA && level < lengthB; ++level) {
        const int c = CompareNodes(chainA[level], chainB[level]);
        if (c != 0) return c < 0;
    }
    return false;
}

void RenderQueue::Sort() {
    entries.resize(items.size());
    for (uint32_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        int root = item.group;
        while (root >= 0 && groups[static_cast<size_t>(root)].parent >= 0)
            root = groups[static_cast<size_t>(root)].parent;
        // Carrying the outermost group's node lets items of different top-level groups be ordered
        // without building their chains.
        entries[i] = {root < 0 ? item.node : groups[static_cast<size_t>(root)].node, i};
    }
    auto less = [this](const Entry& a, const Entry& b) {
        const int c = CompareNodes(a.node, b.node);
        return c != 0 ? c < 0 : NestedLess(a.item, b.item);
    };
    // The check costs one pass and saves the sort when items were added in draw order.
    if (!std::is_sorted(entries.begin(), entries.end(), less)) std::sort(entries.begin(), entries.end(), less);
    order.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) order[i] = entries[i].item;
    sorted = true;
}

void RenderQueue::BuildBatches() {
    if (!sorted) Sort();
    size_t total = 0;
    // Sizing the array once up front keeps the raw pointer valid through the loop; every 4 quad
    // vertices give 6 indices.
    for (const Item& item : items) total += item.indexCount ? item.indexCount : item.vertexCount / 4 * 6;
    indices.resize(total);
    batches.clear();
    uint32_t* out = indices.data();
    for (const uint32_t i : order) {
        const Item& item = items[i];
        const auto start = static_cast<uint32_t>(out - indices.data());
        if (item.indexCount) {
            const uint32_t* in = meshIndices.data() + item.firstIndex;
            for (uint32_t k = 0; k < item.indexCount; ++k) *out++ = item.firstVertex + in[k];
        } else {
            // A quad starting at vertex 8 gives the triangles 8, 9, 10 and 10, 11, 8.
            for (uint32_t v = item.firstVertex, end = item.firstVertex + item.vertexCount / 4 * 4; v < end; v += 4) {
                out[0] = v;
                out[1] = v + 1;
                out[2] = v + 2;
                out[3] = v + 2;
                out[4] = v + 3;
                out[5] = v;
                out += 6;
            }
        }
        const auto count = static_cast<uint32_t>(out - indices.data()) - start;
        // An empty item must neither open a batch nor split two that match.
        if (!count) continue;
        const std::optional<PixelRect> clip =
            item.clip < 0 ? std::nullopt : std::optional<PixelRect>(clips[static_cast<size_t>(item.clip)]);
        if (!batches.empty()) {
            Batch& last = batches.back();
            // The new indices directly follow the last batch's, so raising its count is enough:
            // two matching quads make one batch of 12. Groups are not compared, because the order
            // is already settled.
            if (last.material == item.material && last.texture == item.texture && last.clip == clip &&
                last.properties == item.properties) {
                last.indexCount += count;
                continue;
            }
        }
        batches.push_back({item.material, item.texture, clip, start, count, item.properties});
    }
}

}  // namespace Engine
