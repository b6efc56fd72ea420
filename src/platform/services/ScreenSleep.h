#pragma once
// Whether the display may dim and go to sleep while the game runs.

namespace Engine {

/// The game's wish about the display's sleep timeout. The wish is kept, so one made before the window opens holds
/// once it does; with no display open it changes nothing and fails silently. By default the screen stays awake.
class ScreenSleep {
public:
    /// false keeps the screen awake (a sleep timeout of never); true lets the system's own timeout apply.
    static void SetAllowed(bool allowed);
    static bool Allowed();
    /// What the display does now: false while it is kept awake, and when no display is open.
    static bool DisplayMaySleep();
    /// Hands the wish to the display; the window calls it once it opens.
    static void Apply();
};

}  // namespace Engine
