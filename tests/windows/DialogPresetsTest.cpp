/*
 * Plays the user's part against the dialog presets. A shortage or a storage upgrade is raised, the
 * preset answers with a request on the static GUIController::CallDialog event, and the fixture's
 * subscriber stores it. Lines() turns the newest stored request into short strings, so one
 * expectation covers a whole dialog. The stored callbacks and button actions are then called by
 * hand. SetUp has to subscribe before a preset asks for anything, or the request would not be
 * recorded.
 */
#include <gtest/gtest.h>

#include "../items/PlayerItemsFixture.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "gui/requests/GUIController.h"
#include "windows/dialog/presets/NeedResourcePreset.h"
#include "windows/dialog/presets/StorageUpgradePreset.h"

namespace Dravik {
namespace {

/// One preset under a presets component, and every dialog it asks for, as the request bus carries it.
class DialogPresetsTest : public ItemsTesting::PlayerItemsFixture {
protected:
    // The list may be null: a completed payment sends a request without one, and it is stored like
    // the others.
    struct Request {
        std::shared_ptr<DialogList> list;
        std::string title;
        GUIController::Callback cancel, refresh;
    };

    void SetUp() override {
        PlayerItemsFixture::SetUp();
        GUIController::CallDialog.Add(Engine::Key("test"),
                                      [this](std::shared_ptr<DialogList> list, const std::string& title,
                                             GUIController::Callback cancel, GUIController::Callback refresh) {
                                          requests.push_back({list, title, cancel, refresh});
                                      });
    }
    void TearDown() override {
        // The subscriber captures this fixture while the event is static, so leaving it in place
        // would let a later test's dialog call into a destroyed object.
        GUIController::CallDialog.RemoveAll(Engine::Key("test"));
        PlayerItemsFixture::TearDown();
    }
    template <typename T>
    std::shared_ptr<T> Start() {
        auto preset = std::make_shared<T>();
        Engine::Node* node = scene->CreateRoot("Presets");
        // The node stays inactive until Presets is filled, so that activating it finds the preset
        // already in the component.
        node->SetActive(false);
        node->AddComponent<UIDialogPresets>()->Presets = {preset};
        node->SetActive(true);
        return preset;
    }
    /// The kinds of the last request's records, with what tells them apart.
    std::vector<std::string> Lines() const {
        // Reads the newest request and needs one with a list. After a completed payment the last
        // list is null, and dereferencing it here would be undefined.
        std::vector<std::string> lines;
        for (const auto& element : *requests.back().list) {
            if (auto* label = dynamic_cast<TextLabel*>(element.get())) lines.push_back("label " + label->Text);
            // Writes the first item as id and count, so 3 wood reads "4x3" and 100 coins "0x100".
            // Further items in the same list do not show up in the line.
            if (auto* items = dynamic_cast<ItemList*>(element.get()))
                lines.push_back(fmt::format("{} \"{}\" {}x{}", items->IsBuyable ? "buy" : "items", items->Title,
                                            items->Items.at(0).id(), items->Items.at(0).Count()));
            // One chain with the general ButtonDefault last: a video or confirm button that also
            // casts to ButtonDefault still gives a single line. A plain button without an item is
            // written with the count 0.
            if (auto* video = dynamic_cast<ButtonVideo*>(element.get()))
                lines.push_back(fmt::format("video {} {}x{}", video->Text, video->Item->id(), video->Item->Count()));
            else if (dynamic_cast<ButtonConfirm*>(element.get()))
                lines.push_back("confirm");
            else if (auto* button = dynamic_cast<ButtonDefault*>(element.get()))
                lines.push_back(fmt::format("button {} {}", button->Text, button->Item ? button->Item->Count() : 0));
            if (auto* bar = dynamic_cast<StorageProgressbar*>(element.get()))
                lines.push_back(fmt::format("bar {} {} {}", bar->Current, bar->Max, bar->Addition));
            if (dynamic_cast<Mob*>(element.get())) lines.push_back("mob");
            if (dynamic_cast<MobButton*>(element.get())) lines.push_back("mob button");
        }
        return lines;
    }
    static std::string L(const char* key) { return ExLocalization::Localize(key); }

    std::vector<Request> requests;
};

TEST_F(DialogPresetsTest, AShortageIsOfferedForGemsWithAVideoForOneUnitOfAnItem) {
    auto preset = Start<NeedResourcePreset>();
    int accepted = 0, declined = 0;
    // The player holds no wood, so all 3 units are missing and are priced at 3 gems, while the
    // video gives a single unit. The payment tag "craft" reappears in the video's text,
    // "item_craft".
    Payment::Pay(
        Item(Wood, 3), [&] { ++accepted; }, [&] { ++declined; }, nullptr, PaymentTag("craft"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, L("naw_title"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"items \"" + L("naw_title") + "\" 4x3", "video item_craft 4x1",
                                                 "button " + L("naw_button") + " 3"}));
    // Declining (the dialog's cancel) takes nothing; accepting takes the gems and uses up the wood they bought.
    requests[0].cancel();
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(items->ItemCount(Gems), 10);
    // The cancelled payment is over, so the same one is started again. It adds a second request,
    // which is why the button is taken from requests.back().
    Payment::Pay(
        Item(Wood, 3), [&] { ++accepted; }, [&] { ++declined; }, nullptr, PaymentTag("craft"));
    auto* buy = dynamic_cast<ButtonDefault*>(requests.back().list->back().get());
    ASSERT_NE(buy, nullptr);
    // 10 gems less the price of 3 leaves 7, and the 3 wood bought are spent by the payment at
    // once, leaving 0.
    buy->Action();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(items->ItemCount(Gems), 7);
    EXPECT_EQ(items->ItemCount(Wood), 0);
    // The completed payment closes the dialog window, whatever it shows.
    EXPECT_EQ(requests.back().list, nullptr);
}

TEST_F(DialogPresetsTest, TheSwitchesOfTheShortageDialogChangeItsLines) {
    // A switch setting, the items reported missing and the dialog lines they should give.
    struct Case {
        std::function<void(NeedResourcePreset&)> set;
        std::vector<Item> missing;
        std::vector<std::string> lines;
    };
    const std::string title = L("naw_title"), buy = "button " + L("naw_button") + " 5";
    // Missing coins bring no video, missing wood does. With useLabel the title moves to a label
    // and the item list's own title is empty; the confirm button takes the place of the gem
    // button. useAdLimitations alone drops the video, and maxPriceForAd = 2 brings it back
    // although the whole offer costs 5 gems.
    const Case cases[] = {
        {[](NeedResourcePreset&) {}, {Item(Coins, 5)}, {"items \"" + title + "\" 0x5", buy}},
        {[](NeedResourcePreset& p) { p.useLabel = p.useConfirmButton = p.useMob = true; },
         {Item(Wood, 2)},
         {"label " + title, "items \"\" 4x2", "video item 4x1", "confirm", "mob"}},
        {[](NeedResourcePreset& p) { p.useAdLimitations = true; },
         {Item(Wood, 2)},
         {"items \"" + title + "\" 4x2", buy}},
        {[](NeedResourcePreset& p) { p.useAdLimitations = true, p.maxPriceForAd = 2; },
         {Item(Wood, 2)},
         {"items \"" + title + "\" 4x2", "video item 4x1", buy}},
    };
    for (const Case& c : cases) {
        // A fresh preset for each case keeps the switches of one from leaking into the next. It is
        // called directly, without a node or a payment, and the price of 5 gems is passed in.
        NeedResourcePreset preset;
        c.set(preset);
        preset.NeedResources(c.missing, {}, {}, Item(Gems, 5), PaymentTag());
        EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(DialogPresetsTest, TheStorageDialogOffersItsUpgradeAndRebuildsItself) {
    auto preset = Start<StorageUpgradePreset>();
    preset->showConsumingEntitiesList = true;
    int extended = 0;
    // The player lacks the wood, so the dialog includes a video for one unit. The callback here
    // just counts and leaves the barn as it is.
    GUIController::StorageUpgradeRequested(Barn(), {Item(Coins, 1), Item(Wood, 1)}, nullptr,
                                           [&](Storage& storage, Engine::Node*) {
                                               EXPECT_EQ(storage.StorageName, "barn");
                                               ++extended;
                                           });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, ExLocalization::CapitalLocalize("barn"));
    // The same 60 stands in the headline and as the bar's maximum.
    const std::string headline = Language::Get("naw_title", {"60"});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"bar 50 60 10", "buy \"" + headline + "\" 0x100", "mob button",
                                                 "video item 4x1", "button " + L("naw_button") + " 0"}));
    // The upgrade button is the last record of the list, and its action reaches the callback given
    // with the request.
    dynamic_cast<ButtonDefault*>(requests[0].list->back().get())->Action();
    EXPECT_EQ(extended, 1);
    // The refresh builds the dialog again from the player's items: with the wood held, no video.
    items->AddItem(Wood, 1);
    // Refreshing sends a new request instead of changing the old list, hence two requests. Without
    // the video line the five lines become four.
    requests[0].refresh();
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(Lines().size(), 4u);
}

}  // namespace
}  // namespace Dravik
