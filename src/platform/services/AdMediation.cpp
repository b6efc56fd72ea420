#include "platform/services/AdMediation.h"

#include <algorithm>

namespace Engine {

namespace {
std::shared_ptr<AdMediation>& Installed() {
    static std::shared_ptr<AdMediation> service = std::make_shared<NoAdMediation>();
    return service;
}
}  // namespace

AdMediation& AdMediation::Current() { return *Installed(); }

void AdMediation::SetCurrent(std::shared_ptr<AdMediation> service) {
    Installed() = service ? std::move(service) : std::make_shared<NoAdMediation>();
}

void AdMediation::AddListener(AdFormat format, AdListener* listener) {
    std::lock_guard guard(lock);
    listeners.push_back({format, listener});
}

void AdMediation::RemoveListener(AdFormat format, AdListener* listener) {
    std::lock_guard guard(lock);
    std::erase_if(listeners, [&](const Entry& entry) { return entry.format == format && entry.listener == listener; });
}

void AdMediation::Report(AdFormat format, const std::function<void(AdListener&)>& report) {
    // The lock is held through the calls, so a listener being removed on the main thread waits for them to end;
    // it is recursive because a listener may remove itself.
    std::lock_guard guard(lock);
    const std::vector<Entry> snapshot = listeners;
    for (const Entry& entry : snapshot) {
        if (entry.format != format) continue;
        const bool present = std::any_of(listeners.begin(), listeners.end(), [&](const Entry& live) {
            return live.format == format && live.listener == entry.listener;
        });
        if (present) report(*entry.listener);
    }
}

}  // namespace Engine
