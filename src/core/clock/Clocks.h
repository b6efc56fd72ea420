#pragma once
// The game clock. `Clocks::time()` is local wall-clock time in whole seconds since 0001-01-01, refreshed every frame,
// and `Clocks::OnTick` is raised once in each frame in which that second changed. Every timer, cooldown and timed
// queue entry counts in these seconds.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/clock/DateTime.h"
#include "engine/scene/Component.h"
#include "platform/Clock.h"

namespace Dravik {

/// The scene component that refreshes the game clock; its data is static, so the clock reads the same from
/// anywhere. It follows the device's clock wherever it goes, backwards too: a handler that needs elapsed time must
/// compare `time()` with a time it stored. It reads the running application's clock unless one is installed; with
/// neither, the time stays where it is.
class Clocks : public Engine::Component {
    DESCRIBED(Clocks, Engine::Component)

public:
    static Clocks* Instance() { return instance; }

    /// Local wall-clock seconds since 0001-01-01 00:00; 0 until the first refresh.
    static int64_t time() { return now; }
    /// Raised after `time()` has changed; once per frame however many seconds passed.
    static inline Engine::Event<> OnTick;
    /// 1970-01-01 00:00, without a zone.
    static constexpr DateTime epochStartTime = DateTime(DateTime::kUnixEpochTicks);

    /// UTC now plus the zone's base offset, plus exactly one hour while daylight saving is in effect.
    static DateTime DateTimeNow();
    /// Whole seconds of a date since 0001-01-01, rounded toward zero.
    static int64_t ToTime(DateTime date);
    /// The game-clock seconds of a Unix time stamp, shifted by the zone as it is now (not as it was then).
    static int64_t ToTime(int64_t unixSeconds);
    /// Whole seconds since 1970-01-01 00:00 UTC, rounded toward zero.
    static int64_t UnixTime();

    /// Seconds played in every session: this one and those of the save.
    static int64_t totalTimeInGame() { return (now - sessionStartAt) + totalTimeEx; }
    /// Takes the play time of earlier sessions from the save; only the first non-zero value counts.
    static void SetTotalTimeInGame(int64_t value) {
        if (totalTimeEx == 0) totalTimeEx = value;
    }
    static int64_t timeSienceStartup() { return now - sessionStartAt; }

    /// A duration as digits: "59:59" below an hour, "25:00" from an hour on (days count as hours).
    static std::string SecToTimeWithoutLetters(float seconds);
    /// Four digits: minutes and seconds below an hour, else hours of the day and minutes.
    static std::array<int, 4> SecToArray(float seconds);
    /// The smallest listed hour after `hour`, else the smallest listed hour, else 5.
    static int GetClosestHour(const std::vector<int>& hours, int hour);
    static int GetClosestHour(const std::vector<int>& hours);

    /// Installs the clock that the game clock reads in place of the application's (not owned; it must outlive its
    /// use). Null returns to the application's clock.
    static void SetClock(const Engine::Clock* clock) { installedClock = clock; }
    /// The clock in use, or nullptr when there is none.
    static const Engine::Clock* Source();
    /// Forgets all static state and every tick handler, as at launch (tests, restarts).
    static void ResetStatics();

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Refresh();

    static inline Clocks* instance = nullptr;
    static inline int64_t now = 0;
    static inline int64_t sessionStartAt = 0;
    static inline int64_t totalTimeEx = 0;
    static inline const Engine::Clock* installedClock = nullptr;
};

}  // namespace Dravik
