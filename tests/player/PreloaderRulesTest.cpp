// The loading screen's tips and progress, without the screen.
#include <gtest/gtest.h>

#include <set>

#include "base/Random.h"
#include "player/startup/PreloaderRules.h"

namespace {

using Dravik::PreloaderRules;
using Dravik::StringLocale;

TEST(PreloaderRulesTest, EachTipShowsOnceOnItsBeatThenTheDefault) {
    PreloaderRules rules({StringLocale("tip_a"), StringLocale("tip_b"), StringLocale("tip_c")},
                         StringLocale("tip_default"), 8);
    Engine::Random random(7);
    std::vector<std::string> shown;
    for (double t = 0; t <= 30; t += 0.5)
        if (auto tip = rules.TipDue(t, random)) shown.push_back(tip->Tag());
    // At 0, 8, 16, 24: the three tips in some order, then the default.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.begin() + 3),
              (std::set<std::string>{"tip_a", "tip_b", "tip_c"}));
    EXPECT_EQ(shown[3], "tip_default");

    PreloaderRules none({}, StringLocale("tip_default"), 8);
    EXPECT_EQ(none.RefreshMessage(random).Tag(), "tip_default");
}

TEST(PreloaderRulesTest, TheBarFollowsTheSquaredProgressAndTheScreenFades) {
    PreloaderRules rules({}, StringLocale("tip_default"), 8);
    EXPECT_EQ(rules.PercentText(), "0%");
    EXPECT_FLOAT_EQ(rules.FollowProgress(0.5f), 0.1875f);  // three quarters of the way to 0.25
    EXPECT_EQ(rules.PercentText(), "25%");
    EXPECT_FLOAT_EQ(rules.FollowProgress(0.5f), 0.234375f);
    EXPECT_FLOAT_EQ(rules.FollowProgress(0.2f), 0.234375f);  // never back
    rules.Finalize();
    int steps = 0;
    while (!rules.FadeOut(0.02f)) ++steps;
    EXPECT_NEAR(steps, 50, 1);  // about a second at 50 steps a second
}

}  // namespace
