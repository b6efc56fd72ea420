#pragma once
// A phone for tests: an id and the answers a test sets, and counts of what the game asked of it.
#include <string>
#include <string_view>
#include <utility>

#include "platform/services/Device.h"

namespace Engine::Testing {

class FakeDevice final : public Device {
public:
    explicit FakeDevice(std::string id = "test") : id(std::move(id)) {}

    std::string DeviceId() override { return id; }
    void MoveToBackground() override { ++backgrounded; }
    bool HasPermission(std::string_view) override { return true; }
    void RequestPermission(std::string_view) override {}
    bool IsAndroid() const override { return android; }
    bool HasVibrator() const override { return vibrator; }
    void Vibrate() override { ++vibrations; }

    std::string id;
    bool android = false;
    bool vibrator = false;
    int backgrounded = 0;
    int vibrations = 0;
};

}  // namespace Engine::Testing
