/*
 * Turns language names into codes and codes into the resource paths of their tables. Both name
 * lookups raise the input to upper case and compare it with LanguageCodeNames(). A path is the
 * folder plus SheetName, a described field, with the code's name filled in.
 */
#include "core_ext/localization/LocalizationSettings.h"

#include <cctype>

#include "base/Describe.h"
#include "base/Log.h"

namespace Dravik {

DESCRIBE(LocalizationSettings)

void LocalizationSettings::Describe(Engine::Type<LocalizationSettings>& type) {
    type.Field("UseSystemLanguageByDefault", &LocalizationSettings::UseSystemLanguageByDefault);
    type.Field("DefaultLanguage", &LocalizationSettings::DefaultLanguage);
    type.Field("SheetName", &LocalizationSettings::SheetName);
}

namespace {
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

LanguageCode LocalizationSettings::GetLanguageEnum(std::string_view name) {
    const std::string upper = Upper(name);
    const auto& names = LanguageCodeNames();
    // The index in the list is cast straight to the enum, so the names must stand in the order of
    // the enum's values, counting from zero.
    for (size_t i = names.size(); i-- > 0;) {
        if (names[i] == upper) return static_cast<LanguageCode>(i);
    }
    Engine::Log::Error("ERORR: There is no language: [{}]", upper);
    return LanguageCode::EN;
}

bool LocalizationSettings::IsLanguageCode(std::string_view name) {
    const std::string upper = Upper(name);
    const auto& names = LanguageCodeNames();
    return std::find(names.begin(), names.end(), upper) != names.end();
}

std::string LocalizationSettings::GetSheetName(LanguageCode code) const {
    std::string name = SheetName;
    const std::string_view codeName = LanguageCodeName(code);
    // With EN, "{0}_Goggle Sheets" becomes "EN_Goggle Sheets". The search resumes behind the
    // inserted name, so inserted text is not scanned again.
    for (size_t at = name.find("{0}"); at != std::string::npos; at = name.find("{0}", at + codeName.size())) {
        name.replace(at, 3, codeName);
    }
    return name;
}

std::string LocalizationSettings::GetSheetPath(LanguageCode code) const {
    return std::string(kFolder) + GetSheetName(code);
}

}  // namespace Dravik
