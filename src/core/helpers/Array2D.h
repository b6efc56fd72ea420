#pragma once
// A two-dimensional array stored row after row.
#include <stdexcept>
#include <vector>

namespace Dravik {

/// A fixed-size grid of values; element [i, j] sits at i * Length(1) + j. Indexing outside throws std::out_of_range.
template <typename T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int rows, int columns, const T& fill = T())
        : rows(rows > 0 ? rows : 0),
          columns(columns > 0 ? columns : 0),
          cells(static_cast<size_t>(this->rows) * static_cast<size_t>(this->columns), fill) {}

    /// The length of dimension 0 (rows) or 1 (columns).
    int Length(int dimension) const { return dimension == 0 ? rows : columns; }
    bool Contains(int i, int j) const { return i >= 0 && i < rows && j >= 0 && j < columns; }

    T& At(int i, int j) { return cells.at(Index(i, j)); }
    const T& At(int i, int j) const { return cells.at(Index(i, j)); }

private:
    size_t Index(int i, int j) const {
        if (!Contains(i, j)) throw std::out_of_range("index outside the two-dimensional array");
        return static_cast<size_t>(i) * static_cast<size_t>(columns) + static_cast<size_t>(j);
    }

    int rows = 0;
    int columns = 0;
    std::vector<T> cells;
};

}  // namespace Dravik
