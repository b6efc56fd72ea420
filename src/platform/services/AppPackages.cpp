#include "platform/services/AppPackages.h"

namespace Engine {

namespace {
std::shared_ptr<AppPackages>& Slot() {
    static std::shared_ptr<AppPackages> current = std::make_shared<DesktopAppPackages>();
    return current;
}
}  // namespace

AppPackages& AppPackages::Current() { return *Slot(); }

void AppPackages::SetCurrent(std::shared_ptr<AppPackages> packages) {
    Slot() = packages ? std::move(packages) : std::make_shared<DesktopAppPackages>();
}

}  // namespace Engine
