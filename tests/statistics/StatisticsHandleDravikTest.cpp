/*
 * Checks the destination that turns events into JSON records, queues them and posts them in
 * batches to a server. SetEvent adds a record, SendEvents starts a post, and a failed reply puts
 * the batch back into the queue. The fixture catches each request in sent and its callback in
 * pending, so a test decides when and how the server answers. The queue is static, which is why
 * ResetStatics runs around each test and also marks the start of a new run within one.
 */
#include "statistics/StatisticsHandleDravik.h"

#include <deque>
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "base/Json.h"
#include "core/config/CurrentBundle.h"
#include "core/config/PlatformType.h"
#include "platform/Http.h"

namespace Dravik {
namespace {

/// The destination on a node of its own, posting to a made-up address through a recording stand-in of HTTP.
class StatisticsHandleDravikTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        StatisticsHandleDravik::ResetStatics();
        handle = scene->CreateRoot("Statistics")->AddComponent<StatisticsHandleDravik>();
        handle->serverURL = "https://stats.test/content/";
        Engine::Http::SetSender([this](Engine::HttpRequest request, Engine::Http::Done done) {
            sent.push_back(std::move(request));
            pending.push_back(std::move(done));
        });
    }
    void TearDown() override {
        // The sender captures this fixture, so it is taken out before the fixture goes.
        Engine::Http::SetSender({});
        StatisticsHandleDravik::ResetStatics();
        CoreFixture::TearDown();
    }
    void Queue(int count) {
        for (int i = 1; i <= count; ++i) handle->SetEvent("E", 0, {StatParameter(std::to_string(i))});
    }
    /// Answers the oldest open exchange.
    void Reply(bool ok) {
        Engine::HttpResponse response;
        if (ok)
            response.status = 200;
        else
            response.error = "connection refused";
        // The callback leaves the queue before it runs, so a request sent from inside it joins a
        // queue of open exchanges only.
        auto done = std::move(pending.front());
        pending.pop_front();
        done(response);
        Frames(2);
    }
    // Gives the raw record texts in saving order, the waiting ones and those in flight alike; with
    // nothing to save the list is empty.
    static std::vector<std::string> Saved(StatisticsHandleDravik& handle) {
        std::vector<std::string> out;
        if (auto data = handle.Serialize())
            for (const auto& record : (*data)["p"].AsArray()) out.push_back(record.AsString());
        return out;
    }
    static std::string Events(const Engine::HttpRequest& request) {
        for (const auto& [key, value] : request.fields)
            if (key == "events") return value;
        return {};
    }

    StatisticsHandleDravik* handle = nullptr;
    std::vector<Engine::HttpRequest> sent;
    std::deque<Engine::Http::Done> pending;
};

TEST_F(StatisticsHandleDravikTest, RecordsStayJsonWhateverTheValues) {
    struct Case {
        std::vector<std::string> values;
        const char* record;
    };
    for (const Case& c : std::vector<Case>{
             {{"LEVEL", "7"}, R"(["LEVEL","7"])"},
             {{"FIRST"}, R"(["FIRST"])"},
             {{"link", "a\"],[\"INJECTED"}, R"(["link","a\"],[\"INJECTED"])"},
             {{"file", "C:\\pics\\x"}, R"(["file","C:\\pics\\x"])"},
             {{"line", "a\nb\x01"}, R"(["line","a\u000ab\u0001"])"},
             {{"name", "Пётр"}, "[\"name\",\"Пётр\"]"},
         }) {
        const std::string record = StatisticsHandleDravik::EncodeEvent(c.values);
        EXPECT_EQ(record, c.record);
        const auto parsed = Engine::JsonArray::FromJson(record);
        ASSERT_TRUE(parsed) << record;
        // Stops here on a mismatch, before the loop indexes past the end of a shorter array.
        ASSERT_EQ(parsed->Count(), c.values.size()) << record;
        for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ((*parsed)[i].AsString(), c.values[i]);
    }
}

TEST_F(StatisticsHandleDravikTest, OneFlushSendsOneBatchOfTheOldestTwenty) {
    Queue(45);
    handle->SendEvents();
    Frames(2);
    ASSERT_EQ(sent.size(), 1u);
    // The platform's member name: the store's display name has a blank, which no address may hold.
    EXPECT_EQ(sent[0].url.substr(0, sent[0].url.find('?')),
              "https://stats.test/content/" + std::string(PlatformTypeName(CurrentBundle::platform())) + "/" +
                  std::string(CurrentBundle::identifier()) + "/stat.php");
    EXPECT_EQ(sent[0].url.find(' '), std::string::npos);
    handle->serverURL = "https://elsewhere.test/content/";
    EXPECT_TRUE(handle->ServerAddress().starts_with("https://stats.test/")) << "the address is kept for the run";
    const std::string events = Events(sent[0]);
    // Exactly 99 blanks follow the closing bracket. JSON allows blanks after the value, so the
    // text still parses below.
    ASSERT_TRUE(events.ends_with("]" + std::string(99, ' ')));
    ASSERT_FALSE(events.ends_with(std::string(100, ' ')));
    const auto batch = Engine::JsonArray::FromJson(events);
    ASSERT_TRUE(batch);
    ASSERT_EQ(batch->Count(), 20u);
    EXPECT_EQ((*batch)[0].AsArray()[1].AsString(), "1");
    // 45 queued less the batch of 20.
    EXPECT_EQ(StatisticsHandleDravik::PendingEvents.size(), 25u);
}

TEST_F(StatisticsHandleDravikTest, ABatchInFlightIsSavedAndAFailedOneGoesToTheBack) {
    Queue(22);
    handle->SendEvents();
    Frames(2);
    ASSERT_EQ(sent.size(), 1u);
    // 20 in flight plus the 2 still waiting.
    EXPECT_EQ(Saved(*handle).size(), 22u) << "a run ending now keeps the batch in flight";
    handle->SetEvent("LATE", 0, {});
    Reply(false);
    const auto saved = Saved(*handle);
    ASSERT_EQ(saved.size(), 23u);
    // The failed 20 are appended behind 21, 22 and LATE, so index 3 holds event 1 and the total is
    // 2 + 1 + 20 = 23.
    EXPECT_EQ(saved[0], R"(["E","21"])");
    EXPECT_EQ(saved[2], R"(["LATE"])");
    EXPECT_EQ(saved[3], R"(["E","1"])");

    // A new run restores the saved records.
    auto data = handle->Serialize();
    StatisticsHandleDravik::ResetStatics();
    handle->Deserialize(*data);
    EXPECT_EQ(StatisticsHandleDravik::PendingEvents.size(), 23u);
}

TEST_F(StatisticsHandleDravikTest, TheQueueKeepsTheNewestWhileTheServerIsDown) {
    handle->maxPending = 5;
    Queue(8);
    // Eight events against a limit of 5 push out the oldest three, so the front is event 4.
    EXPECT_EQ(Saved(*handle).front(), R"(["E","4"])");
    EXPECT_EQ(Saved(*handle).size(), 5u);
}

TEST_F(StatisticsHandleDravikTest, NoAddressSendsNothing) {
    handle->serverURL.clear();
    Queue(3);
    handle->SendEvents();
    Frames(3);
    EXPECT_TRUE(sent.empty());
    // The records stay queued for a later flush and are not dropped.
    EXPECT_EQ(StatisticsHandleDravik::PendingEvents.size(), 3u);
}

}  // namespace
}  // namespace Dravik
