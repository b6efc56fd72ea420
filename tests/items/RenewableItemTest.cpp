#include "items/renewable/RenewableItemManager.h"

#include "GameEnergy.h"
#include "PlayerItemsFixture.h"

namespace Dravik {
namespace {

/// Energy as the game has it: one unit every 120 s, up to 100.
class RenewableItemTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void BeforePlayer() override { ItemsTesting::AddGameEnergy(*scene, Energy); }
    RenewableItemBase& Info() { return *RenewableItemBase::GetItemInfo(Energy); }
    double Held() { return items->ItemCount(Energy); }
    void Spend(double units) { ASSERT_TRUE(items->RemoveItem(Energy, units)); }
    void Pause(bool paused) { Engine::World::Main().BroadcastPause(paused); }
};

TEST_F(RenewableItemTest, ANewProfileStartsFullAndSpendingStartsThePeriod) {
    EXPECT_EQ(Held(), 100);
    EXPECT_FALSE(Info().IsTimerActive());
    Spend(10);
    EXPECT_EQ(Info().TimerStart, Clocks::time());
    EXPECT_EQ(Info().TimerNext(), Clocks::time() + 120);
    RunFor(119);
    EXPECT_EQ(Held(), 90);
    RunFor(3);
    EXPECT_EQ(Held(), 91);
}

TEST_F(RenewableItemTest, TheTimeAwayIsGrantedOnceAfterAQuit) {
    Spend(50);
    const int64_t started = Info().TimerStart;
    Restart(610);  // five periods and ten seconds
    EXPECT_EQ(Held(), 55);
    EXPECT_EQ(Info().TimerStart, started + 600);
    // Loading again grants nothing more.
    Restart(0);
    EXPECT_EQ(Held(), 55);
    // Away longer than it takes to fill: full and idle.
    Restart(86400);
    EXPECT_EQ(Held(), 100);
    EXPECT_FALSE(Info().IsTimerActive());
}

TEST_F(RenewableItemTest, APauseWithoutFramesIsCaughtUpOnTheFirstTick) {
    Spend(50);
    Pause(true);
    clock.Skip(600);
    Pause(false);
    Frames(3);
    // Five periods by the catch-up and the one the queued refill finished: not ten.
    EXPECT_GE(Held(), 55);
    EXPECT_LE(Held(), 56);
    const double after = Held();
    RunFor(60);
    EXPECT_EQ(Held(), after);
}

TEST_F(RenewableItemTest, ALostFocusWithFramesRunningGrantsNoPeriodTwice) {
    Spend(50);
    Pause(true);
    RunFor(605);  // the queued refill keeps giving: five units
    EXPECT_EQ(Held(), 55);
    Pause(false);
    Frames(12);
    EXPECT_EQ(Held(), 55);
}

TEST_F(RenewableItemTest, AClockSetBackGrantsAndRemovesNothing) {
    Spend(50);
    clock.Skip(-3600);
    Frames(3);
    EXPECT_EQ(Held(), 50);
    Restart(-3600);
    EXPECT_EQ(Held(), 50);
    Pause(true);
    clock.Skip(-3600);
    Pause(false);
    Frames(12);
    EXPECT_EQ(Held(), 50);
}

// Numbers past any real play (2^63 - 1) read as their defaults with a warning; none of them reaches a sum.
TEST_F(RenewableItemTest, HostileNumbersInTheSaveReadAsTheirDefaults) {
    Spend(50);
    constexpr const char* huge = "9223372036854775807";
    Restart(0, [&](SaveDictionary& save) {
        for (const char* key : {"time", "lvl", "days", "sno", "last"}) save.Set(key, huge);
        std::string custom = *save.Find("cdt");
        const size_t at = custom.find("\"t\":") + 4;
        custom.replace(at, custom.find_first_of(",}", at) - at, huge);
        save.Set("cdt", custom);
        std::string stored = *save.Find("it");
        stored.replace(stored.find("\"l\":0"), 5, std::string("\"l\":") + "2147483647");
        save.Set("it", stored);
    });
    // No timer: energy as for a profile without one, full.
    EXPECT_EQ(Held(), 100);
    EXPECT_FALSE(Info().IsTimerActive());
    EXPECT_LT(Clocks::totalTimeInGame(), 1000);
    EXPECT_EQ(owner->level(), owner->LevelDefault);
    EXPECT_LT(owner->DaysPlayed, 10);
    EXPECT_LT(owner->sessionNumber, 10);
    EXPECT_LT(std::abs((owner->LastSave.Ticks() - Clocks::DateTimeNow().Ticks()) / DateTime::kTicksPerSecond), 10);
    EXPECT_EQ(Barn().StorageLevel(), 0);
    for (const char* key : {"time", "lvl", "days", "sno", "t", "l"}) {
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.starts_with(std::string("The saved \"") + key + "\" of ") &&
                   line.find("out of range") != std::string::npos;
        })) << key;
    }
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("\"last\"") != std::string::npos; }));
    errors.clear();
}

}  // namespace
}  // namespace Dravik
