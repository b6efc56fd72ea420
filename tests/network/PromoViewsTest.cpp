// The invite window of one named game and the icon that pops up on its own, over a router with cached pictures.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "../platform/TempFolder.h"
#include "../windows/HudFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "network/promo/BannerRouter.h"
#include "network/promo/BannerRouterButton.h"
#include "network/promo/InviteWindow.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {
namespace {

// Holds a router without games and a record of the log. Tests add games with cached pictures,
// announce the router as initialised and build the interface they need from JSON.
class PromoViewsTest : public HudTesting::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Cleared before the router is created, so games or an initialised state left by another
        // test cannot reach this one.
        BannerRouter::ResetStatics();
        LoadedBase::UseDataFolder(folder.Path());
        router = scene->CreateRoot("Router")->AddComponent<BannerRouter>();
        log = Engine::Log::AddSink([this](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    void TearDown() override {
        // The sink writes to a member of this fixture, so it has to go before the fixture does;
        // messages of the teardown itself are no longer recorded.
        Engine::Log::RemoveSink(log);
        HudFixture::TearDown();
        BannerRouter::ResetStatics();
        LoadedBase::UseDataFolder({});
    }
    /// A game with one cached picture of the type: a still one, or an animation (a small GIF of the test files,
    /// its cached copy padded past the trailer so that it counts as whole).
    void AddGame(const char* name, PromoType type, bool animated = false) {
        // Ids follow the order of adding and start at 1.
        auto game = std::make_shared<GamePromo>(static_cast<int32_t>(router->Games().size() + 1));
        game->Name = name;
        game->Percent = 50;
        std::shared_ptr<LoadedBase> picture;
        if (animated)
            picture = std::make_shared<LoadedGif>();
        else
            picture = std::make_shared<LoadedPromo>();
        picture->Name = std::string(name) + (type == PromoType::icon ? "_icon" : "_banner");
        picture->type = type;
        picture->format = animated ? PromoFormat::gif : PromoFormat::jpg;
        // The still picture has 3000 bytes, three for each of its 10 x 100 pixels. Its trailer
        // gives width and height as two bytes each, low byte first; the length 4 is passed because
        // the zero bytes would otherwise cut the text short.
        std::string bytes;
        if (animated) {
            std::ifstream in(std::filesystem::path(MENDWICK_TESTS_DIR) / "fuzz" / "corpus" / "gif" / "small.gif",
                             std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // A file that could not be opened reads as an empty string, so this stops the test
            // data here rather than padding nothing into a picture.
            ASSERT_GT(bytes.size(), 100u);
            bytes.resize(LoadedBase::kMinFileBytes + 1, '\0');
        } else {
            // A still picture of 10 x 100 pixels: its pixels and the trailer that gives its size.
            bytes = std::string(3000, 'x') + std::string("\x0a\0\x64\0", 4);
        }
        std::filesystem::create_directories(LoadedBase::BasePath());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the router learns of the game.
        std::ofstream(picture->FullPath(), std::ios::binary) << bytes;
        game->_files.push_back(picture);
        router->Games().push_back(game);
    }
    // The order of ModeObjects sets the numbers the look reports: Harbor is 0 and Orchard is 1.
    // The window starts inactive and is shown only by Open.
    InviteWindow* MakeInvite() {
        Engine::Node* root = Build(R"({ "name": "Windows", "RectTransform": {}, "children": [
            { "name": "Invite", "active": false, "RectTransform": {},
              "InviteWindow": { "closeButton": "@Close", "downloadButton": "@Download", "inviteVisuals": "@",
                                "bannerButton": "@Game" },
              "ModeSwitcher": { "ModeObjects": [ { "ModeName": "Harbor" }, { "ModeName": "Orchard" } ] },
              "children": [ { "name": "Close", "RectTransform": {}, "Button": {} },
                            { "name": "Download", "RectTransform": {}, "Button": {} },
                            { "name": "Game", "RectTransform": {}, "BannerButton": { "img": "@Picture", "gif": "@Picture" },
                              "children": [ { "name": "Picture", "RectTransform": {}, "RawImage": {},
                                              "GifSprite": { "image": "@" } } ] } ] } ] })");
        RunFor(1);  // the interface root registers its windows
        return root->Find("Invite")->GetComponent<InviteWindow>();
    }
    // Matches part of a line, so anything the log puts around the message does not matter.
    bool Logged(std::string_view text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    Engine::Testing::TempFolder folder;
    BannerRouter* router = nullptr;
    std::vector<std::string> lines;
    int log = 0;
};

TEST_F(PromoViewsTest, TheInviteWindowOpensForTheNameOfAGameWithABannerInThatGamesLook) {
    AddGame("Harbor", PromoType::lanscape);
    AddGame("Orchard", PromoType::lanscape);
    BannerRouter::Initialized(true);
    InviteWindow* invite = MakeInvite();
    auto* look = invite->GetNode().GetComponent<ModeSwitcher>();
    // The name may come as a string, a string_view or a character pointer. An empty payload or a
    // number is refused, and for these the mode of -1 is never compared.
    struct Case {
        std::any payload;
        bool opens;
        int mode;
    };
    const Case cases[] = {
        {std::any(), false, -1},
        {std::any(7), false, -1},
        {std::any(std::string("Orchard")), true, 1},
        {std::any(std::string_view("Harbor")), true, 0},
        {std::any("Orchard"), true, 1},
    };
    for (const Case& c : cases) {
        const bool opened = invite->Open(c.payload);
        EXPECT_EQ(opened, c.opens) << c.payload.type().name();
        // A refused window has no game to look at and nothing to close.
        if (!opened) continue;
        RunFor(0.5);
        ASSERT_NE(invite->CurrentGame(), nullptr);
        EXPECT_EQ(invite->CurrentGame()->Name, invite->GameName());
        EXPECT_EQ(look->Mode(), c.mode) << invite->GameName();
        invite->Close();
        RunFor(1);
    }
    // Cleared so that the message looked for comes from the unknown name and not from the payloads
    // refused above.
    lines.clear();
    EXPECT_FALSE(invite->Open(std::any(std::string("Lighthouse"))));
    EXPECT_FALSE(invite->IsOpened());
    EXPECT_TRUE(Logged("Game banner was not found, window closed."));
}

TEST_F(PromoViewsTest, AnAnimatedBannerShowsInTheInviteWindowEachTimeItOpens) {
    // The window sets its banner up before it shows: the animation must start once it is on screen.
    AddGame("Harbor", PromoType::lanscape);
    AddGame("Orchard", PromoType::lanscape, true);
    BannerRouter::Initialized(true);
    InviteWindow* invite = MakeInvite();
    auto* picture = invite->GetNode().Find("Game/Picture")->GetComponent<Engine::RawImage>();
    // The animation comes first, then a still picture, then the animation again, so it must start
    // on a fresh window and also after another banner has used the same image.
    for (const char* game : {"Orchard", "Harbor", "Orchard"}) {
        ASSERT_TRUE(invite->Open(std::any(std::string(game)))) << game;
        RunFor(0.5);
        EXPECT_NE(picture->GetTexture(), nullptr) << game << " shows no banner";
        invite->Close();
        RunFor(1);
        // Without this the texture of the last round would satisfy the check of the next one even
        // if nothing new was shown.
        picture->SetTexture(nullptr);
    }
}

// Counted from the router's start, the checks fall at 10 s (hidden), 17 (shown), 24 (shown), 27
// (hidden), 52 (hidden) and 60 (shown). They keep some distance from the turning points, since the
// scaling takes time as well.
TEST_F(PromoViewsTest, TheIconPopsUpAfterItsDelayStaysItsPeriodAndComesAgain) {
    Engine::Node* root = Build(R"({ "name": "Hud", "RectTransform": {}, "children": [
        { "name": "Promo", "RectTransform": {},
          "BannerRouterButton": { "img": "@Pop/Icon", "scaler": "@Pop", "firstShowDelay": 15, "rotationPeriod": 8,
                                  "delayPeriod": 30 },
          "children": [ { "name": "Pop", "RectTransform": {}, "TweenScale": { "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.3 },
                          "children": [ { "name": "Icon", "RectTransform": {}, "RawImage": {} } ] } ] } ] })");
    Engine::Node* pop = root->Find("Promo/Pop");
    auto* button = root->Find("Promo")->GetComponent<BannerRouterButton>();
    EXPECT_FALSE(pop->ActiveSelf()) << "hidden until the router is initialised";
    AddGame("Harbor", PromoType::icon);
    BannerRouter::Initialized(true);
    RunFor(10);
    EXPECT_FALSE(pop->ActiveSelf()) << "the first comes 15 s after";
    RunFor(7);
    ASSERT_TRUE(pop->ActiveSelf());
    ASSERT_NE(button->Game(), nullptr);
    EXPECT_EQ(button->Game()->Name, "Harbor");
    RunFor(7);
    EXPECT_TRUE(pop->ActiveSelf()) << "it stays 8 s";
    RunFor(3);
    EXPECT_FALSE(pop->ActiveSelf());
    RunFor(25);
    EXPECT_FALSE(pop->ActiveSelf()) << "the next one 30 s later";
    RunFor(8);
    EXPECT_TRUE(pop->ActiveSelf());
    // Destroyed while it shows: the pop-up ends quietly, and nothing stays queued for it.
    root->Find("Promo")->Destroy();
    // Longer than the 30 s delay and the 8 s period together, so a timer left behind would run out
    // in this time and touch the destroyed button.
    RunFor(40);
}

}  // namespace
}  // namespace Dravik
