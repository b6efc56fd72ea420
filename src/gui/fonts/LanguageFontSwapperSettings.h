#pragma once
// Which fonts each language swaps for which.
#include <vector>

#include "core/config/DataAssetInstance.h"
#include "core_ext/localization/LanguageCode.h"
#include "engine/ui/FontLibrary.h"

namespace Dravik {

/// The font swaps of each language that needs them (content/settings/LanguageFontSwapperSettings.json); a language
/// without an entry keeps every label's own font. Without the settings no language swaps anything.
class LanguageFontSwapperSettings : public DataAssetInstance<LanguageFontSwapperSettings> {
    DESCRIBED(LanguageFontSwapperSettings, DataAssetInstance<LanguageFontSwapperSettings>)

public:
    /// A label set in `Source` is set in `Target` instead, its size times `fontResize` (when above 0) and its line
    /// spacing times `spacingResize`; `enrichText` switches its colour and bold tags on.
    struct SwapTarget {
        DESCRIBED_STRUCT(SwapTarget)

    public:
        Engine::FontName Source;
        Engine::FontName Target;
        float fontResize = -1;
        float spacingResize = 1;
        bool enrichText = false;
    };
    struct SwapInfo {
        DESCRIBED_STRUCT(SwapInfo)

    public:
        LanguageCode Code = LanguageCode::N;
        std::vector<SwapTarget> Swaps;
    };

    /// The first entry for the language; null without one or without the settings.
    static const SwapInfo* GetInfo(LanguageCode code);
    /// Null without the settings.
    static const std::vector<SwapInfo>* Swappers();

    std::vector<SwapInfo> swappers;
};

}  // namespace Dravik
