/*
 * Builds a fresh plan of local notifications on each pause and cancels it on start and on return.
 * GenPushes gathers candidates from entities, daily reminders and providers into states, shifts
 * them out of the silent hours, sorts them by time and lets Schedule thin them out. Times are
 * seconds from now throughout, until MobileNotificationManager turns them into absolute ones.
 */
#include "services/notifications/PushNotifications.h"

#include <algorithm>
#include <exception>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/config/CurrentBundle.h"
#include "core_ext/localization/Language.h"
#include "entities/EntityBase.h"
#include "entities/EntityCategorySettings.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "entities/production/ComponentJobQueue.h"
#include "entities/production/EntityProduction.h"
#include "player/Player.h"

namespace Dravik {

namespace {

constexpr int64_t kSecondsPerDay = 86'400;

/// Local midnight of the day of a local time.
DateTime DayStart(DateTime local) { return DateTime(local.Ticks() - local.Ticks() % DateTime::kTicksPerDay); }

int64_t SecondsBetween(DateTime from, DateTime to) { return (to.Ticks() - from.Ticks()) / DateTime::kTicksPerSecond; }

}  // namespace

DESCRIBE(PushNotifications)
DESCRIBE_NESTED(PushNotifications::TimedPush, PushNotificationsTimedPush)

void PushNotifications::TimedPush::Describe(Engine::Type<TimedPush>& type) {
    type.Field("dayStart", &TimedPush::dayStart);
    type.Field("repeatCount", &TimedPush::repeatCount);
    type.Field("repeatDivide", &TimedPush::repeatDivide);
    type.Field("text", &TimedPush::text);
}

void PushNotifications::Describe(Engine::Type<PushNotifications>& type) {
    type.Field("minFirstDelay", &PushNotifications::minFirstDelay);
    type.Field("minPushInterval", &PushNotifications::minPushInterval);
    type.Field("dailyPushes", &PushNotifications::dailyPushes);
    type.Field("useSilentHours", &PushNotifications::useSilentHours);
    type.Field("silentHoursFrom", &PushNotifications::silentHoursFrom);
    type.Field("silentHoursTo", &PushNotifications::silentHoursTo);
    type.Field("safeTime", &PushNotifications::safeTime);
}

void PushNotifications::OnStart() { clearLocalNotifications(); }

void PushNotifications::OnPause(bool paused) {
    if (paused) {
        GenPushes();
    } else {
        clearLocalNotifications();
    }
}

// The start hour is silent and the end hour is not; equal hours mean no silence. A start later
// than the end wraps past midnight: with 23 to 9, hours 23 and 8 are silent and 9 is not.
bool PushNotifications::IsHourInSilentZone(int hour) const {
    if (silentHoursFrom == silentHoursTo) return false;
    if (silentHoursFrom < silentHoursTo) return hour >= silentHoursFrom && hour < silentHoursTo;
    return hour >= silentHoursFrom || hour < silentHoursTo;
}

void PushNotifications::GenPushes() {
    try {
        // The ids start at 1 in every run, so the earlier plan is cancelled before a new one is
        // sent. If planning throws later, whatever was already sent stays until the next cancel.
        clearLocalNotifications();
        states.clear();
        const int64_t now = Clocks::time();
        // Whole seconds, as the delays are: a fraction left over would fire a moved notification a second early,
        // still inside the silent hours.
        const DateTime exact = Clocks::DateTimeNow();
        const DateTime localNow(exact.Ticks() - exact.Ticks() % DateTime::kTicksPerSecond);
        CollectEntities(now);
        AddDailyPushes(localNow);
        std::vector<Message> provided;
        GetNotifications.Raise(provided);
        for (const Message& message : provided) Add(message);
        // Needs all sources collected, and must come before the sort because it changes times.
        // Several candidates can land on the same morning second; the spacing in Schedule then
        // separates them.
        if (useSilentHours && silentHoursFrom != silentHoursTo) ApplySilentHours(localNow);
        std::vector<Candidate> sorted;
        sorted.reserve(states.size());
        for (auto& [key, state] : states) sorted.push_back({state.TimeTillEvent, std::move(state.Message)});
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Candidate& a, const Candidate& b) { return a.time < b.time; });
        states.clear();
        keylessCounter = 0;
        Schedule(std::move(sorted));
    } catch (const std::exception& e) {
        Engine::Log::Error("Error in PushNotifications.GenPushes() {}", e.what());
    }
}

void PushNotifications::CollectEntities(int64_t now) {
    Player* player = Player::Current();
    PlayerEntities* registry = player ? player->GetComponent<PlayerEntities>() : nullptr;
    if (!registry) return;
    for (EntityBase* entity : registry->GetEntities()) {
        if (auto* sender = dynamic_cast<ISender*>(entity)) {
            for (const Message& message : sender->PushMessage()) Add(message);
            // A sender speaks for itself, so its production queue is not looked at.
            continue;
        }
        const EntityCategorySettings* category = entity->EntityData() ? entity->EntityData()->Settings() : nullptr;
        if (!category || category->Notification.empty()) continue;
        const auto* queue = entity->GetData<ComponentJobQueueData>();
        if (!queue || !queue->GotJob()) continue;
        // Keyed by category, so many producers give one notification, at the last finish: jobs
        // ending in 600 and 1800 seconds leave only the one at 1800.
        AddKeyed(category->Name, queue->GetCurrentJob()->endingTime - now, category->Notification, {});
    }
}

void PushNotifications::AddDailyPushes(DateTime localNow) {
    int64_t base = 0;
    const int hour = localNow.Hour();
    // Reminders normally fall at the time of day the player left. Within the silent hours they
    // count from safeTime instead: with the defaults, leaving at 02:00 gives a base of 54000
    // seconds, to 17:00 the same day, and leaving at 23:30 gives 63000, to 17:00 the next day.
    if (useSilentHours && IsHourInSilentZone(hour)) {
        DateTime anchor = DayStart(localNow).AddSeconds(int64_t{safeTime} * 3600);
        // Left late in the evening: the anchor is tomorrow's.
        if (silentHoursFrom > silentHoursTo && hour >= silentHoursFrom) anchor = anchor.AddSeconds(kSecondsPerDay);
        base = SecondsBetween(localNow, anchor);
    }
    for (const TimedPush& push : dailyPushes) {
        // With dayStart 1, repeatCount 3 and repeatDivide 2 the reminders fall on days 1, 3 and 5.
        // The 64-bit casts keep the product in seconds from overflowing an int.
        for (int j = 0; j < push.repeatCount; ++j)
            AddKeyless(base + (int64_t{push.dayStart} + int64_t{j} * push.repeatDivide) * kSecondsPerDay, push.text,
                       {});
    }
}

void PushNotifications::ApplySilentHours(DateTime localNow) {
    for (auto& [key, state] : states) {
        const DateTime fire = localNow.AddSeconds(state.TimeTillEvent);
        const int hour = fire.Hour();
        if (!IsHourInSilentZone(hour)) continue;
        DateTime morning = DayStart(fire).AddSeconds(int64_t{silentHoursTo} * 3600);
        // A silent hour at or past the end hour belongs to the evening part of a wrapping range,
        // so its morning is the next day's. With 23 to 9, 23:20 moves to 09:00 the next day and
        // 02:00 to 09:00 the same day.
        if (hour >= silentHoursTo) morning = morning.AddSeconds(kSecondsPerDay);
        state.TimeTillEvent = SecondsBetween(localNow, morning);
    }
}

// Expects candidates in ascending time. With the default gaps, 3000, 10000 and 20000 seconds send
// 3000 and 20000: 3000 is held, then sent when 10000 arrives; 10000 is only 7000 after it and is
// held; 20000 is 17000 after it. Once one is sent, held candidates no longer go out.
void PushNotifications::Schedule(std::vector<Candidate> sorted) {
    int32_t id = 1;
    int64_t last = 0;
    std::optional<Candidate> held;
    const auto send = [&id, &last](const Candidate& candidate) {
        scheduleLocalNotification(candidate.text, candidate.time, id++);
        last = candidate.time;
    };
    for (const Candidate& candidate : sorted) {
        // The first notification may be one that lay too close to now for the gap, once it is far enough away
        // itself; the gap to the next one then counts from it.
        if (last == 0 && held && held->time > minFirstDelay) {
            send(*held);
            held.reset();
        }
        if (candidate.time - last > minPushInterval) {
            send(candidate);
        } else {
            held = candidate;
        }
    }
}

bool PushNotifications::AddKeyed(const std::string& key, int64_t time, const std::string& tag,
                                 const std::vector<std::string>& args) {
    const auto found = states.find(key);
    // On equal times the first entry stays. The text is localized only for an entry that is kept.
    if (found != states.end() && found->second.TimeTillEvent >= time) return false;
    states[key] = TimeState{time, Language::Get(tag, args)};
    return true;
}

void PushNotifications::AddKeyless(int64_t time, const std::string& tag, const std::vector<std::string>& args) {
    states[std::to_string(keylessCounter++)] = TimeState{time, Language::Get(tag, args)};
}

void PushNotifications::Add(const Message& message) {
    // A critical message's Key is ignored, so it cannot be merged with another; silent hours and
    // spacing still apply to it.
    if (message.Critical) {
        AddKeyless(message.TimeLeft, message.MessageTag, message.MessageTagArguments);
    } else {
        AddKeyed(message.Key, message.TimeLeft, message.MessageTag, message.MessageTagArguments);
    }
}

void PushNotifications::clearLocalNotifications() { MobileNotificationManager::CancelNotifications(); }

void PushNotifications::scheduleLocalNotification(const std::string& message, int64_t seconds, int32_t id) {
    MobileNotificationManager::SendNotification(seconds, CurrentBundle::name(), message, id);
}

const std::string& MobileNotificationManager::NotificationChannel() {
    static const std::string channel = "default_channel";
    if (!registered) {
        registered = true;
        Engine::LocalNotifications::Current().RegisterChannel(channel, "Default Channel", "For Generic notifications",
                                                              3);
    }
    return channel;
}

void MobileNotificationManager::SendNotification(int64_t delaySeconds, const std::string& title,
                                                 const std::string& text, int32_t id) {
    Engine::ScheduledNotification notification;
    notification.id = id;
    // Asking for the channel id also registers the channel, so it exists before the notification
    // is sent.
    notification.channel = NotificationChannel();
    notification.title = title;
    notification.text = text;
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = kLargeIcon;
    // The delay becomes an absolute time in microseconds: a clock at 1000 seconds and a delay of
    // 60 give 1,060,000,000.
    notification.fireUtcMicroseconds = (Clocks::UnixTime() + delaySeconds) * 1'000'000;
    Engine::LocalNotifications::Current().Send(notification);
}

void MobileNotificationManager::CancelNotifications() { Engine::LocalNotifications::Current().CancelAll(); }

bool MobileNotificationManager::IsOpenedWithNotification() {
    return Engine::LocalNotifications::Current().OpenedFromNotification();
}

}  // namespace Dravik
