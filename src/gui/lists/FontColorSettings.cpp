/*
 * Ties each palette colour to the name it is described under, so a name changed here no longer
 * matches settings written with the old one.
 */
#include "gui/lists/FontColorSettings.h"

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
    // Has no outline partner; ExtendedChangeColor has no case for it.
    type.Field("warningColor", &FontColorSettings::warningColor);
}

}  // namespace Dravik
