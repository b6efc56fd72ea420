#pragma once
// How the language tables are found and which language the game starts in.
#include <string>
#include <string_view>

#include "core_ext/localization/LanguageCode.h"
#include "engine/assets/Asset.h"

namespace Dravik {

/// The localization settings, content/languages/_LocalizationSettings.json.
class LocalizationSettings : public Engine::Asset {
    DESCRIBED(LocalizationSettings, Engine::Asset)

public:
    static constexpr std::string_view kPath = "languages/_LocalizationSettings";
    static constexpr std::string_view kFolder = "languages/";

    /// The code of a member name in any letter case; an unknown name logs an error and gives EN.
    static LanguageCode GetLanguageEnum(std::string_view name);
    static bool IsLanguageCode(std::string_view name);
    std::string GetSheetName(LanguageCode code) const;
    /// The table's resource path, "languages/EN".
    std::string GetSheetPath(LanguageCode code) const;

    /// Without a stored choice, start in the device's language.
    bool UseSystemLanguageByDefault = true;
    /// The language when the device's is not available.
    LanguageCode DefaultLanguage = LanguageCode::EN;
    /// A table's name; {0} is the code's member name.
    std::string SheetName = "{0}_Goggle Sheets";
};

}  // namespace Dravik
