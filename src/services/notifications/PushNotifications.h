#pragma once
// Reminders planned when the game goes away: productions that finish, a restocked trader, a full energy, and the
// daily reminders.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/clock/DateTime.h"
#include "engine/scene/Component.h"
#include "platform/services/LocalNotifications.h"

namespace Dravik {

/// Plans the local notifications when the application is paused and cancels them all when it comes back. It asks
/// the owner's entities and the registered providers, localizes the texts, moves what would fire in the silent
/// hours to the morning, and keeps only as many as fit one per `minPushInterval`. An error while planning is
/// logged and plans nothing more.
class PushNotifications : public Engine::Component {
    DESCRIBED(PushNotifications, Engine::Component)

public:
    /// One notification a feature wants: notifications of one key are one, the latest winning, unless critical.
    class Message {
    public:
        Message(std::string key, int64_t timeLeft, std::string messageTag, std::vector<std::string> arguments)
            : Key(std::move(key)),
              TimeLeft(timeLeft),
              MessageTag(std::move(messageTag)),
              MessageTagArguments(std::move(arguments)) {}
        Message(std::string key, int64_t timeLeft, std::string messageTag, bool critical,
                std::vector<std::string> arguments)
            : Key(std::move(key)),
              TimeLeft(timeLeft),
              MessageTag(std::move(messageTag)),
              MessageTagArguments(std::move(arguments)),
              Critical(critical) {}

        std::string Key;
        /// Seconds from now until it is due.
        int64_t TimeLeft = 0;
        std::string MessageTag;
        std::vector<std::string> MessageTagArguments;
        bool Critical = false;
    };

    /// A candidate of the planning in progress: seconds from now and the localized text.
    struct TimeState {
        int64_t TimeTillEvent = 0;
        std::string Message;
    };

    /// A daily reminder: from `dayStart` days on, `repeatCount` times every `repeatDivide` days.
    struct TimedPush {
        DESCRIBED_STRUCT(TimedPush)

        int dayStart = 0;
        int repeatCount = 1;
        int repeatDivide = 1;
        std::string text;
    };

    /// A map entity that adds notifications of its own.
    class ISender {
    public:
        virtual ~ISender() = default;
        virtual std::vector<Message> PushMessage() = 0;
    };

    void GenPushes();
    static void clearLocalNotifications();
    static void scheduleLocalNotification(const std::string& message, int64_t seconds, int32_t id);
    bool IsHourInSilentZone(int hour) const;

    int32_t minFirstDelay = 1200;
    int32_t minPushInterval = 14400;
    std::vector<TimedPush> dailyPushes;
    bool useSilentHours = false;
    int silentHoursFrom = 23;
    int silentHoursTo = 9;
    int safeTime = 17;

    /// Providers, asked in the order they subscribed; each appends the messages it wants now.
    static inline Engine::Event<std::vector<Message>&> GetNotifications;

protected:
    void OnStart() override;
    void OnPause(bool paused) override;

private:
    struct Candidate {
        int64_t time = 0;
        std::string text;
    };

    bool AddKeyed(const std::string& key, int64_t time, const std::string& tag, const std::vector<std::string>& args);
    void AddKeyless(int64_t time, const std::string& tag, const std::vector<std::string>& args);
    void Add(const Message& message);
    void CollectEntities(int64_t now);
    void AddDailyPushes(DateTime localNow);
    void ApplySilentHours(DateTime localNow);
    void Schedule(std::vector<Candidate> sorted);

    std::map<std::string, TimeState> states;
    uint32_t keylessCounter = 0;
};

/// The thin layer over the device's notifications: one channel, registered on first use.
class MobileNotificationManager {
public:
    /// The package's notification icons (packaging/notifications/NAME.svg, installed beside the content).
    static constexpr const char* kSmallIcon = "small";
    static constexpr const char* kLargeIcon = "large";

    static void SendNotification(int64_t delaySeconds, const std::string& title, const std::string& text, int32_t id);
    static void CancelNotifications();
    static bool IsOpenedWithNotification();
    /// The registered channel's id.
    static const std::string& NotificationChannel();
    /// Forgets the registration (tests).
    static void ResetStatics() { registered = false; }

private:
    static inline bool registered = false;
};

}  // namespace Dravik
