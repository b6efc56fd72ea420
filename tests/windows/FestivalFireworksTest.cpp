/*
 * Drives the fireworks overlay through whole shows in simulated time: a call soon after the scene
 * loads is refused, then fireworks go up one by one, the overlay switches itself off, and a later
 * show takes the same nodes again. Init runs before each test, and an overlay has to be built
 * before Play finds anything to show. The tests read the firework list through the show's
 * instance, and compare random draws around a show to prove that the game's shared generator is
 * left alone.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HudFixture.h"
#include "base/Random.h"
#include "engine/ui/RectTransform.h"
#include "windows/fireworks/FestivalFireworks.h"

namespace Dravik {
namespace {

/// The overlay, inactive as content has it, with two firework templates, eight fireworks a show.
class FestivalFireworksTest : public HudTesting::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        FestivalFireworks::Init();
    }
    Engine::Node& MakeOverlay() {
        return *Build(R"({ "name": "Fireworks", "active": false, "RectTransform": {},
            "FestivalFireworks": { "templates": ["@Gold", "@Rose"], "fireworkCount": 8 },
            "children": [ { "name": "Gold", "RectTransform": {} }, { "name": "Rose", "RectTransform": {} } ] })");
    }
    // Plays a whole show under the given game seed and answers where its fireworks went up.
    std::vector<Engine::Vec2> Show(uint64_t seed) {
        Engine::Random::SeedAll(seed);
        FestivalFireworks::Play();
        // Eight launches 0.2 s apart take under 2 s and the overlay goes five seconds after the
        // last, so 8 s ends the show and the next Play starts from an inactive overlay.
        RunFor(8);
        std::vector<Engine::Vec2> places;
        for (const auto& firework : FestivalFireworks::Instance()->fireworks)
            places.push_back(firework->GetComponent<Engine::RectTransform>()->AnchoredPosition());
        return places;
    }
    static int ActiveFireworks(const FestivalFireworks& show) {
        int count = 0;
        for (const auto& firework : show.fireworks)
            if (firework && firework->ActiveSelf()) ++count;
        return count;
    }
};

TEST_F(FestivalFireworksTest, AShowLaunchesItsFireworksThenClearsAndTheNextReusesThem) {
    Engine::Node& overlay = MakeOverlay();
    FestivalFireworks::Play();
    EXPECT_FALSE(overlay.ActiveSelf()) << "a show in the first 5 s after the scene loaded is ignored";
    RunFor(5);
    FestivalFireworks::Play();
    ASSERT_TRUE(overlay.ActiveSelf());
    FestivalFireworks* show = FestivalFireworks::Instance();
    ASSERT_TRUE(show);
    // Half a second is enough for two or three of the eight launches; 2 s later all of them are
    // up.
    RunFor(0.5);
    EXPECT_GT(ActiveFireworks(*show), 1);
    EXPECT_LT(ActiveFireworks(*show), 8) << "one every 0.2 s";
    RunFor(2);
    ASSERT_EQ(show->fireworks.size(), 8u);
    std::set<std::pair<float, float>> places;
    for (const auto& firework : show->fireworks) {
        const Engine::Vec2 at = firework->GetComponent<Engine::RectTransform>()->AnchoredPosition();
        EXPECT_GE(at.x, -450);
        EXPECT_LT(at.x, 450);
        EXPECT_GE(at.y, -250);
        EXPECT_LT(at.y, 250);
        places.emplace(at.x, at.y);
    }
    EXPECT_GT(places.size(), 1u) << "each at a place of its own";
    RunFor(6);
    EXPECT_FALSE(overlay.ActiveSelf()) << "five seconds after the last launch the overlay goes";

    FestivalFireworks::Play();
    RunFor(2);
    EXPECT_EQ(show->fireworks.size(), 8u) << "the second show reuses the fireworks";
    EXPECT_EQ(ActiveFireworks(*show), 8);
}

TEST_F(FestivalFireworksTest, AShowDrawsFromTheSeedButLeavesTheGamesDrawsAlone) {
    Engine::Node& overlay = MakeOverlay();
    RunFor(5);
    Engine::Random::SeedAll(29);
    // The shared generator's first number after seeding with 29. Show seeds it the same way, so
    // drawing this number again afterwards proves the show took none from it.
    const uint32_t untouched = Engine::Random::Shared().NextU32();
    Show(29);
    EXPECT_EQ(Engine::Random::Shared().NextU32(), untouched) << "the first show moved the board's and the shops' draws";
    // The first show had to create its fireworks and this one reuses them, so both paths are
    // checked for stray draws.
    const std::vector<Engine::Vec2> again = Show(29);
    EXPECT_EQ(Engine::Random::Shared().NextU32(), untouched) << "a show again moved the board's and the shops' draws";
    EXPECT_FALSE(overlay.ActiveSelf());
    ASSERT_EQ(again.size(), 8u);
    EXPECT_EQ(Show(29), again) << "the same seed places the fireworks the same way";
}

TEST_F(FestivalFireworksTest, WithoutAnOverlayNothingPlaysAndItSaysSo) {
    Build(R"({ "name": "Empty", "RectTransform": {} })");
    RunFor(6);
    FestivalFireworks::Play();
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& e) { return e.find("Fireworks is null") != std::string::npos; }),
              errors.end());
    errors.clear();
}

}  // namespace
}  // namespace Dravik
