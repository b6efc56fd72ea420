/*
 * Writes small configuration files, then checks which bundle is chosen from them and what the
 * build reports about itself. The Bundles helper lays down a registry, one bundle file per
 * platform and the DataManager entry that leads to them; the tests then read the result through
 * BundleManager and CurrentBundle. A test that needs another shape overwrites some of those files
 * before it asks for the bundle. Log sinks, the report's listeners and the current device are
 * shared by the whole process, so the tests that change them also put them back.
 */
#include "core/config/BundleManager.h"

#include "../platform/FakeDevice.h"
#include "ConfigFixture.h"
#include "base/Log.h"
#include "core/tools/NativeTools.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Device.h"

namespace Dravik {
namespace {

class BundleManagerTest : public Testing::ConfigFixture {
protected:
    // A registry forcing `force`, with one bundle of the running identifier per listed platform.
    void Bundles(std::string_view force, std::initializer_list<std::string_view> platforms) {
        // One test calls this helper several times with different files, so each call has to begin
        // from a restarted configuration.
        Restart();
        std::string list;
        int n = 0;
        for (auto platform : platforms) {
            const std::string path = fmt::format("settings/b{}", n++);
            // Every bundle carries the running identifier, so the platform is all that tells the
            // candidates apart.
            Write(path + ".json", fmt::format(R"({{"class": "Bundle", "BundleName": "{}", "Platform": "{}"}})",
                                              CurrentBundle::identifier(), platform));
            // Builds the inside of a JSON array, with references that leave out the .json ending:
            // two platforms give "settings/b0", "settings/b1". No platforms give an empty list,
            // which is still valid JSON.
            list += (list.empty() ? "\"" : ", \"") + path + "\"";
        }
        Write("settings/Bundles.json",
              fmt::format(R"({{"class": "BundleManager", "ForcePlatform": "{}", "Revision": 7, "bundles": [{}]}})",
                          force, list));
        Write("settings/DataManager.json", R"({"class": "DataManager", "bundles": "settings/Bundles"})");
    }
};

// In the first row the forced HUAWEI wins although it is listed second. In the second there is no
// HUAWEI bundle, so the system's FAKE wins, also from second place. In the third neither is
// present and the first entry, IOS, is taken. The last row expects ANDROID although IOS is both
// forced and first, so forcing IOS does not work the way forcing HUAWEI does.
TEST_F(BundleManagerTest, ChoosesTheForcedStoreThenTheSystemThenTheFirst) {
    struct Case {
        const char* force;
        std::initializer_list<std::string_view> platforms;
        PlatformType chosen;
    };
    // On the desktop the operating system's own platform is FAKE.
    const Case cases[] = {
        {"HUAWEI", {"ANDROID", "HUAWEI"}, PlatformType::HUAWEI},
        {"HUAWEI", {"IOS", "FAKE"}, PlatformType::FAKE},
        {"HUAWEI", {"IOS", "ANDROID"}, PlatformType::IOS},
        {"IOS", {"IOS", "ANDROID"}, PlatformType::ANDROID},
    };
    for (const auto& c : cases) {
        Bundles(c.force, c.platforms);
        Bundle* bundle = BundleManager::CurrentBundle();
        ASSERT_NE(bundle, nullptr) << c.force;
        EXPECT_EQ(bundle->Platform, c.chosen) << c.force;
    }
    // The registry stores the revision as the number 7 and it is read back as text.
    EXPECT_EQ(CurrentBundle::revision(), "7");
}

TEST_F(BundleManagerTest, PlatformsAndStoreNames) {
    // The forced store has no bundle here, so the single ANDROID one is chosen and gives
    // PlatformName its answer when no type is passed.
    Bundles("APPBAZAR", {"ANDROID"});
    EXPECT_EQ(CurrentBundle::platform(), PlatformType::ANDROID);
    EXPECT_EQ(CurrentBundle::PlatformName(), "Google Play");
    const std::pair<PlatformType, const char*> names[] = {
        {PlatformType::WEB, "Facebook"},       {PlatformType::AMAZON, "Amazon Appstore"},
        {PlatformType::BAZAAR, "Cafe Bazaar"}, {PlatformType::UDP, "Google Play"},
        {PlatformType::TIZEN, "Google Play"},  {PlatformType::SAMSUNG, "Galaxy Store"},
    };
    for (const auto& [type, name] : names) EXPECT_EQ(CurrentBundle::PlatformName(type), name);
    // BAZAAR and APPBAZAR are separate platforms despite their similar names, and just the first
    // counts as Android.
    EXPECT_TRUE(CurrentBundle::IsAndroid(PlatformType::BAZAAR));
    EXPECT_FALSE(CurrentBundle::IsAndroid(PlatformType::APPBAZAR));
}

TEST_F(BundleManagerTest, DataIsFoundByBaseClassAndKnowsItsBundle) {
    // Called for the restart and the DataManager entry; the empty registry it writes is replaced
    // below by one that lists settings/b.
    Bundles("ANDROID", {});
    Write("settings/b.json", fmt::format(R"({{"class": "Bundle", "BundleName": "{}", "Platform": "SAMSUNG",
        "data": ["settings/misc"]}})",
                                         CurrentBundle::identifier()));
    Write("settings/misc.json", R"({"class": "BundleDataMisc", "parameterList": ["x"]})");
    Write("settings/Bundles.json", R"({"class": "BundleManager", "bundles": ["settings/b"]})");
    Bundle* bundle = BundleManager::CurrentBundle();
    ASSERT_NE(bundle, nullptr);
    // The stored object is a BundleDataMisc but is asked for by its base class, so the lookup has
    // to match derived types too.
    auto* data = BundleManager::GetData<BundleData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Owner(), bundle);
    // The data has no platform of its own in its file; the answer follows from the SAMSUNG bundle
    // that owns it.
    EXPECT_TRUE(data->IsAndroid());
    EXPECT_FALSE(data->IsIOS());
}

TEST_F(BundleManagerTest, MissingIdentifierWarnsOnEveryRead) {
    Bundles("ANDROID", {});
    int warnings = 0;
    // The sink captures a local counter by reference, so it has to be removed before the test
    // returns. The returned number is what RemoveSink needs for that.
    const int sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Warning && text.find("There is no bundles for ") != std::string_view::npos)
            ++warnings;
    });
    Engine::Log::SetQuiet(true);
    EXPECT_EQ(BundleManager::CurrentBundle(), nullptr);
    EXPECT_EQ(BundleManager::CurrentBundle(), nullptr);
    Engine::Log::SetQuiet(false);
    Engine::Log::RemoveSink(sink);
    // Two reads give two warnings, so a failed search must not be remembered as an answer.
    EXPECT_EQ(warnings, 2);
}

TEST_F(BundleManagerTest, ReportListsTheBuildAndTakesExtensions) {
    Bundles("ANDROID", {"ANDROID"});
    Engine::Object owner;
    CurrentBundle::InfoCollector.Add(&owner, [](std::string& text) { text += "\r\nspent: 0"; });
    const std::string report = CurrentBundle::fullInfo();
    // The collector outlives this test. Without the removal, later reports would still get the
    // extra line, so it is taken out before any check can fail.
    CurrentBundle::InfoCollector.RemoveAll(Engine::Key(&owner));
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix check.
    EXPECT_EQ(report.rfind("device: ", 0), 0u);
    EXPECT_NE(report.find(fmt::format("\r\nbundle: {} v.", CurrentBundle::identifier())), std::string::npos);
    EXPECT_NE(report.find("(7) for "), std::string::npos) << report;
    EXPECT_NE(report.find("\r\nlang: device: "), std::string::npos);
    // The added text is 10 characters long, counting the carriage return and line feed, and has to
    // end the report.
    EXPECT_EQ(report.substr(report.size() - 10), "\r\nspent: 0");
}

TEST_F(BundleManagerTest, ReportNamesTheIdAsTheDeviceKnowsIt) {
    Bundles("ANDROID", {"ANDROID"});
    // A phone whose id is known.
    auto phone = std::make_shared<Engine::Testing::FakeDevice>("a1b2c3");
    phone->android = true;
    // The desktop plays the Android build, with its bundle and platform, but its report names the system it runs on.
    struct Case {
        std::shared_ptr<Engine::Device> device;
        bool imei;
        std::string platform;
    };
    for (const Case& c : {Case{std::make_shared<Engine::DesktopDevice>(), false, "Linux desktop (ANDROID build)"},
                          Case{phone, true, "ANDROID"}}) {
        Engine::Device::SetCurrent(c.device);
        // The id may still be cached from the device before, so the cache is cleared after each
        // change of device and before the report is built.
        NativeTools::ResetCache();
        const std::string id = c.device->DeviceId();
        const std::string report = CurrentBundle::fullInfo();
        EXPECT_NE(report.find("\r\nUDID: " + id + "\r\n"), std::string::npos) << report;
        // The desktop's report must have no IMEI line at all, while the phone's repeats the same
        // id under both UDID and IMEI.
        EXPECT_EQ(report.find("IMEI") != std::string::npos, c.imei) << report;
        EXPECT_EQ(report.find("\r\nIMEI: " + id + "\r\n") != std::string::npos, c.imei) << report;
        EXPECT_NE(report.find(") for " + c.platform + " u"), std::string::npos) << report;
        EXPECT_EQ(CurrentBundle::platform(), PlatformType::ANDROID);
    }
    Engine::Device::SetCurrent(nullptr);
    NativeTools::ResetCache();
}

}  // namespace
}  // namespace Dravik
