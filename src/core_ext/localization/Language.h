#pragma once
// Every text the player sees, in the chosen language.
#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Event.h"
#include "core/clock/DateTime.h"
#include "core_ext/localization/LanguageCode.h"

namespace Engine {
class Preferences;
}

namespace Dravik {

class LocalizationSettings;

/// Loads the localization settings, learns which language tables exist, starts in the stored choice (else the
/// device's language, else the default), switches on request and looks texts up by key. Failures are logged and
/// answered with false or a fallback; a missing key shows "#!#key#!#" so that it is visible on screen.
class Language {
public:
    static constexpr std::string_view LanguageNameTag = "lang";
    static constexpr std::string_view kPreferenceKey = "Language";

    /// Once per launch; after a failure a later call tries again.
    static void Init();
    /// The text of the key (any letter case) with {0}, {1}... replaced by the values.
    static std::string Get(std::string_view key, const std::vector<std::string>& values = {});
    template <typename... A>
    requires(sizeof...(A) > 0) static std::string Get(std::string_view key, const A&... values) {
        return Get(key, std::vector<std::string>{fmt::format("{}", values)...});
    }
    static bool Has(std::string_view key);
    /// A text with a count: the key's plural form for the count in the current language (key "gems" is written as
    /// "gems.one", "gems.few", "gems.many" in Russian), with {0} replaced by the count in plain digits. A missing
    /// form shows the missing-key marker of that form.
    static std::string GetCount(std::string_view key, double count);
    /// The plural forms a language's counted texts are written in: "one", "few" and "many" for Russian, Ukrainian
    /// and Belarusian, "one" and "other" for every other language.
    static const std::vector<std::string_view>& PluralForms(LanguageCode code);
    /// The form a count takes in a language; a fraction takes "few" in the three-form languages, "other" elsewhere.
    static std::string_view PluralFormOf(LanguageCode code, double count);
    /// Joins a key and a form as the tables write them: "gems.few".
    static std::string PluralKey(std::string_view key, std::string_view form);
    /// Splits a table's key into its counted text's key and its form when it ends in a plural form's name.
    static std::optional<std::pair<std::string_view, std::string_view>> SplitPluralKey(std::string_view key);

    static LanguageCode CurrentLanguage() { return currentLanguage; }
    static void CurrentLanguage(LanguageCode code) {
        if (code != currentLanguage) SwitchLanguage(code);
    }
    static const std::unordered_map<std::string, std::string>& CurrentEntries() { return currentEntries; }
    static LocalizationSettings* Settings() { return settings; }
    /// Display name of every language whose table has entries, in enumeration order. The start reads only the
    /// table of the language it shows; the first call here reads the others for their names.
    static const std::map<LanguageCode, std::string>& AvailableLanguages();
    static const std::vector<LanguageCode>& AvailableLanguageCodes();
    /// Whether the language has a table; one that turns out broken when it is read is taken out of the list.
    static bool HasLanguage(LanguageCode code);
    static bool SwitchLanguage(LanguageCode code);

    /// A localized duration: "2 days 3 hours", "1:05"...
    static std::string SecToTime(float seconds);
    /// A clock hour: "3 pm", or "15:00" in Russian.
    static std::string HourToString(int hour);
    /// A day of the year with its time: "6 January, 10:41 pm", or "6 января, 22:41" in Russian.
    static std::string DateToString(const DateTime& moment);
    /// The code of a device language by its English name ("Portuguese"); N for one without a table of codes.
    static LanguageCode LanguageNameToCode(std::string_view deviceLanguage);

    /// Where the choice is stored; without a store it is not remembered.
    static void UsePreferences(Engine::Preferences* store) { preferences = store; }
    /// The device's language as its English name, and the two-letter code of the process's culture ("iv" for
    /// the invariant one). The platform's answers unless a test replaces them.
    static inline std::function<std::string()> deviceLanguage;
    static inline std::function<std::string()> cultureLanguage;

    /// Forgets everything (tests).
    static void Reset();

private:
    static void SwitchToPreferredLanguage();
    /// Switches to `code`, or to the first language there is when it has no table. The choice is written to the
    /// store at once when the player made it; the one the start makes goes with the next write, since the next
    /// start would make it again.
    static bool Switch(LanguageCode code, bool writeNow);
    static void DoSwitch(LanguageCode code, bool writeNow);
    static std::unordered_map<std::string, std::string> LoadTable(LanguageCode code);
    /// Reads the table of a listed language into `tablesRead`; false, and the language leaves the lists, when it
    /// has no entries.
    static bool Readable(LanguageCode code);
    static void Unlist(LanguageCode code);
    /// Reads the display name of every listed language.
    static void ReadNames();

    static inline LocalizationSettings* settings = nullptr;
    static inline LanguageCode currentLanguage = LanguageCode::N;
    static inline bool listsBuilt = false;
    static inline bool namesRead = false;
    static inline std::map<LanguageCode, std::string> availableLanguages;
    static inline std::vector<LanguageCode> availableLanguageCodes;
    static inline std::unordered_map<std::string, std::string> currentEntries;
    // A table read to learn that it has entries, kept for the switch that follows.
    static inline std::map<LanguageCode, std::unordered_map<std::string, std::string>> tablesRead;
    static inline bool isInitialized = false;
    static inline Engine::Preferences* preferences = nullptr;
};

}  // namespace Dravik
