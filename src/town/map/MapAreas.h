#pragma once
// Lazy walks over the grid's nodes: a rectangle and the one-node ring around it. Nothing is computed until a
// walk is enumerated, each enumeration starts afresh, and nodes outside the grid are skipped.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "base/Math.h"
#include "town/map/Node.h"

namespace Dravik {

/// What both walks' iterators share: a step is `Step` and then `SkipOutside` of the derived iterator.
template <typename Derived>
class NodeWalk {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Node;
    using difference_type = std::ptrdiff_t;
    using pointer = Node*;
    using reference = Node&;

    Node* operator->() const { return &*Self(); }
    Derived& operator++() {
        Derived& self = Self();
        self.Step();
        self.SkipOutside();
        return self;
    }
    Derived operator++(int) {
        Derived copy = Self();
        ++*this;
        return copy;
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

/// The nodes of a rectangle from the largest x down (outer) and, for each x, the largest y down (inner).
class NodesInArea {
public:
    class iterator : public NodeWalk<iterator> {
    public:
        iterator() = default;
        iterator(const NodesInArea* area, int32_t x, int32_t y) : area(area), x(x), y(y) { SkipOutside(); }
        Node& operator*() const { return (*area->grid)[Index()]; }
        bool operator==(const iterator& other) const { return x == other.x && y == other.y; }

    private:
        friend NodeWalk<iterator>;
        size_t Index() const {
            return static_cast<size_t>(y) * static_cast<size_t>(area->size.x) + static_cast<size_t>(x);
        }
        bool Done() const { return x < area->xMin; }
        void Step() {
            if (--y < area->yMin) {
                --x;
                y = area->yMax;
            }
            if (Done()) *this = area->end();
        }
        void SkipOutside() {
            while (area && !Done() && (x < 0 || y < 0 || x >= area->size.x || y >= area->size.y)) Step();
        }

        const NodesInArea* area = nullptr;
        int32_t x = 0, y = 0;
    };

    NodesInArea() = default;
    /// From (xMax, yMax) down to (xMin, yMin), all inclusive.
    NodesInArea(std::vector<Node>* grid, Engine::IVec2 size, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax)
        : grid(grid), size(size), xMin(xMin), yMin(yMin), xMax(xMax), yMax(yMax) {}

    iterator begin() const {
        if (!grid || xMax < xMin || yMax < yMin) return end();
        return iterator(this, xMax, yMax);
    }
    iterator end() const { return iterator(nullptr, kEnd, kEnd); }

private:
    static constexpr int32_t kEnd = INT32_MIN;

    std::vector<Node>* grid = nullptr;
    Engine::IVec2 size{0};
    int32_t xMin = 0, yMin = 0, xMax = -1, yMax = -1;
};

/// The one-node ring around the rectangle (x0, y0)..(x1, y1): four sides from (x0 - 1, y0 - 1) along +x, +y, -x
/// and -y, each side starting on the corner where the last one ended, so every corner comes twice.
class NodesAroundArea {
public:
    class iterator : public NodeWalk<iterator> {
    public:
        iterator() = default;
        iterator(const NodesAroundArea* ring, bool atEnd) : ring(ring), side(atEnd ? 4 : 0) {
            if (ring && !atEnd) {
                position = {ring->x0 - 1, ring->y0 - 1};
                SkipOutside();
            }
        }
        Node& operator*() const {
            return (*ring->grid)[static_cast<size_t>(position.y) * static_cast<size_t>(ring->size.x) +
                                 static_cast<size_t>(position.x)];
        }
        bool operator==(const iterator& other) const {
            return side == other.side && (side == 4 || (step == other.step && position == other.position));
        }

    private:
        friend NodeWalk<iterator>;
        void Step();
        void SkipOutside();

        const NodesAroundArea* ring = nullptr;
        int side = 4;
        int32_t step = 0;
        Engine::IVec2 position{0};
    };

    NodesAroundArea() = default;
    NodesAroundArea(std::vector<Node>* grid, Engine::IVec2 size, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
        : grid(grid), size(size), x0(x0), y0(y0), x1(x1), y1(y1), empty(false) {}

    iterator begin() const { return empty ? end() : iterator(this, false); }
    iterator end() const { return iterator(this, true); }

private:
    int32_t SideLength(int side) const;

    std::vector<Node>* grid = nullptr;
    Engine::IVec2 size{0};
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty = true;
};

}  // namespace Dravik
