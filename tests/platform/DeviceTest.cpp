/*
 * Checks that the device id is 16 characters long and stable, and that it differs between data
 * folders and from the machine's own.
 */
#include "platform/services/Device.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DesktopDevice, TheIdIsTheMachinesUnlessADataFolderIsNamed) {
    DesktopDevice device;
    DesktopDevice::installFolder.clear();
    const std::string machine = device.DeviceId();
    if (machine.empty()) GTEST_SKIP() << "this machine has no machine id";
    EXPECT_EQ(machine.size(), 16u);
    EXPECT_EQ(device.DeviceId(), machine) << "stable";

    // installFolder is static, so it outlasts this test and is cleared again below. Going back to
    // the first folder shows that the id depends on the folder named, not on earlier calls.
    DesktopDevice::installFolder = "/home/ann/.local/share/mendwick";
    const std::string first = device.DeviceId();
    DesktopDevice::installFolder = "/home/ann/.local/share/mendwick-b";
    const std::string second = device.DeviceId();
    DesktopDevice::installFolder = "/home/ann/.local/share/mendwick";
    EXPECT_EQ(device.DeviceId(), first) << "stable for its folder";
    DesktopDevice::installFolder.clear();
    EXPECT_EQ(first.size(), 16u);
    EXPECT_NE(first, second);
    EXPECT_NE(first, machine);
    EXPECT_EQ(device.DeviceId(), machine);
}

}  // namespace
}  // namespace Engine
