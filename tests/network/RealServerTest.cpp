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

#include "../platform/TempFolder.h"
#include "NetworkFixture.h"
#include "network/HotLoadController.h"
#include "network/ProfileController.h"
#include "network/ProfileDispatcher.h"
#include "network/promo/BannerRouter.h"
#include "platform/Preferences.h"
#include "platform/services/Device.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/storage/PlayerProfile.h"

using namespace Dravik;

namespace {

/// The server process: started by the test, stopped (killed) by it.
class ServerProcess {
public:
    explicit ServerProcess(std::filesystem::path data) : data(std::move(data)) {}
    ~ServerProcess() { Kill(); }

    void Start(int wantedPort = 0) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const std::string script = std::string(MENDWICK_TESTS_DIR) + "/../tools/server/server.py";
        const std::string portText = std::to_string(wantedPort);
        pid = fork();
        if (pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            execlp("python3", "python3", script.c_str(), "--port", portText.c_str(), "--data", data.c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        FILE* out = fdopen(pipeEnds[0], "r");
        char line[512] = {};
        ASSERT_TRUE(fgets(line, sizeof line, out)) << "the server did not start";
        fclose(out);
        const std::string text = line;  // "listening on https://127.0.0.1:PORT (certificate ...)"
        const auto colon = text.find(':', text.find("127.0.0.1"));
        port = std::stoi(text.substr(colon + 1));
    }
    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }

    std::filesystem::path data;
    pid_t pid = 0;
    int port = 0;
};

class RealServerTest : public NetworkTesting::ProfileFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        Engine::Http::SetSender({});  // the real exchange over TLS
        server.Start();
        config().serverUrl = "https://127.0.0.1:" + std::to_string(server.port);
        config().caFile = (serverData.Path() / "cert.pem").string();
        StartPlayer();
        NetworkController::Init();
        ProfileDispatcher::Init();
        ProfileController::Init();
    }
    void TearDown() override {
        server.Kill();
        ProfileFixture::TearDown();
    }

    /// Frames with a short real pause each, until the condition holds or the wall-clock time is up.
    template <typename F>
    bool FramesUntil(F condition, double wallSeconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    }

    /// The save copy the server holds for the own user, read back through the game's own download.
    std::optional<SaveDictionary> Download() {
        auto task = ProfileController::Load(ProfileDispatcher::DravikUserId(), 0, 0);
        if (!FramesUntil([&] { return task.IsDone(); })) return std::nullopt;
        return task.Result();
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
    auto copy = Download();
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, Player::GetLastLoadedProfile());
}

TEST_F(RealServerTest, TheServerKilledMidRequestLosesNothing) {
    ASSERT_TRUE(FramesUntil([] { return ProfileController::IsInitializing(); }));
    const int user = ProfileDispatcher::DravikUserId();
    player->level(5);
    player->Save(true);
    server.Kill();  // the upload finds no server
    ASSERT_TRUE(FramesUntil([] { return ProfileDispatcher::lastSaveTime != 0; }));
    ASSERT_TRUE(FramesUntil([] { return !NetworkController::semaphor; })) << "the failed exchange keeps the gate";
    const SaveDictionary local = Player::GetLastLoadedProfile();
    EXPECT_FALSE(local.Empty());

    // The server comes back on the same port and data: the next save goes up and matches the local one.
    server.Start(server.port);
    player->level(6);
    player->Save(true);
    const int64_t before = ProfileDispatcher::lastSaveTime;
    RunFor(1);
    ASSERT_TRUE(FramesUntil([&] { return ProfileDispatcher::lastSaveTime != before; }));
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
    ASSERT_TRUE(FramesUntil([] { return ProfileController::IsInitializing() && !ProfileController::locked; }));
}

}  // namespace

namespace {

/// Another phone: its own platform id.
class OtherDevice final : public Engine::Device {
public:
    std::string DeviceId() override { return "second-device"; }
    void MoveToBackground() override {}
    bool HasPermission(std::string_view) override { return true; }
    void RequestPermission(std::string_view) override {}
};

TEST_F(RealServerTest, ASecondDeviceJoinsTheAccountAndIsOfferedTheOlderGame) {
    // The first device plays to level 9, its copy goes up, and its player logs in to the social network.
    ASSERT_TRUE(FramesUntil([] { return ProfileController::IsInitializing(); }));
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
    Engine::Device::SetCurrent(std::make_shared<OtherDevice>());
    Engine::Testing::TempFolder secondData;
    MakeCoreScene("second");
    store = std::make_unique<Engine::Preferences>(secondData.Path(), clock);
    PlayerProfileLocal::UsePreferences(store.get());
    ProfileDispatcher::UsePreferences(store.get());
    player = &PlayerTesting::MakeShippedPlayer(*scene);
    PlayerTesting::Wake(*player);
    for (int i = 0; i < 20 && (!player->IsLoaded() || Player::GetCurrentlyLoadingProfile()); ++i) Frame();
    HotLoadController::ResetStatics();
    scene->CreateRoot("Hot load")->AddComponent<HotLoadController>();
    NetworkController::Init();
    ProfileDispatcher::Init();
    ProfileController::Init();
    HotLoadController::Init();
    ASSERT_TRUE(FramesUntil([] { return ProfileController::IsInitializing(); }));
    EXPECT_NE(ProfileDispatcher::DravikUserId(), user) << "a new user until the login";

    auto joined = ProfileController::OnLogin("fb", "social-1", "Player", "");
    ASSERT_TRUE(FramesUntil([&] { return joined.IsDone(); }));
    EXPECT_EQ(ProfileDispatcher::DravikUserId(), user) << "the social account's user";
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
    void SetUp() override {
        RealServerTest::SetUp();
        BannerRouter::ResetStatics();
        LoadedBase::UseDataFolder(folder.Path());
        config().contentUrl = config().serverUrl;
    }
    void TearDown() override {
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
    for (int i = 0; i < 3000 && !complete; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        complete = router->Games().size() == 2;
        for (const auto& game : router->Games()) complete = complete && game->NotLoadedPromos().empty();
    }
    ASSERT_TRUE(complete) << "the pictures did not all come down";
    EXPECT_TRUE(BannerRouter::Initialized());
    std::set<std::string> names;
    for (int i = 0; i < 40; ++i)
        if (const auto pick = BannerRouter::GetRandomBanner(); pick.game) names.insert(pick.game->Name);
    EXPECT_EQ(names, (std::set<std::string>{"Harbor Lights", "Sky Orchard"}));
    const auto animated = BannerRouter::GetBanner("Sky Orchard");
    auto* gif = dynamic_cast<LoadedGif*>(animated.picture.get());
    ASSERT_TRUE(gif) << "the orchard's banner is an animation";
    ASSERT_TRUE(gif->GetTextures());
    EXPECT_GT(gif->GetTextures()->size(), 1u);
    EXPECT_TRUE(BannerRouter::GetRandomIcon().picture);
}

}  // namespace
