/*
 * Keeps one enabled component as the shared instance and rounds label sizes to a list. Normalize
 * looks up the setting by the label's font through GetSettings, then picks the allowed size with
 * the smallest distance.
 */
#include "gui/fonts/FontSizeSettings.h"

#include <cmath>
#include <limits>

#include "base/Describe.h"
#include "engine/ui/Text.h"

namespace Dravik {

DESCRIBE(FontSizeSettings)
DESCRIBE_NESTED(FontSizeSettings::Setting, FontSizeSettingsSetting)

void FontSizeSettings::Describe(Engine::Type<FontSizeSettings>& type) {
    type.Field("Settings", &FontSizeSettings::Settings);
}

void FontSizeSettings::Setting::Describe(Engine::Type<Setting>& type) {
    type.Field("Font", &Setting::Font);
    type.Field("AllowedSizes", &Setting::AllowedSizes);
}

void FontSizeSettings::OnEnable() {
    if (!instance) instance = this;
}

// Another component that is already enabled does not step in; the instance stays null until one is
// enabled or set.
void FontSizeSettings::OnDisable() {
    if (instance == this) instance = nullptr;
}

const FontSizeSettings::Setting* FontSizeSettings::GetSettings(const Engine::FontName& font) const {
    for (const Setting& setting : Settings)
        if (setting.Font == font) return &setting;
    return nullptr;
}

void FontSizeSettings::Normalize(Engine::Text& label) const {
    const Setting* setting = GetSettings({label.GetFont()});
    if (!setting) return;
    const float current = label.FontSize();
    // With an empty AllowedSizes the label keeps its size, yet its best fit is still turned off.
    float best = current;
    float distance = std::numeric_limits<float>::infinity();
    for (const int allowed : setting->AllowedSizes) {
        const float d = std::abs(static_cast<float>(allowed) - current);
        // The strict comparison lets the earlier of two equal distances stand: with 18, 24, 30 and
        // a label at 27 the distances are 9, 3, 3 and 24 is chosen.
        if (d < distance) {
            distance = d;
            best = static_cast<float>(allowed);
        }
    }
    label.SetFontSize(best);
    label.SetBestFit(false);
}

}  // namespace Dravik
