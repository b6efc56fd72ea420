/*
 * Loads the table of font swaps and answers lookups by language. GetInfo goes through Swappers,
 * which reads the shared instance, so both give null while there is none.
 */
#include "gui/fonts/LanguageFontSwapperSettings.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(LanguageFontSwapperSettings)
DESCRIBE_NESTED(LanguageFontSwapperSettings::SwapTarget, LanguageFontSwapperSettingsSwapTarget)
DESCRIBE_NESTED(LanguageFontSwapperSettings::SwapInfo, LanguageFontSwapperSettingsSwapInfo)

void LanguageFontSwapperSettings::Describe(Engine::Type<LanguageFontSwapperSettings>& type) {
    type.Field("swappers", &LanguageFontSwapperSettings::swappers);
}

void LanguageFontSwapperSettings::SwapTarget::Describe(Engine::Type<SwapTarget>& type) {
    type.Field("Source", &SwapTarget::Source);
    type.Field("Target", &SwapTarget::Target);
    // Left at its default of -1 it makes LanguageFontSwapper keep the label's size.
    type.Field("fontResize", &SwapTarget::fontResize);
    type.Field("spacingResize", &SwapTarget::spacingResize);
    type.Field("enrichText", &SwapTarget::enrichText);
}

void LanguageFontSwapperSettings::SwapInfo::Describe(Engine::Type<SwapInfo>& type) {
    type.Field("Code", &SwapInfo::Code);
    type.Field("Swaps", &SwapInfo::Swaps);
}

// The result points into the settings' own list, so use it at once and do not keep it across a
// change of that list. A second entry for the same language is not reached.
const LanguageFontSwapperSettings::SwapInfo* LanguageFontSwapperSettings::GetInfo(LanguageCode code) {
    const auto* all = Swappers();
    if (!all) return nullptr;
    for (const SwapInfo& info : *all)
        if (info.Code == code) return &info;
    return nullptr;
}

const std::vector<LanguageFontSwapperSettings::SwapInfo>* LanguageFontSwapperSettings::Swappers() {
    const LanguageFontSwapperSettings* settings = Instance();
    return settings ? &settings->swappers : nullptr;
}

}  // namespace Dravik
