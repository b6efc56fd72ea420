// The pool's refill and the save sections "ads" and "interad" across loads and runs.
#include <limits>

#include "AdsFixture.h"
#include "core/json/JSONHelper.h"

namespace AdsTesting {
namespace {

class AdsSaveTest : public AdsFixture {
protected:
    // Gives up after 20 frames without an error, so a load that never ends shows up as failed
    // expectations instead of a hang.
    void LoadToEnd() {
        for (int i = 0; i < 20 && (!player->IsLoaded() || Player::GetCurrentlyLoadingProfile()); ++i) Frame();
    }
    // The first second gives an ad time to load, the 3.5 seconds let the video run until it counts
    // as watched, and the last 0.3 let the closing finish. A failed ASSERT leaves only this
    // helper, not the calling test.
    void Watch(const std::string& tag) {
        RunFor(1);
        ASSERT_TRUE(AdsDravik::RewardVideoReady(tag)) << tag;
        Request(tag);
        RunFor(3.5);
        ASSERT_NE(Screen(), nullptr);
        Screen()->Close();
        RunFor(0.3);
    }
    // A missing or non-object section comes back as an empty object, so Has answers false and Get
    // falls back to the caller's default.
    static JsonObject Section(const char* key) {
        std::optional<JsonValue> value = PlayerData::Get(key, true);
        return value && value->IsObject() ? value->AsObject() : JsonObject();
    }
};

TEST_F(AdsSaveTest, ThePoolRefillsByTimeAndCarriesTheRunningPeriodOver) {
    AdsDravik& manager = StartAds();
    const int64_t now = Clocks::time();
    struct Case {
        const char* cooldown;
        int32_t stored;
        int64_t last;
        int32_t current;
        int32_t afterSpending;
        int64_t lastAfterSpending;
    };
    // The pool holds 3 and gains one per 600 s. In the first row 1500 s make two periods with 300
    // s over: the count is 2, and spending one leaves 1 while the time stays at now - 300, so the
    // started period is not lost. Spending from a full pool starts a new period at now.
    const Case cases[] = {
        {"600", 0, now - 1500, 2, 1, now - 300},                     // two periods passed, the third runs for 300 s
        {"600", 5, now, 3, 2, now},                                  // a stored count above the pool is capped
        {"0", 0, now - 10, 3, 2, now},                               // no cooldown: always full
        {"", 1, now - 5000, 3, 2, now},                              // no formula at all gives no cooldown either
        {"600", 0, std::numeric_limits<int64_t>::min(), 3, 2, now},  // a damaged time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cooldown + std::string(" ") + std::to_string(c.stored));
        manager.cooldownTimeExp.SetFormula(c.cooldown);
        AdsDravik::_currentPoolSize = c.stored;
        AdsDravik::lastShow = c.last;
        EXPECT_EQ(manager.CurrentPool(), c.current);
        manager.SetPool(manager.CurrentPool() - 1);
        EXPECT_EQ(AdsDravik::_currentPoolSize, c.afterSpending);
        // Taking the smallest int64 from the present time would overflow, so for that row the
        // counts alone are checked.
        if (c.last != std::numeric_limits<int64_t>::min()) {
            EXPECT_EQ(AdsDravik::lastShow, c.lastAfterSpending);
        }
    }
}

TEST_F(AdsSaveTest, QuotasPoolAndCooldownsSurviveASecondLoadAndARestart) {
    StartAds();
    Watch("energy");
    Watch("chest");
    InterstitialsDravik::Disabled(false);
    const int64_t next = InterstitialsDravik::nextShow;
    JsonObject saved = Section("ads");
    // "energy" spends its own daily quota, 3 to 2, while "chest" has no tag settings and draws on
    // the pool, also 3 to 2. The sum counts both views.
    EXPECT_EQ(JSONHelper::Get<int>(saved, "pool", -1), 2);
    EXPECT_EQ(JSONHelper::Get<int>(saved, "sum", -1), 2);
    EXPECT_EQ(JSONHelper::Get<int>(saved, "tag_energy", -1), 2);
    EXPECT_FALSE(saved.Has("tag_gallery"));
    EXPECT_EQ(Section("interad").Find("force")->AsString(), "1");

    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(AdsDravik::GetLeftCount("energy"), 2);
        EXPECT_EQ(AdsDravik::GetLeftCount("chest"), 2);
        EXPECT_EQ(AdsDravik::Instance()->totalViews(), 2);
        EXPECT_TRUE(InterstitialsDravik::forceEnabled);
        // Every load holds interstitials back for a while, and never brings the next one closer.
        EXPECT_GE(InterstitialsDravik::nextShow, std::max(next, Clocks::time() + 180));
        int registered = 0;
        for (const auto& [key, entry] : PlayerData::GetSerializers(PlayerData::Pass::Default)) {
            registered += key == "ads" || key == "interad";
        }
        // A load that registered a section a second time would push this count above 2.
        EXPECT_EQ(registered, 2);
    };
    player->Save(false);
    player->Load();
    LoadToEnd();
    check("second load");

    player->Save(false);
    Restart();
    StartAds();
    check("restart");
    // Away for 700 s: one unit of the pool came back.
    clock.Skip(700);
    Frame();
    EXPECT_EQ(AdsDravik::GetLeftCount("chest"), 3);
}

TEST_F(AdsSaveTest, ANewGameDayRefillsTheQuotas) {
    StartAds();
    Watch("energy");
    EXPECT_EQ(AdsDravik::GetLeftCount("energy"), 2);
    clock.Skip(24 * 3600);
    Frame();
    // A quota that is full again has no entry in the section.
    EXPECT_FALSE(Section("ads").Has("tag_energy"));
    EXPECT_EQ(AdsDravik::GetLeftCount("energy"), 3);
}

}  // namespace
}  // namespace AdsTesting
