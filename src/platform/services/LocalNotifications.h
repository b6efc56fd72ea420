#pragma once
// The device's local notifications: reminders the system shows at a set time while the game is away.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// One notification as handed to the device.
struct ScheduledNotification {
    int32_t id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Microseconds since 1970 UTC at which it shows.
    int64_t fireUtcMicroseconds = 0;
};

/// The device's notification service: one channel, notifications with explicit ids, cancelling all of them.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                                 int importance) = 0;
    virtual void Send(const ScheduledNotification& notification) = 0;
    /// Cancels what is planned and removes what is shown.
    virtual void CancelAll() = 0;
    virtual bool OpenedFromNotification() const = 0;

    static LocalNotifications& Current();
    /// Installs a service; null returns to the desktop's stand-in.
    static void Use(std::shared_ptr<LocalNotifications> service);
};

/// The desktop's stand-in: it shows nothing and keeps the plan, which the playtest driver and tests read.
class RecordedNotifications final : public LocalNotifications {
public:
    void RegisterChannel(const std::string& id, const std::string&, const std::string&, int) override {
        channels.push_back(id);
    }
    void Send(const ScheduledNotification& notification) override { planned.push_back(notification); }
    void CancelAll() override {
        planned.clear();
        ++cancels;
    }
    bool OpenedFromNotification() const override { return false; }

    std::vector<std::string> channels;
    std::vector<ScheduledNotification> planned;
    int cancels = 0;

    static RecordedNotifications& Shared();
};

}  // namespace Engine
