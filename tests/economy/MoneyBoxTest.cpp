/*
 * Tests a money box offer from its first filling to its sale or its end, then the code that feeds
 * it, the checks on its options and the windows that show it. MoneyBoxTest loads a table with a
 * single box, and the tests change it through item gains, finished orders, taps, merges or direct
 * calls, reading back its count, its events and the player's balances. The box pays in one and a
 * half times what it is given, so the expected counts are larger than the amounts passed.
 * MoneyBoxViewsTest puts the shipped windows over the same box. A box that has ended is gone from
 * OfferManager, so Box() then returns null.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OffersFixture.h"
#include "billing/bundles/BundleShop.h"
#include "billing/bundles/GoodBundleController.h"
#include "board/model/MergeContext.h"
#include "board/model/MergeTools.h"
#include "board/model/definitions/ListRecipe.h"
#include "board/model/states/ToolBoxState.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/Language.h"
#include "economy/moneybox/MoneyBox.h"
#include "economy/moneybox/MoneyBoxFeeders.h"
#include "economy/moneybox/ui/MoneyBoxViews.h"
#include "economy/offers/OfferManager.h"
#include "economy/special/SpecialOffer.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "gui/GUIManager.h"
#include "gui/requests/GUIController.h"
#include "gui/sliders/UIMultistageSlider.h"
#include "platform/services/PaymentService.h"
#include "player/Player.h"
#include "player/SaveDictionary.h"
#include "tasks/orders/QuestInfo.h"
#include "tasks/orders/Tasks.h"

namespace Dravik {
namespace {

/// One money box of gems that starts at 40, may be bought from 50, is full at 100 and adds half again to every
/// filling; stages at 30, 60 and 90; the delivery pot's orders give their item count; withdrawals of 3 to 8.
constexpr const char* kMoneyBoxOffers = R"({
  "class": "OfferDatabase",
  "folders": [
    { "name": "MoneyBox", "settings": { "cooldownTime": 600 },
      "entries": [
        { "id": 1, "name": "box", "options": { "class": "MoneyBoxOptions", "itemId": 1, "restartTime": 3600,
          "useWithdrawal": true, "minWithdrawal": 3, "maxWithdrawal": 8,
          "varieties": [ { "bundle": "moneybox_gems", "initCount": 40, "minCount": 50, "maxCount": 100,
            "fillMultiplier": 1.5,
            "rewards": [ { "stageCount": 90, "items": [ { "id": 0, "count": 99 } ] },
                         { "stageCount": 30, "items": [ { "id": 9, "count": 5 }, { "id": 0, "count": 10 } ] },
                         { "stageCount": 60, "items": [ { "id": 9, "count": 7 } ] } ] } ],
          "tasks": [ { "taskId": 2, "currencyExpression": "TC" } ] } } ] }
  ]
})";

// The box starts at 40 and takes in one and a half times each amount, with a half rounded up: 4
// adds 6, 5 adds 7.5 and so 8, 7 adds 10.5 and so 11, and 10 adds 15. The stages are listed out of
// order in the table on purpose of no test step, but the reward and bar checks depend on that
// listing.
class MoneyBoxTest : public EconomyTesting::OffersFixture {
protected:
    MoneyBoxTest() : OffersFixture(kMoneyBoxOffers) {}
    // Looks the box up on each call, so after a Restart it gives the box of the current run. A
    // pointer taken before a Restart should not be used after it.
    static MoneyBox* Box() { return OfferManager::Instance()->GetOffer<MoneyBox>(); }
    /// The events the box raises, in order.
    void Record(MoneyBox& box) {
        // Starts from an empty list and adds one handler for each event under the fixture's key.
        // Calling it twice on the same box would record each event twice.
        events.clear();
        box.OnReached.Add(recorder, [this] { events.push_back("reached"); });
        // The amount is the one actually added, after the multiplier, cut to a whole number for
        // the text.
        box.OnRefill.Add(recorder, [this](double added) { events.push_back("refill " + std::to_string(int(added))); });
        box.OnFilled.Add(recorder, [this] { events.push_back("filled"); });
    }

    std::vector<std::string> events;
};

TEST_F(MoneyBoxTest, FillingReachesTheMinimumThenFillsAndTheFullBoxEndsAfterItsRestartTime) {
    MoneyBox* box = Box();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->CurrentCount(), 40);
    Record(*box);

    // 7 becomes 10.5 and is taken as 11, which lifts the box from 40 to 51 and past its minimum of
    // 50. The minimum is reported before the refill.
    EXPECT_TRUE(box->TryAddCurrency(Gems, 7));
    EXPECT_EQ(box->CurrentCount(), 51);
    EXPECT_EQ(events, (std::vector<std::string>{"reached", "refill 11"}));
    EXPECT_TRUE(box->IsReached());

    events.clear();
    // Taken before the filling and with no frame in between, so the end time can be compared
    // exactly with the restart time of 3600 added.
    const int64_t now = Clocks::time();
    // 60 would add 90 and bring the box to 141, so it is cut off at 100. The filling that
    // completes the box raises the filled event alone, without a refill.
    EXPECT_TRUE(box->TryAddCurrency(Gems, 60));
    EXPECT_EQ(box->CurrentCount(), 100);
    EXPECT_EQ(box->EndTime(), now + 3600);
    EXPECT_EQ(events, (std::vector<std::string>{"filled"}));

    // Gems are refused because the box is full, coins because it collects another item, and -1
    // because it names no item.
    const struct {
        int32_t id;
        double count;
    } refused[] = {{Gems, 5}, {Coins, 5}, {-1, 5}};
    for (const auto& each : refused) EXPECT_FALSE(box->TryAddCurrency(each.id, each.count)) << each.id;
    // The same refusal by the other way in: a gain of gems by the player must not push a full box
    // past its limit.
    items->AddItem(Gems, 5);
    EXPECT_EQ(box->CurrentCount(), 100);

    // One second past the restart time, followed by a few frames for the offer to notice that its
    // end has come.
    clock.Skip(3601);
    Frames(3);
    EXPECT_EQ(ended, std::vector<int32_t>{1});
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(MoneyBoxTest, GainsOfItsItemAndDeliveryOrdersFillItButLossesAndOtherOrdersDoNot) {
    MoneyBox* box = Box();
    ASSERT_NE(box, nullptr);
    items->AddItem(Gems, 5);
    // 5 gems add 7.5, taken as 8.
    EXPECT_EQ(box->CurrentCount(), 48);
    items->RemoveItem(Gems, 3);
    items->AddItem(Coins, 5);
    EXPECT_EQ(box->CurrentCount(), 48);

    auto order = std::make_shared<QuestInfo>();
    // Three wood and two stone make an item count of 5, which adds 8 once the multiplier is
    // applied.
    order->Tasks = {QuestTask(Wood, 3), QuestTask(Stone, 2)};
    // The table names task 2, so the same order is first raised for owner 3, where it must count
    // for nothing, and then for owner 2.
    order->OwnerID = 3;
    Tasks::OnGlobalQuestComplete.Raise(nullptr, order);
    EXPECT_EQ(box->CurrentCount(), 48);
    order->OwnerID = 2;
    Tasks::OnGlobalQuestComplete.Raise(nullptr, order);
    EXPECT_EQ(box->CurrentCount(), 56);
}

TEST_F(MoneyBoxTest, BuyingGrantsTheCountAndTheStagesReachedMergedAndEndsTheBox) {
    MoneyBox* box = Box();
    ASSERT_NE(box, nullptr);
    // At 40 the box is below its minimum of 50, so the call must return without a sale.
    box->Purchase();
    EXPECT_EQ(Profile().GetPurchaseList().size(), 0u) << "below the minimum the box is not for sale";

    // 20 adds 30, for a count of 70. That is past the stages at 30 and 60 but short of the one at
    // 90.
    box->AddCurrency(20);
    ASSERT_EQ(box->CurrentCount(), 70);
    // The box's own gems come first. The energy of the two stages reached, 5 and 7, is merged into
    // one entry of 12, the coins follow with 10, and the 99 coins of the stage at 90 are left out.
    const std::vector<Item> reward = box->GetReward(true);
    ASSERT_EQ(reward.size(), 3u);
    EXPECT_EQ(reward[0].id(), Gems);
    EXPECT_EQ(reward[0].Count(), 70);
    EXPECT_EQ(reward[1].id(), Energy);
    EXPECT_EQ(reward[1].Count(), 12);
    EXPECT_EQ(reward[2].id(), Coins);
    EXPECT_EQ(reward[2].Count(), 10);

    // The store asks first: a refused sale grants nothing and keeps the box.
    BundleShop::Init();
    // Holds the callback that the store waits on, so the test can look at the state before it
    // decides the sale.
    std::function<void(bool)> answer;
    Engine::LocalPaymentService::SetConfirm(
        [&](const std::string&, std::function<void(bool)> given) { answer = std::move(given); });
    const double gems = Held(Gems), energy = Held(Energy), coins = Held(Coins);
    box->Purchase();
    ASSERT_TRUE(answer) << "the purchase goes through the store";
    // Empties answer before calling it, so the next check that answer is set proves that the
    // second purchase asked anew.
    std::exchange(answer, nullptr)(false);
    Frames(2);
    EXPECT_EQ(Held(Gems), gems);
    // The same box must still be running, not a fresh one put in its place.
    ASSERT_EQ(Box(), box);
    box->Purchase();
    ASSERT_TRUE(answer);
    std::exchange(answer, nullptr)(true);
    Frames(2);
    // The confirmation handler refers to a local variable, so it is taken out before the test
    // ends.
    Engine::LocalPaymentService::SetConfirm(nullptr);
    EXPECT_EQ(Held(Gems) - gems, 70);
    EXPECT_EQ(Held(Energy) - energy, 12);
    EXPECT_EQ(Held(Coins) - coins, 10);
    EXPECT_EQ(ended, std::vector<int32_t>{1});
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(MoneyBoxTest, AWithdrawalPaysOutOfTheBoxWithoutCountingThePayoutAsAGain) {
    MoneyBox* box = Box();
    ASSERT_NE(box, nullptr);
    // 4 adds 6, so the box stands just 6 above its starting count, inside the allowed withdrawal
    // of 3 to 8.
    box->AddCurrency(4);
    ASSERT_EQ(box->CurrentCount(), 46);
    const double gems = Held(Gems);
    // The 6 gems paid out are a gain for the player, and gains of gems normally fill the box.
    // Counted that way they would put 9 back and leave 49 instead of 40.
    box->Withdraw();
    EXPECT_EQ(box->CurrentCount(), 40) << "at most what lies above the starting count is taken, and it stays out";
    EXPECT_EQ(Held(Gems) - gems, 6);
    // Back at the starting count there is nothing above it to take, so the smallest withdrawal of
    // 3 is out of reach.
    EXPECT_FALSE(box->IsWithdrawalAllowed());
}

TEST_F(MoneyBoxTest, TheBoxKeepsItsCountOverARestartAndAFullOneWhoseEndPassedEndsAtOnce) {
    // 10 adds 15, which gives the 55 expected after the restart.
    Box()->AddCurrency(10);
    Restart(60);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->CurrentCount(), 55);
    EXPECT_TRUE(ended.empty());

    // Asked for again through Box(), since the box of the first run is gone. The filling sets an
    // end time 3600 seconds ahead, which the next restart passes by one second.
    Box()->AddCurrency(100);
    ASSERT_TRUE(Box()->IsFilled());
    Restart(3601);
    // The end is found during loading, so no further frame is needed before it is checked.
    EXPECT_EQ(ended, std::vector<int32_t>{1});
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(MoneyBoxTest, ASaveFromBeforeTheBonusAndBoosterSectionsKeepsItsPurchasesItsGoodsAndItsBox) {
    // Puts something in each place that the altered save must keep: a count in the box, a purchase
    // in the profile and coins in the inventory.
    Box()->AddCurrency(10);
    GoodBundleController::Purchase(Bundle("coins_small").ShopTag());
    const double coins = Held(Coins), gems = Held(Gems);
    ASSERT_EQ(Profile().GetPurchaseList().size(), 1u);
    // An older game wrote neither the bonus registry's section nor the boosters'.
    Restart(0, [](SaveDictionary& save) {
        // The section is kept in the save as JSON text, so it is parsed into an object of its own
        // and has to be written back with Set for the removal to take effect.
        auto custom = Engine::JsonObject::FromJson(*save.Find("cdt"));
        // Makes sure that the section is there to be removed, as the test would otherwise pass
        // without having tested anything. A failure here leaves just this function, not the whole
        // test.
        ASSERT_TRUE(custom && custom->Find("bns"));
        custom->Remove("bns");
        custom->Remove("bstr");
        save.Set("cdt", custom->ToJson());
    });
    // Checked before the balances, so a save that did not load is reported with its own message
    // and not as missing goods.
    ASSERT_TRUE(Player::Current()->Loaded()) << Player::Current()->LastLoadError;
    EXPECT_EQ(Held(Coins), coins) << "nothing granted again, nothing lost";
    EXPECT_EQ(Held(Gems), gems);
    EXPECT_EQ(Profile().GetPurchaseList().size(), 1u) << "the spending profile keeps its purchase";
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->CurrentCount(), 55);
    // The next save writes both sections again.
    Restart(0);
    // The second restart leaves the save as it was written, which shows that loading the altered
    // one did not spoil what was stored next.
    EXPECT_EQ(Held(Coins), coins);
    EXPECT_EQ(Box()->CurrentCount(), 55);
}

TEST_F(MoneyBoxTest, AStoredVarietyThatNoLongerExistsRestartsTheBoxFromItsStartingCount) {
    // A stored state with a count of 90 and a variety name that the table does not have.
    Engine::JsonObject stored;
    stored.Set("c", "90");
    stored.Set("t", 0);
    stored.Set("vn", "gone");
    MoneyBox* box = Box();
    ASSERT_NE(box, nullptr);
    // The running box is stopped before its state is replaced and then started again, in the order
    // that a load would follow.
    box->OnDeactivated();
    box->Deserialize(stored);
    // Reading the state takes the count as it stands; the unknown variety is dealt with on
    // activation, which is why the count changes only after the next call.
    EXPECT_EQ(box->CurrentCount(), 90);
    box->OnActivated();
    EXPECT_EQ(box->CurrentCount(), 40);
    ASSERT_NE(box->CurrentVariety(), nullptr);
    EXPECT_EQ(box->CurrentVariety()->Name(), "moneybox_gems");
}

TEST_F(MoneyBoxTest, AToolBoxTapCountsOnceAfterTheSecondLoadAndNothingWithoutAKnownBox) {
    // Made when the box is already active, so the feeder has missed its activation and the first
    // tap adds nothing.
    auto* feeder = scene->CreateRoot("Feeder")->AddComponent<ToolboxMoneyBoxController>();
    feeder->reward = Item(Gems, 2);
    ToolBoxState::OnTapAccept.Raise();
    EXPECT_EQ(Box()->CurrentCount(), 40) << "the box was active before the feeder came alive";

    LoadAgain();
    ASSERT_NE(feeder->KnownMoneyBox(), nullptr);
    // The second load gives the feeder a chance to register for taps twice. Its reward of 2 gems
    // adds 3, so a double registration would show as 6.
    LoadAgain();
    const double before = Box()->CurrentCount();
    ToolBoxState::OnTapAccept.Raise();
    EXPECT_EQ(Box()->CurrentCount(), before + 3);
}

TEST_F(MoneyBoxTest, OnlyMergesOnTheInnsBoardThatReachTheChainLevelCount) {
    auto* feeder = scene->CreateRoot("Feeder")->AddComponent<MergeMoneyBoxController>();
    // 2 gems add 3 to the box, the amount expected from the one merge that counts.
    feeder->reward = Item(Gems, 2);
    feeder->mergeLevel = 2;
    // After this load the feeder knows the box, so a merge that adds nothing below is refused for
    // its board or its level.
    LoadAgain();
    ASSERT_NE(feeder->KnownMoneyBox(), nullptr);
    // The player's inn comes with its board; the feeder finds that board when the player has loaded.
    auto* registry = owner->AddComponent<PlayerEntities>(true);
    // The registry must exist first, as the entity is created against it.
    std::shared_ptr<EntityBase> innEntity = EntityBase::Create((*EntityDatabase::Instance())["inn"], {}, *registry);
    auto* inn = dynamic_cast<MergeContext*>(innEntity.get());
    ASSERT_NE(inn, nullptr);
    registry->AddEntity(innEntity);
    ASSERT_NE(inn->Board(), nullptr);
    // Names the board to watch and must be set before the loaded event below, on which the feeder
    // looks that board up.
    feeder->boardData = inn->EntityData();
    Player::OnAfterLoaded.Raise(owner, false);

    // Picks the first element of level 1 and the first of level 2 from the board's starting
    // elements.
    ElementPtr low, high;
    for (const ElementPtr& element : inn->Board()->Elements()) {
        // An empty cell gives a null element, and an element whose recipe is no list gives a null
        // cast; both are skipped.
        const auto* chain = element ? dynamic_cast<const ListRecipe*>(element->Recipe()) : nullptr;
        if (!chain) continue;
        const int32_t level = chain->ElementLevel(element->Data());
        if (level == 1 && !low) low = element;
        if (level == 2 && !high) high = element;
    }
    ASSERT_TRUE(low && high) << "the inn's board starts with first and second steps of a chain";
    // An empty board that merely differs from the inn's, so that the high element can be reported
    // as merged somewhere else.
    Board elsewhere;
    // Level 1 on the inn's board is too low, and level 2 on another board is in the wrong place.
    // The last case meets both conditions and adds 3.
    const struct {
        IBoard* board;
        ElementPtr result;
        double added;
    } merges[] = {{inn->Board(), low, 0}, {&elsewhere, high, 0}, {inn->Board(), high, 3}};
    for (const auto& each : merges) {
        const double before = Box()->CurrentCount();
        MergeTools::OnMerge.Raise(each.board, each.result);
        EXPECT_EQ(Box()->CurrentCount() - before, each.added);
    }
    // The board's storages read its element definitions when they leave, so it goes before the tables.
    registry->Unload();
}

TEST_F(MoneyBoxTest, OptionsThatNameNoItemOrBundleOrHoldNoVarietyAreReported) {
    // Uses a fresh context on each call, so the errors of one set of options are not added to
    // those of the next.
    const auto faults = [](const LimitedOfferOptions& options) {
        Engine::LoadContext context("tables/Offers.json");
        options.CheckReferences(context);
        return context.Errors().size();
    };
    // Gives all varieties the same bundle and minimum and a full count of 100. With 0 varieties
    // the loop does nothing and the options stay without any.
    const auto box = [](int32_t item, std::string bundle, double min, int varieties) {
        auto options = std::make_shared<MoneyBoxOptions>();
        options->itemId = item;
        options->varieties.resize(static_cast<size_t>(varieties));
        for (MoneyBoxVariety& variety : options->varieties) {
            variety.bundle = bundle;
            variety.minCount = min;
            variety.maxCount = 100;
        }
        return options;
    };
    // Each faulty entry differs from the good one in a single point and must give exactly one
    // error.
    const struct {
        const char* fault;
        std::shared_ptr<MoneyBoxOptions> options;
        size_t count;
    } boxes[] = {{"none", box(Gems, "moneybox_gems", 50, 1), 0},
                 {"a shop tag names the bundle as well", box(Gems, "moneybox_gems.net.mendwick.game", 50, 1), 0},
                 {"no item", box(-1, "moneybox_gems", 50, 1), 1},
                 {"an unknown bundle", box(Gems, "nothing", 50, 1), 1},
                 {"a minimum past the full count", box(Gems, "moneybox_gems", 150, 1), 1},
                 {"no variety", box(Gems, "moneybox_gems", 50, 0), 1}};
    for (const auto& each : boxes) EXPECT_EQ(faults(*each.options), each.count) << each.fault;

    // The same options are changed step by step: a base bundle without a candidate gives one
    // error, a known candidate clears it, and an unknown candidate together with an unknown base
    // gives two.
    SpecialOfferOptions special;
    special.baseBundle = "gems_large";
    EXPECT_EQ(faults(special), 1u) << "no candidate";
    special.mainBundle.Values.push_back({{}, "gems_medium"});
    EXPECT_EQ(faults(special), 0u);
    special.mainBundle.Values.push_back({{}, "gems_tiny"});
    special.baseBundle = "gems_huge";
    EXPECT_EQ(faults(special), 2u);
}

}  // namespace
}  // namespace Dravik

namespace Dravik {
namespace {

/// The shipped money box window and the display's button over the test's box.
class MoneyBoxViewsTest : public MoneyBoxTest {
protected:
    // The manager's statics are cleared before the base SetUp. The interface is then built under
    // an inactive root, so the window, the button and the info window start together once the box
    // is already running.
    void SetUp() override {
        GUIManager::ResetStatics();
        MoneyBoxTest::SetUp();
        Engine::Node* root = scene->CreateRoot("GUI");
        root->SetActive(false);
        root->AddComponent<GUIManager>();
        // The shipped window, opening by itself as the town's could.
        Engine::LoadContext loading("test");
        // Builds the shipped window with one setting laid over it, so that it opens by itself when
        // the box reaches its minimum.
        auto prefab = Engine::SceneLoader::BuildTemplate(
            *Engine::JsonValue::Parse(R"({ "prefab": "offers/moneybox_window", "UIMoneyBox": { "autoOpen": true } })")
                 ->TryObject(),
            loading);
        loading.ThrowIfErrors();
        Engine::Node* made = Engine::World::Main().Instantiate(*prefab, root);
        Engine::Node* hud =
            Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("offers/moneybox_button"), root);
        Engine::Node* explanation =
            Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("offers/moneybox_info"), root);
        root->SetActive(true);
        Frames(2);
        // The references are taken after the root is active and two frames have passed, when the
        // views have found the box.
        window = Engine::Ref<UIMoneyBox>(made->GetComponent<UIMoneyBox>());
        button = Engine::Ref<UIMoneyBoxButton>(hud->GetComponent<UIMoneyBoxButton>());
        info = Engine::Ref<UIMoneyBoxInfo>(explanation->GetComponent<UIMoneyBoxInfo>());
    }
    // The statics are reset after the base has torn the scene down, as the windows are still alive
    // until then.
    void TearDown() override {
        MoneyBoxTest::TearDown();
        GUIManager::ResetStatics();
    }
    MoneyBoxView& View() { return *window->View(); }
    std::string TextOf(Engine::Node& root, const char* path) {
        return std::string(root.Find(path)->GetComponent<Engine::Text>()->GetText());
    }

    Engine::Ref<UIMoneyBox> window;
    Engine::Ref<UIMoneyBoxButton> button;
    Engine::Ref<UIMoneyBoxInfo> info;
};

TEST_F(MoneyBoxViewsTest, TheBarMarksEachStageWithItsGoodsAndTheVideoTakesGemsOutOnlyWhileTheBoxFills) {
    ASSERT_TRUE(window->Open());
    auto* bar = window->GetNode().Find("Body/Bar")->GetComponent<UIMultistageSlider>();
    ASSERT_NE(bar, nullptr);
    // The stages from the last to the first, the minimum in front as it is none of them.
    EXPECT_EQ(bar->Stages(), (std::vector<double>{50, 60, 30, 90}));
    // The bar runs to the full count of 100, not to the last stage at 90.
    EXPECT_EQ(bar->MaxValue(), 100);

    std::vector<std::pair<std::string, std::vector<Item>>> hints;
    GUIController::CallHint.Add(
        recorder, [&](Engine::Node*, const HintData& hint) { hints.emplace_back(hint.description.Tag(), hint.items); });
    // A mark is found by its value and not by its position, and marks of another type are skipped
    // by the cast.
    for (const Engine::Ref<GUIItem>& mark : bar->DelimiterItems())
        if (auto* stage = dynamic_cast<UIMultistageItem*>(mark.Get()); stage && stage->Value() == 60)
            stage->GetNode().GetComponent<Engine::Button>()->onClick.Invoke();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].first, "moneybox_hint_decription");
    // The goods are those of the stage at 60 alone, not merged with the ones at 30 as they are in
    // the reward.
    EXPECT_EQ(hints[0].second, (std::vector<Item>{Item(9, 7)}));
    for (const Engine::Ref<GUIItem>& mark : bar->DelimiterItems())
        if (auto* stage = dynamic_cast<UIMultistageItem*>(mark.Get()); stage && stage->Value() == 50)
            stage->GetNode().GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(hints.size(), 1u) << "the minimum is no stage and has no goods to tell";
    GUIController::CallHint.RemoveAll(recorder);

    // At its starting count nothing can be taken out; above it the video is offered, and never from a full box.
    Engine::Node& withdraw = *window->GetNode().Find("Body/Withdraw");
    // The box still holds its starting 40.
    EXPECT_FALSE(withdraw.ActiveSelf());
    Box()->AddCurrency(10);
    // The window is closed and opened again after each filling, so the button is read from a fresh
    // opening.
    window->CloseNow();
    ASSERT_TRUE(window->Open());
    EXPECT_TRUE(withdraw.ActiveSelf());
    EXPECT_EQ(TextOf(window->GetNode(), "Body/Text"), Language::Get("moneybox_description", {"55", "50", "100"}));
    // 40 adds 60, and 55 with 60 is cut off at 100. A full box waits for its end, so the
    // withdrawal is no longer offered.
    Box()->AddCurrency(40);
    window->CloseNow();
    ASSERT_TRUE(window->Open());
    EXPECT_FALSE(withdraw.ActiveSelf());
}

TEST_F(MoneyBoxViewsTest, TheInfoWindowOpensOnlyWhileABoxRunsAndClosesWhenItEnds) {
    ASSERT_EQ(info->Box(), Box());
    ASSERT_TRUE(info->Open());
    EXPECT_EQ(TextOf(info->GetNode(), "Body/Text"), Language::Get("moneybox_info", {"40", "50", "100"}));

    OfferManager::DeactivateOffer(Box());
    // Read without a frame in between: the window closes and lets go of the box as part of the
    // deactivation.
    EXPECT_FALSE(info->IsOpened());
    EXPECT_EQ(info->Box(), nullptr);
    EXPECT_FALSE(info->Open()) << "without a box there is nothing to explain";
}

TEST_F(MoneyBoxViewsTest, TheViewsFollowTheBoxFromBelowItsMinimumToFullAndTheWindowOpensAtTheMinimum) {
    ASSERT_EQ(button->Offer(), Box());
    EXPECT_EQ(TextOf(button->GetNode(), "Button/Bar/Caption"), "40/100");
    ASSERT_TRUE(window->Open());
    EXPECT_EQ(View().State(), MoneyBoxView::ViewState::Unreached);
    EXPECT_EQ(TextOf(window->GetNode(), "Body/Buy/Label"), "2.99 $") << "the price shows before the box is bought";
    // Goes through the view as a tap on the button would, and must meet the same minimum as a
    // purchase made on the box directly.
    View().Purchase();
    EXPECT_EQ(Profile().GetPurchaseList().size(), 0u) << "below the minimum a tap buys nothing";
    ASSERT_NE(Box(), nullptr);
    // Closed by hand, so that the opening checked further down can be the window's own doing.
    window->CloseNow();

    // Ten gems, half again as many in the box: its minimum, which opens the window a few seconds later.
    Box()->AddCurrency(10);
    EXPECT_EQ(TextOf(button->GetNode(), "Button/Bar/Caption"), "55/100");
    // The button follows the filling at once, while the window waits; four seconds are enough for
    // it to open.
    EXPECT_FALSE(window->IsOpened());
    RunFor(4);
    ASSERT_TRUE(window->IsOpened());
    EXPECT_EQ(View().State(), MoneyBoxView::ViewState::Default);
    EXPECT_FALSE(window->GetNode().Find("Body/Timer")->ActiveSelf());

    // Full: the window counts down to the box starting again, the button in whole minutes for the hour.
    Box()->AddCurrency(40);
    // No frame runs after the filling, so the views must have changed through the box's events
    // alone.
    EXPECT_EQ(View().State(), MoneyBoxView::ViewState::Filled);
    EXPECT_TRUE(window->GetNode().Find("Body/Timer")->ActiveSelf());
    // The button takes this state as soon as the box is full, with the whole hour still ahead.
    EXPECT_EQ(button->State(), UIMoneyBoxButton::ButtonState::LastSeconds);
    EXPECT_EQ(TextOf(button->GetNode(), "Button/Bar/Caption"), Language::SecToTime(3600));
}

}  // namespace
}  // namespace Dravik
