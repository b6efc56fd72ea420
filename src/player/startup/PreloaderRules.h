#pragma once
// What the loading screen shows, apart from how it draws it: the rotating tips, the smoothed progress and the
// fade-out once the player's profile has loaded.
#include <optional>
#include <string>
#include <vector>

#include "core_ext/localization/StringLocale.h"

namespace Engine {
class Random;
}

namespace Dravik {

/// The state of one loading screen, advanced at its fixed step. Each tip is shown once, in random order, before
/// the default tip takes over; the bar follows the square of the scene load's progress, three quarters of the way
/// each step, so it moves slowly at first.
class PreloaderRules {
public:
    PreloaderRules(std::vector<StringLocale> tips, StringLocale defaultTip, float tipSeconds);

    /// Starts again: no progress, a fresh tip list, the next tip due at once.
    void Restart(double realTime);
    /// The tip to show now, when one is due; the first comes at once, then one every `tipSeconds`.
    std::optional<StringLocale> TipDue(double realTime, Engine::Random& random);
    /// Picks a tip from the working list and removes it; the default tip once the list is used up.
    StringLocale RefreshMessage(Engine::Random& random);
    /// Follows the scene load: the bar value after one step.
    float FollowProgress(float loadProgress);
    /// "0%" to "100%": the whole part of the shown progress.
    std::string PercentText() const;
    /// The profile loaded: from now on the screen fades.
    void Finalize() { finalizeLoad = true; }
    bool Finalizing() const { return finalizeLoad; }
    /// Lowers the opacity by the step; true once the screen is gone.
    bool FadeOut(float stepSeconds);

    float BarValue() const { return bar; }
    float Opacity() const { return opacity; }

private:
    std::vector<StringLocale> loadingMessages;
    StringLocale defaultLoadMessage;
    float deltaTime;
    std::vector<StringLocale> working;
    double nextTipAt = 0;
    float bar = 0;
    float shownProgress = 0;
    float opacity = 1;
    bool finalizeLoad = false;
};

}  // namespace Dravik
