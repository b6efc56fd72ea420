#pragma once
// The shared text palette of list entries.
#include "base/Math.h"
#include "core/config/DataAssetInstance.h"

namespace Dravik {

/// The colours that make good, bad, warning and neutral numbers look the same in every list, with the outline
/// colour that goes with each; from content/settings/FontColorSettings.json. Fields it leaves out keep the
/// defaults below.
class FontColorSettings : public DataAssetInstance<FontColorSettings> {
    DESCRIBED(FontColorSettings, DataAssetInstance<FontColorSettings>)

public:
    Engine::Color goodColor = Rgb(105, 225, 55);
    Engine::Color goodOutlineColor = Rgb(0, 12, 55);
    Engine::Color badColor = Rgb(255, 47, 47);
    Engine::Color badOutlineColor = Rgb(0, 12, 55);
    Engine::Color standartColor = Rgb(255, 255, 255);
    Engine::Color standartOutlineColor = Rgb(3, 33, 33);
    Engine::Color warningColor = Rgb(239, 255, 100);

private:
    static constexpr Engine::Color Rgb(int r, int g, int b) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
    }
};

}  // namespace Dravik
