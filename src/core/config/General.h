#pragma once
// The general settings: how numbers are written.
#include <string>

#include "core/config/DataAssetInstance.h"

namespace Dravik {

/// Game-wide settings in content/settings/General.json. The static getters throw std::runtime_error when the
/// registry lists no General asset; the game always ships one.
class General : public DataAssetInstance<General> {
    DESCRIBED(General, DataAssetInstance<General>)

public:
    /// Whole numbers below this are written in full with digit groups instead of a suffix.
    static double DoubleShortenMinValue() { return Get().doubleShortenMinValue; }
    /// The separator between groups of three digits.
    static const std::string& DoubleSpaceSymbol() { return Get().doubleSpaceSymbol; }

    double doubleShortenMinValue = 1000000;
    std::string doubleSpaceSymbol = " ";

private:
    static const General& Get();
};

}  // namespace Dravik
