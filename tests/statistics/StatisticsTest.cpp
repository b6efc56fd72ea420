/*
 * Checks the service that takes events through static calls and hands them to its destinations. An
 * event's name selects the destinations that list it, the player's level goes along, modifiers may
 * change the parameters, and a failing destination is logged and passed over. Flushes come at
 * wake-up, at once for urgent names, or after a quiet time. On quit the destinations' queued data
 * goes into the preferences, and the next service to wake hands it back. This state is static, so
 * SetUp resets it first and only then names the preferences.
 */
#include "statistics/Statistics.h"

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "base/Describe.h"
#include "platform/Preferences.h"
#include "statistics/StatEvent.h"

namespace Dravik {

/// Records what it receives; queues events and saves them like the maker's endpoint does.
class RecordingHandle : public StatisticsHandle {
    DESCRIBED(RecordingHandle, StatisticsHandle)

public:
    std::string GetKey() const override { return key; }
    void SetEvent(std::string_view name, int level, const std::vector<StatParameter>& parameters) override {
        // Throws before anything is recorded, so a failing call leaves both lists untouched.
        if (fail) throw std::runtime_error("down");
        std::string line = fmt::format("{}@{}", name, level);
        for (const auto& p : parameters) line += "," + (p.HasName() ? p.Name + "=" : "") + p.Value;
        events.push_back(line);
        queued.push_back(std::string(name));
    }
    void SetEventPayment(std::string_view name, int level, std::string_view type, float price) override {
        events.push_back(fmt::format("pay {}@{} {} {}", name, level, type, price));
    }
    void SendEvents() override {
        // Counts a flush even when nothing is queued; events stays as the full history.
        ++flushes;
        queued.clear();
    }
    std::optional<Engine::JsonObject> Serialize() override {
        // An empty queue gives no section at all, which keeps this destination out of the saved
        // list.
        if (queued.empty()) return std::nullopt;
        Engine::JsonArray list;
        for (const auto& q : queued) list.Add(q);
        return Engine::JsonObject{{"p", std::move(list)}};
    }
    void Deserialize(const Engine::JsonObject& data) override {
        for (const auto& q : data.Find("p")->AsArray()) queued.push_back(q.AsString());
    }

    // The saved section carries this key as __k; Make gives the second destination a different
    // one, so their sections can be told apart.
    std::string key = "dvk";
    bool fail = false;
    std::vector<std::string> events;
    std::vector<std::string> queued;
    int flushes = 0;
};

DESCRIBE(RecordingHandle)
void RecordingHandle::Describe(Engine::Type<RecordingHandle>&) {}

namespace {

class StatisticsTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Statistics::ResetStatics();
        Statistics::UsePreferences(&preferences);
    }
    void TearDown() override {
        CoreFixture::TearDown();
        Statistics::ResetStatics();
    }
    // A statistics object with two destinations; it wakes when activated.
    Statistics* Make(std::vector<std::string> firstTags, std::vector<std::string> secondTags = {}) {
        Engine::Node* node = scene->CreateRoot("Statistics");
        // Inactive until the tags and handles are set, so that the service finds them in place
        // when it wakes.
        node->SetActive(false);
        first = node->AddComponent<RecordingHandle>();
        first->supportedTags = std::move(firstTags);
        second = node->AddComponent<RecordingHandle>();
        second->key = "fire";
        second->supportedTags = std::move(secondTags);
        auto* statistics = node->AddComponent<Statistics>();
        statistics->handles = {Engine::Ref<StatisticsHandle>(first), Engine::Ref<StatisticsHandle>(second)};
        node->SetActive(true);
        return statistics;
    }

    Engine::Testing::TempFolder data;
    // Declared after data because members are built in this order and the path must exist first;
    // on destruction the preferences go before the folder.
    Engine::Preferences preferences{data.Path(), clock};
    RecordingHandle* first = nullptr;
    RecordingHandle* second = nullptr;
};

TEST_F(StatisticsTest, RoutesEventsByNameWithTheLevel) {
    Make({"LEVEL", "LOGIN", "LEVEL"}, {"LEVEL"});
    Statistics::PlayerLevel(5);
    Statistics::SetEvent(StatEvent::LEVEL, {StatParameter("5"), StatParameter("day", "3")});
    Statistics::SetEvent("GEM", {StatParameter("shop")});
    Statistics::SetEvent("  ");
    // Listed twice, received twice; a name nobody lists reaches no one.
    EXPECT_EQ(first->events, (std::vector<std::string>{"LEVEL@5,5,day=3", "LEVEL@5,5,day=3"}));
    EXPECT_EQ(second->events, (std::vector<std::string>{"LEVEL@5,5,day=3"}));
    ASSERT_NE(Statistics::GetSupportedHandles("LOGIN"), nullptr);
    EXPECT_EQ(Statistics::GetSupportedHandles("GEM"), nullptr);
}

TEST_F(StatisticsTest, OneFailingDestinationDoesNotStopTheOthers) {
    Make({"AD"}, {"AD"});
    first->fail = true;
    Statistics::SetEvent(StatEvent::AD, std::vector<std::string>{"video", "shop"});
    EXPECT_EQ(second->events, (std::vector<std::string>{"AD@0,video,shop"}));
    // The service catches the exception and logs it once.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(StatisticsTest, PaymentsWithoutListedNameReachEveryDestination) {
    Make({}, {"inapp_valid"});
    Statistics::SetEventPayment(StatPurchaseEvent::inapp_valid, "EUR", 1.5f);
    Statistics::SetEventPayment(" ", "USD", 2);
    Statistics::SetEventPayment("", "USD", 3);
    // The unlisted name " " reaches both destinations and the empty one neither. The record shows
    // two blanks, one from the format and one being the name itself.
    EXPECT_EQ(first->events, (std::vector<std::string>{"pay  @0 USD 2"}));
    EXPECT_EQ(second->events, (std::vector<std::string>{"pay inapp_valid@0 EUR 1.5", "pay  @0 USD 2"}));
}

TEST_F(StatisticsTest, UrgentNamesFlushAtOnceOthersAfterTheTimeout) {
    Make({"LOGIN", "first", "GEM"});
    const int woke = first->flushes;  // waking flushes what the last run left
    EXPECT_EQ(woke, 1);
    Statistics::SetEvent("LOGIN");
    EXPECT_EQ(first->flushes, 2);
    Statistics::SetEvent("first");
    EXPECT_EQ(first->flushes, 2);
    // Ten events 100 s apart keep postponing the flush; it comes 300 s after the last.
    for (int i = 0; i < 10; ++i) {
        Statistics::SetEvent("GEM");
        RunFor(100);
    }
    // Only 100 s have passed since the last GEM; the next 210 s make it 310, past the 300.
    EXPECT_EQ(first->flushes, 2);
    RunFor(210);
    EXPECT_EQ(first->flushes, 3);
}

// Passed as a function pointer, so its address identifies it both in the repeated registration and
// in the removal.
void AddTag(std::string_view, std::vector<StatParameter>& parameters) { parameters.emplace_back("tag", "x"); }

TEST_F(StatisticsTest, ModifiersChangeParametersOfTheirName) {
    Make({"GEM", "AD"});
    Statistics::AddParametersModifier("GEM", &AddTag);
    Statistics::AddParametersModifier("GEM", &AddTag);  // a second registration changes nothing
    Statistics::SetEvent("GEM");
    Statistics::SetEvent("AD");
    // One removal is enough, because the second registration was not stored.
    Statistics::RemoveParametersModifier("GEM", &AddTag);
    Statistics::SetEvent("GEM");
    EXPECT_EQ(first->events, (std::vector<std::string>{"GEM@0,tag=x", "AD@0", "GEM@0"}));
}

TEST_F(StatisticsTest, QueuedDataSurvivesARestartAndASecondServiceDestroysItself) {
    Make({"GEM"});
    Statistics::SetEvent("GEM");
    EXPECT_FALSE(preferences.Has("stat"));  // saving happens on pause and quit
    Engine::World::Main().BroadcastQuit();
    // "h" lists the destinations that had data; the one with the key "fire" queued nothing and is
    // absent.
    EXPECT_EQ(preferences.GetString("stat"), R"({"h":[{"p":["GEM"],"__k":"dvk"}]})");

    Statistics::Instance()->GetNode().DestroyNow();
    Statistics::ResetStatics();
    Statistics::UsePreferences(&preferences);
    Make({"GEM"});
    // The next Make overwrites first, so this pointer keeps the running service's destination
    // within reach.
    RecordingHandle* restored = first;
    EXPECT_EQ(restored->flushes, 1);  // what the last run queued went out at wake-up
    EXPECT_TRUE(restored->queued.empty());
    // The Ref turns empty once its node is destroyed, which shows that the second service removed
    // itself within a frame.
    Engine::Ref<Engine::Node> duplicate(&Make({"GEM"})->GetNode());
    Frame();
    EXPECT_FALSE(duplicate);
    Statistics::SetEvent("GEM");
    EXPECT_EQ(restored->events.size(), 1u);
    EXPECT_TRUE(first->events.empty());
}

TEST_F(StatisticsTest, EchoesEventsWhileTheRemoteLogIsOn) {
    Statistics* statistics = Make({});
    std::vector<std::string> lines;
    const int sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Info) lines.emplace_back(text);
    });
    // sysurl is not set yet, so this event must not appear among the lines.
    Statistics::SetEvent("GEM", {StatParameter("shop")});
    statistics->sysurl = "https://logs.invalid/upload";
    EXPECT_TRUE(Statistics::isFirstWaveLog());
    Statistics::SetEvent("GEM", {StatParameter("shop"), StatParameter("n", "2"), StatParameter(" ")});
    Statistics::SetEvent("LOGIN", {StatParameter(" ")});
    // The sink captures the local lines, so it has to go before they do.
    Engine::Log::RemoveSink(sink);
    // Blank parameters are skipped, and an event that has only such ones loses the "with params"
    // part. No destination lists GEM or LOGIN here, yet both are echoed.
    EXPECT_EQ(lines, (std::vector<std::string>{"Statistics Event [GEM] with params: shop; n:2; ",
                                               "Statistics Event [LOGIN] "}));
}

}  // namespace
}  // namespace Dravik
