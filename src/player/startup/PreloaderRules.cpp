/*
 * Keeps a loading screen's state as plain numbers and lists, with the clock, the random source and
 * the step passed in by the caller. Restart sets all of it back, and the constructor ends with it;
 * after that tips, progress and fading advance independently of each other.
 */
#include "player/startup/PreloaderRules.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"

namespace Dravik {

PreloaderRules::PreloaderRules(std::vector<StringLocale> tips, StringLocale defaultTip, float tipSeconds)
    : loadingMessages(std::move(tips)), defaultLoadMessage(std::move(defaultTip)), deltaTime(tipSeconds) {
    Restart(0);
}

void PreloaderRules::Restart(double realTime) {
    working = loadingMessages;
    // Due at once, a second early, as the screen starts.
    nextTipAt = realTime - 1;
    bar = 0;
    shownProgress = 0;
    opacity = 1;
    finalizeLoad = false;
}

std::optional<StringLocale> PreloaderRules::TipDue(double realTime, Engine::Random& random) {
    if (realTime < nextTipAt) return std::nullopt;
    // Counted from this call, not from the missed due time, so a late call brings one tip and not
    // several in a row.
    nextTipAt = realTime + deltaTime;
    return RefreshMessage(random);
}

StringLocale PreloaderRules::RefreshMessage(Engine::Random& random) {
    if (working.empty()) return defaultLoadMessage;
    const int index = random.Range(0, static_cast<int>(working.size()));
    const auto at = working.begin() + std::clamp(index, 0, static_cast<int>(working.size()) - 1);
    StringLocale picked = *at;
    working.erase(at);
    return picked;
}

// A load progress of 0.5 gives p = 0.25: the bar steps to 0.1875, then to about 0.234, while the
// percentage reads 25% at once.
float PreloaderRules::FollowProgress(float loadProgress) {
    const float p = loadProgress * loadProgress;
    if (bar < p) {
        bar += (p - bar) * 0.75f;
        shownProgress = p;
    }
    return bar;
}

std::string PreloaderRules::PercentText() const {
    return std::to_string(static_cast<int>(std::floor(std::clamp(shownProgress, 0.0f, 1.0f) * 100))) + "%";
}

bool PreloaderRules::FadeOut(float stepSeconds) {
    opacity = std::max(0.0f, opacity - stepSeconds);
    return opacity <= 0;
}

}  // namespace Dravik
