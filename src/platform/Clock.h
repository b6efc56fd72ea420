#pragma once
// The one source of time: a monotonic clock for frames and waits, and the wall clock with the local zone.
#include <cstdint>
#include <string_view>

namespace Engine {

/// The local zone as the game shows it: the offset from UTC without daylight saving, and whether daylight saving is on.
struct Zone {
    int32_t baseOffsetSeconds = 0;
    bool daylight = false;
    bool operator==(const Zone&) const = default;
};

/// What every part of the game asks for the time. Real seconds only ever grow; UTC may jump either way when the user
/// or a test moves the wall clock.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from an arbitrary start, never decreasing.
    virtual double RealSeconds() const = 0;
    /// Microseconds since 1970-01-01T00:00:00 UTC.
    virtual int64_t UtcMicroseconds() const = 0;
    virtual Zone LocalZone() const = 0;

    double UtcSeconds() const { return static_cast<double>(UtcMicroseconds()) / 1e6; }
};

/// The machine's clocks and the zone of the TZ environment (or the system's).
class SystemClock final : public Clock {
public:
    SystemClock();
    double RealSeconds() const override;
    int64_t UtcMicroseconds() const override;
    Zone LocalZone() const override;

private:
    int64_t startNanoseconds;
};

/// The local zone at the given UTC second, from the TZ environment (or the system's).
Zone LocalZoneAt(int64_t utcSeconds);

/// A clock that moves only when told, for the playtest driver and tests: each Step() is one frame of a fixed length,
/// and the wall clock can be moved by itself. Bad arguments throw std::invalid_argument.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(int64_t startUtcMicroseconds = 0, double frameSeconds = 1.0 / 60, Zone zone = {});

    double RealSeconds() const override { return realSeconds; }
    int64_t UtcMicroseconds() const override;
    Zone LocalZone() const override { return zone; }

    double FrameSeconds() const { return frameSeconds; }
    /// Moves both clocks by one frame.
    void Step() { Advance(frameSeconds); }
    /// Moves both clocks; seconds must not be negative.
    void Advance(double seconds);
    /// Moves only the wall clock, backwards when negative.
    void Skip(double seconds);
    void SetZone(Zone value) { zone = value; }

    /// Reads `2027-03-01T12:00:00` (UTC; a trailing `Z` is allowed) as microseconds since 1970.
    static int64_t ParseUtc(std::string_view text);
    /// Reads a signed duration such as `3h`, `-90m`, `1.5d` or `20s` as seconds.
    static double ParseDuration(std::string_view text);

private:
    int64_t startUtc;
    int64_t skippedMicroseconds = 0;
    double realSeconds = 0;
    double frameSeconds;
    Zone zone;
};

}  // namespace Engine
