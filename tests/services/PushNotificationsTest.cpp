// The notification planner: the selection by gaps, the first notification, keys, silent hours and the daily
// reminders, on a clock that crosses midnight.
#include "services/notifications/PushNotifications.h"

#include <filesystem>
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "engine/scene/World.h"
#include "platform/services/LocalNotifications.h"

namespace Dravik {
namespace {

using Message = PushNotifications::Message;
using Delays = std::vector<int64_t>;

/// A message due in that many seconds, under a key of its own unless one is given.
Message At(int64_t seconds, std::string key = "", bool critical = false) {
    // Keys decide merging, so a message without one gets a key from its delay: At(7200) becomes
    // "k7200". Two unnamed messages share a key only when they are due in the same second.
    if (key.empty()) key = "k" + std::to_string(seconds);
    return Message(key, seconds, "energy_full", critical, {});
}

class PushNotificationsTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Engine::LocalNotifications::Use(device);
        MobileNotificationManager::ResetStatics();
        planner = scene->CreateRoot("Notifications")->AddComponent<PushNotifications>();
        PushNotifications::GetNotifications.Add(
            kProvider, [this](std::vector<Message>& out) { out.insert(out.end(), messages.begin(), messages.end()); });
        Frame();
    }
    void TearDown() override {
        // The event is static and outlives the fixture, while the provider holds a pointer to the
        // fixture; the key is what finds it again for removal.
        PushNotifications::GetNotifications.RemoveAll(kProvider);
        Engine::LocalNotifications::Use(nullptr);
        CoreFixture::TearDown();
    }
    /// Moves the wall clock to that local time of the fixture's day (zone UTC), from the noon it starts at.
    void LeaveAt(int hour, int minute) {
        // Hours before noon move the clock back: 0:00 skips -43200 s, while 23:40 skips 39600 +
        // 2400 = 42000 s.
        clock.Skip((hour - 12) * 3600.0 + minute * 60.0);
        Frame();
    }
    Delays Planned() {
        planner->GenPushes();
        Delays delays;
        // Read right after planning with no frame between, so subtracting it turns absolute fire
        // times back into delays in seconds.
        const int64_t now = Clocks::UnixTime();
        for (const auto& n : device->planned) delays.push_back(n.fireUtcMicroseconds / 1'000'000 - now);
        return delays;
    }
    static inline const Engine::Key kProvider{"test provider"};
    std::shared_ptr<Engine::RecordedNotifications> device = std::make_shared<Engine::RecordedNotifications>();
    PushNotifications* planner = nullptr;
    std::vector<Message> messages;
};

TEST_F(PushNotificationsTest, OnlyCandidatesMoreThanTheIntervalApartAreScheduledTheFirstOnceFarEnoughAway) {
    struct Case {
        const char* what;
        std::vector<Message> messages;
        Delays expected;
    };
    // The gap must exceed 14400 s: 34400 - 20000 is just that, so the second is dropped. Of 3000,
    // 16000 and 40000, the first is held and goes out when 16000 turns up; 16000 then lies only
    // 13000 after it and is dropped, while 40000 stays. Of 600, 5000 and 20000, the 5000 takes the
    // held place of 600, and 20000 follows it by 15000.
    const std::vector<Case> cases = {
        {"one within the interval", {At(7200)}, {}},
        {"exactly the interval apart", {At(20000), At(34400)}, {20000}},
        {"an early one held, let out once the next is past the first delay",
         {At(3000), At(16000), At(40000)},
         {3000, 40000}},
        {"an early one too close to now stays held", {At(600), At(20000)}, {20000}},
        {"the held one goes only when itself past the first delay, and the gap counts from it",
         {At(600), At(5000), At(20000)},
         {5000, 20000}},
        {"a due one is never scheduled", {At(-5), At(0), At(20000)}, {20000}},
        {"one key, the latest wins", {At(20000, "trader"), At(40000, "trader")}, {40000}},
        {"a critical one is never merged", {At(20000, "rni", true), At(40000, "rni")}, {20000, 40000}},
    };
    // The whole plan is compared, so a notification left over from the preceding case would fail:
    // GenPushes has to replace the old plan.
    for (const Case& c : cases) {
        messages = c.messages;
        EXPECT_EQ(Planned(), c.expected) << c.what;
    }
    // back() on an empty vector is undefined, hence the assertion. The last case leaves two
    // notifications, and the second carries id 2.
    ASSERT_FALSE(device->planned.empty());
    const auto& last = device->planned.back();
    EXPECT_EQ(last.id, 2);
    EXPECT_EQ(last.channel, "default_channel");
    EXPECT_EQ(last.smallIcon, "small");
    EXPECT_EQ(last.largeIcon, "large");
    for (const std::string& icon : {last.smallIcon, last.largeIcon})
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(MENDWICK_TESTS_DIR) + "/../packaging/notifications/" +
                                                     icon + ".svg"))
            << "the package holds the icon " << icon;
    EXPECT_EQ(device->channels, std::vector<std::string>{"default_channel"});
}

TEST_F(PushNotificationsTest, TheSilentHoursFollowTheClockAcrossMidnight) {
    struct Zone {
        int from, to;
        std::vector<int> silent, awake;
    };
    // The first hour belongs to the zone and the last does not: 23 to 9 covers 23, 0 and 8 but not
    // 9. Equal bounds, 5 to 5, mean no silent hour, not a whole silent day.
    for (const Zone& z :
         std::vector<Zone>{{23, 9, {23, 0, 8}, {9, 12, 22}}, {9, 17, {9, 16}, {8, 17, 23}}, {5, 5, {}, {5, 0, 23}}}) {
        planner->silentHoursFrom = z.from;
        planner->silentHoursTo = z.to;
        for (int hour : z.silent)
            EXPECT_TRUE(planner->IsHourInSilentZone(hour)) << z.from << "-" << z.to << " " << hour;
        for (int hour : z.awake)
            EXPECT_FALSE(planner->IsHourInSilentZone(hour)) << z.from << "-" << z.to << " " << hour;
    }
}

struct NightCase {
    const char* what;
    int hour, minute;
    std::vector<Message> messages;
    std::vector<PushNotifications::TimedPush> daily;
    Delays expected;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its label rather
// than as raw bytes.
void PrintTo(const NightCase& c, std::ostream* out) { *out << c.what; }

// The base fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PushNotificationsNightTest : public PushNotificationsTest, public ::testing::WithParamInterface<NightCase> {};

TEST_P(PushNotificationsNightTest, NightNotificationsWaitForTheMorningAndTheDailyOnesForTheAfternoon) {
    const NightCase& c = GetParam();
    planner->useSilentHours = true;
    planner->dailyPushes = c.daily;
    messages = c.messages;
    LeaveAt(c.hour, c.minute);
    EXPECT_EQ(Planned(), c.expected);
}

// dayStart shifts the first reminder by whole days, and divide is the step in days between
// repeats. Daily(0, 2, 2) left at 02:00 gives 17:00 today, 15 h away, and again two days later, at
// 63 h.
PushNotifications::TimedPush Daily(int dayStart, int repeats = 1, int divide = 1) {
    PushNotifications::TimedPush push;
    push.dayStart = dayStart;
    push.repeatCount = repeats;
    push.repeatDivide = divide;
    push.text = "energy_full";
    return push;
}

constexpr int64_t kHour = 3600;

// The late row adds 17 h 20 min up to the next 17:00 and 24 h for dayStart 1. Left at 14:20, the
// afternoon row gets a plain 24 h, so its reminder comes at 14:20 the next day and not at 17:00.
INSTANTIATE_TEST_SUITE_P(Clock, PushNotificationsNightTest,
                         ::testing::Values(
                             // Left at midnight: 03:10 moves to 09:00 the same morning.
                             NightCase{"03:10", 0, 0, {At(3 * kHour + 600)}, {}, {9 * kHour}},
                             // Left at noon: 23:30 moves to 09:00 the next morning; noon the next day stays.
                             NightCase{"23:30", 12, 0, {At(11 * kHour + 1800)}, {}, {21 * kHour}},
                             NightCase{"noon", 12, 0, {At(24 * kHour)}, {}, {24 * kHour}},
                             // Left at 23:40: the reminders count from tomorrow at 17:00.
                             NightCase{"late", 23, 40, {}, {Daily(1)}, {17 * kHour + 20 * 60 + 24 * kHour}},
                             // Left at 02:00, after midnight: from today at 17:00, every second day.
                             NightCase{
                                 "small hours", 2, 0, {}, {Daily(0, 2, 2)}, {15 * kHour, 15 * kHour + 48 * kHour}},
                             NightCase{"afternoon", 14, 20, {}, {Daily(1)}, {24 * kHour}}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "23:30" becomes 23_30. std::isalnum is undefined for
                             // negative values, hence the cast.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// GenPushes is not called here: the pause broadcast has to reach the planner by itself. A delay of
// 20000 s is long enough to be planned, so the empty list after the return shows a cancellation.
TEST_F(PushNotificationsTest, PausingPlansAndComingBackCancels) {
    messages = {At(20000)};
    Engine::World::Main().BroadcastPause(true);
    EXPECT_EQ(device->planned.size(), 1u);
    Engine::World::Main().BroadcastPause(false);
    EXPECT_TRUE(device->planned.empty());
}

}  // namespace
}  // namespace Dravik
