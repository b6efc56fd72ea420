// The social adapters over the desktop's test network, the avatar set, and the friends and saved-games widgets,
// against the fixture's scripted server.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NetworkFixture.h"
#include "core/json/JSONHelper.h"
#include "core/requests/Messages.h"
#include "core/tools/StringUtils.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "network/ProfileController.h"
#include "network/ProfileDispatcher.h"
#include "network/avatars/AvatarsController.h"
#include "network/social/SocialManager.h"
#include "network/social/TestSocialNetwork.h"
#include "network/ui/UIInfoItems.h"
#include "network/ui/UIProfileCard.h"
#include "network/ui/UIProfiles.h"
#include "platform/Image.h"
#include "platform/graphics/Texture.h"
#include "platform/services/SocialNetwork.h"
#include "player/Player.h"
#include "player/storage/PlayerProfile.h"
#include "player/storage/ZipFile.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/quests/SocialQuests.h"

using namespace Dravik;
using Engine::JsonArray;
using Engine::JsonObject;

namespace {

// Starts a player over the scripted server but does not connect; a test that needs an account
// calls Connect. Requests gather in sent and are served from answers in order, and one without an
// answer ends up in stalled.
class SocialTest : public NetworkTesting::ProfileFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        StartPlayer();
        ProfileDispatcher::Init();
        // Gives each test its own picture cache, so a first launch really begins with an empty
        // folder.
        AvatarsController::UseDataFolder(folder.Path());
    }
    void TearDown() override {
        AvatarsController::ResetStatics();
        SocialManagerController::ResetStatics();
        // The network adapters are registered globally, so a test's network has to be taken out
        // again before the next test.
        Engine::SocialNetwork::Use("fb", nullptr);
        Engine::SocialNetwork::Use("gpgs", nullptr);
        ProfileFixture::TearDown();
    }

    static Engine::HttpResponse Data(JsonObject data) {
        // Count is read before the field is added, so the value equals the final number of fields:
        // an answer with id, name and avatar gets vsign 4.
        data.Set("vsign", static_cast<int>(data.Count()) + 1);
        return Answer(JsonObject{{"data", std::move(data)}}.ToJson());
    }
    /// An init of user 7 whose friends are users 8 and 9.
    void Connect(JsonObject global = {}) {
        // Each friend's level equals its id, 8 or 9, so a mix-up of the two is visible on screen.
        JsonArray friends;
        for (int id : {8, 9})
            friends.Add(JsonObject{
                {"user_id", 7},
                {"friend_id", id},
                {"status", 1},
                {"data", JsonObject{{"name", "Friend " + std::to_string(id)}, {"avatar", "def:1"}, {"level", id}}}});
        answers.push_back(Data({{"id", 7},
                                {"name", "Player"},
                                {"avatar", "def:0"},
                                {"profile", JsonObject{{"id", 70}, {"level", 1}}},
                                {"friends", std::move(friends)},
                                {"gl_data", std::move(global)}}));
        auto init = ProfileController::InitTask();
        // The answer was queued before the task was created, so the init can finish inside this
        // wait.
        Await(init);
        ASSERT_TRUE(ProfileController::IsInitializing());
        // Tests count requests from here on, without the init.
        sent.clear();
    }

    /// A picture large enough that the cache keeps it (a file under 200 bytes counts as a broken download).
    static Engine::HttpResponse Picture(int seed) {
        // 32 * 32 * 4 = 4096 bytes of noise hardly compress, which keeps the PNG well over the
        // limit; a single colour would shrink to very little.
        Engine::Image image{32, 32, std::vector<uint8_t>(32 * 32 * 4)};
        uint32_t noise = 12345u + static_cast<uint32_t>(seed);
        // A small generator that depends only on the seed, so every run yields the same picture.
        // The unsigned product wraps by definition, and the top byte is taken because the low bits
        // of such a generator repeat soon.
        for (uint8_t& byte : image.pixels) byte = static_cast<uint8_t>((noise = noise * 1103515245u + 12345u) >> 24);
        const std::vector<uint8_t> png = image.EncodePng();
        return Answer(std::string(png.begin(), png.end()));
    }
    static JsonObject AvatarSet(JsonArray names, std::string version) {
        // The pattern's {0} stands for the picture's name, so "ok" is fetched from avatars/ok.png.
        // The version travels as text.
        return JsonObject{{"avatars", std::move(names)},
                          {"avatars_data", JsonArray{"avatars/{0}.png", std::move(version)}}};
    }
    void Refresh() {
        auto refresh = AvatarsController::SaveAvatars();
        Await(refresh);
    }
    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        for (const auto& request : sent) urls.push_back(request.url);
        return urls;
    }

    /// A widget of the shipped content under a canvas.
    template <typename T>
    T* Make(const std::string& prefab) {
        Engine::Node* root = scene->CreateRoot("Interface");
        // The prefab is placed under a canvas of its own with each call, so two widgets made here
        // never share a parent.
        root->AddComponent<Engine::Canvas>();
        Engine::Node* made = Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab(prefab), root);
        made->SetActive(true);
        T* found = made->GetComponent<T>();
        // The component may sit on the prefab's root or on one of its direct children, but is not
        // searched for deeper. Null means it was not found, which the tests check.
        if (!found)
            for (const auto& child : made->Children())
                if ((found = child->GetComponent<T>())) break;
        return found;
    }
};

TEST_F(SocialTest, TheAvatarCacheFetchesOnlyWhatItLacksOrWhatANewerSetReplaces) {
    Connect();
    int announced = 0;
    AvatarsController::OnIndexComplete.Add(Engine::Key("test"), [&] { ++announced; });
    struct Step {
        const char* what;
        std::string version;
        size_t downloads;
    };
    const Step steps[] = {{"a first launch fetches every picture", "1", 2},
                          {"the same version fetches nothing", "1", 0},
                          {"a newer version fetches every picture again", "2", 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ProfileController::globalData = AvatarSet(JsonArray{"0", "1"}, step.version);
        sent.clear();
        // Two pictures are offered in each step, even where none should be fetched, so a needless
        // download would succeed and be counted.
        answers.push_back(Picture(1));
        answers.push_back(Picture(2));
        Refresh();
        EXPECT_EQ(sent.size(), step.downloads);
        // Drops the unused pictures, so they cannot answer a request of the next step.
        answers.clear();
        ASSERT_EQ(AvatarsController::avatars().size(), 2u);
        EXPECT_NE(AvatarsController::avatars()[1].second, nullptr);
        EXPECT_EQ(store->GetInt(AvatarsController::VersionKey), std::stoi(step.version));
    }
    // The event is raised for each refresh, including the second one, which downloads nothing.
    EXPECT_EQ(announced, 3);
    EXPECT_TRUE(std::filesystem::exists(AvatarsController::BasePath() / "1.png"));
}

TEST_F(SocialTest, APictureOfAnEarlierSetGoesOnceNoViewShowsIt) {
    // Every connection loads the set anew: a view that showed a picture of the last set shows one of this set.
    Connect();
    ProfileController::globalData = AvatarSet(JsonArray{"0"}, "1");
    answers.push_back(Picture(1));
    Refresh();
    Engine::Node* root = scene->CreateRoot("Interface");
    root->AddComponent<Engine::Canvas>();
    auto* image = root->AddChild("Avatar")->AddComponent<Engine::RawImage>();
    // A weak pointer, so the test itself does not keep the picture alive while it watches for its
    // end.
    std::weak_ptr<const Engine::Image> earlier = AvatarsController::GetAvatar("def:0");
    AvatarsController::Show(image, earlier.lock());
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_EQ(AvatarsController::TextureOf(earlier.lock()), image->GetTexture()) << "one texture per picture";
    // The version is unchanged and no answer is queued, so the picture comes from the cache
    // folder, as a new object.
    Refresh();
    // Until this line the view still shows the old picture; moving it to the new one gives up the
    // last hold on the old.
    AvatarsController::Show(image, AvatarsController::GetAvatar("def:0"));
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_TRUE(earlier.expired());
}

TEST_F(SocialTest, ADownloadThatOutlivesTheStoreWritesTheVersionIntoItsSuccessor) {
    Connect();
    ProfileController::globalData = AvatarSet(JsonArray{"0"}, "3");
    auto refresh = AvatarsController::SaveAvatars();
    Frames(5);
    // No answer was queued, so the download hangs until the test answers it by hand.
    ASSERT_EQ(stalled.size(), 1u);
    // A restart of the game meanwhile gives the registry a new store; the old one is gone for the game.
    const std::unique_ptr<Engine::Preferences> previous = std::move(store);
    std::filesystem::create_directories(folder.Path() / "again");
    // A second store in a folder of its own. The old object stays alive in previous, so a version
    // written there instead would simply be missing from the new one.
    store = std::make_unique<Engine::Preferences>(folder.Path() / "again", clock);
    PlayerProfileLocal::UsePreferences(store.get());
    ProfileDispatcher::UsePreferences(store.get());
    // Answers the request that was started under the old store.
    stalled.front()(Picture(0));
    Await(refresh);
    // The key has to be looked up in the store of the moment, not in one remembered when the
    // download began.
    EXPECT_EQ(store->GetInt(AvatarsController::VersionKey), 3);
}

TEST_F(SocialTest, OldArchivesArePackedAgainUnderTheCurrentPasswordAndSentWithTheirSummary) {
    Connect();
    SaveDictionary old;
    old.Set("player", "{\"level\":7}");
    Engine::JsonArray zip;
    // The archive travels as a list of numbers, one per byte, locked with a password made from the
    // piece the server sends along as "pass".
    for (uint8_t byte : ZipFile::Save(old, PlayerProfile::GetPassword("oldpiece"))) zip.Add(static_cast<int>(byte));
    const std::string summary = R"({"level":7})";
    // Counts only login requests, as a successful login is followed by one that updates the name.
    auto socialRequests = [this] {
        return std::ranges::count_if(sent, [](const auto& request) { return request.url.ends_with("/Social"); });
    };
    auto sentData = [this](size_t at) { return *JsonObject::FromJson(NetworkTesting::Field(sent.at(at), "data")); };
    // True only if the entry decodes from Base64, opens with the current player's password and
    // holds the same values as the old save; an archive passed on under its old password would
    // fail.
    auto readsAsOld = [&](const JsonObject& entry) {
        const auto bytes = StringUtils::Decode(JSONHelper::Get<std::string>(&entry, "save", ""));
        SaveDictionary read;
        return ZipFile::Load(&bytes, read, PlayerProfile::GetPassword(Player::Sole())) && read == old;
    };

    // The player's own old save: a second login request carries it; a missing value of the summary is null.
    answers.push_back(Data({{"id", 7}, {"zip", zip}, {"pass", "oldpiece"}, {"data", summary}}));
    // Answers the second request, the one that carries the repacked save.
    answers.push_back(Data({{"id", 12}, {"name", "Mara"}, {"profile", JsonObject{{"id", 120}, {"level", 7}}}}));
    auto login = ProfileController::OnLogin("fb", "mara", "Mara", "");
    Await(login);
    ASSERT_EQ(socialRequests(), 2);  // then the name's update
    JsonObject second = sentData(1);
    EXPECT_EQ(JSONHelper::Get<std::string>(&second, "sid", ""), "mara");
    EXPECT_TRUE(readsAsOld(second));
    // The summary held only a level, so the other two values are sent as null for the player's own
    // save.
    EXPECT_EQ(second.Find("add_data")->ToJson(), R"({"level":7,"coin":null,"gem":null})");
    // The id comes from the second answer; the 7 of the first, which only delivered the archive,
    // is not taken.
    EXPECT_EQ(ProfileDispatcher::DravikUserId(), 12);

    // An empty or unreadable archive gives no answer to parse, and no second request.
    for (const Engine::JsonArray& broken : {Engine::JsonArray{}, Engine::JsonArray{1, 2, 3}}) {
        sent.clear();
        answers.push_back(Data({{"id", 7}, {"zip", broken}, {"pass", "oldpiece"}}));
        auto again = ProfileController::OnLogin("fb", "mara", "Mara", "");
        Await(again);
        EXPECT_EQ(socialRequests(), 1);
        // Still 12: the id 7 that came with the broken archive has been ignored.
        EXPECT_EQ(ProfileDispatcher::DravikUserId(), 12);
    }

    // Friends' old saves: only those of friends asked about and that read go back, named and pictured by default.
    sent.clear();
    // Three offers of which one may go back: "stranger" was not asked about, and the second
    // "odile" holds two bytes that are no archive.
    Engine::JsonArray offered{JsonObject{{"sid", "odile"}, {"zip", zip}, {"pass", "oldpiece"}, {"data", summary}},
                              JsonObject{{"sid", "stranger"}, {"zip", zip}, {"pass", "oldpiece"}},
                              JsonObject{{"sid", "odile"}, {"zip", Engine::JsonArray{1, 2}}}};
    answers.push_back(Data({{"saves", offered}}));
    answers.push_back(Data({{"user", JsonObject{{"id", 13}, {"profile", JsonObject{{"id", 130}}}}}}));
    ProfileController::SearchLegacyFriends({SocialData("odile", 0)}, "fb");
    RunFor(1);
    // The search and the return of the repacked saves.
    ASSERT_EQ(sent.size(), 2u);
    const JsonObject sentBack = sentData(1);
    const Engine::JsonArray* back = sentBack.Find("saves")->TryArray();
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Count(), 1u);
    const JsonObject& entry = (*back)[0].AsObject();
    EXPECT_EQ(JSONHelper::Get<std::string>(&entry, "id", ""), "odile");
    // The offer had neither name nor photo, so the defaults are filled in.
    EXPECT_EQ(JSONHelper::Get<std::string>(&entry, "name", ""), "Player");
    EXPECT_EQ(JSONHelper::Get<std::string>(&entry, "photo", ""), "def:0");
    EXPECT_TRUE(readsAsOld(entry));
    // In a friend's summary missing values count as 0, unlike the null in the player's own.
    EXPECT_EQ(entry.Find("add_data")->ToJson(), R"({"level":7,"coin":0,"gem":0})");
    EXPECT_EQ(ProfileDispatcher::DravikUserId(), 13);
}

TEST_F(SocialTest, PictureNamesThatWouldLeaveTheCacheFolderAreSkipped) {
    Connect();
    // The length is given because a plain literal would end at the zero byte and leave only "x".
    const std::string withNul("x\0y", 3);
    ProfileController::globalData = AvatarSet(JsonArray{"../../outside", "a/b", "c\\d", "", withNul, "ok"}, "1");
    // Six pictures for six names, so fetching a forbidden one would succeed and show in the
    // addresses.
    for (int i = 0; i < 6; ++i) answers.push_back(Picture(i));
    Refresh();
    ASSERT_EQ(Urls().size(), 1u);
    EXPECT_TRUE(Urls()[0].ends_with("/avatars/ok.png")) << Urls()[0];
    // "../../outside" must leave no file at this place outside the cache.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "outside.png"));
    ASSERT_EQ(AvatarsController::avatars().size(), 1u);
    EXPECT_EQ(AvatarsController::avatars()[0].first, "ok");
}

TEST_F(SocialTest, ASetDescriptionThatIsNotTwoElementsWithAWholeVersionChangesNothing) {
    Connect();
    ProfileController::globalData = AvatarSet(JsonArray{"0"}, "3");
    answers.push_back(Picture(0));
    Refresh();
    ASSERT_EQ(AvatarsController::avatars().size(), 1u);
    // In order: no description, one element instead of two, a version with a fraction, a version
    // that is a word, a plain string in place of the list, and nothing at all.
    const JsonObject broken[] = {
        JsonObject{{"avatars", JsonArray{"0"}}},
        JsonObject{{"avatars", JsonArray{"0"}}, {"avatars_data", JsonArray{"avatars/{0}.png"}}},
        JsonObject{{"avatars", JsonArray{"0"}}, {"avatars_data", JsonArray{"avatars/{0}.png", "4.5"}}},
        JsonObject{{"avatars", JsonArray{"0"}}, {"avatars_data", JsonArray{"avatars/{0}.png", "new"}}},
        JsonObject{{"avatars", JsonArray{"0"}}, {"avatars_data", "avatars/{0}.png"}},
        JsonObject{},
    };
    for (const JsonObject& global : broken) {
        SCOPED_TRACE(global.ToJson());
        ProfileController::globalData = global;
        sent.clear();
        Refresh();
        // A bad description is turned down before any download, and the set and stored version 3
        // stay as they were.
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(AvatarsController::avatars().size(), 1u);
        EXPECT_EQ(store->GetInt(AvatarsController::VersionKey), 3);
    }
    // A set without names is an empty set.
    ProfileController::globalData = JsonObject{{"avatars_data", JsonArray{"avatars/{0}.png", "5"}}};
    Refresh();
    // The description is valid here, so unlike the broken ones it is applied: the old picture goes
    // and the version moves on to 5.
    EXPECT_TRUE(AvatarsController::avatars().empty());
    EXPECT_EQ(store->GetInt(AvatarsController::VersionKey), 5);
}

TEST_F(SocialTest, AnAvatarValueNamesAPictureFromItsFifthCharacterOn) {
    Connect();
    ProfileController::globalData = AvatarSet(JsonArray{"7", "default"}, "1");
    answers.push_back(Picture(1));
    answers.push_back(Picture(2));
    Refresh();
    const auto seven = AvatarsController::avatars()[0].second;
    // If this were null, an unknown avatar that also gives null would count as found.
    ASSERT_NE(seven, nullptr);
    const std::pair<std::string, bool> cases[] = {{"def:7", true},
                                                  {"xyz:7", true},
                                                  {"def:8", false},
                                                  {"def:", false},
                                                  {"", false},
                                                  {"7", false},
                                                  {"https://pictures.test/7.png", false}};
    // Compares only with picture 7; what the other values yield instead is left open.
    for (const auto& [value, found] : cases) EXPECT_EQ(AvatarsController::GetAvatar(value) == seven, found) << value;
}

TEST_F(SocialTest, APersonOfANetworkAnswerIsReadWhateverItsIdIsCalled) {
    struct Case {
        std::string json;
        std::string id;
        std::string name;
        std::string photo;
    };
    const Case cases[] = {
        {R"({"id":"41","name":"  Mara  ","picture":{"data":{"url":"https://p.test/m.png"}}})", "41", "Mara",
         "https://p.test/m.png"},
        {R"({"\"id":"42","first_name":"Odile"})", "42", "Odile", ""},
        {R"({"uid":43,"name":"Bram"})", "43", "Bram", ""},
        {R"({"error":{"message":"expired"}})", R"({"error":{"message":"expired"}})", "", ""},
        {R"({"id":"44","name":"\\u0411\\u0440\\u0430\\u043c"})", "44", "Брам", ""},
    };
    for (const Case& c : cases) {
        auto object = JsonObject::FromJson(c.json);
        ASSERT_TRUE(object) << c.json;
        // Also trims the name: "  Mara  " becomes "Mara".
        auto person = SocialWrapper::Parse(&*object);
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->socialID, c.id) << c.json;
        EXPECT_EQ(person->name, c.name) << c.json;
        EXPECT_EQ(person->photoURL, c.photo) << c.json;
        EXPECT_EQ(person->userId, 0);
    }
    EXPECT_EQ(SocialWrapper::Parse(nullptr), nullptr);
}

TEST_F(SocialTest, ALoginOnTheTestNetworkLinksTheAccountOnTheServer) {
    auto network = std::make_shared<TestSocialNetwork>("fb");
    // Registered before the adapter is built, so the adapter finds the test network under "fb".
    Engine::SocialNetwork::Use("fb", network);
    FBSocialWrapper adapter;
    EXPECT_EQ(FBSocialWrapper::Permissions(), std::vector<std::string>{"gaming_profile"});
    Connect();
    int logins = 0;
    SocialWrapper::OnLogin.Add(Engine::Key("test"), [&](SocialWrapper*) { ++logins; });
    // Picks an account directly, with no login dialog; sent is then cleared so that only what
    // CallOnLogin causes is counted.
    network->Choose("test-mara");
    ASSERT_TRUE(adapter.isLoggedIn());
    sent.clear();
    // One answer for two requests: the name's update gets none, but it is recorded in sent all the
    // same.
    answers.push_back(Data({{"id", 7}, {"name", "Player"}, {"avatar", "def:1"}}));
    adapter.CallOnLogin();
    Frames(5);
    EXPECT_EQ(logins, 1);
    // The social login, then the name the login chose goes up.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].url.ends_with("/Social")) << sent[0].url;
    EXPECT_NE(NetworkTesting::Field(sent[1], "data").find("\"name\":\"Mara\""), std::string::npos);
    auto payload = JsonObject::FromJson(NetworkTesting::Field(sent[0], "data"));
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->Find("key")->AsString(), "fb");
    EXPECT_EQ(payload->Find("sid")->AsString(), "test-mara");
    // The name of the chosen account wins over "Player" from the server's answer.
    EXPECT_EQ(ProfileDispatcher::GetCurrent()->name, "Mara");
    // Logged in, a login does nothing, not even its callback.
    bool called = false;
    adapter.Login([&] { called = true; });
    EXPECT_FALSE(called);
    adapter.Logout();
    EXPECT_FALSE(adapter.isLoggedIn());
}

TEST_F(SocialTest, ALoginThePlayerCancelsOnTheTestNetworkIsNoError) {
    auto network = std::make_shared<TestSocialNetwork>("fb");
    Engine::SocialNetwork::Use("fb", network);
    FBSocialWrapper adapter;
    Dravik::Messages::ResultCallback answer;
    const Engine::Key asked("login question");
    // Takes the place of the dialog: nothing is shown, and the callback is kept so the test can
    // press a button itself.
    Dravik::Messages::OnDialogRequested.Add(
        asked, [&](const std::string&, const Dravik::Messages::ResultCallback& onResult, const std::string&,
                   const Dravik::Messages::Icons&, bool, const std::vector<std::string>&) { answer = onResult; });
    bool called = false;
    adapter.Login([&] { called = true; });
    ASSERT_TRUE(answer);
    log.clear();
    answer(2);  // the cancel button, after the two accounts
    // The caller hears of the end of a cancelled login too, and has to ask the adapter whether
    // anyone is logged in.
    EXPECT_TRUE(called);
    EXPECT_FALSE(adapter.isLoggedIn());
    for (const std::string& line : log) EXPECT_EQ(line.find("login error"), std::string::npos) << line;
    // The handler refers to the local answer, so it must not outlive the test.
    Dravik::Messages::OnDialogRequested.RemoveAll(asked);
}

TEST_F(SocialTest, TheNetworkStartsInEnglishAndTheLinkThatOpenedTheGameIsOnlyLogged) {
    using Link = Engine::SocialNetwork::AppLink;
    struct Case {
        std::optional<Link> link;
        std::vector<std::string> lines;
    };
    // No link at all, a link without a target, and a complete one. The second writes two lines,
    // the raw result and then the missing address.
    const Case cases[] = {
        {std::nullopt, {"Deep link: result NULL! "}},
        {Link{R"({"target_url":null})", ""}, {R"(Deep link raw result: {"target_url":null})", "Deep link: url NULL! "}},
        {Link{R"({"target_url":"https://mendwick.net/"})", "https://mendwick.net/"},
         {R"(Deep link raw result: {"target_url":"https://mendwick.net/"})"}},
    };
    for (const Case& c : cases) {
        auto network = std::make_shared<TestSocialNetwork>("fb");
        // Set before Init, which reads the link and writes the lines.
        network->appLink = c.link;
        Engine::SocialNetwork::Use("fb", network);
        log.clear();
        FBSocialWrapper adapter;
        adapter.Init();
        EXPECT_EQ(network->Locale(), "en_US");
        EXPECT_EQ(network->Activations(), 1);
        std::vector<std::string> lines;
        for (const std::string& line : log)
            if (line.find("Deep link") != std::string::npos) lines.push_back(line.substr(line.find("Deep link")));
        // Compares the full list, so an extra line would fail as well as a missing one.
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(SocialTest, TheSocialQuestAsksTheSocialManagersNetworkAdapter) {
    FaceBookQuestController::ResetStatics();
    SocialManagerController::Init();
    EXPECT_EQ(FaceBookQuestController::Status(), UIQuestBox::Modes::NotReady) << "no social manager yet";
    auto network = std::make_shared<TestSocialNetwork>("fb");
    Engine::SocialNetwork::Use("fb", network);
    auto* manager = scene->CreateRoot("Social")->AddComponent<SocialManager>();
    ASSERT_EQ(SocialManager::Instance(), manager);
    // The manager may have registered an adapter for this key when it was created; one is added
    // only if it is lacking.
    if (!SocialManagerController::GetSocial(manager, SocialManager::FBKey))
        manager->RegisterSocial(std::make_unique<FBSocialWrapper>());
    EXPECT_EQ(FaceBookQuestController::Status(), UIQuestBox::Modes::Ready);
    network->Choose("test-mara");
    // Logging in is enough to move the quest from Ready to Collect; its status follows the
    // adapter's login state.
    EXPECT_EQ(FaceBookQuestController::Status(), UIQuestBox::Modes::Collect);
    FaceBookQuestController::FBButtonPressed(Item(0, 5));
    // Pressing the button in the Collect state advances the quest by one stage.
    EXPECT_EQ(FaceBookQuestController::QuestStage(), 1);
    FaceBookQuestController::ResetStatics();
}

TEST_F(SocialTest, AnAdapterThatNoBuildListsIsNotFound) {
    SocialManager manager;
    EXPECT_EQ(SocialManagerController::GetSocial(&manager, "fb"), nullptr);
    // A missing manager is answered with null as well, not only a missing adapter.
    EXPECT_EQ(SocialManagerController::GetSocial(nullptr, "fb"), nullptr);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("\"fb\""), std::string::npos) << log.back();
}

TEST_F(SocialTest, ASaveCardOrFriendEntryStaysUntilTheServerHasDeletedIt) {
    Connect();
    auto* card = Make<SaveUIItem>("network/save_card");
    auto* friendEntry = Make<FriendUIItem>("network/friend_entry");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(friendEntry, nullptr);
    card->Init(SaveInfo(5, 70, {{"level", "3"}}, "01.03.27 12:00"), nullptr);
    // User 8 is one of the two friends that Connect has loaded.
    friendEntry->Init(8, false);
    // A cut connection, then an error answer: the save and the friend are still on the server.
    for (const Engine::HttpResponse& failure : {CutConnection(), Answer(R"({"error":"no such save"})")}) {
        // Five copies of the failure leave enough for repeated tries; whatever is left over is
        // cleared after both attempts.
        for (int i = 0; i < 5; ++i) answers.push_back(failure);
        auto deleting = card->DeleteSave();
        Await(deleting);
        auto removing = friendEntry->RemoveFriend();
        Await(removing);
        answers.clear();
        // Checked after the task has ended, so the card is not merely waiting for its answer.
        EXPECT_TRUE(card->GetNode().ActiveSelf());
        EXPECT_TRUE(friendEntry->GetNode().ActiveSelf());
    }
    answers.push_back(Data({{"deleted", 1}}));
    auto deleting = card->DeleteSave();
    Await(deleting);
    EXPECT_FALSE(card->GetNode().ActiveSelf());
    answers.push_back(Data({{"user", JsonObject{{"id", 7}, {"name", "Player"}}}}));
    auto removing = friendEntry->RemoveFriend();
    Await(removing);
    // The answer's user has no friends listed, and the entry goes once the server has confirmed.
    EXPECT_FALSE(friendEntry->GetNode().ActiveSelf());
}

TEST_F(SocialTest, ADeletedSaveOrGameLeavesTheListTheSavesWindowShowsAgainWithoutTheServer) {
    Connect();
    ProfileDispatcher::DravikProfileId(70);
    auto* panel = Make<UIProfiles>("network/saves_window");
    ASSERT_NE(panel, nullptr);
    // Its own request for the list goes unanswered and ends; the list it kept from before is this one.
    for (int i = 0; i < 1200 && panel->isLoading; ++i) Frame();
    ASSERT_FALSE(panel->isLoading);
    panel->cachedProfiles = {
        GameProfileInfo(70, 4, "01.03.27 10:00",
                        {SaveInfo(5, 70, {}, "01.03.27 12:00"), SaveInfo(6, 70, {}, "02.03.27 12:00")}),
        GameProfileInfo(71, 2, "01.03.27 09:00", {SaveInfo(8, 71, {}, "01.03.27 11:00")})};
    // Turns the kept list into short texts: game 70 with saves 5 and 6 reads "70: 5 6".
    auto cached = [&] {
        std::vector<std::string> games;
        for (const GameProfileInfo& game : panel->cachedProfiles) {
            std::string saves = std::to_string(game.id) + ":";
            for (const SaveInfo& save : game.saves) saves += " " + std::to_string(save.id);
            games.push_back(saves);
        }
        return games;
    };
    // Creates the item below the panel's own node, as part of the window whose list it should
    // change.
    auto inPanel = [&](const char* prefab) {
        Engine::Node* made =
            Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab(prefab), &panel->GetNode());
        made->SetActive(true);
        return made;
    };
    auto* card = inPanel("network/save_card")->GetComponent<SaveUIItem>();
    card->Init(SaveInfo(5, 70, {}, "01.03.27 12:00"), nullptr);
    answers.push_back(Data({{"deleted", 1}}));
    auto deleting = card->DeleteSave();
    Await(deleting);
    // Only save 5 is gone; its game and the other game's save remain.
    EXPECT_EQ(cached(), (std::vector<std::string>{"70: 6", "71: 8"}));
    // The device's own game is never deleted; another one is.
    for (int32_t id : {70, 71}) {
        auto* entry = inPanel("network/profile_entry")->GetComponent<ProfileUIItem>();
        entry->Init(GameProfileInfo(id, 2, "01.03.27 09:00", {}), true);
        // No answer is queued and no frame runs before the check, so the kept list changes at
        // once, without waiting for the server.
        entry->RemoveProfile();
    }
    // Game 70 is the current profile and stays, although its entry was in delete mode too.
    EXPECT_EQ(cached(), (std::vector<std::string>{"70: 6"}));
}

TEST_F(SocialTest, AFriendEntryShowsTheLevelOnlyWhenTheServerKnowsIt) {
    Connect();
    // A friend who has not reached the minimum save level yet has sent no save copy, and the server names level 0.
    ProfileDispatcher::AddData(std::make_shared<ProfileInfo>(12, "Newcomer", "def:2", 120, "", "EN", 0));
    struct Case {
        int32_t id;
        const char* level;  // none: no level shown
    };
    // 12 is known with level 0 and 404 is not known at all; both show nothing. 9 follows 12 on
    // purpose: the one reused entry has to bring back a badge it has hidden.
    const Case cases[] = {{8, "8"}, {12, nullptr}, {9, "9"}, {404, nullptr}};
    auto* entry = Make<FriendUIItem>("network/friend_entry");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->levelBadge, nullptr);
    for (const Case& c : cases) {
        entry->Init(c.id, false);
        EXPECT_EQ(entry->levelBadge->ActiveSelf(), c.level != nullptr) << c.id;
        // The text is emptied along with the badge, so no level of the previous friend is left
        // behind.
        EXPECT_EQ(entry->level->GetText(), c.level ? c.level : "") << c.id;
        // Ends the entry's use for this friend before Init gives it the next one.
        entry->Deinit();
    }
}

TEST_F(SocialTest, TheProfileWindowShowsTheStoredOfflineModeFromTheStart) {
    ProfileDispatcher::OfflineMode(true);
    auto* window = Make<UIProfileCard>("network/saves_window");
    ASSERT_NE(window, nullptr);
    window->Initialize();
    // The mode was stored before the window existed, so the window has to read it while it starts
    // and cannot rely on a change event.
    EXPECT_EQ(window->Mode(), static_cast<int>(UIProfileCard::Modes::Offline));
    ProfileDispatcher::OfflineMode(false);
    // The second change comes while the window is there, and it follows without being initialised
    // again.
    EXPECT_EQ(window->Mode(), static_cast<int>(UIProfileCard::Modes::Normal));
}

TEST_F(SocialTest, AProfileEntryShowsItsStateAndOnlyTheTappedEntryOpens) {
    ProfileDispatcher::DravikProfileId(70);
    const SaveInfo save(5, 0, {{"level", "4"}}, "01.03.27 12:00");
    struct Case {
        int id;
        bool withSave;
        bool deleteMode;
        ProfileUIItem::ProfileModes mode;
    };
    // 70 is the current profile and stays Active even in delete mode. 71 has a save and switches
    // between Off and DeleteMode. 72 has no save and stays Local in both.
    const Case cases[] = {
        {70, true, false, ProfileUIItem::ProfileModes::Active},
        {70, true, true, ProfileUIItem::ProfileModes::Active},
        {71, true, false, ProfileUIItem::ProfileModes::Off},
        {71, true, true, ProfileUIItem::ProfileModes::DeleteMode},
        {72, false, false, ProfileUIItem::ProfileModes::Local},
        {72, false, true, ProfileUIItem::ProfileModes::Local},
    };
    std::vector<ProfileUIItem*> entries;
    for (const Case& c : cases) {
        auto* entry = Make<ProfileUIItem>("network/profile_entry");
        ASSERT_NE(entry, nullptr);
        std::vector<SaveInfo> saves;
        if (c.withSave) saves.push_back(save);
        entry->Init(GameProfileInfo(c.id, 4, "01.03.27 10:00", saves), c.deleteMode);
        EXPECT_EQ(entry->activeModeSwitcher->Mode(), static_cast<int>(c.mode)) << c.id << " " << c.deleteMode;
        entries.push_back(entry);
    }
    // One number per entry in the order of cases, 1 for an open entry and 0 for a closed one.
    auto open = [&] {
        std::vector<int> modes;
        for (ProfileUIItem* entry : entries) modes.push_back(entry->selectModeSwitcher->Mode());
        return modes;
    };
    entries[2]->Select();
    // Entries 2 and 3 show the same game 71, yet only the tapped one opens: the choice goes by
    // entry, not by game id.
    EXPECT_EQ(open(), (std::vector<int>{0, 0, 1, 0, 0, 0}));
    entries[4]->Select();
    // Opening another entry closes the one that was open.
    EXPECT_EQ(open(), (std::vector<int>{0, 0, 0, 0, 1, 0}));
    entries[4]->Select();
    // A second tap on the open entry closes it and leaves none open.
    EXPECT_EQ(open(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

TEST_F(SocialTest, TheOwnProfilePanelShowsItsOwnPictureForAnAvatarTheSetLacks) {
    Connect();
    Engine::Node* root = scene->CreateRoot("Interface");
    root->AddComponent<Engine::Canvas>();
    Engine::Node* node = root->AddChild("Me");
    // Kept inactive while the panel is put together, so that it wakes with its avatar reference
    // already set.
    node->SetActive(false);
    auto* image = node->AddChild("Avatar")->AddComponent<Engine::RawImage>();
    auto picture = std::make_shared<Engine::Texture>();
    image->SetTexture(picture);
    auto* panel = node->AddComponent<UIProfilePanel>();
    panel->avatar = Engine::Ref<Engine::RawImage>(image);
    node->SetActive(true);
    ProfileDispatcher::GetCurrent()->_photoUrl("def:9");  // no picture of the set is named 9
    // Raised by hand, so the panel redraws with the changed avatar.
    ProfileDispatcher::OnLoadProfile.Raise(ProfileDispatcher::GetCurrent());
    // The texture put there at the start is still shown; a missing picture neither clears the
    // image nor hides it.
    EXPECT_EQ(image->GetTexture(), picture);
    EXPECT_TRUE(image->GetNode().ActiveSelf());
}

TEST_F(SocialTest, AClosedGameOfTheSavesListIsOnlyAsTallAsItsHead) {
    auto* entry = Make<ProfileUIItem>("network/profile_entry");
    ASSERT_NE(entry, nullptr);
    entry->Init(GameProfileInfo(71, 4, "01.03.27 10:00", {SaveInfo(5, 71, {{"level", "4"}}, "01.03.27 12:00")}), false);
    // Forces a layout before measuring, as a rectangle read right after a tap could still have its
    // former size.
    auto height = [&] {
        auto* rect = entry->GetNode().GetComponent<Engine::RectTransform>();
        Engine::LayoutRebuilder::ForceRebuild(*rect);
        return rect->LocalRect().height;
    };
    const float head = entry->GetNode().Find("Head")->GetComponent<Engine::RectTransform>()->LocalRect().height;
    EXPECT_FLOAT_EQ(height(), head) << "closed, the saves leave no gap below the head";
    entry->Select();
    // The margin of 200 asks for real content below the head, not just some spacing.
    EXPECT_GT(height(), head + 200) << "open, the saves are below the head";
    entry->Select();
    EXPECT_FLOAT_EQ(height(), head);
}

TEST_F(SocialTest, TheSaveSummaryStartsWithTheLevelAndCountsWhatThePlayerLacksAsZero) {
    ProfileController::SaveData.clear();
    SaveDataWrapper::Init();
    // The second call must not register the summary again, as the size of 1 below shows.
    SaveDataWrapper::Init();
    ASSERT_EQ(ProfileController::SaveData.size(), 1u);
    player->Save(true);
    Frames(2);
    const auto summary = SaveDataWrapper::ProfileSaveData(player);
    EXPECT_EQ(summary.at("level"), std::to_string(player->level()));
    // Each configured item has to appear, even one the player does not own.
    for (const std::string& name : config().saveDataItems) EXPECT_TRUE(summary.contains(name)) << name;
    EXPECT_TRUE(SaveDataWrapper::ProfileSaveData(nullptr).empty());
    config().saveDataItems = {"coins", "no_such_item"};
    // Builds the summary anew from the changed list; an item name the game does not know is kept,
    // with the value "0".
    SaveDataWrapper::OnSaved(player);
    // Items follow the configured order, so the last name of the list is the last entry.
    EXPECT_EQ(SaveDataWrapper::dict.back(), (std::pair<std::string, std::string>{"no_such_item", "0"}));
    SaveDataWrapper::ResetStatics();
}

}  // namespace
