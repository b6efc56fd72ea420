#pragma once
// A design preset for item prices.
#include <string>

#include "base/Type.h"

namespace Dravik {

/// A named price, time and experience that a designer copies into items; the game never reads it.
struct PricePreset {
    DESCRIBED_STRUCT(PricePreset)

    /// "name [ Price: 1 | Time: 00:01 ]".
    std::string ToString() const;

    std::string Name = "Undefined";
    double Price = 1;
    int32_t Time = 1;
    double ExpOnUse = 0;
};

}  // namespace Dravik
