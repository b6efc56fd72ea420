// The destinations of the outside analytics services, the plugin switch and the services' start-up gates.
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "platform/services/AnalyticsServices.h"
#include "services/analytics/SdkStatisticsHandles.h"
#include "services/analytics/StatisticsHandleFirebase.h"
#include "services/plugins/AppMetricaDravik.h"
#include "services/plugins/AppsFlyerDravik.h"
#include "services/plugins/PluginManager.h"

namespace AdsTesting {
namespace {

using Lines = std::vector<std::string>;

// One recording sink stands behind all four services but keeps a separate record for each, so a
// test can tell which service received a line.
class AnalyticsDestinationsTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        FirebaseController::ResetStatics();
        Engine::FirstAnalytics::Use(sink);
        Engine::SocialAnalytics::Use(sink);
        Engine::Attribution::Use(sink);
        Engine::SecondAnalytics::Use(sink);
    }
    // The services and the two started flags are static and outlive the scene. Left set, they
    // would let the next test send events before it has started anything.
    void TearDown() override {
        Engine::FirstAnalytics::Use(nullptr);
        Engine::SocialAnalytics::Use(nullptr);
        Engine::Attribution::Use(nullptr);
        Engine::SecondAnalytics::Use(nullptr);
        AppsFlyerDravik::Enabled = false;
        AppMetricaDravik::IsInitialized = false;
        FirebaseController::ResetStatics();
        CoreFixture::TearDown();
    }
    // The status is set before the component is added, because the handle may look at it when it
    // wakes; the frame then lets it start. Tests that begin with Initializing change the status
    // later themselves.
    StatisticsHandleFirebase& Firebase(FirebaseStatus status) {
        FirebaseController::Status = status;
        auto* handle = scene->CreateRoot("Fire")->AddComponent<StatisticsHandleFirebase>();
        Frame();
        return *handle;
    }
    std::shared_ptr<Engine::RecordingAnalytics> sink = std::make_shared<Engine::RecordingAnalytics>();
};

struct EventCase {
    const char* name;
    int level;
    // A parameter is either a bare value, which the destination names by its position, or a name
    // and value pair.
    std::vector<StatParameter> parameters;
    Lines expected;
};

TEST_F(AnalyticsDestinationsTest, TheFirstServiceGetsItsOwnNamesTheLevelAndTheSeparateEarlyEvents) {
    // Names are prefixed with the event name in lower case. Bare values become value, source,
    // parameter_0, parameter_1 by position, and the level comes last, but not when there are no
    // parameters. EVENT takes its first parameter as the event name and numbers the rest from the
    // start again, so "PURCHASE2", "x" gives purchase2_value=x. REVENUE gets neither prefix nor
    // level. Level 5 and day 3 add an event of their own, level 21 and day 31 do not.
    const std::vector<EventCase> cases = {
        {"LEVEL", 5, {"5"}, {"event LEVEL level_value=5 level_level=5", "event level_got_5"}},
        {"LEVEL", 21, {"21"}, {"event LEVEL level_value=21 level_level=21"}},
        {"LEVEL",
         6,
         {"6", "quest", {"coins", "30"}},
         {"event LEVEL level_value=6 level_source=quest level_coins=30 level_level=6",
          "event level_got_6 level_source=quest level_coins=30"}},
        {"LOGIN", 2, {{"day", "3"}}, {"event LOGIN login_day=3 login_level=2", "event DAY_3"}},
        {"LOGIN", 2, {{"day", "31"}}, {"event LOGIN login_day=31 login_level=2"}},
        {"LOGIN", 2, {}, {"event LOGIN"}},
        {"EVENT", 4, {"PURCHASE2", "x"}, {"event PURCHASE2 purchase2_value=x purchase2_level=4"}},
        {"EVENT", 4, {"PURCHASE2"}, {"event PURCHASE2"}},
        {"EVENT", 4, {}, {}},
        {"REVENUE", 9, {{"ad_platform", "test"}, {"value", "0.5"}}, {"event REVENUE ad_platform=test value=0.5"}},
        {"Quest",
         3,
         {"a", "b", "c", "d"},
         {"event Quest quest_value=a quest_source=b quest_parameter_0=c quest_parameter_1=d quest_level=3"}},
    };
    auto& fire = Firebase(FirebaseStatus::Successful);
    // The level_got_ lines in the table are expected with this switch on.
    fire.separateLevelEvents = true;
    for (const EventCase& c : cases) {
        sink->first.Clear();
        fire.SetEvent(c.name, c.level, c.parameters);
        EXPECT_EQ(sink->first.Lines(), c.expected) << c.name << " at level " << c.level;
    }
    // Of the eleven cases, just the EVENT without parameters reports an error, since it has no
    // name to send. The ASSERT guards the access to errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("StatEvent.EVENT is used"), std::string::npos);

    sink->first.Clear();
    fire.SetEventPayment("inapp_valid", 7, "USD", 0.99f);
    fire.SetEventPayment("ad_reward", 7, "video", 0.5f);
    fire.SetEventPayment("gems_pack", 7, "gems", 2);
    // Payments take three forms: inapp_valid becomes a purchase, ad_reward keeps its name with
    // currency and value, and another name turns into content_type and price without the level.
    // The long fraction is 0.99f widened to double, so the expected text has to carry float's
    // rounding.
    EXPECT_EQ(sink->first.Lines(),
              (Lines{"event purchase currency=USD value=0.9900000095367432 level=7",
                     "event ad_reward currency=video value=0.5 level=7", "event gems_pack content_type=gems price=2"}));
}

TEST_F(AnalyticsDestinationsTest, TheFirstServiceKeepsEarlyEventsInOrderUntilItStartsAndDropsThemWhenItFails) {
    // The same three early events run through both outcomes. The reset at the top of the round
    // returns the controller's statics to their start, so the second outcome does not inherit the
    // first one's status.
    for (const bool success : {true, false}) {
        sink->first.Clear();
        FirebaseController::ResetStatics();
        auto& fire = Firebase(FirebaseStatus::Initializing);
        fire.SetEvent("LEVEL", 3, {"3"});
        fire.SetEventPayment("gems_pack", 4, "gems", 1);
        fire.SetEvent("TUTOR", 4, {});
        EXPECT_TRUE(sink->first.Lines().empty());
        // The status changes before the signal is raised, so a listener that reads it during the
        // call already sees the outcome.
        FirebaseController::Status = success ? FirebaseStatus::Successful : FirebaseStatus::Failed;
        FirebaseController::OnInitialized.Raise(success);
        fire.SetEvent("LATE", 5, {});
        // On success the three held events come first in their original order, and LATE, sent
        // after the start, follows. On failure the held events are gone and LATE is not sent
        // either.
        const Lines expected = success ? Lines{"event LEVEL level_value=3 level_level=3",
                                               "event gems_pack content_type=gems price=1", "event TUTOR", "event LATE"}
                                       : Lines{};
        EXPECT_EQ(sink->first.Lines(), expected) << (success ? "started" : "failed");
    }
}

TEST_F(AnalyticsDestinationsTest, TheAttributionAndSecondServicesGetMapsWithTheLevelWhileTheyAreStarted) {
    auto* node = scene->CreateRoot("Destinations");
    auto* social = node->AddComponent<StatisticsHandleFacebook>();
    auto* attribution = node->AddComponent<StatisticsHandleAppsflyer>();
    auto* second = node->AddComponent<StatisticsHandleAppMetrica>();
    Frame();

    // Not started yet: nothing is sent.
    attribution->SetEvent("LEVEL", 2, {"2"});
    // These early events are not kept for later: the lists checked below, with no Clear in
    // between, begin with QUEST. The first service, by contrast, holds its early events until it
    // starts.
    second->SetEvent("LEVEL", 2, {"2"});
    EXPECT_TRUE(sink->attribution.Lines().empty());
    EXPECT_TRUE(sink->second.Lines().empty());

    AppsFlyerDravik::Enabled = true;
    AppMetricaDravik::IsInitialized = true;
    attribution->SetEvent("QUEST", 4, {"a", "b", "c"});
    // The number in PARAM counts positions in the whole list, named parameters included, so "b" in
    // second place is PARAM1 although it is the first bare value. The recorded pairs come out
    // sorted by key, capitals first, which is why PARAM1 stands before af_level and item.
    attribution->SetEvent("NAMED", 4, {{"item", "axe"}, "b"});
    attribution->SetEventPayment("inapp_valid", 4, "RUB", 99.99f);
    second->SetEvent("QUEST", 4, {"a", {"item", "axe"}});
    second->SetEventPayment("inapp_valid", 4, "RUB", 99.99f);
    social->SetEvent("QUEST", 4, {"a"});
    social->SetEventPayment("inapp_valid", 4, "RUB", 99.99f);
    // A payment gives the attribution service two lines, the currency and then the event with its
    // price. The second service below also gets two, a revenue line and an event.
    EXPECT_EQ(sink->attribution.Lines(),
              (Lines{"event QUEST PARAM0=a PARAM1=b PARAM2=c af_level=4", "event NAMED PARAM1=b af_level=4 item=axe",
                     "currency RUB", "event af_add_payment_info af_level=4 af_param_1=inapp_valid af_price=99.99"}));
    EXPECT_EQ(sink->second.Lines(), (Lines{"event QUEST PARAM0=a item=axe level=4", "revenue 99.99 RUB",
                                           "event inapp_valid currency=RUB level=4 price=99.99"}));
    // The QUEST event leaves no line here; this destination passes on the purchase alone. Its
    // price is 99.99f widened to double, while the other two services receive the short form
    // 99.99.
    EXPECT_EQ(sink->social.Lines(), (Lines{"init", "purchase 99.98999786376953 RUB"}));

    // Two parameters under one name fail the event, which is not sent at all.
    sink->attribution.Clear();
    sink->second.Clear();
    EXPECT_THROW(attribution->SetEvent("TWICE", 1, {{"a", "1"}, {"a", "2"}}), std::invalid_argument);
    // The destination adds af_level itself, so a caller's parameter of that name collides with it
    // just as two equal names do.
    EXPECT_THROW(attribution->SetEvent("LEVELLED", 1, {{"af_level", "1"}}), std::invalid_argument);
    EXPECT_THROW(second->SetEvent("TWICE", 1, {{"a", "1"}, {"a", "2"}}), std::invalid_argument);
    EXPECT_TRUE(sink->attribution.Lines().empty());
    EXPECT_TRUE(sink->second.Lines().empty());
}

TEST_F(AnalyticsDestinationsTest, ThePluginsStayOffUntilAPlayerHasLoadedAfterTheManagerCame) {
    auto* root = scene->CreateRoot("Plugins");
    auto* first = root->AddChild("First");
    auto* second = root->AddChild("Second");
    // The children exist before the manager is added, and it switches them off within this call,
    // without waiting for a frame.
    root->AddComponent<PluginManager>();
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    // The signal alone switches the plugins on; the player passed with it is null here.
    Player::OnAfterLoaded.Raise(nullptr, true);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    // Once on, they stay on.
    first->SetActive(false);
    // The switch works once: a later load does not bring back a plugin that was turned off in the
    // meantime.
    Player::OnAfterLoaded.Raise(nullptr, false);
    EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(AnalyticsDestinationsTest, TheCurrencyGateFollowsItsMode) {
    struct GateCase {
        CurrencyListMode mode;
        const char* currency;
        bool starts;
    };
    // The comparison ignores case, so "rub" matches "RUB", but needs the whole code, so "RU" does
    // not. With the mode None nothing starts, whether listed or not.
    const std::vector<std::string> list = {"RUB"};
    for (const GateCase& c : std::vector<GateCase>{{CurrencyListMode::WhiteList, "rub", true},
                                                   {CurrencyListMode::WhiteList, "USD", false},
                                                   {CurrencyListMode::BlackList, "USD", true},
                                                   {CurrencyListMode::BlackList, "RUB", false},
                                                   {CurrencyListMode::None, "RUB", false},
                                                   {CurrencyListMode::WhiteList, "RU", false}})
        EXPECT_EQ(CurrencyPassesGate(c.mode, list, c.currency), c.starts) << c.currency;
}

/// The shipped build's data, with the attribution service's entry.
class AttributionStartTest : public AdsFixture {
protected:
    void TearDown() override {
        Engine::Attribution::Use(nullptr);
        AppsFlyerDravik::Enabled = false;
        AdsFixture::TearDown();
    }
};

TEST_F(AttributionStartTest, TheAttributionServiceStartsOnlyWithTheKeyOfTheBuildsData) {
    auto sink = std::make_shared<Engine::RecordingAnalytics>();
    Engine::Attribution::Use(sink);
    // No key is built in: an entry that the data leaves without one starts nothing.
    EXPECT_TRUE(BundleDataAppsFLyer().devKey.empty());
    auto* data = BundleManager::GetData<BundleDataAppsFLyer>();
    ASSERT_NE(data, nullptr);
    const std::string shippedKey = data->devKey;
    ASSERT_FALSE(shippedKey.empty());

    // The data object is shared with the wrapper, so clearing the key here is what the wrapper
    // finds when it starts. The shipped key is kept aside to be put back for the second half.
    data->devKey.clear();
    auto* wrapper = scene->CreateRoot("Attribution")->AddComponent<AppsFlyerDravik>();
    Frame();
    EXPECT_FALSE(AppsFlyerDravik::Enabled);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "DevKey not set for appsFlyer ");

    data->devKey = shippedKey;
    // Init is called again on the same wrapper: a start refused for lack of a key can be repeated
    // once the key is there.
    wrapper->Init();
    EXPECT_TRUE(AppsFlyerDravik::Enabled);
    const Lines& lines = sink->attribution.Lines();
    ASSERT_GE(lines.size(), 3u);
    // Just the last three lines are compared, so earlier entries do not matter; the size check
    // above keeps end() - 3 inside the vector.
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines{"init " + shippedKey + " net.mendwick.game conversions",
                                                          "start", "log didReceiveConversionData af_status=Organic"}))
        << "started, the service hands its conversion data to the wrapper";
}

TEST_F(AttributionStartTest, TheOwnersProfileIdGoesToBothServicesOnceAndTheSessionFollowsThePauses) {
    auto sink = std::make_shared<Engine::RecordingAnalytics>();
    Engine::Attribution::Use(sink);
    Engine::SecondAnalytics::Use(sink);
    // A profile id of 0 stands for no id yet: both services start, but neither is given a customer
    // or profile line.
    for (const int32_t id : {0, 12345}) {
        sink->attribution.Clear();
        sink->second.Clear();
        player->ProfileId = id;
        // Authored off, as under the plugin manager, so that the fields are set before the wrappers wake.
        auto* node = scene->CreateRoot("Plugins " + std::to_string(id));
        node->SetActive(false);
        node->AddComponent<AppsFlyerDravik>()->setCustomerUserId = true;
        node->AddComponent<AppMetricaDravik>()->currencyList = {"USD"};
        node->SetActive(true);
        Frame();
        const auto has = [](const Engine::AnalyticsRecord& record, const std::string& line) {
            return std::find(record.Lines().begin(), record.Lines().end(), line) != record.Lines().end();
        };
        EXPECT_EQ(has(sink->attribution, "customer 12345"), id == 12345) << id;
        EXPECT_EQ(has(sink->second, "profile 12345"), id == 12345) << id;
        EXPECT_TRUE(AppMetricaDravik::IsInitialized);
        node->DestroyNow();
        // The flag is static and survives the node. Without this line the second round would find
        // it true even if its own wrapper had not started.
        AppMetricaDravik::IsInitialized = false;
    }

    scene->CreateRoot("Metrica")->AddComponent<AppMetricaDravik>();
    Frame();
    EXPECT_FALSE(AppMetricaDravik::IsInitialized) << "the desktop store's dollars are not on the list";
    sink->second.Clear();
    for (const bool paused : {true, true, false, false, true}) Engine::World::Main().BroadcastPause(paused);
    // Five broadcasts give three lines, because a repeated state is not reported again: true,
    // true, false, false, true becomes pause, resume, pause.
    EXPECT_EQ(sink->second.Lines(), (Lines{"pause", "resume", "pause"}));
    // The fixture's TearDown releases the attribution service but not this one.
    Engine::SecondAnalytics::Use(nullptr);
}

}  // namespace
}  // namespace AdsTesting
