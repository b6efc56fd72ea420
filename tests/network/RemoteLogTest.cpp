// The remote device log of the statistics service: the address request decides, the collected lines go up after
// the device report, and each upload is tried a bounded number of times.
#include <gtest/gtest.h>

#include <algorithm>

#include "NetworkFixture.h"
#include "base/LogFilter.h"
#include "core/config/CurrentBundle.h"
#include "statistics/Statistics.h"

using namespace Dravik;

namespace {

class RemoteLogTest : public NetworkTesting::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        Statistics::ResetStatics();
        config().logUrl = "https://logs.test/";
    }
    void TearDown() override {
        // The service's node goes first, so that no live component works on statics that have
        // already been reset.
        Engine::World::Main().Clear();
        Statistics::ResetStatics();
        NetworkFixture::TearDown();
    }
    /// The service on a node of its own; it asks for the address as it is enabled.
    Statistics* Start() {
        Engine::Node* node = scene->CreateRoot("Statistics");
        return node->AddComponent<Statistics>();
    }
    /// The records that went up, in order.
    std::vector<std::string> Uploaded() const {
        // Filters the sent requests by the upload address, which leaves out the question for that
        // address. Each attempt is a request of its own, so a record tried five times appears five
        // times.
        std::vector<std::string> out;
        for (const auto& request : sent)
            if (request.url == kUpload) out.push_back(NetworkTesting::Field(request, "data"));
        return out;
    }
    static Engine::HttpResponse Ok() { return Answer("ok"); }

    // Plays two parts: the text the scripted server answers with, and the address the uploads must
    // then go to.
    static constexpr const char* kUpload = "https://logs.test/syslog/upload.php";
};

TEST_F(RemoteLogTest, OnlyAReplyThatIsAnAddressSwitchesUploadingOn) {
    struct Case {
        const char* what;
        Engine::HttpResponse reply;
        bool on;
    };
    const std::vector<Case> cases{
        {"an https address", Answer(kUpload), true},
        {"a blank before the address", Answer(std::string(" ") + kUpload), false},
        {"written in capitals", Answer("HTTPS://LOGS.TEST/UP"), false},
        {"an empty reply", Answer(""), false},
        {"other text", Answer("no"), false},
        {"an error status", Answer(kUpload, 500), false},
        {"a cut connection", CutConnection(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's service is destroyed and a frame runs before the statics are reset,
        // so each case begins with no service at all.
        if (Statistics::Instance()) Statistics::Instance()->GetNode().Destroy();
        Frame();
        Statistics::ResetStatics();
        sent.clear();
        log.clear();
        // The first answer is the one under test; the five after it serve the uploads, so a
        // missing upload is not due to a missing answer.
        answers = {c.reply};
        for (int i = 0; i < 5; ++i) answers.push_back(Ok());
        Start();
        Frames(3);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0].url, "https://logs.test/syslog/index.php");
        EXPECT_EQ(NetworkTesting::Field(sent[0], "platform"), "ANDROID");
        EXPECT_EQ(Statistics::isFirstWaveLog(), c.on);
        Engine::Log::Warning("after the reply");
        Frames(5);
        const auto uploaded = Uploaded();
        const bool wentUp = std::any_of(uploaded.begin(), uploaded.end(), [](const std::string& record) {
            return record == Statistics::LogRecord(Engine::LogLevel::Warning, "after the reply");
        });
        // Looks for one exact record, because the device report goes up through the same address.
        EXPECT_EQ(wentUp, c.on);
        // Switched off, the game's log writes only errors; on, every line.
        EXPECT_EQ(Engine::LogFilter::Get(), c.on ? Engine::LogLevel::Info : Engine::LogLevel::Error);
        if (!c.on) {
            EXPECT_TRUE(Statistics::CachedLog().empty()) << "a switched-off log keeps nothing";
        }
    }
}

TEST_F(RemoteLogTest, CollectedLinesGoUpOldestFirstAfterTheDeviceReportAndAtMost255) {
    Start();  // its request stalls: the lines are collected meanwhile
    Frames(2);
    for (int i = 0; i < 300; ++i) Engine::Log::Info("line {}", i);
    EXPECT_EQ(Statistics::CachedLog().size(), Statistics::kLogCacheSize);
    ASSERT_EQ(stalled.size(), 1u);
    // More than the 256 uploads need.
    for (int i = 0; i < 400; ++i) answers.push_back(Ok());
    Engine::HttpResponse reply = Answer(kUpload);
    // The list is emptied before the callback runs, so a request that stalls during the call lands
    // in a fresh list and not in the one being read.
    std::exchange(stalled, {})[0](reply);
    RunFor(120);
    const auto uploaded = Uploaded();
    // One device report and 255 lines, 256 records in all.
    ASSERT_EQ(uploaded.size(), 1 + Statistics::kLogCacheSize);
    EXPECT_NE(uploaded[0].find(CurrentBundle::fullInfo().substr(0, 20)), std::string::npos) << uploaded[0];
    EXPECT_EQ(uploaded[1], Statistics::LogRecord(Engine::LogLevel::Info, "line 0"));
    EXPECT_EQ(uploaded.back(), Statistics::LogRecord(Engine::LogLevel::Info, "line 254"));
    EXPECT_TRUE(Statistics::CachedLog().empty());

    // A line naming the address (the upload's own failure) never goes up.
    Engine::Log::Warning(std::string("cannot reach ") + kUpload);
    Engine::Log::Warning("plain");
    RunFor(2);
    const auto later = Uploaded();
    // Two warnings were written but only one record was added. Sending the failure message as well
    // would let each failed upload create the next one.
    ASSERT_EQ(later.size(), uploaded.size() + 1);
    EXPECT_EQ(later.back(), Statistics::LogRecord(Engine::LogLevel::Warning, "plain"));
}

TEST_F(RemoteLogTest, ARecordThatKeepsFailingIsDroppedAfterFiveTriesAndTheNextGoesOn) {
    answers = {Answer(kUpload), Ok()};  // the address, then the device report
    Start();
    RunFor(1);
    ASSERT_TRUE(Statistics::isFirstWaveLog());
    // Counts the device report, so that it can be cut off the list further down.
    const size_t before = Uploaded().size();
    // Five cut connections use up all the tries of "first"; the success after them is left for
    // "second".
    for (int i = 0; i < Statistics::kLogUploadTries; ++i) answers.push_back(CutConnection());
    answers.push_back(Ok());
    Engine::Log::Warning("first");
    Engine::Log::Warning("second");
    RunFor(10);
    auto uploaded = Uploaded();
    uploaded.erase(uploaded.begin(), uploaded.begin() + static_cast<std::ptrdiff_t>(before));
    const std::string first = Statistics::LogRecord(Engine::LogLevel::Warning, "first");
    const std::string second = Statistics::LogRecord(Engine::LogLevel::Warning, "second");
    // Five attempts for "first" and one for "second" make 6.
    ASSERT_EQ(uploaded.size(), 6u);
    EXPECT_EQ(std::count(uploaded.begin(), uploaded.end(), first), 5);
    EXPECT_EQ(uploaded.back(), second);
}

TEST_F(RemoteLogTest, DisablingSwitchesTheLogOffForTheRun) {
    answers = {Answer(kUpload), Ok()};
    Statistics* statistics = Start();
    RunFor(1);
    ASSERT_TRUE(Statistics::isFirstWaveLog());
    statistics->GetNode().SetActive(false);
    // Switching off the node takes effect at once, without a frame in between.
    EXPECT_FALSE(Statistics::isFirstWaveLog());
    EXPECT_EQ(Engine::LogFilter::Get(), Engine::LogLevel::Error) << "only errors are written while off";
    // Enabled again it may learn the address anew, but no line is captured any more in this run.
    answers = {Answer(kUpload)};
    statistics->GetNode().SetActive(true);
    RunFor(1);
    EXPECT_TRUE(Statistics::isFirstWaveLog());
    const size_t before = Uploaded().size();
    // Answers are ready, so the unchanged count below means that nothing was sent, not that a
    // request stalled.
    answers = {Ok(), Ok()};
    Engine::Log::Warning("not captured");
    RunFor(2);
    EXPECT_EQ(Uploaded().size(), before);
    EXPECT_EQ(Engine::LogFilter::Get(), Engine::LogLevel::Info) << "enabled again, every line is written";
}

TEST_F(RemoteLogTest, NoLogAddressSendsNothing) {
    config().logUrl.clear();
    Start();
    Frames(3);
    // Not even the question for the address goes out when none is configured.
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(Statistics::isFirstWaveLog());
}

}  // namespace
