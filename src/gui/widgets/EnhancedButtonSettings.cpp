/*
 * Gives buttons their press look by index from the table that registered itself last, or from
 * built-in defaults when there is no table or no such entry.
 */
#include "gui/widgets/EnhancedButtonSettings.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE_NESTED(EnhancedButtonSettings::Settings, EnhancedButtonSettingsEntry)

void EnhancedButtonSettings::Settings::Describe(Engine::Type<Settings>& type) {
    DescribeRecord(type);
    type.Field("Duration", &Settings::Duration);
    type.Field("PressedSize", &Settings::PressedSize);
    type.Field("PressedStartColor", &Settings::PressedStartColor);
    type.Field("PressedColor", &Settings::PressedColor);
    type.Field("Mode", &Settings::Mode);
    type.Field("PressSound", &Settings::PressSound);
}

DESCRIBE(EnhancedButtonSettings)

void EnhancedButtonSettings::Describe(Engine::Type<EnhancedButtonSettings>& type) {
    type.Field("AllSettings", &EnhancedButtonSettings::AllSettings);
}

void EnhancedButtonSettings::OnCreate() { instance = this; }

void EnhancedButtonSettings::OnDestroy() {
    // A newer table may have taken the place already; destroying the older one must not unregister
    // it.
    if (instance.Raw() == this) instance.Reset();
}

const EnhancedButtonSettings::Settings& EnhancedButtonSettings::Get(int32_t index) {
    static const Settings fallback;
    // The negative test must precede the cast, which would turn -1 into a huge index.
    if (!instance || index < 0 || static_cast<size_t>(index) >= instance->AllSettings.size()) return fallback;
    return instance->AllSettings[static_cast<size_t>(index)];
}

}  // namespace Dravik
