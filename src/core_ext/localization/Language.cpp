/*
 * Keeps the texts of one active language in static state and answers lookups from it. Init lists
 * the languages that have a table file and picks one from the stored choice, the device or the
 * settings. A table is parsed when a language is tested, held in tablesRead, and moved into
 * currentEntries by the switch; one that yields no entries drops its language from the lists.
 * Lookups by key, plural forms, durations and dates all end in Get, so they follow the language
 * active at the time of the call.
 */
#include "core_ext/localization/Language.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/config/CurrentBundle.h"
#include "core/tools/StringUtils.h"
#include "core_ext/localization/LanguageReciever.h"
#include "core_ext/localization/LocalizationSettings.h"
#include "core_ext/localization/LocalizationTable.h"
#include "engine/assets/Assets.h"
#include "engine/text/MissingTextKey.h"
#include "platform/Preferences.h"
#include "platform/services/SystemLanguage.h"

namespace Dravik {

namespace {

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a value that contains the placeholder itself
    // cannot make the loop run forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// The table file at a resource path, or nullopt when there is none; a broken one is logged and counts as none.
std::optional<std::unordered_map<std::string, std::string>> ReadTable(const std::string& path,
                                                                      std::optional<LanguageCode> expected) {
    auto& assets = Engine::Assets::Main();
    const std::string file = path + ".json";
    // An absent file returns quietly, unlike a broken one, which goes through the catch below and
    // is logged.
    if (!assets.Locate(file)) return std::nullopt;
    try {
        Engine::JsonObject json = assets.ReadJson(file);
        LocalizationTable table;
        Engine::LoadContext context(file);
        Engine::ReadFields(table, json, context, {"class"});
        context.ThrowIfErrors();
        if (expected && table.languageCode() != *expected) return std::nullopt;
        return table.Get();
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
        return std::nullopt;
    }
}

// Plural form 1, 2 or 5 of a count: the rule looks at the number itself, so 111 takes form 1.
int PluralForm(int64_t n) {
    // The teens take form 5 whatever their last digit: 11 and 12 give 5, while 21 gives 1, 24
    // gives 2 and 20 gives 5.
    const bool teen = n >= 10 && n <= 19;
    if (!teen && n % 10 == 1) return 1;
    if (!teen && n % 10 >= 2 && n % 10 <= 4) return 2;
    return 5;
}

}  // namespace

void Language::Init() {
    if (isInitialized) return;
    // The exits below that end without a usable language set this back to false, so that a later
    // call tries again.
    isInitialized = true;
    // Sources that were set before Init are kept; the platform's own fill in where there is none.
    if (!deviceLanguage) deviceLanguage = Engine::SystemLanguageName;
    if (!cultureLanguage) cultureLanguage = Engine::CultureLanguageCode;
    // The language is read when the function is called, so the name stays right after later
    // switches.
    CurrentBundle::gameLanguageName = [] { return std::string(LanguageCodeName(currentLanguage)); };
    auto& assets = Engine::Assets::Main();
    settings = nullptr;
    if (assets.Locate(std::string(LocalizationSettings::kPath) + ".json")) {
        try {
            settings = assets.Load<LocalizationSettings>(LocalizationSettings::kPath);
        } catch (const std::exception& e) {
            Engine::Log::Error("{}", e.what());
        }
    }
    if (!settings) {
        Engine::Log::Error("Language: {}.json is missing; every text shows its key", LocalizationSettings::kPath);
        isInitialized = false;
        return;
    }
    availableLanguages.clear();
    availableLanguageCodes.clear();
    tablesRead.clear();
    namesRead = false;
    // The languages with a table file, from one listing of the folder; only the one chosen is read now.
    const std::vector<std::string> files = assets.List(LocalizationSettings::kFolder, ".json");
    for (int i = 0; i < kLanguageCodeCount; ++i) {
        const auto code = static_cast<LanguageCode>(i);
        // The binary search relies on the listing being sorted, and on its paths having the same
        // form as those from GetSheetPath.
        if (std::binary_search(files.begin(), files.end(), settings->GetSheetPath(code) + ".json"))
            availableLanguageCodes.push_back(code);
    }
    listsBuilt = true;
    if (availableLanguageCodes.empty()) {
        isInitialized = false;
        return;
    }
    SwitchToPreferredLanguage();
    tablesRead.clear();
    // Testing tables during the switch may have unlisted the last language, in which case Init
    // counts as not done.
    if (availableLanguageCodes.empty()) isInitialized = false;
}

std::unordered_map<std::string, std::string> Language::LoadTable(LanguageCode code) {
    // With settings the path alone decides: the language code inside the table is not compared. A
    // missing or broken table comes back as an empty map.
    if (settings) return ReadTable(settings->GetSheetPath(code), std::nullopt).value_or(decltype(currentEntries){});
    // Without settings every table of the folder is read; the last one of the language wins.
    std::unordered_map<std::string, std::string> found;
    for (const auto& file : Engine::Assets::Main().List(LocalizationSettings::kFolder, ".json")) {
        // The five characters cut off are ".json", which ReadTable appends again.
        if (auto table = ReadTable(file.substr(0, file.size() - 5), code)) found = std::move(*table);
    }
    return found;
}

void Language::SwitchToPreferredLanguage() {
    const std::string stored = preferences ? preferences->GetString(kPreferenceKey) : std::string();
    if (!stored.empty()) {
        const LanguageCode code = LocalizationSettings::GetLanguageEnum(stored);
        // A stored language whose table is gone or broken does not end the search; the choice goes
        // on as if nothing were stored.
        if (Readable(code)) {
            Switch(code, false);
            return;
        }
    }
    const bool useSystem = settings ? settings->UseSystemLanguageByDefault : true;
    const LanguageCode fallback = settings ? settings->DefaultLanguage : LanguageCode::EN;
    if (!useSystem) {
        Switch(fallback, false);
        return;
    }
    LanguageCode candidate = LanguageNameToCode(deviceLanguage ? deviceLanguage() : std::string());
    if (candidate == LanguageCode::N) {
        // "iv" means that no culture is known and leaves the candidate at N. It is also what a
        // missing source counts as.
        const std::string culture = cultureLanguage ? cultureLanguage() : std::string("iv");
        if (culture != "iv") candidate = LocalizationSettings::GetLanguageEnum(culture);
    }
    if (Readable(candidate)) {
        Switch(candidate, false);
    } else if (candidate == LanguageCode::EN && Readable(LanguageCode::EN_GB)) {
        Switch(LanguageCode::EN_GB, false);
    } else if (candidate == LanguageCode::EN && Readable(LanguageCode::EN_US)) {
        Switch(LanguageCode::EN_US, false);
    } else if (candidate == LanguageCode::PT && Readable(LanguageCode::PT_BR)) {
        Switch(LanguageCode::PT_BR, false);
    } else {
        Switch(fallback, false);
    }
}

const std::map<LanguageCode, std::string>& Language::AvailableLanguages() {
    if (!listsBuilt) Init();
    ReadNames();
    return availableLanguages;
}

const std::vector<LanguageCode>& Language::AvailableLanguageCodes() {
    if (!listsBuilt) Init();
    // The names first: a table found broken while they are read leaves the list.
    ReadNames();
    return availableLanguageCodes;
}

bool Language::HasLanguage(LanguageCode code) {
    return std::find(availableLanguageCodes.begin(), availableLanguageCodes.end(), code) !=
           availableLanguageCodes.end();
}

bool Language::Readable(LanguageCode code) {
    if (!HasLanguage(code)) return false;
    // The active language needs no second read, because its table has already moved from
    // tablesRead to currentEntries.
    if (tablesRead.count(code) || (code == currentLanguage && !currentEntries.empty())) return true;
    auto entries = LoadTable(code);
    if (entries.empty()) {
        // This makes the test change state: after a failed read the language is no longer offered,
        // and asking again returns false without touching the file.
        Unlist(code);
        return false;
    }
    // The parsed table is kept so that a DoSwitch that follows can take it over instead of reading
    // the file twice.
    tablesRead.emplace(code, std::move(entries));
    return true;
}

void Language::Unlist(LanguageCode code) {
    availableLanguageCodes.erase(std::remove(availableLanguageCodes.begin(), availableLanguageCodes.end(), code),
                                 availableLanguageCodes.end());
    availableLanguages.erase(code);
}

void Language::ReadNames() {
    if (namesRead || !listsBuilt) return;
    namesRead = true;
    const std::string tag(LanguageNameTag);
    // The loop walks a copy because Unlist erases from the real list, which would invalidate the
    // iterators.
    for (const LanguageCode code : std::vector<LanguageCode>(availableLanguageCodes)) {
        // Holds a table read just for its name. It is dropped at the end of each pass, so the
        // tables of all languages do not pile up in memory.
        std::unordered_map<std::string, std::string> read;
        const std::unordered_map<std::string, std::string>* entries = nullptr;
        if (code == currentLanguage && !currentEntries.empty()) {
            entries = &currentEntries;
        } else if (auto kept = tablesRead.find(code); kept != tablesRead.end()) {
            entries = &kept->second;
        } else {
            read = LoadTable(code);
            entries = &read;
        }
        if (entries->empty()) {
            Unlist(code);
            continue;
        }
        auto name = entries->find(tag);
        // A table without a name entry is still offered, under the name of its code.
        availableLanguages[code] = name != entries->end() ? name->second : std::string(LanguageCodeName(code));
    }
}

bool Language::SwitchLanguage(LanguageCode code) { return Switch(code, true); }

bool Language::Switch(LanguageCode code, bool writeNow) {
    if (Readable(code)) {
        DoSwitch(code, writeNow);
        return true;
    }
    Engine::Log::Error("Could not switch from language {} to {}", LanguageCodeName(currentLanguage),
                       LanguageCodeName(code));
    // With a language already active, a failed switch leaves it in place. Only the first choice
    // has to look for a substitute.
    if (currentLanguage != LanguageCode::N) return false;
    // The body is empty because Readable does the work: each failure unlists the front language,
    // so the list shrinks until one can be read or none is left.
    while (!availableLanguageCodes.empty() && !Readable(availableLanguageCodes.front())) {
    }
    if (!availableLanguageCodes.empty()) {
        const LanguageCode first = availableLanguageCodes.front();
        DoSwitch(first, writeNow);
        Engine::Log::Error("Switched to {} instead", LanguageCodeName(first));
    } else if (settings) {
        Engine::Log::Error("No language table: check that {}.json exists", settings->GetSheetPath(code));
    } else {
        Engine::Log::Error("No language table: check that the folder {} holds language tables",
                           LocalizationSettings::kFolder);
    }
    // False even when a substitute took over, as the language asked for is not the active one.
    return false;
}

void Language::DoSwitch(LanguageCode code, bool writeNow) {
    if (preferences) {
        preferences->Set(kPreferenceKey, LanguageCodeName(code));
        try {
            // A choice made through SwitchLanguage is flushed at once, while the one made during
            // Init is only set. A failed flush is logged and the switch still goes ahead.
            if (writeNow) preferences->Flush();
        } catch (const std::exception& e) {
            Engine::Log::Error("Language: the choice is not stored: {}", e.what());
        }
    }
    if (auto read = tablesRead.find(code); read != tablesRead.end()) {
        currentEntries = std::move(read->second);
        // The moved-from entry has to go: left in place, it would make Readable accept the
        // language later and hand over a table without its texts.
        tablesRead.erase(read);
    } else if (code != currentLanguage || currentEntries.empty()) {
        currentEntries = LoadTable(code);
    }
    // The new table and code are both in place before the receivers are told, so texts they fetch
    // in response are in the new language.
    currentLanguage = code;
    LanguageReciever::OnChangedLanguage(code);
}

std::string Language::Get(std::string_view key, const std::vector<std::string>& values) {
    const std::string lower = StringUtils::ToLower(key);
    auto it = currentEntries.find(lower);
    if (it == currentEntries.end()) {
        // An unknown key yields visible text instead of an error: the lower-cased key between two
        // markers, followed by the values, so that they are not lost either.
        std::string marker = fmt::format("{0}{1}{0}", Engine::MissingTextKey::kMarker, lower);
        for (const auto& value : values) marker += ", " + value;
        return marker;
    }
    if (values.empty()) return it->second;
    std::string text = it->second;
    // From the last index down, so that a value holding "{0}" is filled again by a lower index.
    for (size_t i = values.size(); i-- > 0;) ReplaceAll(text, fmt::format("{{{}}}", i), values[i]);
    return text;
}

bool Language::Has(std::string_view key) { return currentEntries.count(StringUtils::ToLower(key)) > 0; }

namespace {

constexpr std::string_view kOne = "one", kFew = "few", kMany = "many", kOther = "other";

bool HasThreeForms(LanguageCode code) {
    return code == LanguageCode::RU || code == LanguageCode::UK || code == LanguageCode::BE;
}

std::string CountDigits(double count) {
    // Whole counts print without a fraction, 5.0 as "5" and 2.5 as "2.5". Below 9e15 a double
    // still holds every whole number exactly and the cast cannot overflow.
    if (count == std::trunc(count) && std::abs(count) < 9e15) return std::to_string(static_cast<int64_t>(count));
    return fmt::format("{}", count);
}

}  // namespace

const std::vector<std::string_view>& Language::PluralForms(LanguageCode code) {
    static const std::vector<std::string_view> three{kOne, kFew, kMany};
    static const std::vector<std::string_view> two{kOne, kOther};
    return HasThreeForms(code) ? three : two;
}

std::string_view Language::PluralFormOf(LanguageCode code, double count) {
    const double magnitude = std::abs(count);
    const bool whole = magnitude == std::trunc(magnitude) && magnitude < 9e15;
    // Here just 1 and -1 take "one"; 0, 1.5 and 21 take "other".
    if (!HasThreeForms(code)) return whole && magnitude == 1 ? kOne : kOther;
    // Fractions share a form with 2 to 4, so 1.5 takes "few".
    if (!whole) return kFew;
    // The last two digits decide: 1, 21, 101 take "one", but 11 and 111 take "many".
    const auto n = static_cast<int64_t>(magnitude);
    const int64_t last = n % 10, lastTwo = n % 100;
    if (last == 1 && lastTwo != 11) return kOne;
    // The last two digits rule out 12 to 14: 22 and 104 take "few", but 12 and 112 take "many".
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return kFew;
    return kMany;
}

std::string Language::PluralKey(std::string_view key, std::string_view form) { return fmt::format("{}.{}", key, form); }

std::optional<std::pair<std::string_view, std::string_view>> Language::SplitPluralKey(std::string_view key) {
    // Splitting at the last dot lets the key hold dots of its own: "shop.item.few" gives
    // "shop.item" and "few". Both parts are views into the argument and must not outlive its text.
    const size_t dot = key.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view form = key.substr(dot + 1);
    if (form != kOne && form != kFew && form != kMany && form != kOther) return std::nullopt;
    return std::pair{key.substr(0, dot), form};
}

std::string Language::GetCount(std::string_view key, double count) {
    // In Russian, "Apples" with 21 looks up "apples.one" and fills "{0}" with "21".
    return Get(PluralKey(StringUtils::ToLower(key), PluralFormOf(currentLanguage, count)), {CountDigits(count)});
}

std::string Language::SecToTime(float seconds) {
    // Rounding to milliseconds comes before the cut to whole seconds, so 59.9996 becomes 60000 ms
    // and shows as one minute, while 59.5 still shows as 59 seconds.
    const double rounded = std::nearbyint(static_cast<double>(seconds) * 1000.0);
    // Saturating: a content value beyond the range of a duration counts as the longest one.
    const int64_t ms = rounded >= 9.2e18 ? INT64_MAX : rounded <= -9.2e18 ? INT64_MIN : static_cast<int64_t>(rounded);
    const int64_t totalSeconds = ms / 1000;
    const int64_t days = totalSeconds / 86400;
    const int64_t hours = totalSeconds / 3600 % 24;
    const int64_t minutes = totalSeconds / 60 % 60;
    const int64_t secs = totalSeconds % 60;
    // At most two units are shown. 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, and
    // give just the day and hour texts.
    if (days > 0) {
        std::string text = Get(fmt::format("time_d{}", PluralForm(days)), days);
        if (hours != 0) text += " " + Get(fmt::format("time_h{}", PluralForm(hours)), hours);
        return text;
    }
    if (hours > 0) {
        // Hours and minutes share one text with two numbers, so no plural form is chosen here; a
        // full hour uses the counted text below.
        if (minutes != 0) return Get("time_hm", hours, minutes);
        return Get(fmt::format("time_h{}", PluralForm(hours)), hours);
    }
    if (minutes != 0) {
        if (secs != 0) return Get("time_ms", minutes, secs);
        return Get("time_m", minutes);
    }
    return Get("time_s", secs);
}

std::string Language::HourToString(int hour) {
    // Out-of-range hours are pulled to the nearest end, so 24 reads as 23 and shows "11 pm".
    hour = std::clamp(hour, 0, 23);
    if (currentLanguage == LanguageCode::RU) return fmt::format("{}:00", hour);
    if (hour == 0) return "12 am";
    if (hour == 12) return "12 pm";
    if (hour > 12) return fmt::format("{} pm", hour - 12);
    return fmt::format("{} am", hour);
}

std::string Language::DateToString(const DateTime& moment) {
    const int hour = moment.Hour();
    const std::string time =
        currentLanguage == LanguageCode::RU
            ? fmt::format("{}:{:02}", hour, moment.Minute())
            : fmt::format("{}:{:02} {}", (hour + 11) % 12 + 1, moment.Minute(), hour < 12 ? "am" : "pm");
    // The month name is looked up first and passed on as a value, so the order of day, month and
    // time is left to the table's text.
    return Get("time_date", std::to_string(moment.Day()), Get(fmt::format("time_month_{}", moment.Month())), time);
}

LanguageCode Language::LanguageNameToCode(std::string_view deviceLanguage) {
    static const std::pair<std::string_view, LanguageCode> kNames[] = {
        {"Afrikaans", LanguageCode::AF},  {"Arabic", LanguageCode::AR},        {"Basque", LanguageCode::EU},
        {"Belarusian", LanguageCode::BE}, {"Bulgarian", LanguageCode::BG},     {"Catalan", LanguageCode::CA},
        {"Chinese", LanguageCode::ZH},    {"Czech", LanguageCode::CS},         {"Danish", LanguageCode::DA},
        {"Dutch", LanguageCode::NL},      {"English", LanguageCode::EN},       {"Estonian", LanguageCode::ET},
        {"Faroese", LanguageCode::FO},    {"Finnish", LanguageCode::FI},       {"French", LanguageCode::FR},
        {"German", LanguageCode::DE},     {"Greek", LanguageCode::EL},         {"Hebrew", LanguageCode::HE},
        {"Hungarian", LanguageCode::HU},  {"Icelandic", LanguageCode::IS},     {"Indonesian", LanguageCode::ID},
        {"Italian", LanguageCode::IT},    {"Japanese", LanguageCode::JA},      {"Korean", LanguageCode::KO},
        {"Latvian", LanguageCode::LV},    {"Lithuanian", LanguageCode::LT},    {"Norwegian", LanguageCode::NO},
        {"Polish", LanguageCode::PL},     {"Portuguese", LanguageCode::PT},    {"Romanian", LanguageCode::RO},
        {"Russian", LanguageCode::RU},    {"SerboCroatian", LanguageCode::SH}, {"Slovak", LanguageCode::SK},
        {"Slovenian", LanguageCode::SL},  {"Spanish", LanguageCode::ES},       {"Swedish", LanguageCode::SV},
        {"Thai", LanguageCode::TH},       {"Turkish", LanguageCode::TR},       {"Ukrainian", LanguageCode::UK},
        {"Vietnamese", LanguageCode::VI},
    };
    // The match is exact, including case. A name not listed gives N, which sends
    // SwitchToPreferredLanguage on to the culture code.
    for (const auto& [name, code] : kNames) {
        if (name == deviceLanguage) return code;
    }
    return LanguageCode::N;
}

void Language::Reset() {
    settings = nullptr;
    currentLanguage = LanguageCode::N;
    listsBuilt = false;
    namesRead = false;
    availableLanguages.clear();
    availableLanguageCodes.clear();
    currentEntries.clear();
    tablesRead.clear();
    isInitialized = false;
    // The preferences and both language sources are dropped as well. Init supplies default sources
    // again but no preferences, and without those a choice is neither read nor stored.
    preferences = nullptr;
    deviceLanguage = nullptr;
    cultureLanguage = nullptr;
}

}  // namespace Dravik
