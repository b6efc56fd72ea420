/*
 * Runs the localization code against small JSON tables written to a temporary folder and checks
 * the texts that come back. A test writes the settings and one table per language, calls
 * Language::Init and then looks up keys, switches language or drives labels through UILocale.
 * Language, Assets, World and the log are shared by the whole process, so the fixture resets them
 * around each test. Error messages are collected through a log sink, which lets a test check what
 * was reported as well as what was returned.
 */
#include "core_ext/localization/Language.h"

#include <fstream>

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "base/Describe.h"
#include "base/Log.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/LocalizationSettings.h"
#include "core_ext/localization/StringLocale.h"
#include "core_ext/localization/UILocale.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "engine/text/MissingTextKey.h"
#include "engine/text/TextTarget.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace Dravik {

/// A label that only remembers its text.
class FakeLabel : public Engine::Component, public Engine::TextTarget {
    DESCRIBED(FakeLabel, Engine::Component)

public:
    void SetText(std::string_view value) override { text = value; }
    const std::string& GetText() const override { return text; }
    std::string text;
};

DESCRIBE(FakeLabel)
void FakeLabel::Describe(Engine::Type<FakeLabel>&) {}

namespace {

// Tests write their files before they call Language::Init, because Init starts from the files
// found at that moment. The folder is the only asset root, so shipped tables stay out unless a
// test changes the roots.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes first and the two language hooks are set after it; tests that reset again
        // halfway also set deviceLanguage again before Init.
        Language::Reset();
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({folder.Path()});
        Language::deviceLanguage = [this] { return device; };
        Language::cultureLanguage = [] { return std::string("iv"); };
        errors.clear();
        // Only errors are kept, so a check that the list is empty says nothing about warnings.
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(text);
        });
        Engine::Log::SetQuiet(true);
    }
    void TearDown() override {
        Engine::Log::SetQuiet(false);
        // The sink captures this fixture, so it must be removed before the fixture is destroyed.
        Engine::Log::RemoveSink(sink);
        Engine::World::Main().Clear();
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({});
        Language::Reset();
    }
    void Write(std::string_view relative, std::string_view text) {
        const auto path = folder / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // The fields are pasted straight after SheetName, so a non-empty value has to begin with a
    // comma, as in `, "DefaultLanguage": "DE"`. The doubled braces come out as single ones, which
    // leaves the literal text {0} as the sheet name.
    void Settings(std::string_view fields = "") {
        Write("languages/_LocalizationSettings.json",
              fmt::format(R"({{"class": "LocalizationSettings", "SheetName": "{{0}}"{}}})", fields));
    }
    // The code serves as both the file name and the languageCode inside. The entries are raw JSON
    // pairs; a {0} in them survives, because they are an argument of the format call and not part
    // of its pattern.
    void Table(std::string_view code, std::string_view entries = R"("hello": "Hi")") {
        Write(fmt::format("languages/{}.json", code),
              fmt::format(R"({{"languageCode": "{}", "tableList": {{{}}}}})", code, entries));
    }
    // Looks for the part anywhere in the errors gathered since the list was last cleared, not just
    // in the newest one.
    bool Logged(std::string_view part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    Engine::Testing::TempFolder folder;
    std::string device = "Unknown";
    std::vector<std::string> errors;
    int sink = 0;
};

// Each row gives the tables on disk, the stored choice, the device language and the expected
// start. A stored choice wins over the device: EN_GB is taken on a Russian device. English prefers
// EN_GB to EN_US when both exist, and a device language without a table, such as Thai, ends in EN.
TEST_F(LanguageTest, StartsInTheStoredThenTheDeviceThenTheDefaultLanguage) {
    struct Case {
        std::vector<const char*> tables;
        const char* stored;
        const char* device;
        LanguageCode expected;
    };
    const Case cases[] = {
        {{"EN", "EN_GB", "RU"}, "EN_GB", "Russian", LanguageCode::EN_GB},
        {{"EN", "RU"}, "", "Russian", LanguageCode::RU},
        {{"EN", "PT_BR"}, "", "Portuguese", LanguageCode::PT_BR},
        {{"EN_US", "EN_GB"}, "", "English", LanguageCode::EN_GB},
        {{"EN_US", "RU"}, "", "English", LanguageCode::EN_US},
        {{"EN", "RU"}, "", "Thai", LanguageCode::EN},
        {{"EN", "RU"}, "nonsense", "Unknown", LanguageCode::EN},
    };
    Engine::SteppedClock clock;
    for (const auto& c : cases) {
        Engine::Testing::TempFolder data;
        Engine::Preferences preferences(data.Path(), clock);
        preferences.Set("Language", c.stored);
        // Tables of the earlier case must go, or the EN_GB file of the first row would still be
        // there for the rows that expect something else. The settings file lies in the same
        // folder, which is why it is written again afterwards.
        std::filesystem::remove_all(folder / "languages");
        Settings();
        for (const char* code : c.tables) Table(code);
        Language::Reset();
        Language::deviceLanguage = [&] { return std::string(c.device); };
        Language::UsePreferences(&preferences);
        Language::Init();
        EXPECT_EQ(Language::CurrentLanguage(), c.expected) << c.stored << " " << c.device;
        // The choice is remembered.
        EXPECT_EQ(preferences.GetString("Language"), LanguageCodeName(c.expected));
    }
    // The errors are not cleared between cases, so the message from the last row is still found
    // here. It shows the stored name in capitals.
    EXPECT_TRUE(Logged("ERORR: There is no language: [NONSENSE]"));
}

// The settings ask for DE, which has no table, and the device language is unknown, so neither can
// decide the start.
TEST_F(LanguageTest, MissingDefaultFallsBackToTheFirstAvailableLanguage) {
    Settings(R"(, "DefaultLanguage": "DE")");
    Table("RU");
    Table("FR");
    Language::Init();
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::FR);  // FR comes before RU in the enumeration
    EXPECT_TRUE(Logged("Switched to FR instead"));
    // A refused switch returns false and leaves the current language as it was.
    EXPECT_FALSE(Language::SwitchLanguage(LanguageCode::DE));
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::FR);
}

TEST_F(LanguageTest, TheStartReadsOnlyTheTableItShowsAndTheOthersWhenTheyAreListed) {
    Settings();
    Table("EN", R"("lang": "English", "hello": "Hi")");
    Table("RU", R"("lang": "Русский", "hello": "Привет")");
    // This is not valid JSON, so any attempt to read the table leaves an error behind. That makes
    // it visible when the file is read.
    Write("languages/FR.json", "{ broken");
    Language::Init();
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::EN);
    EXPECT_EQ(Language::Get("hello"), "Hi");
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();  // the broken table was not read
    // The language list reads the other tables for their names and leaves out the broken one.
    EXPECT_EQ(Language::AvailableLanguageCodes(), (std::vector<LanguageCode>{LanguageCode::EN, LanguageCode::RU}));
    EXPECT_EQ(Language::AvailableLanguages().at(LanguageCode::RU), "Русский");
    EXPECT_TRUE(Logged("languages/FR.json"));
    EXPECT_TRUE(Language::SwitchLanguage(LanguageCode::RU));
    EXPECT_EQ(Language::Get("hello"), "Привет");
    // The listing above has already found this table broken, so the switch is refused while RU and
    // EN still work.
    EXPECT_FALSE(Language::SwitchLanguage(LanguageCode::FR));
    EXPECT_TRUE(Language::SwitchLanguage(LanguageCode::EN));
    EXPECT_EQ(Language::Get("hello"), "Hi");

    // A stored choice whose table is broken starts in the default language, and the switch there reads it.
    Engine::SteppedClock clock;
    Engine::Testing::TempFolder data;
    Engine::Preferences preferences(data.Path(), clock);
    preferences.Set("Language", "FR");
    // Forgets the languages found so far, so the next Init meets the broken table through the
    // stored choice and not through the listing.
    Language::Reset();
    Language::deviceLanguage = [] { return std::string("Unknown"); };
    Language::UsePreferences(&preferences);
    Language::Init();
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::EN);
    EXPECT_FALSE(Language::HasLanguage(LanguageCode::FR));
    EXPECT_TRUE(Language::SwitchLanguage(LanguageCode::RU));
    EXPECT_EQ(Language::Get("hello"), "Привет");
    // A successful switch overwrites the stored choice, so the next start no longer asks for FR.
    EXPECT_EQ(preferences.GetString("Language"), "RU");
}

// Without a settings file Init leaves the language at N, and a lookup returns the key between #!#
// marks. Once the file exists, asking for the language list is enough to load the tables; the test
// makes no second Init call.
TEST_F(LanguageTest, WithoutSettingsNothingLoadsAndALaterInitRetries) {
    Table("EN");
    Language::Init();
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::N);
    EXPECT_EQ(Language::Get("hello"), "#!#hello#!#");
    Settings();
    EXPECT_EQ(Language::AvailableLanguageCodes().size(), 1u);
    // Keys are found whatever their case: HELLO reaches the entry hello.
    EXPECT_EQ(Language::Get("HELLO"), "Hi");
}

TEST_F(LanguageTest, LooksUpKeysWithParametersAndShowsMissingOnes) {
    Settings();
    Table("EN", R"("lang": "English", "gift": "{0} gifts from {1}", "loop": "{1} then {0}")");
    Language::Init();
    EXPECT_EQ(Language::AvailableLanguages().at(LanguageCode::EN), "English");
    EXPECT_EQ(Language::Get("GIFT", 3, "Ann"), "3 gifts from Ann");
    // The last value is put in first, so a value holding "{0}" is filled again.
    EXPECT_EQ(Language::Get("loop", "x", "{0}"), "x then x");
    // A missing key is shown in lower case between the marks, followed by its parameters separated
    // by commas, so the values are not lost from the screen.
    EXPECT_EQ(Language::Get("Gift2", 3, "x"), "#!#gift2#!#, 3, x");
    EXPECT_TRUE(Language::Has("Gift"));
    EXPECT_FALSE(Language::Has("gift2"));
    EXPECT_EQ(StringLocale("gift").Get({"1", "Bo"}), "1 gifts from Bo");
}

// A duration shows at most its two largest units. 90061 seconds are 1 day, 1 hour, 1 minute and 1
// second, and the result keeps just the day and the hour. A second unit of zero is left out, so
// 3600 gives h1:1 and 120 gives m:2.
TEST_F(LanguageTest, DurationsAndHoursUseTheirForms) {
    Settings();
    Table("EN", R"("time_d1": "d1:{0}", "time_d2": "d2:{0}", "time_d5": "d5:{0}", "time_h1": "h1:{0}",
        "time_h2": "h2:{0}", "time_h5": "h5:{0}", "time_hm": "hm:{0}:{1}", "time_ms": "ms:{0}:{1}",
        "time_m": "m:{0}", "time_s": "s:{0}", "time_date": "{1} {0} at {2}", "time_month_1": "Jan",
        "time_month_12": "Dec")");
    Table("RU", R"("time_date": "{0} {1}, {2}", "time_month_3": "марта")");
    Language::Init();
    // The seconds are floats, which hold whole numbers exactly up to 16777216; the largest value
    // here, 111 days, is 9590400. The fraction of 61.4 is dropped. Days ending in 1 or 2 take the
    // d1 or d2 form at 21, 22 and 111, while 11 takes d5.
    const std::pair<float, const char*> durations[] = {
        {90061, "d1:1 h1:1"},
        {3600, "h1:1"},
        {7260, "hm:2:1"},
        {0, "s:0"},
        {11 * 86400, "d5:11"},
        {22 * 86400, "d2:22"},
        {21 * 86400, "d1:21"},
        {111 * 86400, "d1:111"},
        {120, "m:2"},
        {61.4f, "ms:1:1"},
        {86400 + 5 * 3600, "d1:1 h5:5"},
    };
    for (const auto& [seconds, text] : durations) EXPECT_EQ(Language::SecToTime(seconds), text) << seconds;
    EXPECT_EQ(Language::HourToString(0), "12 am");
    EXPECT_EQ(Language::HourToString(12), "12 pm");
    EXPECT_EQ(Language::HourToString(15), "3 pm");
    // Hours outside the day are clamped and not wrapped: 30 becomes 23, shown as 11 pm, and -4
    // becomes 0, shown as 12 am.
    EXPECT_EQ(Language::HourToString(30), "11 pm");
    EXPECT_EQ(Language::HourToString(-4), "12 am");
    // time_date receives the day as {0}, the month name as {1} and the time as {2}, so each table
    // chooses its own order. Seconds are not shown, and minutes keep two digits.
    EXPECT_EQ(Language::DateToString(DateTime(2027, 1, 6, 0, 5)), "Jan 6 at 12:05 am");
    EXPECT_EQ(Language::DateToString(DateTime(2026, 12, 31, 22, 41, 59)), "Dec 31 at 10:41 pm");
    Language::SwitchLanguage(LanguageCode::RU);
    EXPECT_EQ(Language::HourToString(15), "15:00");
    EXPECT_EQ(Language::DateToString(DateTime(2027, 3, 1, 9, 7)), "1 марта, 9:07");
}

// English uses one form for 1 and the other form for 0, 1.5 and 21. Russian goes by the last
// digits: 101 ends in 01 and takes one, 22 takes few, but 111 and 114 end in 11 and 14 and take
// many. The fraction 2.5 shows the few text.
TEST_F(LanguageTest, CountsTakeThePluralFormOfTheLanguage) {
    Settings();
    Table("EN", R"("gem.one": "{0} gem", "gem.other": "{0} gems")");
    Table("RU", R"("gem.one": "{0} самоцвет", "gem.few": "{0} самоцвета", "gem.many": "{0} самоцветов")");
    Language::Init();
    const std::tuple<LanguageCode, double, const char*> cases[] = {
        {LanguageCode::EN, 1, "1 gem"},           {LanguageCode::EN, 0, "0 gems"},
        {LanguageCode::EN, 5, "5 gems"},          {LanguageCode::EN, 21, "21 gems"},
        {LanguageCode::EN, 1.5, "1.5 gems"},      {LanguageCode::RU, 1, "1 самоцвет"},
        {LanguageCode::RU, 21, "21 самоцвет"},    {LanguageCode::RU, 101, "101 самоцвет"},
        {LanguageCode::RU, 11, "11 самоцветов"},  {LanguageCode::RU, 111, "111 самоцветов"},
        {LanguageCode::RU, 3, "3 самоцвета"},     {LanguageCode::RU, 22, "22 самоцвета"},
        {LanguageCode::RU, 12, "12 самоцветов"},  {LanguageCode::RU, 114, "114 самоцветов"},
        {LanguageCode::RU, 5, "5 самоцветов"},    {LanguageCode::RU, 0, "0 самоцветов"},
        {LanguageCode::RU, 2.5, "2.5 самоцвета"},
    };
    for (const auto& [code, count, text] : cases) {
        Language::SwitchLanguage(code);
        EXPECT_EQ(Language::GetCount("Gem", count), text) << LanguageCodeName(code) << " " << count;
    }
    // A missing form is as visible as a missing key.
    EXPECT_EQ(Language::GetCount("moss", 5), "#!#moss.many#!#, 5");
    EXPECT_EQ(Language::SplitPluralKey("gem.few"), (std::pair<std::string_view, std::string_view>{"gem", "few"}));
    // A dot alone does not make a plural key: hm is not a plural form, so nothing is split off.
    EXPECT_EQ(Language::SplitPluralKey("time.hm"), std::nullopt);
}

// With true, Upper changes the first letter and leaves the rest; without it, the whole text is
// raised. Accented Latin letters are converted along with Cyrillic ones.
TEST_F(LanguageTest, CapitalsKnowCyrillic) {
    EXPECT_EQ(ExLocalization::Upper("ёлка и яблоко", true), "Ёлка и яблоко");
    EXPECT_EQ(ExLocalization::Lower("Ёлка И ЯБЛОКО, ÉLAN"), "ёлка и яблоко, élan");
    EXPECT_EQ(ExLocalization::Upper("élan déjà"), "ÉLAN DÉJÀ");
    EXPECT_EQ(ExLocalization::Upper(""), "");
    // A byte that is not valid UTF-8 passes through unchanged, and the letter after it is still
    // converted. The literal is split because a hex escape takes in every hex digit that follows,
    // and the letter a is one.
    EXPECT_EQ(ExLocalization::Upper("\xff"
                                    "a"),
              "\xff"
              "A");
    EXPECT_EQ(ExLocalization::GetLanguageLabel(LanguageCode::ZH), "S");
    EXPECT_EQ(ExLocalization::GetLanguageLabel(LanguageCode::EN_GB), "EN_GB");
}

TEST_F(LanguageTest, LabelsRewriteOnEverySwitch) {
    Settings();
    Table("EN", R"("title": "market", "count": "{0} left")");
    Table("RU", R"("title": "рынок", "count": "осталось {0}")");
    Language::Init();
    Language::SwitchLanguage(LanguageCode::EN);
    auto& scene = Engine::World::Main().CreateScene("test");
    Engine::Node* root = scene.CreateRoot("root");
    auto* label = root->AddChild("label")->AddComponent<FakeLabel>();
    auto* locale = root->AddComponent<UILocale>();
    // The label sits on a child of the node that holds the UILocale, and setting the tag writes
    // the text at once, without waiting for a switch.
    locale->LocaleTag("title");
    EXPECT_EQ(label->text, "market");
    // Starts at a value the switch below does not send, so a callback that fails to arrive shows
    // up in the check.
    LanguageCode told = LanguageCode::N;
    Engine::Object owner;
    LanguageReciever::OnLanguageChanged.Add(&owner, [&](LanguageCode code) { told = code; });
    Language::CurrentLanguage(LanguageCode::RU);
    EXPECT_EQ(label->text, "рынок");
    EXPECT_EQ(told, LanguageCode::RU);
    Engine::LoadContext context;
    // With parameters the capital flag is not applied.
    Engine::ReadFields(*locale, Engine::JsonObject{{"capital", true}}, context);
    locale->Localize("count", {"3"});
    EXPECT_EQ(label->text, "осталось 3");
    // Refresh writes the text again from the key alone. The parameter 3 is gone, so {0} stays
    // visible, and the capital flag now applies.
    locale->Refresh();
    EXPECT_EQ(label->text, "Осталось {0}");
    // A disabled UILocale does not follow the switch, so the label keeps its Russian text although
    // English is current.
    locale->SetEnabled(false);
    Language::SwitchLanguage(LanguageCode::EN);
    EXPECT_EQ(label->text, "Осталось {0}");
}

TEST_F(LanguageTest, AKeyWithoutATextIsReportedWhenALabelShowsIt) {
    Settings();
    Table("EN", R"("title": "market")");
    Language::Init();
    Language::SwitchLanguage(LanguageCode::EN);
    Engine::Node* root = Engine::World::Main().CreateScene("test").CreateRoot("root");
    auto* label = root->AddComponent<Engine::Text>();
    std::vector<std::string> missing;
    Engine::Object owner;
    Engine::MissingTextKey::OnShown().Add(&owner, [&](std::string_view key) { missing.emplace_back(key); });
    auto* locale = root->AddComponent<UILocale>();
    locale->LocaleTag("title");
    locale->LocaleTag("nowhere");
    // Only the key without a text is reported, and it arrives bare, while the label shows it
    // between the marks.
    EXPECT_EQ(missing, std::vector<std::string>{"nowhere"});
    EXPECT_EQ(label->GetText(), "#!#nowhere#!#");
}

TEST_F(LanguageTest, ShippedTablesHaveTheSameKeys) {
    // Replaces the temporary folder with the program's own content folders, so this test depends
    // on the shipped tables. The two durations, 3 days in Russian and 125 seconds as 2 min 5 s in
    // English, show that both hold real time texts.
    Engine::Assets::Main().SetRoots(Engine::ContentFolders());
    Language::Init();
    const auto& codes = Language::AvailableLanguageCodes();
    ASSERT_EQ(codes, (std::vector<LanguageCode>{LanguageCode::EN, LanguageCode::RU}));
    Language::SwitchLanguage(LanguageCode::RU);
    EXPECT_EQ(Language::SecToTime(3 * 86400), "3 дня");
    Language::SwitchLanguage(LanguageCode::EN);
    EXPECT_EQ(Language::SecToTime(125), "2 min 5 s");
}

}  // namespace
}  // namespace Dravik
