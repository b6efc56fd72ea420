// The offer wall with the game's test wall behind it, and sharing through a recorded share sheet.
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "core/requests/Messages.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"
#include "platform/services/ShareSheet.h"
#include "services/offerwall/TapjoyDravik.h"
#include "services/offerwall/TestOfferWall.h"
#include "services/sharing/NativeShare.h"

namespace AdsTesting {
namespace {

class OfferWallTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Language::Init();
        Engine::OfferWall::Use(wall);
        Messages::OnDialogRequested.Add(
            kListener, [this](const std::string& title, const Messages::ResultCallback& answer, const std::string& text,
                              const Messages::Icons& icons, bool, const std::vector<std::string>& buttons) {
                // The dialog is flattened into one string of title, text, number of icons and
                // first button. Its callback is kept, so the test itself decides when the player
                // answers.
                dialogs.push_back(title + " / " + text + " / " + std::to_string(icons.size()) + " / " + buttons.at(0));
                answers.push_back(answer);
            });
        Messages::OnMessageShowRequested.Add(kListener,
                                             [this](const std::string& text, float) { toasts.push_back(text); });
    }
    // The listeners capture this fixture and the message signals are static, so they have to be
    // removed before the fixture is destroyed.
    void TearDown() override {
        Messages::OnDialogRequested.RemoveAll(kListener);
        Messages::OnMessageShowRequested.RemoveAll(kListener);
        TapjoyDravik::ResetStatics();
        Engine::OfferWall::Use(nullptr);
        Language::Reset();
        AdsFixture::TearDown();
    }
    TapjoyDravik& StartWall() {
        auto* component = scene->CreateRoot("Offer wall")->AddComponent<TapjoyDravik>();
        Frames(2);
        return *component;
    }
    double Gems() const { return PlayerItems::Current()->ItemCount(ItemDatabase::Instance()->bankCurrencyId()); }

    static inline const Engine::Key kListener{"offer wall test"};
    std::shared_ptr<TestOfferWall> wall = std::make_shared<TestOfferWall>();
    std::vector<std::string> dialogs, toasts;
    std::vector<Messages::ResultCallback> answers;
};

TEST_F(OfferWallTest, TheWallOpensFromItsLevelAndPaysWhatIsEarnedOnceWithAGift) {
    // The fixture's player starts at level 5, so the level is lowered before the wall starts in
    // order to see the entry closed.
    player->level(4);
    TapjoyDravik& component = StartWall();
    Engine::Node* button = scene->CreateRoot("Entry");
    button->AddComponent<UITapJoyButton>();
    EXPECT_TRUE(component.IsConnected());
    EXPECT_FALSE(TapjoyDravik::OffersCached()) << "below the wall's level";
    EXPECT_FALSE(button->ActiveSelf());
    // No frame runs between the level change and the checks, so both have to follow from the
    // change itself.
    player->level(5);
    EXPECT_TRUE(TapjoyDravik::OffersCached());
    EXPECT_TRUE(button->ActiveSelf()) << "the entry shows on the level-up itself";

    const double before = Gems();
    wall->Earn(0);
    Frame();
    EXPECT_EQ(Gems(), before) << "nothing earned, nothing paid";
    EXPECT_TRUE(dialogs.empty());

    wall->Earn(TestOfferWall::offerReward);
    Frame();
    EXPECT_EQ(Gems(), before + TestOfferWall::offerReward);
    EXPECT_EQ(wall->Balance(), 0) << "what is paid is spent at the wall";
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], "A gift for you / Thank you for completing an offer! Here is your reward. / 1 / Collect");
    // The gems were already paid before this answer; it merely closes the first dialog.
    answers[0](0);

    // A second report within three seconds waits; the balance asked five seconds later pays it.
    RunFor(1);
    wall->Earn(3);
    RunFor(1);
    // Two seconds after the first payment the new 3 gems are still waiting, and six seconds later
    // they are paid with a second dialog.
    EXPECT_EQ(Gems(), before + TestOfferWall::offerReward);
    RunFor(6);
    EXPECT_EQ(Gems(), before + TestOfferWall::offerReward + 3);
    EXPECT_EQ(wall->Balance(), 0);
    EXPECT_EQ(dialogs.size(), 2u);
}

TEST_F(OfferWallTest, ComingBackConnectsAgainAndABuildWithoutAKeyHasNoWall) {
    TapjoyDravik& component = StartWall();
    ASSERT_TRUE(component.IsConnected());
    // Raising false means the pause has ended. The connection is dropped at once and is back
    // within the 1.5 seconds that follow, with the player's level handed to the wall.
    Delay::OnPaused.Raise(false);
    EXPECT_FALSE(component.IsConnected());
    RunFor(1.5);
    EXPECT_TRUE(component.IsConnected());
    EXPECT_EQ(wall->UserLevel(), player->level());

    // The old component goes before the statics are reset, and the key is cleared before a new one
    // starts. Emptying the errors lets the count of one below belong to this start alone.
    component.GetNode().DestroyNow();
    TapjoyDravik::ResetStatics();
    BundleManager::GetData<BundleDataTapJoy>()->SDKKey.clear();
    errors.clear();
    StartWall();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("key is not set"), std::string::npos);
    EXPECT_FALSE(TapjoyDravik::OffersCached());
    // Without a connected wall the request ends in a toast, so the player still gets a reply.
    TapjoyDravik::ShowOffers();
    EXPECT_EQ(toasts, std::vector<std::string>{"No connection. Try again later."});
}

/// A share sheet that keeps the requests.
class RecordedShareSheet final : public Engine::ShareSheet {
public:
    // The answer comes inside the call, so a result is already recorded when Share returns.
    void Open(const Engine::ShareRequest& request, Done done) override {
        requests.push_back(request);
        done(Engine::ShareResult::Shared, "mail");
    }
    std::vector<Engine::ShareRequest> requests;
};

class ShareTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Language::Init();
        Engine::ShareSheet::Use(sheet);
        NativeShareController::OnShared = [this](Engine::ShareResult result, const std::string& target,
                                                 const std::string& tag) {
            results.push_back(std::to_string(static_cast<int>(result)) + " " + target + " " + tag);
        };
    }
    void TearDown() override {
        // The callback captures this fixture and is static, so it must not outlive it.
        NativeShareController::OnShared = nullptr;
        Engine::ShareSheet::Use(nullptr);
        Language::Reset();
        AdsFixture::TearDown();
    }
    NativeShareData& Data() {
        auto* data = scene->CreateRoot("Sharing")->AddComponent<NativeShareData>();
        data->shareLinkTitle.Tag("services_share_sign");
        data->shareLink = "https://example.net/x";
        data->hashtags = {"A", "B"};
        return *data;
    }
    std::shared_ptr<RecordedShareSheet> sheet = std::make_shared<RecordedShareSheet>();
    std::vector<std::string> results;
};

TEST_F(ShareTest, AShareCarriesTheHashtagsTheSignLineAndOnePicture) {
    // No NativeShareData exists at this point. The request is dropped without calling OnShared, so
    // a caller gets no result to wait for.
    NativeShareController::Share("dropped", "invite", true);
    EXPECT_TRUE(sheet->requests.empty()) << "without the game's decoration nothing is shared";
    EXPECT_TRUE(results.empty());

    NativeShareData& data = Data();
    NativeShareController::Share("Hello", "invite", false);
    NativeShareController::Share("Hello", "invite", true);
    data.shareImage = "art/share.png";
    // With no picture and a blank path the decoration's own shareImage is attached, under the
    // fixed name shared_image.png.
    NativeShareController::Share("Subject", "Hello", {"C"}, nullptr, " ", "invite", false);
    const auto picture = std::make_shared<Engine::Image>();
    const int64_t first = Clocks::time();
    // A picture that is passed in takes the place of both the path and shareImage, and one file is
    // attached. It is named by the clock's seconds, so the two seconds run below give the next
    // share a different name.
    NativeShareController::Share("", "Hello", {}, picture, "shots/x.png", "photo", false);
    RunFor(2);
    NativeShareController::Share("", "Hello", {}, picture, "", "photo", false);

    ASSERT_EQ(sheet->requests.size(), 5u);
    struct Expected {
        std::string text, subject, file;
    };
    const std::string later = "shared_" + std::to_string(Clocks::time()) + ".png";
    ASSERT_NE(Clocks::time(), first);
    // The caller's hashtags come before the decoration's, so {"C"} gives #C #A #B. The last line,
    // with the sign and the link, appears just for the share whose flag is true; the others end
    // after the two line breaks.
    const std::vector<Expected> expected = {
        {"Hello #A #B\n\n", "", ""},
        {"Hello #A #B\n\nPlay here: https://example.net/x", "", ""},
        {"Hello #C #A #B\n\n", "Subject", "shared_image.png"},
        {"Hello #A #B\n\n", "", "shared_" + std::to_string(first) + ".png"},
        {"Hello #A #B\n\n", "", later},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        const Engine::ShareRequest& request = sheet->requests[i];
        EXPECT_EQ(request.text, expected[i].text) << i;
        EXPECT_EQ(request.subject, expected[i].subject) << i;
        // The subject also serves as the title of the request.
        EXPECT_EQ(request.title, expected[i].subject) << i;
        EXPECT_EQ(request.files.empty() ? "" : request.files[0].name, expected[i].file) << i;
    }
    EXPECT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0], "1 mail invite");

    // A second decoration removes itself; the first stays the one in use.
    scene->CreateRoot("Second")->AddComponent<NativeShareData>();
    EXPECT_EQ(NativeShareData::Instance(), &data);
}

}  // namespace
}  // namespace AdsTesting
