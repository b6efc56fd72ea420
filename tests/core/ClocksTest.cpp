/*
 * Drives the game clock by hand and checks what is built on it: the once-a-second tick, local and
 * Unix time, time texts, periodic triggers and calendar dates. Ten frames make one second, so the
 * expected values follow from the frames run and the seconds skipped. Local times count seconds
 * from the year 1, while kStartUtc counts microseconds from 1970.
 */
#include "core/clock/Clocks.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/clock/ActionTrigger.h"

using namespace Dravik;
using CoreTesting::CoreFixture;
using CoreTesting::kStartUtc;

namespace {
/// Seconds from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochSeconds = DateTime::kUnixEpochTicks / DateTime::kTicksPerSecond;
}  // namespace

using ClocksTest = CoreFixture;

TEST_F(ClocksTest, TicksOncePerChangedSecondInLocalTime) {
    int ticks = 0;
    Engine::Object listener;
    Clocks::OnTick.Add(&listener, [&] { ++ticks; });
    const int64_t start = Clocks::time();
    EXPECT_EQ(start, kEpochSeconds + kStartUtc / 1'000'000);
    EXPECT_EQ(start, DateTime(2027, 3, 1, 12).Ticks() / DateTime::kTicksPerSecond);
    Frames(5);  // half a second
    EXPECT_EQ(ticks, 0);
    Frames(5);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(Clocks::time(), start + 1);

    clock.Skip(600);  // ten minutes away: one tick, not six hundred
    Frame();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(Clocks::time(), start + 601);

    clock.SetZone({3 * 3600, false});
    Frames(10);
    // The ten frames add one second to the 601 so far, and the new zone adds 3 * 3600 = 10800.
    EXPECT_EQ(Clocks::time(), start + 602 + 10800);
    clock.SetZone({3 * 3600, true});
    Frames(10);
    // The zone's second field is daylight saving, worth one more hour. Unix time, checked next,
    // moves with neither.
    EXPECT_EQ(Clocks::time(), start + 603 + 10800 + 3600);
    EXPECT_EQ(Clocks::UnixTime(), kStartUtc / 1'000'000 + 603);
    // Unix second 0 is shown with the zone now in force: 10800 + 3600 = 14400.
    EXPECT_EQ(Clocks::ToTime(int64_t{0}), kEpochSeconds + 14400);
}

TEST_F(ClocksTest, SessionTimeAndTexts) {
    Frames(30);
    EXPECT_EQ(Clocks::timeSienceStartup(), 3);
    Clocks::SetTotalTimeInGame(100);
    Clocks::SetTotalTimeInGame(200);
    // The first total is kept and the second call is ignored: 100 plus the 3 seconds of this
    // session.
    EXPECT_EQ(Clocks::totalTimeInGame(), 103);

    // Below an hour the text is minutes and seconds, from 3600 on it is hours and minutes.
    // Fractions are cut rather than rounded, and hours run on past 24.
    const std::pair<float, const char*> texts[] = {{59, "00:59"},    {59.7f, "00:59"}, {600, "10:00"},
                                                   {3599, "59:59"},  {3600, "1:00"},   {3660, "1:01"},
                                                   {90000, "25:00"}, {65, "01:05"},    {3900, "1:05"}};
    for (const auto& [seconds, text] : texts) EXPECT_EQ(Clocks::SecToTimeWithoutLetters(seconds), text) << seconds;
    EXPECT_EQ(Clocks::SecToArray(65), (std::array<int, 4>{0, 1, 0, 5}));
    // 90120 seconds are 25 hours and 2 minutes. Unlike the text above, the digits wrap after a day
    // and show hour 1.
    EXPECT_EQ(Clocks::SecToArray(90000 + 120), (std::array<int, 4>{0, 1, 0, 2}));
    // Finds the next hour strictly after the given one, in a list of any order: 14 gives 20, not
    // 14 itself. After the last hour it wraps to the earliest, and an empty list gives 5.
    EXPECT_EQ(Clocks::GetClosestHour({20, 8, 14}, 14), 20);
    EXPECT_EQ(Clocks::GetClosestHour({20, 8, 14}, 21), 8);
    EXPECT_EQ(Clocks::GetClosestHour({20, 8, 14}, 7), 8);
    EXPECT_EQ(Clocks::GetClosestHour({}, 7), 5);
}

TEST_F(ClocksTest, TimePeriodTriggersFireOncePerPeriodAndSaveAsText) {
    ActionTriggerTimePeriod trigger;
    trigger.triggerEverySeconds = 60;
    // The last firing is stored as text and lies 30 seconds back, so half of the 60-second period
    // has passed. The trigger stays quiet at 59.5 seconds and fires by 60.5.
    const JsonObject saved{{"ltt", std::to_string(Clocks::time() - 30)}};
    trigger.Deserialize(&saved);
    int fired = 0;
    trigger.OnTriggered.Add(Engine::Key("test"), [&] { ++fired; });
    trigger.Init();
    EXPECT_EQ(fired, 0);
    RunFor(29.5);
    EXPECT_EQ(fired, 0);
    RunFor(1);
    EXPECT_EQ(fired, 1);
    RunFor(60);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(trigger.Serialize()->ToJson(), fmt::format(R"({{"ltt":"{}"}})", trigger.LastTriggeredTime()));

    trigger.DeInit();
    clock.Skip(600);
    RunFor(1);
    EXPECT_EQ(fired, 2);
    trigger.Init();  // off for ten periods: fires once
    EXPECT_EQ(fired, 3);
    trigger.DeInit();

    ActionTriggerTimePeriod fresh;
    fresh.triggerEverySeconds = 60;
    // With nothing saved the trigger counts as due and fires as soon as it is initialised.
    fresh.Deserialize(nullptr);
    int freshFired = 0;
    fresh.OnTriggered.Add(Engine::Key("test"), [&] { ++freshFired; });
    fresh.Init();
    EXPECT_EQ(freshFired, 1);
    fresh.DeInit();
}

TEST(DateTime, CalendarTextsRoundTrip) {
    const DateTime afternoon(2027, 3, 1, 14, 5, 9);
    EXPECT_EQ(afternoon.ToString(), "3/1/2027 2:05:09 PM");
    EXPECT_EQ(DateTime::Parse("3/1/2027 2:05:09 PM"), afternoon);
    EXPECT_EQ(DateTime::Parse("2027-03-01T14:05:09Z"), afternoon);
    EXPECT_EQ(DateTime::Parse("2027-03-01"), DateTime(2027, 3, 1));
    // 2024 is a leap year, so one day after 29 February is 1 March.
    EXPECT_EQ(DateTime(2024, 2, 29).AddSeconds(86400).Day(), 1);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // Text that cannot be read gives an empty result, while the constructor throws on an
    // impossible date.
    EXPECT_FALSE(DateTime::Parse("yesterday"));
    EXPECT_THROW(DateTime(2027, 2, 30), std::invalid_argument);
    EXPECT_EQ(Clocks::ToTime(Clocks::epochStartTime), DateTime::kUnixEpochTicks / DateTime::kTicksPerSecond);
}
