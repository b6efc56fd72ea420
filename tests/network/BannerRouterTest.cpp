/*
 * Checks what a tap on a promoted game does: which store links are passed to the system, and what
 * the game's record keeps of the tap. `RecordedStore` stands in for the system's link opener and
 * lists the addresses, while a handler on `OnOpenStore` lists the reported names. Both are reached
 * through static state, so the fixture sets it up before a test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tools/NativeTools.h"
#include "network/promo/BannerRouter.h"
#include "platform/services/Links.h"

namespace Dravik {
namespace {

class RecordedStore : public Engine::Links {
public:
    std::vector<std::string> opened;

protected:
    // Keeps the address and opens nothing, so a test can tap any link without starting a program.
    void Launch(std::string_view url) override { opened.emplace_back(url); }
};

class BannerRouterClick : public ::testing::Test {
protected:
    void SetUp() override {
        BannerRouter::ResetStatics();
        NativeTools::SetLinks(links);
        BannerRouter::OnOpenStore.Add(Engine::Key("test"),
                                      [this](PromoType, std::string name) { reported.push_back(name); });
    }
    void TearDown() override {
        NativeTools::SetLinks(nullptr);
        BannerRouter::ResetStatics();
    }
    std::shared_ptr<GamePromo> Game(const std::string& link) {
        auto game = std::make_shared<GamePromo>(7);
        game->Name = "Orchard";
        game->StoreLink = link;
        return game;
    }

    std::shared_ptr<RecordedStore> links = std::make_shared<RecordedStore>();
    std::vector<std::string> reported;
};

TEST_F(BannerRouterClick, OnlyALinkWithASchemeOtherThanAFileGoesToTheSystem) {
    struct Case {
        std::string link;
        bool opened;
    };
    // Refused here are the file scheme in either letter case, a path and an option-like text
    // without a scheme, an empty link, a scheme that begins with a digit and a link with a space
    // in it.
    for (const Case& c :
         {Case{"https://store.example/orchard", true}, Case{"file:///etc/passwd", false},
          Case{"FILE:/home/player/.bashrc", false}, Case{"/usr/bin/xterm", false}, Case{"-e /bin/sh", false},
          Case{"", false}, Case{"1http://x", false}, Case{"https://store.example/a b", false}}) {
        SCOPED_TRACE(c.link);
        links->opened.clear();
        BannerRouter::Click(Game(c.link), nullptr);
        EXPECT_EQ(links->opened, c.opened ? std::vector<std::string>{c.link} : std::vector<std::string>{});
        EXPECT_EQ(BannerRouter::IsOpenableLink(c.link), c.opened);
    }
    EXPECT_TRUE(BannerRouter::IsOpenableLink("market://details?id=net.example.orchard"))
        << "a phone's store scheme is the system's to open";
}

TEST_F(BannerRouterClick, TheFirstTapOnAGameNotInstalledIsRememberedAndReportedOnce) {
    auto game = Game("https://store.example/orchard");
    auto picture = std::make_shared<LoadedBase>();
    picture->Name = "orchard_icon";
    picture->type = PromoType::icon;
    BannerRouter::Click(game, picture);
    // The second tap finds `Clicked` already set: it opens the store again but reports no name.
    BannerRouter::Click(game, picture);
    EXPECT_TRUE(game->Clicked);
    EXPECT_EQ(game->LastClickName, "orchard_icon");
    EXPECT_EQ(game->LastClickType, PromoType::icon);
    EXPECT_EQ(reported, std::vector<std::string>{"orchard_icon"});
    EXPECT_EQ(links->opened.size(), 2u) << "every tap opens the store";

    // An installed game still opens its store, the third link, but is not marked as tapped.
    auto installed = Game("https://store.example/lighthouse");
    installed->Installed = true;
    BannerRouter::Click(installed, picture);
    EXPECT_FALSE(installed->Clicked);
    // Without a game nothing opens, so the count stays at 3.
    BannerRouter::Click(nullptr, picture);
    EXPECT_EQ(links->opened.size(), 3u);
}

}  // namespace
}  // namespace Dravik
