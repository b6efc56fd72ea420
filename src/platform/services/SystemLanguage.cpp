/*
 * Works out the device language from the locale environment variables. The first one that is set
 * and not empty gives the locale, which is cut down to a two-letter code and then looked up in a
 * table of English names. Nothing is cached, so a change of the environment shows at the next
 * call.
 */
#include "platform/services/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace Engine {

namespace {

// The locale the user chose, in the order the C library consults the variables.
std::string_view LocaleText() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

std::string CultureLanguageCode() {
    const std::string_view locale = LocaleText();
    if (locale.empty() || locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX") return "iv";
    std::string code;
    // "pt_BR.UTF-8" ends at the underscore and gives "pt"; without a separator the whole text is
    // taken.
    for (char c : locale.substr(0, locale.find_first_of("_.@"))) {
        // tolower is undefined for negative values, hence the cast to unsigned char.
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // A longer code such as "fil" also counts as the invariant culture.
    return code.size() == 2 ? code : "iv";
}

std::string SystemLanguageName() {
    static const std::pair<std::string_view, std::string_view> kNames[] = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},    {"eu", "Basque"},        {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},    {"zh", "Chinese"},   {"cs", "Czech"},         {"da", "Danish"},     {"nl", "Dutch"},
        {"en", "English"},    {"et", "Estonian"},  {"fo", "Faroese"},       {"fi", "Finnish"},    {"fr", "French"},
        {"de", "German"},     {"el", "Greek"},     {"he", "Hebrew"},        {"hu", "Hungarian"},  {"is", "Icelandic"},
        {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},      {"ko", "Korean"},     {"lv", "Latvian"},
        {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"},     {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},   {"ru", "Russian"},   {"sh", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},
        {"es", "Spanish"},    {"sv", "Swedish"},   {"th", "Thai"},          {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
    };
    // "iv" is not in the table, so the invariant culture ends as "Unknown".
    const std::string code = CultureLanguageCode();
    for (const auto& [iso, name] : kNames) {
        if (iso == code) return std::string(name);
    }
    return "Unknown";
}

}  // namespace Engine
