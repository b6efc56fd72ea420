/*
 * Picks the notification service on each call: the installed one, or the shared recorder while the
 * slot is empty. The recorder lives apart from the slot, so its plan outlasts a spell with another
 * service installed.
 */
#include "platform/services/LocalNotifications.h"

namespace Engine {

namespace {

std::shared_ptr<LocalNotifications>& InstalledNotifications() {
    static std::shared_ptr<LocalNotifications> installed;
    return installed;
}

}  // namespace

LocalNotifications& LocalNotifications::Current() {
    auto& installed = InstalledNotifications();
    // The reference does not own the service; do not hold it across a call to Use.
    return installed ? *installed : RecordedNotifications::Shared();
}

void LocalNotifications::Use(std::shared_ptr<LocalNotifications> service) {
    InstalledNotifications() = std::move(service);
}

RecordedNotifications& RecordedNotifications::Shared() {
    // Never destroyed: a pause during the quit may still plan.
    static auto* shared = new RecordedNotifications();
    return *shared;
}

}  // namespace Engine
