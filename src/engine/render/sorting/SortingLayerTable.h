#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

/// The sorting layers content defines, in drawing order (back first); SortingLayers::Main reads it. No layers, or an
/// empty or repeated name, fails the load with an error naming the file and the entry of `layers`.
class SortingLayerTable : public Asset {
    DESCRIBED(SortingLayerTable, Asset)

public:
    std::vector<std::string> layers;

protected:
    void Check(LoadContext& context) override;
};

}  // namespace Engine
