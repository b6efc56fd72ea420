/*
 * Checks the clocks the game runs on, the parsers for start times and durations, and the lookup of
 * the local zone. A SteppedClock keeps two times: Step and Advance move both, while Skip moves the
 * UTC time alone, as when a player changes the date.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

#include "TempFolder.h"

namespace Engine {
namespace {

constexpr int64_t kMarchFirst = 1803902400LL * 1000000;  // 2027-03-01T12:00:00Z

TEST(SteppedClock, StepsManyFramesWithoutDrift) {
    SteppedClock clock(kMarchFirst, 1.0 / 60);
    // At 60 steps a second this is 10000 seconds. A step rounded to 16667 microseconds would end
    // 0.2 seconds late, so the exact UTC comparison shows that no rounding piles up.
    for (int i = 0; i < 600000; ++i) clock.Step();
    EXPECT_NEAR(clock.RealSeconds(), 10000.0, 1e-6);
    EXPECT_EQ(clock.UtcMicroseconds(), kMarchFirst + 10000LL * 1000000);
}

TEST(SteppedClock, SkipMovesOnlyTheWallClockEitherWay) {
    SteppedClock clock(kMarchFirst);
    clock.Advance(2);
    clock.Skip(SteppedClock::ParseDuration("3h"));
    // Three hours on and a day back, with the 2 seconds advanced, leave UTC 75598 seconds before
    // the start, while the real time stays at 2.
    clock.Skip(SteppedClock::ParseDuration("-1d"));
    EXPECT_EQ(clock.RealSeconds(), 2);
    EXPECT_EQ(clock.UtcMicroseconds(), kMarchFirst + (2 + 3 * 3600 - 86400) * 1000000LL);
    clock.Step();
    EXPECT_GT(clock.RealSeconds(), 2);
}

TEST(SteppedClock, RefusesTimeThatDoesNotMoveForward) {
    EXPECT_THROW(SteppedClock(0, 0), std::invalid_argument);
    EXPECT_THROW(SteppedClock(0, -0.1), std::invalid_argument);
    SteppedClock clock;
    EXPECT_THROW(clock.Advance(-1), std::invalid_argument);
    EXPECT_THROW(clock.Advance(std::nan("")), std::invalid_argument);
    EXPECT_THROW(clock.Skip(INFINITY), std::invalid_argument);
}

TEST(SteppedClock, ParsesStartTimes) {
    EXPECT_EQ(SteppedClock::ParseUtc("2027-03-01T12:00:00"), kMarchFirst);
    EXPECT_EQ(SteppedClock::ParseUtc("2027-03-01T12:00:00Z"), kMarchFirst);
    EXPECT_EQ(SteppedClock::ParseUtc("1970-01-01T00:00:00"), 0);
    EXPECT_EQ(SteppedClock::ParseUtc("2024-02-29T23:59:59"), 1709251199LL * 1000000);
    // 2027 is not a leap year, so its February 29 is refused, and no offset is accepted beside the
    // optional Z.
    for (const char* bad :
         {"", "2027-02-29T00:00:00", "2027-13-01T00:00:00", "2027-03-01 12:00:00", "2027-03-01T24:00:00",
          "2027-03-01T12:60:00", "2027-03-01T12:00:00+01:00", "2027-3-01T12:00:00", "2027-03-01T12:00"}) {
        EXPECT_THROW(SteppedClock::ParseUtc(bad), std::invalid_argument) << bad;
    }
}

TEST(SteppedClock, ParsesDurations) {
    struct Case {
        const char* text;
        double seconds;
    };
    for (Case c : {Case{"3h", 10800}, {"-90m", -5400}, {"1.5d", 129600}, {"20s", 20}, {"+2h", 7200}, {"0s", 0}}) {
        EXPECT_EQ(SteppedClock::ParseDuration(c.text), c.seconds) << c.text;
    }
    // "infh" is here because common number parsers read "inf" as a number.
    for (const char* bad : {"", "3", "h", "3x", "--3h", "3 h", "3hh", "infh"}) {
        EXPECT_THROW(SteppedClock::ParseDuration(bad), std::invalid_argument) << bad;
    }
}

TEST(LocalZone, GivesTheBaseOffsetAndDaylightFlag) {
    struct Case {
        const char* tz;
        const char* when;
        Zone zone;
    };
    // POSIX zone strings count westwards, so CET-1 is 3600 seconds east of UTC. The offset stays
    // the standard one in summer, and the flag alone tells of daylight time.
    const Case cases[] = {
        {"UTC0", "2027-07-01T12:00:00", {0, false}},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2027-01-15T12:00:00", {3600, false}},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2027-07-15T12:00:00", {3600, true}},
        {"EST5EDT,M3.2.0,M11.1.0", "2027-07-15T12:00:00", {-18000, true}},
        // Southern summer spans the new year, so the standard offset has to be looked for mid-year.
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", "2027-01-15T12:00:00", {36000, true}},
        {"IST-5:30", "2027-01-15T12:00:00", {19800, false}},
    };
    for (const Case& c : cases) {
        Testing::ScopedEnv tz("TZ", c.tz);
        EXPECT_EQ(LocalZoneAt(SteppedClock::ParseUtc(c.when) / 1000000), c.zone) << c.tz << " at " << c.when;
    }
    // TZ has its earlier value again here; without this call the C library could keep the last
    // case's zone for later tests.
    tzset();
}

TEST(SystemClock, RealTimeGrowsAndUtcIsNow) {
    SystemClock clock;
    double first = clock.RealSeconds();
    EXPECT_GE(clock.RealSeconds(), first);
    EXPECT_NEAR(clock.UtcSeconds(), static_cast<double>(std::time(nullptr)), 2);
}

}  // namespace
}  // namespace Engine
