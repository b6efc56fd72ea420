#include "engine/audio/Audio.h"

#include <memory>

#include "engine/Application.h"
#include "platform/Clock.h"

namespace Engine {
namespace {

struct Device {
    // Declared first, so that it outlives the device that runs on it.
    SystemClock machineClock;
    std::unique_ptr<AudioDevice> device;
    const Clock* clock = nullptr;
    uint64_t generation = 0;
};

Device& Current() {
    static Device current;
    return current;
}

}  // namespace

AudioDevice& Audio::Device() {
    auto& current = Current();
    if (!current.device) {
        // Tools that load scenes without running the game (the content check) still get working sources.
        Application* application = Application::Current();
        Open(application ? application->GetClock() : current.machineClock);
    }
    return *current.device;
}

void Audio::Open(const Clock& clock) {
    Close();
    auto& current = Current();
    current.device = std::make_unique<AudioDevice>(clock);
    current.clock = &clock;
    ++current.generation;
}

void Audio::Close() {
    auto& current = Current();
    current.device.reset();
    current.clock = nullptr;
}

bool Audio::IsOpen() { return Current().device != nullptr; }

uint64_t Audio::Generation() { return Current().generation; }

double Audio::Now() {
    if (const Clock* clock = Current().clock) return clock->RealSeconds();
    if (Application* application = Application::Current()) return application->GetClock().RealSeconds();
    return 0;
}

void Audio::Update() {
    if (auto& current = Current(); current.device) current.device->Update();
}

}  // namespace Engine
