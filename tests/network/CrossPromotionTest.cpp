// The cross-promotion router against a scripted content server: the configuration's merge, the picture cache and
// its download pass, and what reaches the system from downloaded text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "NetworkFixture.h"
#include "core/config/CurrentBundle.h"
#include "core/config/PlatformType.h"
#include "core/tools/ExternalAppTools.h"
#include "items/PlayerItems.h"
#include "network/promo/BannerReward.h"
#include "network/promo/BannerRouter.h"
#include "platform/Image.h"
#include "platform/services/AppPackages.h"

using namespace Dravik;

namespace {

/// A PNG picture of one colour, as the content server sends a still picture.
std::string PngOf(int width, int height) {
    Engine::Image image;
    image.width = width;
    image.height = height;
    // Four bytes a pixel here; the cache file keeps three.
    image.pixels.assign(static_cast<size_t>(width * height * 4), 200);
    const std::vector<uint8_t> bytes = image.EncodePng("test");
    return {bytes.begin(), bytes.end()};
}

void WriteBytes(const std::filesystem::path& path, size_t count, char fill = 'x') {
    // Makes the folders too, so a test can place a cache file before the router has saved
    // anything.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(count, fill);
}

/// A game entry of the configuration with still pictures of the given file codes.
std::string GameEntry(int id, const std::string& name, const std::vector<std::string>& codes, int percent = 50) {
    // `percent` belongs to the game, and a merge drops a game that has 0; the files' own percent
    // stays at 100. The format gives the extension of the download address, while the cached copy
    // ends in ".ra2".
    std::string files;
    for (const std::string& code : codes)
        files += (files.empty() ? "" : ",") + std::string(R"({"filecode":")") + code +
                 R"(","type":"0","format":"jpg","percent":100})";
    return R"({"game_id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","percent":)" + std::to_string(percent) +
           R"(,"store_link":"https://store.test/)" + name + R"(","files":[)" + files + "]}";
}

/// The shipped player, loaded, with the cache folder in the test's data folder.
class CrossPromotion : public NetworkTesting::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BannerRouter::ResetStatics();
        StartPlayer();
        LoadedBase::UseDataFolder(folder.Path());
        // Without this address a router asks for nothing, so a test that wants no requests clears
        // it again.
        config().contentUrl = "https://promo.test";
    }
    void TearDown() override {
        // The world is cleared first, so that no router component is left in it when the statics
        // are reset.
        Engine::World::Main().Clear();
        BannerRouter::ResetStatics();
        LoadedBase::UseDataFolder({});
        ProfileFixture::TearDown();
    }
    BannerRouter& MakeRouter() {
        // As a component in the scene this router runs with the frames and sends its requests.
        // Tests that declare a plain local `BannerRouter` only exercise its parsing and merging.
        BannerRouter* router = scene->CreateRoot("BannerRouter")->AddComponent<BannerRouter>();
        router->level = 0;  // every player may see the pictures
        return *router;
    }
    static std::filesystem::path Cached(const std::string& file) { return LoadedBase::BasePath() / file; }
};

TEST_F(CrossPromotion, AServedConfigurationAndItsPicturesMakeTheRouterHandOutABanner) {
    // Answers are used in the order they are queued, so the configuration must come before the
    // picture it names.
    answers.push_back(Answer(R"({"data":[)" + GameEntry(7, "Orchard", {"orchard_banner"}) + "]}"));
    answers.push_back(Answer(PngOf(40, 30)));
    MakeRouter();
    RunFor(8);
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0].url, "https://promo.test/content/" + std::string(PlatformTypeName(CurrentBundle::platform())) +
                               "/" + CurrentBundle::identifier() + "/art3.json");
    // The configuration request carries a field "r"; the picture is fetched below without a body.
    EXPECT_NE(NetworkTesting::Field(sent[0], "r"), "<missing>");
    EXPECT_EQ(sent[1].url, "https://promo.test/content/images/orchard_banner.jpg");
    EXPECT_EQ(sent[1].body, Engine::HttpRequest::Body::None);
    ASSERT_TRUE(BannerRouter::Initialized());
    // 40 * 30 pixels of three bytes and a trailer of four make 3604 bytes, which is above the 3000
    // a picture must exceed to count as loaded. A much smaller test picture would not initialise
    // the router.
    EXPECT_EQ(std::filesystem::file_size(Cached("orchard_banner.ra2")), 40u * 30u * 3u + 4u);

    const BannerRouter::Pick pick = BannerRouter::GetRandomBanner();
    ASSERT_TRUE(pick.game);
    EXPECT_EQ(pick.game->Name, "Orchard");
    auto* still = dynamic_cast<LoadedPromo*>(pick.picture.get());
    ASSERT_TRUE(still);
    EXPECT_TRUE(still->GetTextureAsync());
    EXPECT_EQ(still->Width, 40);
    EXPECT_EQ(still->Height, 30);
    EXPECT_TRUE(store->Has(BannerRouter::kStateKey)) << "the merged configuration is kept for the next run";
}

TEST_F(CrossPromotion, NothingIsAskedForWithoutAContentServer) {
    // Must be cleared before the router runs its first frame.
    config().contentUrl.clear();
    MakeRouter();
    RunFor(5);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(BannerRouter::Initialized());
}

TEST_F(CrossPromotion, OnlyHttpAndHttpsAddressesAreDownloaded) {
    // A configuration may move the pictures elsewhere, but never to a local file or another kind of address.
    struct Case {
        std::string store;
        std::string url;
    };
    // "{0}" is replaced by the file's name. An address of a refused kind is ignored as a whole and
    // the content server's own picture folder is used; the scheme is compared without regard to
    // case but kept as it was written.
    for (const Case& c : {Case{"file:///etc/{0}", "https://promo.test/content/images/orchard_banner.jpg"},
                          Case{"ftp://mirror.test/{0}", "https://promo.test/content/images/orchard_banner.jpg"},
                          Case{"HTTPS://mirror.test/p/{0}", "HTTPS://mirror.test/p/orchard_banner.jpg"},
                          Case{"http://mirror.test/{0}", "http://mirror.test/orchard_banner.jpg"}}) {
        SCOPED_TRACE(c.store);
        // Starts every case from reset statics, so that a store address read in the case before
        // cannot decide this one.
        BannerRouter::ResetStatics();
        BannerRouter router;
        router.Deserialize(*Engine::JsonObject::FromJson(R"({"store":")" + c.store + R"(","data":[)" +
                                                         GameEntry(7, "Orchard", {"orchard_banner"}) + "]}"));
        EXPECT_EQ(BannerRouter::FileURL(*router.Games().at(0)->_files.at(0)), c.url);
    }
    // Both the scheme and the full "://" are needed: one slash or a lacking colon is enough to
    // refuse.
    for (const std::string url : {"file:/x", "javascript:alert(1)", "http:/x", "https//x", ""})
        EXPECT_FALSE(BannerRouter::IsDownloadable(url)) << url;
}

TEST_F(CrossPromotion, AFileCodeThatLeavesTheCacheFolderIsSkipped) {
    // Stands where the code "../victim" would lead from the cache folder.
    WriteBytes(folder.Path() / "Loaded" / "victim.ra2", 5000);
    BannerRouter router;
    // The literal `a\\\\b` is `a\\b` in the JSON and a single backslash once parsed. That code,
    // the one that climbs out and the empty one are skipped, and the rest of the entry is still
    // read.
    router.Deserialize(*Engine::JsonObject::FromJson(
        R"({"data":[)" + GameEntry(7, "Orchard", {"../victim", "a\\\\b", "", "good"}) + "]}"));
    ASSERT_EQ(router.Games().size(), 1u);
    ASSERT_EQ(router.Games()[0]->_files.size(), 1u);
    EXPECT_EQ(router.Games()[0]->_files[0]->Name, "good");
    // A merge that drops every picture deletes their files, but never one outside the folder.
    router.Deserialize(*Engine::JsonObject::FromJson(R"({"data":[{"game_id":7,"percent":5,"files":[]}]})"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Loaded" / "victim.ra2"));
}

TEST_F(CrossPromotion, AMergeRemovesTheGamesItNoLongerListsWithTheirFiles) {
    BannerRouter router;
    router.Deserialize(*Engine::JsonObject::FromJson(R"({"data":[)" + GameEntry(7, "Orchard", {"orchard"}) + "," +
                                                     GameEntry(8, "Harbor", {"harbor"}) + "]}"));
    WriteBytes(Cached("orchard.ra2"), 5000);
    WriteBytes(Cached("harbor.ra2"), 5000);
    router.Deserialize(*Engine::JsonObject::FromJson(R"({"data":[]})"));
    EXPECT_EQ(router.Games().size(), 2u) << "an empty list changes nothing";
    // "Orchard" is in this list, but with percent 0, which counts as not listed: the game goes and
    // its file with it. "Harbor" keeps its file.
    router.Deserialize(*Engine::JsonObject::FromJson(R"({"data":[)" + GameEntry(8, "Harbor", {"harbor"}) + "," +
                                                     GameEntry(7, "Orchard", {"orchard"}, 0) + "]}"));
    ASSERT_EQ(router.Games().size(), 1u);
    EXPECT_EQ(router.Games()[0]->Name, "Harbor");
    EXPECT_FALSE(std::filesystem::exists(Cached("orchard.ra2")));
    EXPECT_TRUE(std::filesystem::exists(Cached("harbor.ra2")));
}

TEST_F(CrossPromotion, APictureCountsOnlyAboveThreeThousandBytesAndACutOffFileIsFetchedAgain) {
    struct Case {
        size_t bytes;
        bool usable;
    };
    // The bytes are a plain fill, so `IsLoaded` judges by size alone; whether they make a picture
    // shows only when the texture is read.
    for (const Case& c : {Case{3000, false}, Case{3001, true}}) {
        LoadedPromo picture;
        picture.Name = "size" + std::to_string(c.bytes);
        WriteBytes(picture.FullPath(), c.bytes);
        EXPECT_EQ(picture.IsLoaded(), c.usable) << c.bytes;
    }
    // 10 x 100 pixels and their trailer load; a trailer claiming 200 x 200 over the same bytes is a cut-off write.
    for (const auto& [height, loads] : {std::pair{100, true}, std::pair{200, false}}) {
        LoadedPromo picture;
        picture.Name = "trailer" + std::to_string(height);
        // 10 * 100 * 3 = 3000 bytes of pixels, and 3004 with the trailer, so both files pass the
        // size limit and only the trailer tells them apart.
        std::string bytes(10 * 100 * 3, '\x40');
        // The trailer is the width and then the height, two bytes each with the low byte first.
        // The braces list single characters, so the zero bytes are kept; a plain literal would end
        // at the first one.
        bytes += std::string{'\x0a', '\x00', static_cast<char>(height == 100 ? 100 : 200), '\x00'};
        // The fourth byte from the end is the low byte of the width. 200 * 200 * 3 would need
        // 120000 bytes where 3000 are present.
        if (height != 100) bytes[bytes.size() - 4] = static_cast<char>(200);
        std::filesystem::create_directories(LoadedBase::BasePath());
        std::ofstream(picture.FullPath(), std::ios::binary) << bytes;
        EXPECT_EQ(picture.GetTextureAsync() != nullptr, loads) << height;
        EXPECT_EQ(std::filesystem::exists(picture.FullPath()), loads) << "a broken picture's file goes";
        if (!loads) {
            // The remembered size has to go with the file, or it would go on speaking for a
            // picture that is no longer there.
            EXPECT_EQ(picture._storedLen, 0);
            EXPECT_FALSE(picture._texture) << "no empty texture stays behind";
        }
    }
}

TEST_F(CrossPromotion, APictureThatWasNotWrittenNeitherCountsAsLoadedNorInitialisesTheRouter) {
    // The cache folder cannot be made (a file stands in its way): the save writes nothing, so the pass neither
    // announces the picture nor initialises.
    WriteBytes(LoadedBase::BasePath(), 10);
    int announced = 0;
    BannerRouter::OnFileLoaded.Add(Engine::Key("test"), [&](std::shared_ptr<LoadedBase>) { ++announced; });
    answers.push_back(Answer(R"({"data":[)" + GameEntry(7, "Orchard", {"orchard_banner"}) + "]}"));
    // The pictures are good ones, so only the write can fail. With the configuration they make the
    // 5 requests counted below.
    for (int i = 0; i < 4; ++i) answers.push_back(Answer(PngOf(40, 30)));
    MakeRouter();
    RunFor(20);
    EXPECT_EQ(sent.size(), 5u) << "four attempts at the picture";
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(BannerRouter::Initialized());

    LoadedPromo tiny;
    tiny.Name = "tiny";
    // Takes the obstacle away, so the refusals that follow come from the data and not from the
    // folder.
    std::filesystem::remove(LoadedBase::BasePath());
    // One pixel would make a file of 3 + 4 = 7 bytes.
    EXPECT_FALSE(tiny.Save(Engine::Image{1, 1, {1, 2, 3, 4}}));
    LoadedGif shortGif;
    shortGif.Name = "short";
    // An animation needs at least 100 bytes to be saved. The content is not looked at here: a
    // hundred letters are accepted, which also shows that the folder can be written again.
    EXPECT_FALSE(shortGif.Save(std::string(99, 'G')));
    EXPECT_TRUE(shortGif.Save(std::string(100, 'G')));
}

TEST_F(CrossPromotion, AnAnimationWithoutBytesKeepsNoFrames) {
    LoadedGif missing;
    missing.Name = "missing";
    // The stored length alone makes the file seem present, so the read itself must cope with
    // finding nothing.
    missing._storedLen = 4000;  // measured once, then the file went away
    EXPECT_FALSE(missing.GetTexturesAsync().has_value());
    EXPECT_FALSE(missing.Loaded()) << "it is read again next time";

    LoadedGif damaged;
    damaged.Name = "damaged";
    // Large enough to pass for a loaded file, but not an animation that can be decoded; the result
    // is again no value rather than an empty list of frames.
    WriteBytes(damaged.FullPath(), 4000, 'G');
    EXPECT_FALSE(damaged.GetTexturesAsync().has_value());
}

TEST_F(CrossPromotion, TheWeightedPickFavoursTheGameShownLongestAgo) {
    BannerRouter& router = MakeRouter();
    // No frame has run since the router was made, so it has not asked for a configuration that
    // could replace the one given here.
    config().contentUrl.clear();
    router.Deserialize(*Engine::JsonObject::FromJson(R"({"data":[)" + GameEntry(7, "Shown", {"shown"}) + "," +
                                                     GameEntry(8, "Fresh", {"fresh"}) + "]}"));
    // Both files are over the size limit, so both games can be picked.
    WriteBytes(Cached("shown.ra2"), 4000);
    WriteBytes(Cached("fresh.ra2"), 4000);
    int fresh = 0;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        // A pick changes the show time of its game, so both times are set again before each draw;
        // otherwise the draws would depend on one another.
        router.Games()[0]->_lastShowTime = 100;  // "Shown" was handed out; "Fresh" never was
        router.Games()[1]->_lastShowTime = 0;
        if (BannerRouter::GetRandomBanner().game->Name == "Fresh") ++fresh;
    }
    // Both games have percent 50, so the show time alone makes the weights two to one. Over 3000
    // draws the share has a standard deviation of about 0.009, which leaves the margin of 0.04
    // more than four times as wide.
    EXPECT_NEAR(fresh / double(draws), 2.0 / 3.0, 0.04);
    // An unknown name gives a pick without a game, so callers must test `game` before they use it.
    EXPECT_FALSE(BannerRouter::GetBanner("Nobody").game);
    EXPECT_EQ(BannerRouter::GetBanner("Shown").game->Name, "Shown");
}

}  // namespace

namespace {

class ListedPackages final : public Engine::AppPackages {
public:
    std::optional<std::vector<std::string>> InstalledPackages() override { return installed; }
    bool Launch(std::string_view) override { return false; }
    std::vector<std::string> installed;
};

TEST_F(CrossPromotion, AnInstalledGameTappedHerePaysItsRewardOnceAndOneInstalledWithoutATapNever) {
    auto packages = std::make_shared<ListedPackages>();
    packages->installed = {"net.test.orchard", "NET.TEST.HARBOR"};
    Engine::AppPackages::SetCurrent(packages);
    // The list of installed apps is cached, so a list read earlier would hide the one set here.
    ExternalAppTools::ClearAppsCache();
    const auto game = [](int id, const char* bundle, bool clicked) {
        auto made = std::make_shared<GamePromo>(id);
        made->Bundle = bundle;
        made->Name = bundle;
        made->Clicked = clicked;
        // Set on all three games, tapped or not, so a remembered name alone must not earn the
        // reward.
        made->LastClickName = "icon";
        return made;
    };
    // Tapped and installed, installed without a tap, and tapped but not installed: only the first
    // may pay.
    const std::vector<std::shared_ptr<GamePromo>> games{
        game(1, "net.test.orchard", true), game(2, "net.test.harbor", false), game(3, "net.test.lighthouse", true)};
    PlayerItems* items = PlayerItems::Current();
    ASSERT_TRUE(items);
    const double gems = items->ItemCount(1);
    // The result comes later, so `Await` has to finish before the item count and the flags are
    // read.
    auto first = BannerReward::TryReward(games, {Item(1, 10)});
    EXPECT_TRUE(Await(first, 5));
    EXPECT_EQ(items->ItemCount(1), gems + 10);
    // Paying sets `Rewarded` and clears `Clicked`, so the same tap cannot count again.
    EXPECT_TRUE(games[0]->Rewarded && games[0]->Installed && !games[0]->Clicked);
    EXPECT_TRUE(games[1]->Installed) << "package ids compare without regard to case";
    EXPECT_FALSE(games[1]->Rewarded) << "installed without a tap here";
    EXPECT_FALSE(games[2]->Installed || games[2]->Rewarded);

    // Now no game qualifies: the first is already rewarded, the second was never tapped and the
    // third is still not installed.
    auto second = BannerReward::TryReward(games, {Item(1, 10)});
    EXPECT_FALSE(Await(second, 5)) << "a reward is paid once";
    EXPECT_EQ(items->ItemCount(1), gems + 10);
    // The package list and its cache outlive the test, so both are reset for whatever runs next.
    Engine::AppPackages::SetCurrent(nullptr);
    ExternalAppTools::ClearAppsCache();
}

}  // namespace
