#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The ordered, named sorting layers: a layer's index is its place in the drawing order, back first. "Default" is
/// always there. Defining a list with an empty or repeated name throws std::invalid_argument naming it.
class SortingLayers {
public:
    /// Where content lists the game's layers, names in drawing order: {"class": "SortingLayerTable", "layers": [...]}.
    static constexpr std::string_view kTablePath = "settings/SortingLayers";

    SortingLayers();

    /// The game's list: the table at kTablePath of the asset store, read on first use and again once the store's
    /// roots change; "Default" alone when content has no table. A broken table is logged once, naming its file and
    /// field, and the list stays as it was.
    static SortingLayers& Main();

    /// Replaces the list; "Default" is added at the front when the list does not name it.
    void Define(const std::vector<std::string>& names);
    std::optional<int> Find(std::string_view name) const;
    int Default() const;
    const std::vector<std::string>& Names() const { return names; }
    /// Changes whenever the list is replaced, so that resolved indices can be kept until then.
    uint32_t Version() const { return version; }

private:
    void ReadTable();

    std::vector<std::string> names;
    uint32_t version = 1;
    std::optional<std::vector<std::filesystem::path>> readFrom;
};

}  // namespace Engine
