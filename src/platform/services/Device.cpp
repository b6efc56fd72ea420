#include "platform/services/Device.h"

#include <fmt/format.h>

#include <fstream>

#include "base/Hash.h"

namespace Engine {

namespace {
std::shared_ptr<Device>& CurrentDevice() {
    static std::shared_ptr<Device> current = std::make_shared<DesktopDevice>();
    return current;
}
}  // namespace

Device& Device::Current() { return *CurrentDevice(); }

void Device::SetCurrent(std::shared_ptr<Device> device) {
    CurrentDevice() = device ? std::move(device) : std::make_shared<DesktopDevice>();
}

// An unreadable or empty machine-id file gives an empty id, even when `installFolder` is set.
// Otherwise two checksums of the same text under different prefixes, eight digits each, are
// joined.
std::string DesktopDevice::DeviceId() {
    std::ifstream file("/etc/machine-id");
    std::string machine;
    std::getline(file, machine);
    if (machine.empty()) return {};
    if (!installFolder.empty()) machine += "\n" + installFolder;
    // Sixteen hexadecimal digits like a phone's id; the machine id itself never leaves the machine.
    return fmt::format("{:08x}{:08x}", Crc32("mendwick:" + machine), Crc32("device:" + machine));
}

void DesktopDevice::MoveToBackground() {
    // The hook is null until the application sets it; until then the request does nothing.
    if (minimise) minimise();
}

}  // namespace Engine
