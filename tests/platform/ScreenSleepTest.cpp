/*
 * Opens a hidden window and checks that its display is kept awake at first and then follows
 * ScreenSleep::SetAllowed both ways.
 */
#include "platform/services/ScreenSleep.h"

#include "platform/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Engine {
namespace {

TEST(ScreenSleepTest, TheOpenDisplayFollowsTheGamesWishAndStaysAwakeByDefault) {
    // The final 0 leaves a driver that is already set in the environment as it is.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    const auto window = Window::Create({.size = IVec2(64, 64), .hidden = true}, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_FALSE(ScreenSleep::DisplayMaySleep());

    ScreenSleep::SetAllowed(true);
    EXPECT_TRUE(ScreenSleep::DisplayMaySleep());
    ScreenSleep::SetAllowed(false);
    EXPECT_FALSE(ScreenSleep::DisplayMaySleep());
    EXPECT_FALSE(ScreenSleep::Allowed());
}

}  // namespace
}  // namespace Engine
