/*
 * Runs the loading screen on a stepped clock and checks its tips, its progress, its fade and what
 * it releases. Open builds the screen from the shipped prefab, Step plays one frame and notes when
 * the tip text changes, and ProfileLoaded stands in for the end of the player's load. The tests
 * vary the order of the profile and the room, since the screen may only go once both are there.
 */
#include "app/Preloader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../core/CoreFixture.h"
#include "base/Random.h"
#include "core_ext/localization/Language.h"
#include "engine/Time.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "platform/Files.h"
#include "platform/services/ScreenSleep.h"

namespace Dravik {
namespace {

/// The shipped loading screen over a small room, its fixed steps run five to a frame of 0.1 s. The player's
/// profile load is announced by hand.
class PreloaderTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Player::ResetStatics();
        // The test's own data folder is listed ahead of the shipped ones.
        std::vector<std::filesystem::path> roots{std::filesystem::path(MENDWICK_TESTS_DIR) / "app" / "data"};
        for (const auto& root : Engine::ContentFolders()) roots.push_back(root);
        Engine::Assets::Main().SetRoots(roots);
    }
    void TearDown() override {
        CoreFixture::TearDown();
        // The tips read the language tables out of the assets cleared here, and the room's load counted as the
        // launch's first scene.
        Language::Reset();
        Engine::SceneManager::ResetLaunch();
        Engine::Assets::Main().Clear();
        Player::ResetStatics();
    }
    // The settings are pasted into the Preloader object right after RoomName, so a text that is
    // not empty must begin with a comma.
    void Open(const std::string& settings) {
        const std::string json =
            R"({ "prefab": "loading", "Preloader": { "RoomName": "preloader_room")" + settings + "} }";
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        // Errors in the settings end the test here, before a half-read screen is put in the world.
        context.ThrowIfErrors();
        screen = Engine::Ref<Engine::Node>(Engine::World::Main().Instantiate(*made));
    }
    void Step() {
        clock.Step();
        // Routines, fixed steps, update, late update and the end of the frame run by hand in this
        // order.
        Engine::RoutineScheduler::Main().BeginFrame(clock.FrameSeconds(), clock.FrameSeconds());
        for (int i = 0; i < 5; ++i) Engine::World::Main().RunFixedStep();
        Engine::World::Main().RunUpdate();
        Engine::World::Main().RunLateUpdate();
        Engine::World::Main().EndFrame();
        seconds += clock.FrameSeconds();
        // Notes the first tip and then each change with its time, so a text that stays adds no
        // entry. The test of screen comes first because Tip() reads through it and the screen may
        // have gone during this frame.
        if (screen && (tips.empty() || tips.back().second != Tip())) tips.emplace_back(seconds, Tip());
    }
    void StepFor(double duration) {
        // The small margin absorbs rounding: ten steps of 0.1 add up to slightly less than 1, and
        // StepFor(1) from zero would otherwise run an eleventh.
        for (const double end = seconds + duration; seconds < end - 1e-9;) Step();
    }
    std::string Tip() const { return screen->Find("Tip/Text")->GetComponent<Engine::Text>()->GetText(); }
    std::string Percent() const { return screen->Find("Progress/Percent")->GetComponent<Engine::Text>()->GetText(); }
    void ProfileLoaded() { Player::OnAfterLoaded.Raise(nullptr, true); }

    // Turns empty when the node is destroyed, which is how the tests see that the screen has gone.
    Engine::Ref<Engine::Node> screen;
    double seconds = 0;
    std::vector<std::pair<double, std::string>> tips;
};

TEST_F(PreloaderTest, EachTipShowsOnceBeforeTheDefaultTakesOver) {
    Open(R"(, "LoadingMessages": ["loading_tip_merge", "loading_tip_energy", "loading_tip_level"])");
    StepFor(20);
    // Three tips and the default that follows them; the last change comes at about 16.4 s, well
    // within the 20.
    ASSERT_EQ(tips.size(), 4u);
    // The first at once, the second once the progress has faded in, then one every eight seconds.
    EXPECT_NEAR(tips[1].first, 0.4, 0.11);
    // The margin is a little over one frame of 0.1 s, as a change is seen only after a whole
    // frame.
    EXPECT_NEAR(tips[2].first - tips[1].first, 8, 0.11);
    EXPECT_NEAR(tips[3].first - tips[2].first, 8, 0.11);
    EXPECT_NE(tips[0].second, tips[1].second);
    EXPECT_NE(tips[1].second, tips[2].second);
    EXPECT_EQ(tips[3].second, StringLocale("loading_tip_default").Text());
}

TEST_F(PreloaderTest, TheTipsLeaveTheGamesDrawsAlone) {
    Engine::Random::SeedAll(23);
    // The first number after the seed is kept, and the seed is set again. If the screen drew even
    // once from the shared generator, the draw at the end would give a later number of the
    // sequence.
    const uint32_t untouched = Engine::Random::Shared().NextU32();
    Engine::Random::SeedAll(23);
    Open(R"(, "LoadingMessages": ["loading_tip_merge", "loading_tip_energy", "loading_tip_level"])");
    StepFor(20);
    // Makes sure the tips did change, or the check below would prove nothing.
    ASSERT_EQ(tips.size(), 4u);
    EXPECT_EQ(Engine::Random::Shared().NextU32(), untouched) << "the tips moved the board's and the shops' draws";
}

TEST_F(PreloaderTest, WithoutTipsTheDefaultShowsThroughout) {
    Open(R"(, "LoadingMessages": [])");
    StepFor(10);
    // A single entry means the text never changed in the whole ten seconds.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].second, StringLocale("loading_tip_default").Text());
}

TEST_F(PreloaderTest, AFullBarWaitsForTheProfileThenTheScreenFadesAndGoes) {
    Open("");
    EXPECT_EQ(Percent(), "0%");
    StepFor(3);
    ASSERT_NE(Engine::World::Main().FindScene("preloader_room"), nullptr);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_FLOAT_EQ(screen->Find("Progress/Bar")->GetComponent<Dravik::Slider>()->Value(), 1);
    // Still covering the room: the profile has not loaded.
    StepFor(5);
    ASSERT_TRUE(screen);
    EXPECT_FLOAT_EQ(screen->GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
    ProfileLoaded();
    StepFor(0.5);
    ASSERT_TRUE(screen);
    // Half a second after the profile loads the fade is about halfway, and by 1.2 s the screen is
    // gone.
    EXPECT_NEAR(screen->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.5, 0.11);
    StepFor(0.7);
    EXPECT_FALSE(screen);
}

TEST_F(PreloaderTest, AProfileLoadedFirstWaitsForTheScene) {
    Open("");
    ProfileLoaded();
    Step();
    ASSERT_TRUE(screen);
    // One frame after the profile the screen still covers everything, because the room is not
    // ready yet.
    EXPECT_FLOAT_EQ(screen->GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
    StepFor(3);
    EXPECT_FALSE(screen);
    EXPECT_NE(Engine::World::Main().FindScene("preloader_room"), nullptr);
}

TEST_F(PreloaderTest, ItKeepsTheScreenAwakeAndWhenItGoesReleasesWhatOnlyItNeeded) {
    Engine::ScreenSleep::SetAllowed(true);
    Open("");
    EXPECT_FALSE(Engine::ScreenSleep::Allowed());
    // Refers to the template held by the assets, not to the copy on screen, so it turns empty only
    // when the assets drop the prefab.
    const Engine::Ref<Engine::Node> prefab(&Engine::Assets::Main().Prefab("loading"));
    ProfileLoaded();
    StepFor(3);
    EXPECT_FALSE(screen);
    // Two more frames are allowed for the release after the screen itself has gone.
    StepFor(0.2);
    EXPECT_FALSE(prefab);
}

}  // namespace
}  // namespace Dravik
