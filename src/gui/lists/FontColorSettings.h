#pragma once
// The shared text palette of list entries: neutral, good, bad and warning numbers look the same everywhere.
#include "base/Math.h"
#include "core/config/DataAssetInstance.h"

namespace Dravik {

/// The colours of texts and of their outlines (settings/FontColorSettings.json). Without the asset a palette read
/// throws std::runtime_error.
class FontColorSettings : public DataAssetInstance<FontColorSettings> {
    DESCRIBED(FontColorSettings, DataAssetInstance<FontColorSettings>)

public:
    /// The loaded palette; std::runtime_error when the registry has none.
    static const FontColorSettings& Palette();

    Engine::Color goodColor = Engine::Color::Hex(0x69e137);
    Engine::Color goodOutlineColor = Engine::Color::Hex(0x000c37);
    Engine::Color badColor = Engine::Color::Hex(0xff2f2f);
    Engine::Color badOutlineColor = Engine::Color::Hex(0x000c37);
    Engine::Color standartColor = Engine::Color::Hex(0xffffff);
    Engine::Color standartOutlineColor = Engine::Color::Hex(0x032121);
    Engine::Color warningColor = Engine::Color::Hex(0xefff64);
};

}  // namespace Dravik
