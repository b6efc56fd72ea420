#include "gui/lists/FontColorSettings.h"

#include <stdexcept>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(FontColorSettings)

void FontColorSettings::Describe(Engine::Type<FontColorSettings>& type) {
    type.Field("goodColor", &FontColorSettings::goodColor);
    type.Field("goodOutlineColor", &FontColorSettings::goodOutlineColor);
    type.Field("badColor", &FontColorSettings::badColor);
    type.Field("badOutlineColor", &FontColorSettings::badOutlineColor);
    type.Field("standartColor", &FontColorSettings::standartColor);
    type.Field("standartOutlineColor", &FontColorSettings::standartOutlineColor);
    type.Field("warningColor", &FontColorSettings::warningColor);
}

const FontColorSettings& FontColorSettings::Palette() {
    const FontColorSettings* settings = Instance();
    if (!settings) throw std::runtime_error("the text palette needs settings/FontColorSettings in the data manager");
    return *settings;
}

}  // namespace Dravik
