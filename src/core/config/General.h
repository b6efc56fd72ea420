#pragma once
// The general settings: how numbers are written and the pieces of the save's password.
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

    /// The pieces of the save archive's password: prefix, the middle piece and suffix. Never logged.
    static const std::string& ZipPassword() { return Get().zipPassword; }
    static const std::string& ZipPasswordPrefix() { return Get().zipPasswordPrefix; }
    static const std::string& ZipPasswordSuffix() { return Get().zipPasswordSuffix; }

    double doubleShortenMinValue = 1000000;
    std::string doubleSpaceSymbol = " ";
    std::string zipPassword = "mendwick";
    std::string zipPasswordPrefix = "Tidewater_";
    std::string zipPasswordSuffix = "!";

private:
    static const General& Get();
};

}  // namespace Dravik
