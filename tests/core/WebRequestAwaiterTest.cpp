/*
 * Follows a web exchange from request to result with a fake sender in place of the network. The
 * sender keeps the callbacks, a test calls one through Answer, and Frame lets the main thread take
 * the answer over. Completion by Abandon skips the frame and wins over a later answer.
 */
#include "core/tools/WebRequestAwaiter.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"

namespace {

/// Exchanges that the test answers itself, when it wants, as the worker thread would.
class WebRequestAwaiterTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // Captures the fixture, so TearDown must replace the sender before the fixture is
        // destroyed.
        Engine::Http::SetSender([this](Engine::HttpRequest, Engine::Http::Done done) { waiting.push_back(done); });
    }
    void TearDown() override {
        Engine::Http::SetSender({});
        CoreFixture::TearDown();
    }
    // The index is the order in which requests were sent; at throws if there was no such request.
    void Answer(size_t index, int32_t status) {
        Engine::HttpResponse response;
        response.status = status;
        waiting.at(index)(response);
    }
    std::vector<Engine::Http::Done> waiting;
};

TEST_F(WebRequestAwaiterTest, TheAnswerReachesTheMainThreadOnceAndItsActionRunsOnce) {
    Dravik::WebRequestAwaiter exchange(Engine::HttpRequest{});
    int runs = 0;
    exchange.OnCompleted([&] { ++runs; });
    Answer(0, 200);
    EXPECT_FALSE(exchange.IsCompleted()) << "handed over, not yet taken";
    Frame();
    EXPECT_TRUE(exchange.IsCompleted());
    EXPECT_EQ(exchange.GetResult().status, 200);
    EXPECT_EQ(runs, 1);
    exchange.OnCompleted([&] { runs += 10; });
    EXPECT_EQ(runs, 11) << "an action given after the answer runs at once";
    // A further frame must not run either action again.
    Frame();
    EXPECT_EQ(runs, 11);
}

TEST_F(WebRequestAwaiterTest, AnAbandonedExchangeIsANetworkErrorAndItsLateAnswerIsDropped) {
    Dravik::WebRequestAwaiter exchange(Engine::HttpRequest{});
    int runs = 0;
    exchange.OnCompleted([&] { ++runs; });
    exchange.Abandon("no answer within 30 s");
    EXPECT_TRUE(exchange.IsCompleted());
    EXPECT_EQ(runs, 1);
    Answer(0, 200);
    Frame();
    EXPECT_TRUE(exchange.GetResult().Failed());
    EXPECT_EQ(exchange.GetResult().error, "no answer within 30 s");
    EXPECT_EQ(runs, 1);
}

}  // namespace
