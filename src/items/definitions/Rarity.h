#pragma once
// The rarity of an item, from its tags.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Dravik {

/// An index into the item table's rarity tags. Made from a tag name that is not a rarity, it is 0.
struct Rarity {
    Rarity() = default;
    explicit Rarity(int32_t index) : value(index) {}
    explicit Rarity(std::string_view tag);

    int32_t RarityIndex() const { return value; }
    operator int32_t() const { return value; }
    auto operator<=>(const Rarity&) const = default;
    /// The name of the rarity's tag, the index clamped into the list; "ItemDatabase not found" without a table.
    std::string ToString() const;

    int32_t value = 0;
};

}  // namespace Dravik

template <>
struct std::hash<Dravik::Rarity> {
    size_t operator()(const Dravik::Rarity& rarity) const { return static_cast<size_t>(rarity.value); }
};
