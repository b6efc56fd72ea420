// Remote configuration: the service's start, the cache of texts, its save section and the interstitial switches
// that read it.
#include <fstream>

#include "AdsFixture.h"
#include "platform/services/RemoteConfig.h"

namespace AdsTesting {
namespace {

/// A service whose dependency check fails.
class BrokenRemoteConfig final : public Engine::RemoteConfig {
public:
    // Calls done before returning, so the controller learns of the failure inside its own call.
    void CheckAndFixDependencies(std::function<void(Engine::RemoteServiceStatus)> done) override {
        done(Engine::RemoteServiceStatus::UnavailableMissing);
    }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void FetchAndActivate(std::function<void(bool)> done) override {
        ++fetches;
        done(false);
    }
    // Empty, so a value read while this service is current can only come from the save or from the
    // caller's default.
    std::vector<std::pair<std::string, std::string>> ActiveValues() const override { return {}; }
    int fetches = 0;
};

class RemoteConfigTest : public AdsFixture {
protected:
    void TearDown() override {
        Engine::RemoteConfig::SetCurrent(nullptr);
        AdsFixture::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // service reads it.
    void WriteValues(const std::string& json) { std::ofstream(folder.Path() / "remote.json") << json; }
    void StartRemote() {
        Engine::Node* node = scene->CreateRoot("Remote");
        node->AddComponent<FirebaseController>();
        node->AddComponent<RemoteConfigData>();
        Frames(2);
    }
};

TEST_F(RemoteConfigTest, ValuesAreCachedAsTrimmedLowerCaseTextsAndReadWithTheCallersDefault) {
    WriteValues(R"({"no_inter": " TRUE ", "inter_cooldown": 600, "ratio": "10.5", "word": "yes", "empty": "",
                    "name": "Meadow"})");
    Engine::RemoteConfig::SetCurrent(std::make_shared<Engine::LocalRemoteConfig>(folder.Path() / "remote.json"));
    int loads = 0;
    RemoteConfigData::OnDataLoad.Add(Engine::Key("test"), [&loads] { ++loads; });
    StartRemote();
    EXPECT_TRUE(FirebaseController::IsInitializationSuccessful());
    EXPECT_GE(loads, 1);
    EXPECT_TRUE(RemoteConfigData::GetRemoteBool("no_inter", false));
    // "yes" is neither true nor false, so the answer follows the default both ways.
    EXPECT_TRUE(RemoteConfigData::GetRemoteBool("word", true));
    EXPECT_FALSE(RemoteConfigData::GetRemoteBool("word", false));
    EXPECT_EQ(RemoteConfigData::GetRemoteInt("inter_cooldown", -1), 600);
    // A text that is not a whole number, such as "10.5" or the empty one, gives the default; it is
    // not cut to 10.
    EXPECT_EQ(RemoteConfigData::GetRemoteInt("ratio", -1), -1);
    EXPECT_EQ(RemoteConfigData::GetRemoteInt("empty", -1), -1);
    EXPECT_EQ(RemoteConfigData::GetRemoteInt("missing", 7), 7);
    EXPECT_EQ(RemoteConfigData::GetRemoteString("name", ""), "meadow");

    // The interstitial switches: remote off, the player's own switch on, the ad-block bonus off again.
    StartAds();
    EXPECT_TRUE(InterstitialsDravik::Disabled());
    EXPECT_EQ(InterstitialsDravik::CoolDownTime(), 600);
    // The player's own switch outranks the remote value: no_inter is still "true" here, yet
    // passing false turns the interstitials back on. Block then wins over both.
    InterstitialsDravik::Disabled(false);
    EXPECT_FALSE(InterstitialsDravik::Disabled());
    InterstitialsDravik::Block(true);
    EXPECT_TRUE(InterstitialsDravik::Disabled());

    // A load brings the saved values back, then the service refreshes them.
    JsonObject section = RemoteConfigData::Serialize(*player)->AsObject();
    EXPECT_EQ(section.Find("no_inter")->AsString(), "true");
    WriteValues(R"({"no_inter": "false"})");
    // The save holds 600 for inter_cooldown, but the rewritten file has no such key. The -1 below
    // shows that the fetched values replace the restored set as a whole and are not merged into
    // it.
    player->Save(false);
    player->Load();
    // Loading is spread over frames; the bound of 20 lets a load that never ends fail the test
    // instead of hanging it.
    for (int i = 0; i < 20 && (!player->IsLoaded() || Player::GetCurrentlyLoadingProfile()); ++i) Frame();
    // The default is the opposite of the expected value, so a missing key could not pass.
    EXPECT_FALSE(RemoteConfigData::GetRemoteBool("no_inter", true));
    EXPECT_EQ(RemoteConfigData::GetRemoteInt("inter_cooldown", -1), -1);
}

TEST_F(RemoteConfigTest, AFailedStartKeepsTheSavedValuesForTheRun) {
    auto broken = std::make_shared<BrokenRemoteConfig>();
    Engine::RemoteConfig::SetCurrent(broken);
    std::vector<bool> outcomes;
    FirebaseController::OnInitialized.Add(Engine::Key("test"), [&outcomes](bool ok) { outcomes.push_back(ok); });
    // What the last run saved.
    PlayerData::Set("remote", JsonValue(JsonObject{{"no_inter", "true"}, {"inter_cooldown", 90}}));
    // The components start once the section is in place, so they find it as the last run's save.
    StartRemote();
    EXPECT_TRUE(FirebaseController::IsInitializationFailed());
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Could not resolve all Firebase dependencies: UnavailableMissing");
    EXPECT_TRUE(RemoteConfigData::GetRemoteBool("no_inter", false));
    EXPECT_EQ(RemoteConfigData::GetRemoteInt("inter_cooldown", -1), 90);
    // A failed check ends the start: nothing is fetched, and the saved "true" and 90 stay in use.
    EXPECT_EQ(broken->fetches, 0);
    // A second controller finds the start over and does nothing.
    scene->CreateRoot("Again")->AddComponent<FirebaseController>();
    Frames(2);
    EXPECT_EQ(outcomes.size(), 1u);
}

}  // namespace
}  // namespace AdsTesting
