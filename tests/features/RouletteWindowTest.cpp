// The roulette's window and wheel from the shipped prefab over the shipped player: spins, payouts and refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../items/PlayerItemsFixture.h"
#include "core/requests/AudioController.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "features/repair/ComponentRepairable.h"
#include "features/roulette/EntityCasino.h"
#include "features/roulette/ui/RouletteBarbViewController.h"
#include "features/roulette/ui/UIRoulette.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {
namespace {

// Plays the shipped roulette window from opening to payout, over a real player, a roulette entity
// and the window's prefab. The fixture builds all three, then each test opens the window, starts a
// spin with DoRoll and lets Run advance physics and frames together until the wheel stands. The
// wheel's finish leaves a prize in the entity's CurrentReward, and a later collect, close or
// level-up pays it. The chip goes only with that payout, so tests compare the held chips at both
// moments. Window, wheel and entity all work on the same player.
constexpr int32_t ChipId = 60;
using State = UIRoulette::RouletteState;

/// The player's repaired roulette and the game's roulette window, registered and closed.
class RouletteWindowTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        WindowBase::ResetStatics();
        registry = owner->AddComponent<PlayerEntities>(true);
        made = EntityBase::Create((*EntityDatabase::Instance())["roulette"], {}, *registry);
        roulette = dynamic_cast<EntityCasino*>(made.get());
        ASSERT_NE(roulette, nullptr);
        // A roulette that is not repaired refuses to open its window, so the tests that open it
        // depend on this flag.
        roulette->GetData<ComponentRepairableData>()->IsRepaired(true);
        gui = scene->CreateRoot("GUI");
        // The parent stays inactive while the prefab is placed under it. It is switched on only
        // once the window and its wheel are found, and InitElements then runs on the active tree.
        gui->SetActive(false);
        Engine::Node* node = Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("roulette/window"), gui);
        ASSERT_NE(node, nullptr);
        window = node->GetComponent<UIRoulette>();
        ASSERT_NE(window, nullptr);
        wheel = window->barbViewController.Get();
        ASSERT_NE(wheel, nullptr);
        gui->SetActive(true);
        WindowBase::InitElements(*gui->AddComponent<Engine::RectTransform>());
        Frames(2);
        // Both handlers capture this fixture. OnGenerateRewards is static and outlives it, so
        // TearDown has to remove the handler.
        CasinoController::OnGenerateRewards.Add(kCatcher, [this](EntityCasino*) { ++generated; });
        wheel->OnFinish().Add(kCatcher, [this](const Item&) { ++finished; });
    }
    void TearDown() override {
        CasinoController::OnGenerateRewards.RemoveAll(kCatcher);
        // The registry is null if setup stopped before it was made. It is unloaded before made
        // drops the last reference the fixture holds.
        if (registry) registry->Unload();
        made.reset();
        Engine::World::Main().Clear();
        WindowBase::ResetStatics();
        PlayerItemsFixture::TearDown();
    }
    /// Frames with the physics steps the game runs before each frame's hooks.
    void Run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame. With frames of 1/60 s, 0.1
        // s must give 6 even if the division comes out as 5.999.
        const int frames = static_cast<int>(seconds / clock.FrameSeconds() + 0.5);
        const int steps = static_cast<int>(clock.FrameSeconds() / Engine::Time::FixedStep() + 0.5);
        for (int f = 0; f < frames; ++f) {
            // The clock moves first, so routines, physics and updates of this frame all see the
            // new time.
            clock.Step();
            Engine::RoutineScheduler::Main().BeginFrame(clock.FrameSeconds(), clock.FrameSeconds());
            for (int s = 0; s < steps; ++s) Engine::World::Main().RunFixedStep();
            Engine::World::Main().RunUpdate();
            Engine::World::Main().RunLateUpdate();
            Engine::World::Main().EndFrame();
        }
    }
    /// Spins and waits until the wheel stands.
    void SpinToTheEnd() {
        window->DoRoll();
        // At most 300 rounds of 0.1 s, about 30 s of game time, so a wheel that never stops fails
        // the assertion below instead of hanging the run.
        for (int i = 0; i < 300 && (window->IsRoll() || wheel->Rolling()); ++i) Run(0.1);
        ASSERT_FALSE(window->IsRoll());
    }
    double Held(int32_t id) { return items->ItemCount(id); }
    std::string PriceText() {
        // The caption is found by its node path in the prefab, so renaming a node on that path
        // breaks each test that reads the price.
        return window->GetNode().Find("Body/Spin/Roll/Price/Panel/Caption")->GetComponent<Engine::Text>()->GetText();
    }

    static inline const Engine::Key kCatcher{"RouletteWindowTest"};
    PlayerEntities* registry = nullptr;
    std::shared_ptr<EntityBase> made;
    // A typed view of the entity that made owns; it is valid only as long as made holds it.
    EntityCasino* roulette = nullptr;
    Engine::Node* gui = nullptr;
    UIRoulette* window = nullptr;
    RouletteBarbViewController* wheel = nullptr;
    int generated = 0;
    int finished = 0;
};

TEST_F(RouletteWindowTest, TheWheelReadsTheSectorItWasTurnedTo) {
    ASSERT_EQ(wheel->GetPrizesCount(), 8);
    // Eight prizes share the full circle: 360 / 8 = 45 degrees each.
    EXPECT_FLOAT_EQ(wheel->SectorSize(), 45);
    ASSERT_TRUE(window->Open());
    for (int sector = 0; sector < 8; ++sector) {
        wheel->SetPosition(sector);
        EXPECT_EQ(wheel->GetCurrentSector(), sector);
        const Item reward = wheel->GetReward();
        EXPECT_TRUE(Item::IsIdentical(&roulette->CurrentPrizes[static_cast<size_t>(sector)], &reward)) << sector;
    }
    // Half a sector forward is the next one's edge; a little less is still this one.
    wheel->SetPosition(2);
    // SetPosition leaves the flap at the middle of the sector, so the edge is 22.5 degrees away.
    // 22 stays in sector 2; the further 2 make 24 and cross into sector 3. Rotation must return
    // the moved angle at once, as no physics step runs between.
    wheel->rouletteBody->MoveRotation(wheel->rouletteBody->Rotation() + 22);
    EXPECT_EQ(wheel->GetCurrentSector(), 2);
    wheel->rouletteBody->MoveRotation(wheel->rouletteBody->Rotation() + 2);
    EXPECT_EQ(wheel->GetCurrentSector(), 3);
}

TEST_F(RouletteWindowTest, TheTickRisesWithTheWheelsSpeed) {
    // The sign of the speed is ignored. The pitch stays at 0.9 up to 500, gains 0.1 per 100 above
    // that and stops at 1.3: 800 gives 0.9 + 0.3 = 1.2.
    const std::pair<float, float> cases[] = {{0, 0.9f},    {500, 0.9f}, {600, 1.0f},
                                             {-800, 1.2f}, {900, 1.3f}, {2000, 1.3f}};
    for (const auto& [speed, pitch] : cases)
        EXPECT_FLOAT_EQ(RouletteBarbViewController::TickPitch(speed), pitch) << speed;
}

TEST_F(RouletteWindowTest, ASpinEndsOnThePrizeUnderTheFlapWhichClosingPaysForOneChip) {
    items->AddItem(ChipId, 2);
    ASSERT_TRUE(window->Open());
    EXPECT_EQ(PriceText(), "2");
    // The wheel sounds as it comes to rest on the prize, and again as the prize is taken.
    std::vector<std::string> sounds;
    AudioController::OnAudioRequested2D.Add(kCatcher, [&sounds](const std::string& id, float) {
        // rfind with position 0 matches only at the start of the id, so sounds of other features
        // are left out.
        if (id.rfind("roulette_", 0) == 0) sounds.push_back(id);
    });
    SpinToTheEnd();
    EXPECT_EQ(sounds, std::vector<std::string>{"roulette_win"});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(window->State(), State::GetPrize);
    ASSERT_TRUE(roulette->CurrentReward);
    // Copied, because the payout empties CurrentReward and the amounts are still needed
    // afterwards.
    const Item prize = *roulette->CurrentReward;
    const int32_t under = wheel->GetCurrentSector();
    EXPECT_TRUE(Item::IsIdentical(&prize, &roulette->CurrentPrizes[static_cast<size_t>(under)]));
    // The chip of the spin goes only with the payout, but shows as spent already.
    EXPECT_EQ(Held(ChipId), 2);
    EXPECT_EQ(PriceText(), "1");

    const double before = Held(prize.id());
    // With a prize waiting, the same button collects it and closes the window rather than spinning
    // again.
    window->DoRoll();
    Run(1);
    AudioController::OnAudioRequested2D.RemoveAll(kCatcher);
    EXPECT_EQ(sounds, (std::vector<std::string>{"roulette_win", "roulette_prize"}));
    EXPECT_FALSE(window->IsOpened());
    // If the prize is itself chips, gain and cost meet in one count: 2 held and 3 won give 2 + 3 -
    // 1 = 4.
    EXPECT_EQ(Held(prize.id()), before + prize.Count() - (prize.id() == ChipId ? 1 : 0));
    EXPECT_EQ(Held(ChipId), prize.id() == ChipId ? 1 + prize.Count() : 1);
    EXPECT_FALSE(roulette->CurrentReward);
}

TEST_F(RouletteWindowTest, AWheelThatDoesNotFitItsPrizesRefusesToSpin) {
    items->AddItem(ChipId, 1);
    auto three = std::make_shared<CasinoRewardTableGenerator>();
    // Three rows give three prizes, which cannot fill the eight sectors. The prizes are still
    // generated, but the window does not show them and DoRoll has no effect.
    three->rewards = {ItemDynamic(0, "10"), ItemDynamic(1, "1"), ItemDynamic(9, "5")};
    roulette->casinoRewardGenerator = three;
    errors.clear();
    ASSERT_TRUE(window->Open());
    EXPECT_EQ(generated, 1);
    EXPECT_FALSE(window->PrizesShown());
    EXPECT_FALSE(errors.empty());
    window->DoRoll();
    Run(1);
    EXPECT_FALSE(window->IsRoll());
    EXPECT_FALSE(wheel->Rolling());
    EXPECT_EQ(Held(ChipId), 1);
}

TEST_F(RouletteWindowTest, ALevelUpPaysAWaitingPrizeAtOnce) {
    items->AddItem(ChipId, 1);
    ASSERT_TRUE(window->Open());
    SpinToTheEnd();
    ASSERT_TRUE(roulette->CurrentReward);
    // Swapped for a fixed prize so the payout is known wherever the wheel stopped.
    roulette->CurrentReward = Item(Coins, 7);
    const double coins = Held(Coins);
    Player::OnLevelUp.Raise(owner);
    EXPECT_EQ(Held(Coins), coins + 7);
    EXPECT_EQ(Held(ChipId), 0);
    EXPECT_FALSE(roulette->CurrentReward);
}

TEST_F(RouletteWindowTest, AWheelStoppedMidSpinStoresNoPrizeAndTakesNoChip) {
    items->AddItem(ChipId, 1);
    ASSERT_TRUE(window->Open());
    window->DoRoll();
    Run(0.5);
    ASSERT_TRUE(wheel->Rolling());
    // A plain Close is refused while the wheel turns; only the forced one below ends the spin.
    window->Close();
    Run(0.5);
    EXPECT_TRUE(window->IsOpened());
    window->Close(true);
    Run(1);
    // The finish event is what would lead to a stored prize. It never fires here, so there is
    // nothing to pay and no chip to take.
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(roulette->CurrentReward);
    EXPECT_EQ(Held(ChipId), 1);
    ASSERT_TRUE(window->Open());
    EXPECT_EQ(window->State(), State::Idle);
}

TEST_F(RouletteWindowTest, WithoutChipsOrPurchasesTheButtonDoesNothing) {
    // With no chips held and buying a spin switched off, neither way to pay is left.
    roulette->canRollByCurrency = false;
    ASSERT_TRUE(window->Open());
    window->DoRoll();
    Run(1);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_FALSE(window->IsRoll());
    EXPECT_EQ(window->ButtonMode(), UIRoulette::ButtonState::Roll);
}

TEST_F(RouletteWindowTest, ThePriceShowsTheChipsHeldAndThoseOfAPendingSpinAsSpent) {
    roulette->price = Item(ChipId, 2);
    items->AddItem(ChipId, 5);
    ASSERT_TRUE(window->Open());
    EXPECT_EQ(PriceText(), "2/5");
    // 5 held less the price of 2 shows 3. The caption is read without running a frame, so DoRoll
    // itself must refresh it.
    window->DoRoll();
    EXPECT_EQ(PriceText(), "2/3");
}

TEST_F(RouletteWindowTest, OpeningOnAWaitingPrizeShowsItAtOnce) {
    // The prizes must exist before the window opens, so that the waiting one can be matched to its
    // sector.
    CasinoController::GenerateRewards(*roulette, 8);
    roulette->CurrentReward = roulette->CurrentPrizes[5];
    int shown = 0;
    UIRoulette::OnRolled.Add(kCatcher, [&shown](const Item&) { ++shown; });
    ASSERT_TRUE(window->Open());
    // The handler refers to a local counter, so it is removed before the test can end.
    UIRoulette::OnRolled.RemoveAll(kCatcher);
    EXPECT_EQ(window->State(), State::GetPrize);
    EXPECT_GT(shown, 0);
    // The wheel stands on the sector of the waiting prize.
    EXPECT_EQ(wheel->GetCurrentSector(), 5);
    // Spinning now collects it instead.
    const double before = Held(roulette->CurrentPrizes[5].id());
    window->DoRoll();
    EXPECT_EQ(Held(roulette->CurrentPrizes[5].id()), before + roulette->CurrentPrizes[5].Count());
}

TEST_F(RouletteWindowTest, ARouletteUnderRepairDoesNotOpen) {
    roulette->GetData<ComponentRepairableData>()->IsRepaired(false);
    EXPECT_FALSE(window->Open());
}

TEST_F(RouletteWindowTest, TheBigPrizeIsTheOneWorthTheMostOfTheWheelByItsItemsBasicPrice) {
    // The shipped wheel at level 1: coins (1 each), energy (10), wood (20), gems (50) and experience (no price).
    const std::vector<Item> wheel{{0, 60}, {9, 10}, {4, 3}, {1, 2}, {0, 140}, {2, 6}, {9, 25}, {1, 5}};
    // Worth is count times basic price, and the wheel's best is 250: 25 x 10 energy and 5 x 50
    // gems tie, so both are big. 140 coins fall short, 6 gems (300) pass though they are not on
    // the wheel, and experience counts as 0.
    struct Case {
        Item prize;
        bool big;
    } cases[] = {{{9, 25}, true}, {{1, 5}, true}, {{0, 140}, false},
                 {{2, 6}, false}, {{1, 6}, true}, {{-1, 99}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(UIRoulette::IsBigPrize(c.prize, wheel), c.big) << c.prize.id() << " x" << c.prize.Count();
    // An empty wheel has a best worth of 0, which this prize would equal, so zero worth needs its
    // own refusal.
    EXPECT_FALSE(UIRoulette::IsBigPrize({2, 6}, {})) << "a prize worth nothing is never big";
}

}  // namespace
}  // namespace Dravik
