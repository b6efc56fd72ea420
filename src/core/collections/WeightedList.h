#pragma once
// A list of values with weights that picks one at random in proportion to its weight.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/Random.h"

namespace Dravik {

/// Values with weights (1 unless given). `GetRandom` draws from the shared generator; an empty list, or one whose
/// weights sum to 0 or less, gives the caller's default, and an entry of weight 0 is never picked. Content stores
/// it as two parallel arrays, `values` and `weights`. Indices outside the list throw std::out_of_range.
template <typename T>
class WeightedList {
public:
    struct WeightedItem {
        T Value{};
        float Weight = 1;
    };
    struct WeightedItemCache {
        float Left = 0;
        float Right = 0;
    };
    struct RandomCache {
        std::vector<WeightedItemCache> weights;
        float weightSum = 0;
    };

    WeightedList() { items.reserve(4); }
    explicit WeightedList(int capacity) { items.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0); }

    void Add(T value, float weight = 1) {
        items.push_back({std::move(value), weight});
        cache.reset();
    }
    void Insert(int index, T value) {
        if (index < 0 || static_cast<size_t>(index) > items.size()) throw std::out_of_range("WeightedList index");
        items.insert(items.begin() + index, WeightedItem{std::move(value), 1});
        cache.reset();
    }
    void RemoveAt(int index) {
        CheckIndex(index);
        items.erase(items.begin() + index);
        cache.reset();
    }
    bool Remove(const T& value) {
        const int index = IndexOf(value);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void Clear() {
        items.clear();
        cache.reset();
    }

    const T& operator[](int index) const {
        CheckIndex(index);
        return items[static_cast<size_t>(index)].Value;
    }
    /// Replaces the value and keeps its weight.
    void Set(int index, T value) {
        CheckIndex(index);
        items[static_cast<size_t>(index)].Value = std::move(value);
    }
    /// The last entry with that value, or -1.
    int IndexOf(const T& value) const {
        for (size_t i = items.size(); i-- > 0;) {
            if (items[i].Value == value) return static_cast<int>(i);
        }
        return -1;
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    void CopyTo(std::vector<T>& array, int start) const {
        if (start < 0 || static_cast<size_t>(start) + items.size() > array.size()) {
            throw std::out_of_range("WeightedList copy does not fit");
        }
        for (size_t i = 0; i < items.size(); ++i) array[static_cast<size_t>(start) + i] = items[i].Value;
    }
    int Count() const { return static_cast<int>(items.size()); }
    int Capacity() const { return static_cast<int>(items.capacity()); }
    bool IsReadOnly() const { return false; }
    const std::vector<WeightedItem>& Items() const { return items; }

    T GetRandom(T fallback = T()) {
        if (!cache) BuildCache();
        if (items.empty() || !(cache->weightSum > 0)) return fallback;
        const float target = Engine::Random::Shared().Value() * cache->weightSum;
        if (target >= cache->weightSum) {
            for (size_t i = items.size(); i-- > 0;) {
                if (items[i].Weight > 0) return items[i].Value;
            }
            return fallback;
        }
        int low = 0;
        int high = static_cast<int>(items.size()) - 1;
        while (low <= high) {
            const int middle = (low + high) / 2;
            const WeightedItemCache& span = cache->weights[static_cast<size_t>(middle)];
            if (target >= span.Right) {
                low = middle + 1;
            } else if (target < span.Left) {
                high = middle - 1;
            } else {
                return items[static_cast<size_t>(middle)].Value;
            }
        }
        return fallback;
    }

    /// Fills the stored arrays from the entries.
    void OnBeforeSerialize() {
        values.clear();
        weights.clear();
        for (const auto& item : items) {
            values.push_back(item.Value);
            weights.push_back(item.Weight);
        }
    }
    /// Rebuilds the entries from as many stored pairs as both arrays hold.
    void OnAfterDeserialize() {
        items.clear();
        const size_t n = std::min(values.size(), weights.size());
        for (size_t i = 0; i < n; ++i) items.push_back({values[i], weights[i]});
        cache.reset();
    }

    auto begin() const { return ValueIterator{items.begin()}; }
    auto end() const { return ValueIterator{items.end()}; }

    std::vector<T> values;
    std::vector<float> weights;

private:
    struct ValueIterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        typename std::vector<WeightedItem>::const_iterator at;
        const T& operator*() const { return at->Value; }
        ValueIterator& operator++() {
            ++at;
            return *this;
        }
        ValueIterator operator++(int) {
            ValueIterator before = *this;
            ++at;
            return before;
        }
        bool operator==(const ValueIterator&) const = default;
    };

    void CheckIndex(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= items.size()) throw std::out_of_range("WeightedList index");
    }
    void BuildCache() {
        RandomCache built;
        float sum = 0;
        for (const auto& item : items) {
            built.weights.push_back({sum, sum + item.Weight});
            sum += item.Weight;
        }
        built.weightSum = sum;
        cache = std::move(built);
    }

    std::vector<WeightedItem> items;
    std::optional<RandomCache> cache;
};

}  // namespace Dravik
