/*
 * Drives the bank window, its bundle rows and a single offer row through requests and taps, then
 * checks what they show, what reaches the store and what the player is granted. BankTest puts a
 * ScriptedStore in place of the payment service, so a tap on a row ends in its Buy, and the chosen
 * Answer decides whether a completion comes back to be granted. The window is built on the first
 * call of Bank() and kept, while the store outlives a Restart and can finish a held sale in the
 * next run. OfferRowTest reuses that fixture for a row built from JSON. Many checks first let time
 * pass with Frames or RunFor, because rows load and windows close over several frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../billing/BillingFixture.h"
#include "billing/bundles/BundleShop.h"
#include "billing/bundles/GoodBundleController.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"
#include "economy/bank/BankItem.h"
#include "economy/bank/OfferItem.h"
#include "economy/bank/UIBank.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "gui/requests/GUIController.h"
#include "gui/widgets/TabItem.h"
#include "items/payment/Payment.h"
#include "platform/services/PaymentService.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/subscription/UISubscribe.h"

namespace Dravik {
namespace {

/// A store whose next sale the test decides: it completes, is cancelled (nothing reported), fails, or is held and
/// completed later, possibly in the next run.
class ScriptedStore final : public Engine::PaymentService {
public:
    enum class Answer { Complete, Cancel, Fail, Hold };

    // Notes the id before acting on the answer, so a cancelled or failed sale still appears in
    // asked and a test can tell it from a tap that never reached the store. Complete and Fail are
    // called before Buy returns, whereas a held sale leaves nothing but its entry in held.
    void Buy(const std::string& productId) override {
        asked.push_back(productId);
        switch (answer) {
            case Answer::Complete: Complete(productId); break;
            case Answer::Cancel: break;
            case Answer::Fail: Fail(productId, "the card was declined"); break;
            case Answer::Hold: held.push_back(productId); break;
        }
    }
    bool WillRenew(const std::string&) const override { return false; }
    // Empties held before the first completion is reported. A purchase that a handler makes under
    // Hold then lands in the fresh list without disturbing the loop, and a second call has nothing
    // left to complete twice.
    void CompleteHeld() {
        for (const std::string& productId : std::exchange(held, {})) Complete(productId);
    }

    // Read at the moment of Buy, so changing it affects the next sale and not one that is already
    // held.
    Answer answer = Answer::Complete;
    // Product ids in the order they were asked for. The list is not cleared between sales, so a
    // test with several of them looks at back().
    std::vector<std::string> asked;
    std::vector<std::string> held;
};

/// The shipped bank window in an interface root over the shipped bundles, selling through a scripted store.
class BankTest : public BillingTesting::BillingFixture {
protected:
    // The statics are reset and the scripted store is put in use before the base SetUp, so
    // whatever that call starts already meets this store and no window of an earlier test.
    void SetUp() override {
        GUIManager::ResetStatics();
        UIBank::ResetStatics();
        Engine::PaymentService::Use(store);
        Messages::OnDialogRequested.Add(
            dialogs, [this](const std::string& title, const Messages::ResultCallback&, const std::string&,
                            const Messages::Icons&, bool, const std::vector<std::string>&) { asked.push_back(title); });
        BillingFixture::SetUp();
    }
    void BeforePlayer() override {
        BillingFixture::BeforePlayer();
        // Every run hands the store its handlers; a store may then report what it finished while the game was shut.
        BundleShop::Init();
        // Must follow Init: a sale completed before the handlers are handed over would have nobody
        // to grant it.
        if (redeliverAtStart) store->CompleteHeld();
    }
    // Takes the dialog handler out first, since it captures this fixture. The GUI statics are
    // reset after the base has torn down, so nothing that the teardown still does with them is
    // carried into the next test.
    void TearDown() override {
        Messages::OnDialogRequested.RemoveAll(dialogs);
        Engine::PaymentService::Use(nullptr);
        Engine::LocalPaymentService::SetConfirm(nullptr);
        BillingFixture::TearDown();
        GUIManager::ResetStatics();
        UIBank::ResetStatics();
    }

    // Builds the window on the first call and returns the same one afterwards. Anything to be made
    // beside it must be in beside before that first call, and after a Restart the reference has to
    // be cleared for a new window to be built.
    UIBank& Bank() {
        if (!bank) {
            Engine::Node* root = scene->CreateRoot("GUI");
            // The root stays inactive while the manager and the windows are added, so they come
            // alive together when it is switched on and the manager is there before any window.
            root->SetActive(false);
            root->AddComponent<GUIManager>();
            Engine::Node* made =
                Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("bank/bank_window"), root);
            for (const std::string& other : beside)
                Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab(other), root);
            root->SetActive(true);
            // A few frames let the window finish starting before a test sends it a request.
            Frames(3);
            bank = Engine::Ref<UIBank>(made->GetComponent<UIBank>());
        }
        return *bank;
    }
    /// The shown rows once they have all loaded.
    std::vector<BankItem*> Rows() {
        // Every call lets one and a half seconds pass, so a check that must see the moment right
        // after a tap or a page change has to be made before calling this.
        RunFor(1.5);
        std::vector<BankItem*> rows;
        for (GUIItem* entry : Bank().GetNode().Find("Body/Scroll/Viewport/Rows")->GetComponent<GUIList>()->Items())
            if (entry->GetNode().ActiveSelf()) rows.push_back(dynamic_cast<BankItem*>(entry));
        return rows;
    }
    // The path must lead to a descendant that carries a Text, as both lookups are dereferenced
    // directly.
    static std::string TextOf(Engine::Node& row, const char* path) {
        return row.Find(path)->GetComponent<Engine::Text>()->GetText();
    }
    static bool StickerShown(BankItem* row) { return row->GetNode().Find("Sticker")->ActiveSelf(); }
    // Invokes the click handlers directly, without any pointer input, so it also works on a row
    // whose window has not been drawn or is still refilling.
    static void Tap(Engine::Node& node) { node.GetComponent<Engine::Button>()->onClick.Invoke(); }

    // Owned by the fixture and not by a run, which is how a sale held before a Restart is still
    // there to be completed after it.
    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
    // Read in BeforePlayer, so it has to be set before the Restart that should deliver the held
    // sales.
    bool redeliverAtStart = false;
    // The key under which the dialog handler is registered; the pass test also uses it for its
    // hint handler, on a different event.
    Engine::Key dialogs{"bank test dialogs"};
    // Titles of the dialogs requested, not to be confused with the store's list of the same name,
    // which holds product ids.
    std::vector<std::string> asked;
    Engine::Ref<UIBank> bank;
    /// Windows of the town made beside the bank.
    std::vector<std::string> beside;
};

TEST_F(BankTest, EveryBundleOfAPageHasItsPictureAndEveryPageIsOneOfTheWindows) {
    std::vector<std::string> pages;
    for (const BankPage& page : Bank().Pages()) pages.push_back(page.pageName);
    for (const auto& [tag, bundle] : BonusManagerController::GetBundleBonusList()) {
        // A bundle without a page is not sold in the bank, so it needs neither a tab nor a
        // picture.
        if (bundle->Page().empty()) continue;
        const auto page = std::find(pages.begin(), pages.end(), bundle->Page());
        // Stops the test on a missing page, because the next line turns the iterator into an index
        // and end() would point past the last page.
        ASSERT_NE(page, pages.end()) << tag << " names the page " << bundle->Page();
        // The names were copied in the order of Pages(), so the distance from the start is also
        // the index of the page itself.
        EXPECT_NE(Bank().Pages()[page - pages.begin()].GetPrefab(tag), nullptr) << tag << " has no picture";
        EXPECT_FALSE(bundle->Image().empty()) << tag;
        // Looking up a prefab that does not exist is expected to throw, so this catches an image
        // name with no asset behind it.
        EXPECT_NO_THROW((void)Engine::Assets::Main().Prefab(bundle->Image())) << tag;
    }
}

TEST_F(BankTest, AShortageOpensTheCurrencysPageWithEveryPriceAndGoodOnItsRows) {
    // The window has to exist before the request below is raised, or there would be nothing to
    // answer it.
    Bank();
    // The gems a payment lacked: the gems page, its bundles in the table's order.
    Payment::ShowBank(Gems, 50, nullptr);
    ASSERT_TRUE(Bank().IsOpened());
    EXPECT_EQ(UIBank::CurPageName(), "gems");
    std::vector<BankItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // One line for each expected row, in display order. An empty badge stands for a row without
    // one, and extras counts the goods listed beside the main one, which gems_large alone has.
    const struct {
        const char* tag;
        const char* count;
        const char* badge;
        size_t extras;
    } expected[] = {
        {"gems_small", "80", "", 0}, {"gems_medium", "220", "Popular", 0}, {"gems_large", "500", "BestValue", 1}};
    // The fixed row count asserted above keeps the index within the expected table.
    for (size_t i = 0; i < rows.size(); ++i) {
        BankItem& row = *rows[i];
        ASSERT_NE(row.Good(), nullptr);
        EXPECT_EQ(row.Good()->ID(), expected[i].tag);
        EXPECT_EQ(TextOf(row.GetNode(), "Price/Label"), row.Good()->PriceText()) << expected[i].tag;
        EXPECT_NE(TextOf(row.GetNode(), "Price/Label").find('$'), std::string::npos) << "a price with its currency";
        EXPECT_EQ(TextOf(row.GetNode(), "Count/Label"), expected[i].count);
        ASSERT_NE(row.ItemObject(), nullptr);
        EXPECT_EQ(row.ItemObject()->Name(), expected[i].tag);
        // CurrentBadge() is null for a row without a badge, which is turned into the empty string
        // so that both cases compare against the same column.
        EXPECT_EQ(row.CurrentBadge() ? row.CurrentBadge()->Name() : "", expected[i].badge) << expected[i].tag;
        EXPECT_EQ(row.GetNode().Find("Extras")->GetComponent<GUIList>()->Count(), static_cast<int>(expected[i].extras));
        EXPECT_FALSE(StickerShown(&row));
    }

    // The same bank on another page: the rows are refilled, not added to, and keep no badge of the page before.
    // Until a row is filled again, a tap on it sells nothing, least of all what it showed on the page before.
    errors.clear();
    GUIController::ShowBank(Energy);
    // Tapped with no frame in between, while the row still stands for gems_large or for nothing. A
    // sale here would be of something that the energy page does not show.
    Tap(rows[2]->GetNode());
    EXPECT_TRUE(store->asked.empty());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Fetched again, since the energy page fills two rows and the old vector still points at
    // three.
    rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Good()->ID(), "energy_pack");
    EXPECT_EQ(rows[0]->CurrentBadge(), nullptr);
    EXPECT_EQ(rows[0]->ItemObject()->Name(), "energy_pack");
    EXPECT_TRUE(Bank().GetNode().Find("Body/EnergyNote")->ActiveSelf()) << "the energy page's own note";

    // No page stands for wood: nothing opens.
    Bank().Close();
    // Lets the closing run its course, so the window found closed below is not merely one that was
    // on its way out.
    RunFor(1);
    Payment::ShowBank(Wood, 5, nullptr);
    Frames(2);
    EXPECT_FALSE(Bank().IsOpened());
}

TEST_F(BankTest, TheStickerFollowsTheOpeningAcrossTabsAndEndsWithTheWindow) {
    // The second argument asks for the sticker. It belongs to the opening and not to the page,
    // which is why the later change of tab is expected to keep it.
    Bank().Open(Gems, true);
    ASSERT_FALSE(Rows().empty());
    EXPECT_TRUE(StickerShown(Rows().front()));
    // Changes the page through the tab's own button, so the selection and the rows are both
    // checked as results of a player's tap.
    Tap(*Bank().GetNode().Find("Body/Tabs/Coins"));
    std::vector<BankItem*> rows = Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(UIBank::CurPageName(), "coins");
    EXPECT_EQ(rows.front()->Good()->ID(), "coins_small");
    EXPECT_TRUE(StickerShown(rows.front())) << "the tab keeps the sticker";
    // The selected state and the child that draws it are checked apart, as a tab could know that
    // it is selected and still show the old look.
    EXPECT_TRUE(Bank().GetNode().Find("Body/Tabs/Coins")->GetComponent<TabItem>()->IsSelected());
    EXPECT_FALSE(Bank().GetNode().Find("Body/Tabs/Gems")->GetComponent<TabItem>()->IsSelected());
    EXPECT_TRUE(Bank().GetNode().Find("Body/Tabs/Coins/Selected")->ActiveSelf()) << "the selected look moves along";
    EXPECT_FALSE(Bank().GetNode().Find("Body/Tabs/Gems/Selected")->ActiveSelf());

    Bank().Close();
    RunFor(1);
    // Opened by request this time, without a sticker. A flag left over from the first opening
    // would show up here.
    GUIController::ShowBank(Coins);
    ASSERT_FALSE(Rows().empty());
    EXPECT_FALSE(StickerShown(Rows().front()));
}

TEST_F(BankTest, ABoughtRowClosesTheBankAndOnlyACompletedSaleGrants) {
    // Each case gives the store's answer, the gems expected from gems_small and whether a dialog
    // should tell of a failure. A cancelled sale is silent, while a failed one is told once.
    const struct {
        ScriptedStore::Answer answer;
        double granted;
        bool toldFailed;
    } cases[] = {{ScriptedStore::Answer::Cancel, 0, false},
                 {ScriptedStore::Answer::Fail, 0, true},
                 {ScriptedStore::Answer::Complete, 80, false}};
    for (const auto& each : cases) {
        // The balance and the purchase count are read anew for each case, so the order of the
        // cases does not matter.
        const double gems = Held(Gems);
        const size_t purchases = Profile().GetPurchaseList().size();
        // Clears the dialog titles and not the store's list, which keeps growing over the cases.
        asked.clear();
        store->answer = each.answer;
        Bank();
        GUIController::ShowBank(Gems);
        const std::vector<BankItem*> rows = Rows();
        ASSERT_FALSE(rows.empty());
        Tap(rows.front()->GetNode());
        // Checked before any frame runs: the tap itself closes the bank, whatever the store goes
        // on to answer.
        EXPECT_FALSE(Bank().IsOpened());
        ASSERT_FALSE(store->asked.empty());
        EXPECT_EQ(store->asked.back(), Bundle("gems_small").ShopTag()) << "the store sells by shop tag";
        Frames(3);
        EXPECT_EQ(Held(Gems), gems + each.granted);
        // The addition counts exactly one new purchase for the granted case, so a sale recorded
        // twice would fail as surely as one not recorded.
        EXPECT_EQ(Profile().GetPurchaseList().size(), purchases + (each.granted > 0 ? 1 : 0)) << "recorded once";
        EXPECT_EQ(asked.size(), each.toldFailed ? 1u : 0u);
        // Lets the window finish closing before the next case opens it again.
        RunFor(1);
    }
}

TEST_F(BankTest, ASaleTheStoreFinishesWhileTheGameIsClosedIsGrantedOnceAfterTheNextLoad) {
    store->answer = ScriptedStore::Answer::Hold;
    Bank();
    GUIController::ShowBank(Gems);
    const std::vector<BankItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The second row is gems_medium, whose 220 gems are the amount expected after the restart.
    Tap(rows[1]->GetNode());
    const double gems = Held(Gems);
    Frames(3);
    EXPECT_EQ(Held(Gems), gems) << "not completed yet";

    // Set before the Restart, because the redelivery happens inside it, in BeforePlayer.
    redeliverAtStart = true;
    Restart(60);
    // Drops the reference to the window of the previous run, so a later Bank() would build a new
    // one.
    bank = {};
    Frames(3);
    // With the sale granted, nothing may be left waiting, or it could be granted again on a later
    // load.
    EXPECT_TRUE(BundleShop::Waiting().empty());
    EXPECT_EQ(Held(Gems), gems + 220);
    EXPECT_EQ(Profile().GetPurchaseList().size(), 1u);
    // The second run starts without a redelivery, so the 220 gems must now come from the save. A
    // larger balance would mean that loading granted the purchase again.
    redeliverAtStart = false;
    Restart(60);
    EXPECT_EQ(Held(Gems), gems + 220) << "granted once";
}

/// An offer row with a name, prices, discount, goods and a list of further goods.
constexpr const char* kOfferRow = R"({ "name": "Offer", "RectTransform": {},
    "OfferItem": { "newPriceText": "@New", "oldPriceText": "@Old", "offerNameText": "@Name", "offerSaleCountText": "@Sale",
                   "countText": "@Count", "rewards": "@Rewards", "modeSwitcher": "@", "itemImage": "@Picture" },
    "ModeSwitcher": { "ModeObjects": [ { "ModeName": "sale" }, { "ModeName": "plain" } ] },
    "children": [
      { "name": "New", "RectTransform": {}, "Text": {} }, { "name": "Old", "RectTransform": {}, "Text": {} },
      { "name": "Name", "RectTransform": {}, "Text": {} }, { "name": "Sale", "RectTransform": {}, "Text": {} },
      { "name": "Count", "RectTransform": {}, "Text": {} }, { "name": "Picture", "RectTransform": {} },
      { "name": "Rewards", "RectTransform": {}, "GUIList": { "prefab": "@../Reward" } },
      { "name": "Reward", "active": false, "RectTransform": {}, "ItemPrefab": { "Text": "@Text" },
        "children": [ { "name": "Text", "RectTransform": {}, "Text": {} } ] } ] })";

// Tests a single OfferItem on a node of its own, apart from any window. In the JSON above the mode
// named sale is listed first and plain second, and the tests see them as modes 0 and 1.
class OfferRowTest : public BankTest {
protected:
    // Built once and then reused, so that successive offers in a test are set on the same row.
    // Errors in the template are thrown before anything is instantiated, which shows a bad JSON
    // path as itself and not as a null component later.
    OfferItem& Row() {
        if (!row) {
            Engine::LoadContext context("test");
            auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(kOfferRow)->TryObject(), context);
            context.ThrowIfErrors();
            row = Engine::Ref<OfferItem>(Engine::World::Main().Instantiate(*made, nullptr)->GetComponent<OfferItem>());
            Frames(1);
        }
        return *row;
    }
    std::string Shown(const char* child) { return TextOf(Row().GetNode(), child); }
    // Changes the price of the registered bundle itself and returns it, so the price stays until
    // it is set again. Two calls in one argument list are fine as long as their tags differ, since
    // the order of the calls would otherwise decide the price.
    BonusBundle& Priced(const char* tag, float price) {
        BonusBundle& bundle = Bundle(tag);
        bundle.Price(price);
        return bundle;
    }
    Engine::Ref<OfferItem> row;
};

TEST_F(OfferRowTest, TheDiscountIsTheFloorOfTheSavedShareAndShowsOnlyAgainstADearerBase) {
    // From 9.99 to 4.99 saves 5.00, which is 50.05 percent and is shown as 50. Equal prices give
    // mode 1. A dearer offer, 5.99 against 4.99, shows no discount and yet keeps mode 0, so the
    // mode cannot be derived from the discount text.
    const struct {
        float base;
        float offer;
        const char* sale;
        int mode;
    } cases[] = {{9.99f, 4.99f, "-50%", 0}, {10, 10, "", 1}, {4.99f, 5.99f, "", 0}, {4, 1, "-75%", 0}};
    for (const auto& each : cases) {
        // The offer comes first and the base second, the reverse of the columns in the table.
        Row().SetOfferInfo(&Priced("gems_large", each.offer), &Priced("gems_medium", each.base));
        EXPECT_EQ(Shown("Sale"), each.sale) << each.base << " against " << each.offer;
        EXPECT_EQ(Shown("Old").empty(), std::string(each.sale).empty()) << "the old price goes with the discount";
        EXPECT_EQ(Row().GetNode().GetComponent<ModeSwitcher>()->Mode(), each.mode);
    }
    EXPECT_EQ(OfferItem::SaleOf(4.99f, 9.99f), 50) << "the floor of 50.05";
}

// Sets a rich offer and then a plain one on the same row; each check after the second call looks
// for something that the first one had filled.
TEST_F(OfferRowTest, AReusedRowKeepsNothingOfThePreviousOffer) {
    Row().SetOfferInfo(&Priced("gems_large", 4.99f), &Priced("gems_medium", 9.99f));
    ASSERT_EQ(Row().GetNode().Find("Rewards")->GetComponent<GUIList>()->Count(), 1) << "energy beside the gems";
    ASSERT_FALSE(Shown("Sale").empty());

    // A null base means that there is nothing to compare with, so both the discount and the old
    // price must be emptied and not just left alone.
    Row().SetOfferInfo(&Priced("coins_small", 0.99f), nullptr);
    // A frame passes before the pictures are counted, so a removal that takes effect at the end of
    // a frame is seen as done.
    Frames(1);
    const auto& pictures = Row().GetNode().Find("Picture")->Children();
    ASSERT_EQ(pictures.size(), 1u) << "the previous offer's picture is gone";
    EXPECT_EQ(pictures[0]->Name(), "coins_small");
    EXPECT_EQ(Row().GetNode().Find("Rewards")->GetComponent<GUIList>()->Count(), 0);
    EXPECT_EQ(Shown("Sale"), "");
    EXPECT_EQ(Shown("Old"), "");
    EXPECT_EQ(Shown("Count"), "500");
    EXPECT_EQ(Shown("Name"), Language::Get("superoffer_title")) << "a tag without a text of its own";
}

/// Two badges that both list one tag.
constexpr const char* kBadgedBank = R"({ "name": "Bank", "active": false, "RectTransform": {},
    "UIBank": { "items": "@Rows", "badges": [ { "badge": "@First", "key": ["a", "b"] }, { "badge": "@Second", "key": ["b"] } ] },
    "children": [ { "name": "Rows", "RectTransform": {}, "GUIList": { "prefab": "@../Row" } },
                  { "name": "Row", "active": false, "RectTransform": {}, "BankItem": { "priceText": "@Price", "bg": "@" },
                    "children": [ { "name": "Price", "RectTransform": {}, "Text": {} } ] },
                  { "name": "First", "RectTransform": {} }, { "name": "Second", "RectTransform": {} } ] })";

TEST_F(BankTest, TheGemsPageSellsThePassWithItsBonusesAndWhileItRunsTellsItsTimeLeftAndSellsNothing) {
    // The pass window beside the bank, as in the town, explains a bonus.
    beside = {"offers/pass_window"};
    // The first call to Bank() in this test, so the window named in beside is built along with it.
    Bank().Open(Gems, false);
    Frames(2);
    Engine::Node& pass = *Bank().GetNode().Find("Body/Scroll/Viewport/Rows/Pass");
    ASSERT_TRUE(pass.ActiveInHierarchy());
    // Read before any purchase, when the row shows its price and hides the time left; after the
    // purchase the two change places.
    EXPECT_EQ(TextOf(pass, "Price/Label"), "4.99 $") << "the price shows before anything is bought";
    EXPECT_TRUE(pass.Find("Price")->ActiveSelf());
    EXPECT_FALSE(pass.Find("Time")->ActiveSelf());
    const std::vector<GUIItem*> bonuses = pass.Find("Bonuses")->GetComponent<GUIList>()->Items();
    // The third entry is used by index below, so the count is asserted first.
    ASSERT_EQ(bonuses.size(), 3u) << "the roulette and trader flag, the daily gems and the advert block";
    EXPECT_EQ(TextOf(bonuses[2]->GetNode(), "Title"), Language::Get("bank_pass_bonus_no_ads_title"));

    std::vector<std::string> hints;
    // The handler captures a local list by reference and is therefore removed right after the one
    // tap that it should hear.
    GUIController::CallHint.Add(dialogs,
                                [&](Engine::Node*, const HintData& hint) { hints.push_back(hint.description.Tag()); });
    Tap(*bonuses[2]->GetNode().Find("Info"));
    GUIController::CallHint.RemoveAll(dialogs);
    EXPECT_EQ(hints, std::vector<std::string>{Language::Get("bank_pass_bonus_no_ads_info")}) << "words, not a key";

    // Elsewhere bought: the row follows, with the week left and no sale.
    GoodBundleController::Purchase(Bundle("innkeeper_pass").ShopTag());
    // One frame is enough for the open window to notice a purchase that was not made through its
    // own row.
    Frames(1);
    EXPECT_FALSE(pass.Find("Price")->ActiveSelf());
    EXPECT_TRUE(pass.Find("Time")->ActiveSelf());
    EXPECT_TRUE(pass.Find("Manage")->ActiveSelf());
    const int64_t left = Bundle("innkeeper_pass").TimeRemain();
    // Six days are 518400 seconds and a fresh week is 604800, so the bound accepts the moments
    // that have passed since the purchase but not a shorter term.
    EXPECT_GT(left, 6 * 86400);
    EXPECT_EQ(TextOf(pass, "Time/Label"), Language::SecToTime(static_cast<float>(left)));
    EXPECT_FALSE(pass.GetComponent<Engine::Button>()->IsUsable()) << "a running pass is not sold again";
    // The other pages leave it out.
    Bank().Open(Coins, false);
    // Opening another page of a window that is already open switches the page, and the pass row
    // itself must go, not just one of its parents.
    Frames(1);
    EXPECT_FALSE(pass.ActiveSelf());
}

TEST_F(BankTest, ALaterBadgeWinsForATagListedTwice) {
    Engine::LoadContext context("test");
    auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(kBadgedBank)->TryObject(), context);
    context.ThrowIfErrors();
    // The node is inactive in the template and is not switched on, so the lookup is tested on the
    // badge list alone.
    auto* badged = Engine::World::Main().Instantiate(*made, nullptr)->GetComponent<UIBank>();
    ASSERT_NE(badged->GetBadgeForBundle("b"), nullptr);
    // Both badges list b, and the second entry takes it. The first keeps a, which shows that the
    // later one replaces a single tag and not the whole earlier list.
    EXPECT_EQ(badged->GetBadgeForBundle("b")->Name(), "Second");
    EXPECT_EQ(badged->GetBadgeForBundle("a")->Name(), "First");
    EXPECT_EQ(badged->GetBadgeForBundle("c"), nullptr);
}

}  // namespace
}  // namespace Dravik
