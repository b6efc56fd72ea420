/*
 * Keeps the ordered list of layer names and turns a name into its index by linear search. Main
 * compares the asset roots with those of the last read and calls ReadTable when they differ, which
 * passes the table's names to Define. Define alone replaces the list and raises the version, so
 * indices kept from an earlier version must be looked up again.
 */
#include "engine/render/sorting/SortingLayers.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/render/sorting/SortingLayerTable.h"

namespace Engine {

namespace {
constexpr const char* kDefault = "Default";
}

SortingLayers::SortingLayers() : names{kDefault} {}

SortingLayers& SortingLayers::Main() {
    static SortingLayers main;
    if (!main.readFrom || *main.readFrom != Assets::Main().Roots()) main.ReadTable();
    return main;
}

void SortingLayers::ReadTable() {
    Assets& assets = Assets::Main();
    // Marked first: a broken table is reported once, not at every lookup.
    readFrom = assets.Roots();
    const std::string file = std::string(kTablePath) + ".json";
    if (!assets.Locate(file)) {
        // Having no table is no error: the list goes back to "Default" alone, so layers from
        // earlier roots do not linger.
        Define({});
        return;
    }
    try {
        Define(assets.Load<SortingLayerTable>(kTablePath)->layers);
    } catch (const std::exception& e) {
        Log::Exception(e, "sorting layers");
    }
}

void SortingLayers::Define(const std::vector<std::string>& layerNames) {
    // Built aside, so that a throw leaves the current names and version untouched.
    std::vector<std::string> defined;
    for (const auto& name : layerNames) {
        if (name.empty()) throw std::invalid_argument("sorting layers: a layer has an empty name");
        if (std::find(defined.begin(), defined.end(), name) != defined.end())
            throw std::invalid_argument(fmt::format("sorting layers: \"{}\" is named twice", name));
        defined.push_back(name);
    }
    // Ground, Units becomes Default, Ground, Units; a list that names "Default" keeps it where it
    // stands.
    if (std::find(defined.begin(), defined.end(), kDefault) == defined.end()) defined.insert(defined.begin(), kDefault);
    names = std::move(defined);
    ++version;
}

std::optional<int> SortingLayers::Find(std::string_view name) const {
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<int>(it - names.begin());
}

// Find has a value here because the constructor and Define both keep "Default" in the list.
int SortingLayers::Default() const { return *Find(kDefault); }

}  // namespace Engine
