// The profile client against the real game server, started on a free loopback port with a temporary data folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include "../platform/FakeDevice.h"
#include "../platform/TempFolder.h"
#include "NetworkFixture.h"
#include "core/tools/StringUtils.h"
#include "core_ext/localization/Language.h"
#include "gui/requests/GUIController.h"
#include "network/DeepLinkController.h"
#include "network/HotLoadController.h"
#include "network/Invitations.h"
#include "network/ProfileController.h"
#include "network/ProfileDispatcher.h"
#include "network/promo/BannerRouter.h"
#include "platform/Preferences.h"
#include "platform/services/Device.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/storage/PlayerProfile.h"
#include "services/remote/FirebaseController.h"
#include "statistics/Statistics.h"
#include "statistics/StatisticsHandleDravik.h"

using namespace Dravik;

namespace {

/// The server process: started by the test, stopped (killed) by it.
class ServerProcess {
public:
    explicit ServerProcess(std::filesystem::path data) : data(std::move(data)) {}
    // A failed ASSERT leaves a test early; the destructor still ends the child process then.
    ~ServerProcess() { Kill(); }

    // Port 0 leaves the choice to the system; the port really bound is read from the server's
    // first output line. A restart passes the earlier port, so that addresses already handed to
    // the client stay valid. The ASSERTs need this to be a void function.
    void Start(int wantedPort = 0) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const std::string script = std::string(MENDWICK_TESTS_DIR) + "/../tools/server/server.py";
        // Kept in a named string because args stores only the pointer, which has to live until
        // execvp.
        const std::string portText = std::to_string(wantedPort);
        pid = fork();
        if (pid == 0) {
            // The child's standard output becomes the pipe, through which the parent learns the
            // port.
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            std::vector<const char*> args{"python3",        script.c_str(), "--port",
                                          portText.c_str(), "--data",       data.c_str()};
            for (const std::string& option : options) args.push_back(option.c_str());
            // execvp finds the end of the arguments by this null pointer.
            args.push_back(nullptr);
            execvp("python3", const_cast<char* const*>(args.data()));
            // Reached only when execvp failed. _exit skips the exit handlers and stream buffers
            // copied from the test process; the pipe then closes and the parent's fgets reports
            // the failed start.
            _exit(127);
        }
        // The parent gives up its copy of the write end. Otherwise the pipe would never reach its
        // end if the child died, and fgets would wait forever.
        close(pipeEnds[1]);
        FILE* out = fdopen(pipeEnds[0], "r");
        char line[512] = {};
        // Blocks until the server has printed its line, so a test that goes on after Start has a
        // server that said it is listening.
        ASSERT_TRUE(fgets(line, sizeof line, out)) << "the server did not start";
        fclose(out);
        const std::string text = line;  // "listening on https://127.0.0.1:PORT (certificate ...)"
        const auto colon = text.find(':', text.find("127.0.0.1"));
        port = std::stoi(text.substr(colon + 1));
    }
    // May be called any number of times: pid is 0 before the first start and after each kill. The
    // guard matters, as kill with pid 0 would signal the test's own process group.
    void Kill() {
        if (pid <= 0) return;
        // SIGKILL cannot be handled, so the server gets no chance to finish a request or tidy up;
        // that is the sudden loss the tests want.
        kill(pid, SIGKILL);
        // Waits until the process is really gone, which also removes its zombie entry, before a
        // new server takes the same port and data.
        waitpid(pid, nullptr, 0);
        pid = 0;
    }

    std::filesystem::path data;
    /// More options for the next start.
    std::vector<std::string> options;
    pid_t pid = 0;
    // Keeps its value after Kill, so that Start(server.port) can bring the server back at the same
    // address.
    int port = 0;
};

// Runs the game's network controllers against a live server process. serverData is declared before
// server: its path exists when the process object is built, and the process is ended before the
// folder object is destroyed.
class RealServerTest : public NetworkTesting::ProfileFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        Engine::Http::SetSender({});  // the real exchange over TLS
        // The server has to run first: its port goes into the address below, and its certificate
        // is taken from its data folder. Both settings have to be in place before the player and
        // the controllers start making requests.
        server.Start();
        config().serverUrl = "https://127.0.0.1:" + std::to_string(server.port);
        config().caFile = (serverData.Path() / "cert.pem").string();
        StartPlayer();
        NetworkController::Init();
        ProfileDispatcher::Init();
        ProfileController::Init();
    }
    void TearDown() override {
        // Stops the server before the client side is taken down.
        server.Kill();
        ProfileFixture::TearDown();
    }

    /// Frames with a short real pause each, until the condition holds or the wall-clock time is up.
    template <typename F>
    bool FramesUntil(F condition, double wallSeconds = 20) {
        // A steady clock, so a change of the system time neither shortens nor stretches the limit.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) return true;
            Frame();
            // Game frames pass faster than a real exchange; the pause gives the server process and
            // the sockets time to work.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One last look after the deadline, as the final frame may have fulfilled the condition.
        return condition();
    }

    /// The save copy the server holds for the own user, read back through the game's own download.
    std::optional<SaveDictionary> Download() {
        auto task = ProfileController::Load(ProfileDispatcher::DravikUserId(), 0, 0);
        // Running out of time gives an empty result, which the callers catch with an ASSERT before
        // they read the copy.
        if (!FramesUntil([&] { return task.IsDone(); })) return std::nullopt;
        return task.Result();
    }

    /// The rows of one of the server's tables, read from its database.
    int Rows(const char* table) {
        sqlite3* db = nullptr;
        const std::string path = (serverData.Path() / "mendwick.db").string();
        // Stays -1 when the file, the table or the query fails, so a table that could not be read
        // is never mistaken for one with 0 rows.
        int count = -1;
        // Read only, because the running server owns this database.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            // SQL cannot bind a table name as a parameter, so it is joined into the text; the
            // callers pass literals.
            const std::string sql = std::string("SELECT COUNT(*) FROM ") + table;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                count = sqlite3_column_int(statement, 0);
            sqlite3_finalize(statement);
        }
        // SQLite wants the handle closed even after a failed open, and closing a null handle does
        // nothing.
        sqlite3_close(db);
        return count;
    }

    Engine::Testing::TempFolder serverData;
    ServerProcess server{serverData.Path()};
};

TEST_F(RealServerTest, ANewPlayerAtLevelFiveHasItsSaveCopied) {
    ASSERT_TRUE(FramesUntil([] { return ProfileController::IsInitializing(); })) << "the init was not accepted";
    EXPECT_GT(ProfileDispatcher::DravikUserId(), 0);
    EXPECT_GT(ProfileDispatcher::DravikProfileId(), 0);
    player->level(5);
    player->Save(true);
    ASSERT_TRUE(FramesUntil([] { return ProfileDispatcher::lastSaveTime != 0; })) << "no upload";
    // A save made while the copy travelled goes up a few seconds after it, as the newest one.
    RunFor(ProfileDispatcher::kUploadSpacing + 1);
    // Waits until no exchange holds the gate before the download is asked for.
    ASSERT_TRUE(FramesUntil([] { return !NetworkController::semaphor; }));
    auto copy = Download();
    ASSERT_TRUE(copy);
    // Compares the whole save, not just the level, so anything lost or changed on the way up or
    // down shows here.
    EXPECT_EQ(*copy, Player::GetLastLoadedProfile());
}

TEST_F(RealServerTest, TheServerKilledMidRequestLosesNothing) {
    ASSERT_TRUE(FramesUntil([] { return ProfileController::IsInitializing(); }));
    const int user = ProfileDispatcher::DravikUserId();
    player->level(5);
    player->Save(true);
    server.Kill();  // the upload finds no server
    // The server is already dead, yet the time is expected to change: it marks that an upload was
    // attempted, not that it arrived.
    ASSERT_TRUE(FramesUntil([] { return ProfileDispatcher::lastSaveTime != 0; }));
    ASSERT_TRUE(FramesUntil([] { return !NetworkController::semaphor; })) << "the failed exchange keeps the gate";
    // The failed upload must not have cost the player the local save.
    const SaveDictionary local = Player::GetLastLoadedProfile();
    EXPECT_FALSE(local.Empty());

    // The server comes back on the same port and data: the next save goes up and matches the local one.
    server.Start(server.port);
    player->level(6);
    player->Save(true);
    // Read after Save but before the next frame; the wait below relies on the upload setting a new
    // time in a later frame.
    const int64_t before = ProfileDispatcher::lastSaveTime;
    RunFor(1);
    ASSERT_TRUE(FramesUntil([&] { return ProfileDispatcher::lastSaveTime != before; }));
    // The restarted process knows the account from its data folder, so the player is not given a
    // new id.
    EXPECT_EQ(ProfileDispatcher::DravikUserId(), user);
    auto copy = Download();
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, Player::GetLastLoadedProfile());
}

}  // namespace

namespace {

TEST_F(RealServerTest, MaintenanceIsShownAndEnds) {
    ASSERT_TRUE(FramesUntil([] { return ProfileController::IsInitializing(); }));
    const std::filesystem::path flag = serverData.Path() / "maintenance";
    // The server takes the presence of this file as the sign for maintenance; the client learns of
    // it only from the answer to its next request.
    std::ofstream(flag).put('\n');
    auto list = ProfileController::GetListProfiles(ProfileDispatcher::DravikUserId());
    ASSERT_TRUE(FramesUntil([&] { return list.IsDone(); }));
    EXPECT_TRUE(NetworkController::TechMode());
    EXPECT_FALSE(ProfileController::IsInitializing()) << "not connected during maintenance";

    std::filesystem::remove(flag);
    // The next answer ends the mode, and the client introduces itself again.
    auto probe = NetworkController::SendRequest(ProfileController::passport(),
                                                {{"uid", ProfileDispatcher::DravikUserId()}}, RequestType::GetList);
    ASSERT_TRUE(FramesUntil([&] { return probe.IsDone(); }));
    EXPECT_FALSE(NetworkController::TechMode());
    // Both conditions are needed: the new introduction has been accepted, and the controller is no
    // longer locked.
    ASSERT_TRUE(FramesUntil([] { return ProfileController::IsInitializing() && !ProfileController::locked; }));
}

TEST_F(RealServerTest, ACopyOnTheServerThatIsNoArchiveIsToldAndReplacesNothing) {
    ASSERT_TRUE(FramesUntil([] { return ProfileController::IsInitializing(); }));
    const int user = ProfileDispatcher::DravikUserId();
    // Another device of the account stored a copy that is Base64 but no archive.
    auto stored = NetworkController::SendRequest(ProfileController::passport(),
                                                 {{"uid", user},
                                                  {"pid", ProfileDispatcher::DravikProfileId()},
                                                  {"save", StringUtils::Encode(std::string_view("not a zip"))},
                                                  {"isEnc", 1},
                                                  {"info", Engine::JsonObject{}}},
                                                 RequestType::Save);
    ASSERT_TRUE(FramesUntil([&] { return stored.IsDone(); }));
    ASSERT_TRUE(stored.Result()) << "the server keeps what it is given";
    // Level 7 is set only on the device, so it would be gone if the broken copy replaced the
    // running game.
    player->level(7);

    std::vector<std::string> told;
    GUIController::CallDialog.Add(Engine::Key("test"), [&](std::shared_ptr<DialogList>, const std::string& title, auto,
                                                           auto) { told.push_back(title); });
    int loads = 0;
    Player::OnBeforeLoad.Add(Engine::Key("test"), [&](Player*, bool) { ++loads; });
    // Only errors raised by the load below should be found in the search at the end.
    errors.clear();
    ProfileDispatcher::Load(user, 0, 0, false);
    ASSERT_TRUE(FramesUntil([&] { return !told.empty(); })) << "the player is not told";
    // Leaves time for a second dialog or a late load to show up before the counts are compared.
    RunFor(1);
    // Both handlers refer to local variables of this test, so they have to go before it returns.
    GUIController::CallDialog.RemoveAll(Engine::Key("test"));
    Player::OnBeforeLoad.RemoveAll(Engine::Key("test"));
    // Exactly one dialog: the comparison covers the number of titles as well as the text.
    EXPECT_EQ(told, std::vector<std::string>{Language::Get("server_load_failed_title")});
    EXPECT_EQ(loads, 0) << "the game on the device stays";
    EXPECT_EQ(player->level(), 7);
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& line) { return line.starts_with("Error reading zip file"); }),
              errors.end());
}

TEST_F(RealServerTest, TwoPlayersInviteEachOtherByLinkAndBecomeFriends) {
    ASSERT_TRUE(FramesUntil([] { return ProfileController::IsInitializing(); }));
    const int32_t own = ProfileDispatcher::DravikUserId();
    const std::string ownDevice = NetworkController::device;
    // Another phone, speaking the same protocol with an id of its own.
    auto asOther = [&](Engine::JsonObject params, NetworkPassport passport, RequestType mode) {
        NetworkController::device = "other-phone";
        auto task = NetworkController::SendRequest(passport, std::move(params), mode);
        // EXPECT and not ASSERT, because the lambda returns a value and ASSERT can only return
        // from a void function.
        EXPECT_TRUE(FramesUntil([&] { return task.IsDone(); }));
        NetworkController::device = ownDevice;
        return task.Result();
    };
    auto introduced = asOther({{"model", "Desktop"}, {"UDID", "other-phone"}, {"lang", "EN"}, {"profile_id", 0}},
                              ProfileController::passport(), RequestType::Init);
    ASSERT_TRUE(introduced);
    const int32_t other = static_cast<int32_t>(introduced->Find("id")->AsNumber());
    ASSERT_GT(other, 0);
    // Different ids prove that the server took the changed device id for another player.
    ASSERT_NE(other, own);

    // The other player's link opens this game: an invitation to that player goes out.
    DeepLinkController::ResetStatics();
    const std::string link = DeepLinkController::MakeDeeplink({{"invite", std::to_string(other)}});
    Invitations::Init();
    int changes = 0;
    Invitations::OnFriendsChanged.Add(Engine::Key("test"), [&] { ++changes; });
    Invitations::OpenLink(link);
    scene->CreateRoot("Deep links")->AddComponent<DeepLinkController>();
    FirebaseController::OnInitialized.Raise(true);  // the link service starts: the kept link is handled
    ASSERT_TRUE(FramesUntil([&] { return !Invitations::Invited().empty(); })) << "no invitation went out";
    EXPECT_EQ(Invitations::Invited(), std::vector<int32_t>{other});
    EXPECT_GT(changes, 0);

    // The other player opens this player's link in turn, which accepts: both sides see a friend.
    const std::string back = Invitations::MakeInviteLink("Title", "Text", "https://mendwick.net/icon.png");
    auto data = DeepLinkController::CheckDeepLink(Invitations::InnerAddress(back));
    ASSERT_TRUE(data);
    // The invitation in this player's link carries this player's own id, which the other side then
    // sends back as "friend".
    EXPECT_EQ(data->front(), (std::pair<std::string, std::string>("invite", std::to_string(own))));
    auto accepted = asOther({{"force", 1}, {"friend", data->front().second}}, ProfileController::friendPassport(),
                            RequestType::New);
    ASSERT_TRUE(accepted);
    // The other player's answer is read into this client's own lists, so for a moment Friends()
    // shows the accepting side, whose friend is this player.
    ProfileController::ParsingProfileData(&accepted->Find("user")->AsObject());
    EXPECT_EQ(Invitations::Friends(), std::vector<int32_t>{own}) << "the accepting side";
    ProfileController::InviteFriend(std::to_string(other), false);  // any answer of the server brings the lists
    // The next answer to this player's own request replaces those lists, and the friend is now the
    // other one.
    ASSERT_TRUE(FramesUntil([&] { return !Invitations::Friends().empty() && Invitations::Friends()[0] == other; }));
    // An accepted invitation moves from the invited list to the friends instead of standing in
    // both.
    EXPECT_TRUE(Invitations::Invited().empty());
    Invitations::ResetStatics();
}

TEST_F(RealServerTest, StatisticsArriveInBatchesAndWaitOutTheServersAbsence) {
    StatisticsHandleDravik::ResetStatics();
    auto* handle = scene->CreateRoot("Dravik statistics")->AddComponent<StatisticsHandleDravik>();
    handle->serverURL = "https://127.0.0.1:" + std::to_string(server.port) + "/content/";
    // Caps the waiting queue at 30, small enough for the test to overflow it.
    handle->maxPending = 30;
    // Nothing on its way and no sending under way; only then do the queue's sizes hold still.
    auto idle = [] { return StatisticsHandleDravik::InFlight.empty() && !StatisticsHandleDravik::Sending(); };
    for (int i = 0; i < 25; ++i) handle->SetEvent("LEVEL", 3, {StatParameter(std::to_string(i))});
    handle->SendEvents();
    // One flush carries at most 20 of the 25 events, which leaves the 5 checked below.
    ASSERT_TRUE(FramesUntil([&] { return Rows("statistics") == 20; })) << Rows("statistics");
    ASSERT_TRUE(FramesUntil(idle));
    EXPECT_EQ(StatisticsHandleDravik::PendingEvents.size(), 5u);

    // The server is away: the batch comes back, and the queue keeps the newest 30.
    server.Kill();
    handle->SendEvents();
    RunFor(0.1);
    ASSERT_TRUE(FramesUntil(idle));
    EXPECT_EQ(StatisticsHandleDravik::PendingEvents.size(), 5u) << "the failed batch is kept";
    // 5 waiting events and 30 new ones make 35. The cap drops the oldest 5, numbers 20 to 24, so
    // number 25 is now at the front.
    for (int i = 25; i < 55; ++i) handle->SetEvent("LEVEL", 3, {StatParameter(std::to_string(i))});
    EXPECT_EQ(StatisticsHandleDravik::PendingEvents.size(), 30u);
    EXPECT_EQ(StatisticsHandleDravik::PendingEvents.front(), R"(["LEVEL","25"])") << "the oldest go first";

    // Back on the same port: two flushes deliver what was kept.
    server.Start(server.port);
    // The 30 kept events need two batches, 20 and then 10. With the 20 rows from before, the table
    // ends at 50, which also shows that no event was stored twice.
    for (int flush = 0; flush < 2; ++flush) {
        handle->SendEvents();
        RunFor(0.1);
        ASSERT_TRUE(FramesUntil(idle));
    }
    EXPECT_EQ(Rows("statistics"), 50);
    EXPECT_TRUE(StatisticsHandleDravik::PendingEvents.empty());
    StatisticsHandleDravik::ResetStatics();
}

TEST_F(RealServerTest, TheLogGoesUpOnlyWhenTheEndpointAnswersAnAddress) {
    for (const bool wanted : {false, true}) {
        SCOPED_TRACE(wanted ? "asked for" : "not asked for");
        if (wanted) {
            // Options are read only when the process starts, so the second pass needs a restart,
            // on the same port and with the same data.
            server.Kill();
            server.options = {"--log-platform", "ANDROID"};
            server.Start(server.port);
        }
        Statistics::ResetStatics();
        config().logUrl = "https://127.0.0.1:" + std::to_string(server.port);
        Engine::Node* node = scene->CreateRoot("Statistics");
        node->AddComponent<Statistics>();
        // The refusal can only be seen by waiting, so that pass uses up its 3 seconds in full; the
        // other ends as soon as the address has arrived and has up to 20.
        EXPECT_EQ(FramesUntil([] { return Statistics::isFirstWaveLog(); }, wanted ? 20 : 3), wanted);
        Engine::Log::Warning("a line for the maker");
        if (wanted) {
            // Two records at least: the device report that goes first, and the warning written
            // above.
            EXPECT_TRUE(FramesUntil([&] { return Rows("log_records") >= 2; })) << Rows("log_records");
        } else {
            RunFor(1);
            EXPECT_EQ(Rows("log_records"), 0);
        }
        // The service of this pass has to be gone before the next pass creates its own.
        node->Destroy();
        Frame();
    }
    Statistics::ResetStatics();
}

}  // namespace

namespace {

TEST_F(RealServerTest, ASecondDeviceJoinsTheAccountAndIsOfferedTheOlderGame) {
    // The first device plays to level 9, its copy goes up, and its player logs in to the social network.
    ASSERT_TRUE(FramesUntil([] { return ProfileController::IsInitializing(); }));
    // Kept in a local variable, because the statics that hold it are reset for the second device.
    const int user = ProfileDispatcher::DravikUserId();
    player->level(9);
    player->Save(true);
    ASSERT_TRUE(FramesUntil([] { return ProfileDispatcher::lastSaveTime != 0; }));
    auto login = ProfileController::OnLogin("fb", "social-1", "Ann", "");
    ASSERT_TRUE(FramesUntil([&] { return login.IsDone(); }));

    // A second device with a data folder of its own starts a new game.
    Engine::World::Main().Clear();
    Engine::RoutineScheduler::Main().Clear();
    ResetAll();
    NetworkController::ResetStatics();
    Delay::ResetStatics();
    Engine::Device::SetCurrent(std::make_shared<Engine::Testing::FakeDevice>("second-device"));
    Engine::Testing::TempFolder secondData;
    MakeCoreScene("second");
    store = std::make_unique<Engine::Preferences>(secondData.Path(), clock);
    // The assignment above destroyed the first device's store, so both users of it have to be
    // pointed at the new one.
    PlayerProfileLocal::UsePreferences(store.get());
    ProfileDispatcher::UsePreferences(store.get());
    // The old player went with the cleared world; the fixture's pointer has to follow to the new
    // one.
    player = &PlayerTesting::MakeShippedPlayer(*scene);
    PlayerTesting::Wake(*player);
    // Waits for the player to load, but for no more than 20 frames.
    for (int i = 0; i < 20 && (!player->IsLoaded() || Player::GetCurrentlyLoadingProfile()); ++i) Frame();
    HotLoadController::ResetStatics();
    scene->CreateRoot("Hot load")->AddComponent<HotLoadController>();
    NetworkController::Init();
    ProfileDispatcher::Init();
    ProfileController::Init();
    HotLoadController::Init();
    ASSERT_TRUE(FramesUntil([] { return ProfileController::IsInitializing(); }));
    EXPECT_NE(ProfileDispatcher::DravikUserId(), user) << "a new user until the login";

    // The same network and social id as on the first device; that pair, not the differing name,
    // leads to the existing account.
    auto joined = ProfileController::OnLogin("fb", "social-1", "Player", "");
    ASSERT_TRUE(FramesUntil([&] { return joined.IsDone(); }));
    EXPECT_EQ(ProfileDispatcher::DravikUserId(), user) << "the social account's user";
    // Both the id and the profile itself have to be there, since the next lines read its level and
    // load it.
    ASSERT_TRUE(FramesUntil([] { return HotLoadController::oldProfileID > 0 && HotLoadController::oldProfile; }))
        << "the hot load found no older game";
    EXPECT_EQ(HotLoadController::oldProfile->level, 9);

    HotLoadController::LoadOldProfile();
    ASSERT_TRUE(FramesUntil([&] { return player->level() == 9; })) << "the older game was not loaded";
    Engine::Device::SetCurrent(nullptr);
}

}  // namespace

namespace {

/// The server's cross-promotion: its configuration and pictures reach the router, so that the quit window has
/// banners of both games, one of them animated.
class RealServerPromotion : public RealServerTest {
protected:
    // The content address is copied from the server address, which is known only after the base
    // SetUp has started the server and learned its port.
    void SetUp() override {
        RealServerTest::SetUp();
        BannerRouter::ResetStatics();
        LoadedBase::UseDataFolder(folder.Path());
        config().contentUrl = config().serverUrl;
    }
    void TearDown() override {
        // The router and the picture folder are released before the base class takes the server
        // and the scene away.
        BannerRouter::ResetStatics();
        LoadedBase::UseDataFolder({});
        RealServerTest::TearDown();
    }
};

TEST_F(RealServerPromotion, TheServedGamesAndTheirPicturesComeDownAndTheAnimatedBannerPlays) {
    BannerRouter* router = scene->CreateRoot("BannerRouter")->AddComponent<BannerRouter>();
    router->level = 1;
    // Frames of a tenth of a second with 20 ms between them: a picture's attempts wait out a few real seconds.
    bool complete = false;
    // 3000 rounds of at least 20 ms each allow a minute or more of real time.
    for (int i = 0; i < 3000 && !complete; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Worked out anew in each round: both games have to be listed and neither may have a
        // picture left to load. The number alone would hold before the pictures have arrived.
        complete = router->Games().size() == 2;
        for (const auto& game : router->Games()) complete = complete && game->NotLoadedPromos().empty();
    }
    ASSERT_TRUE(complete) << "the pictures did not all come down";
    EXPECT_TRUE(BannerRouter::Initialized());
    // A set, so repeated draws do not matter; 40 of them have to bring up both games.
    std::set<std::string> names;
    for (int i = 0; i < 40; ++i)
        if (const auto pick = BannerRouter::GetRandomBanner(); pick.game) names.insert(pick.game->Name);
    EXPECT_EQ(names, (std::set<std::string>{"Harbor Lights", "Sky Orchard"}));
    const auto animated = BannerRouter::GetBanner("Sky Orchard");
    // The cast gives null for a still picture, which the next line reports.
    auto* gif = dynamic_cast<LoadedGif*>(animated.picture.get());
    ASSERT_TRUE(gif) << "the orchard's banner is an animation";
    ASSERT_TRUE(gif->GetTexturesAsync());
    // More than one texture means that the separate frames were decoded, not just the first one.
    EXPECT_GT(gif->GetTexturesAsync()->size(), 1u);
    EXPECT_TRUE(BannerRouter::GetRandomIcon().picture);
}

}  // namespace
