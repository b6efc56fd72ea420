/*
 * Checks that the level filter and the verbose switch decide only what reaches stderr, while a
 * sink receives both messages under each setting.
 */
#include "base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/LogFilter.h"

namespace {

/// What one warning and one error write to stderr and hand to a sink, under a filter and the verbose switch.
TEST(LogFilterTest, LinesBelowTheFilterLeaveStderrButStillReachTheSinks) {
    struct Case {
        Engine::LogLevel filter;
        bool verbose;
        bool warningWritten;
    };
    for (const Case& c : {Case{Engine::LogLevel::Info, false, true}, Case{Engine::LogLevel::Error, false, false},
                          Case{Engine::LogLevel::Error, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.filter) * 10 + c.verbose);
        std::vector<std::string> received;
        const int sink =
            Engine::Log::AddSink([&](Engine::LogLevel, std::string_view text) { received.emplace_back(text); });
        Engine::LogFilter::Set(c.filter);
        Engine::Log::SetVerbose(c.verbose);
        testing::internal::CaptureStderr();
        Engine::Log::Warning("a warning");
        Engine::Log::Error("an error");
        const std::string written = testing::internal::GetCapturedStderr();
        // These settings and the sink list outlive the round, so they are put back before the next
        // one. The sink also refers to received and has to go before that vector does.
        Engine::Log::SetVerbose(false);
        Engine::LogFilter::Set(Engine::LogLevel::Info);
        Engine::Log::RemoveSink(sink);
        EXPECT_EQ(written.find("warning: a warning") != std::string::npos, c.warningWritten) << written;
        EXPECT_NE(written.find("error: an error"), std::string::npos) << written;
        // The sink gets the bare text, without the level prefix that stderr shows.
        EXPECT_EQ(received, (std::vector<std::string>{"a warning", "an error"}));
    }
}

}  // namespace
