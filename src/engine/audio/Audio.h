#pragma once
// The engine's one sound device and its clock. The device opens on first use, on the clock of the running
// application; without a device everything plays silently with the same timing.
#include <cstdint>

#include "platform/AudioDevice.h"

namespace Engine {

class Clock;

class Audio {
public:
    /// The open device; opens one on the current application's clock (the machine's without an application).
    static AudioDevice& Device();
    /// Opens the device on a clock (closing an open one first).
    static void Open(const Clock& clock);
    static void Close();
    static bool IsOpen();
    /// Increases with every device opened: clips and voices made for an older one are made again.
    static uint64_t Generation();
    /// Seconds of the audio clock: the real time on which sounds start, fade and end. 0 without any clock.
    static double Now();
    /// Starts the voices whose scheduled time has come; the frame loop calls it once a frame.
    static void Update();
};

}  // namespace Engine
