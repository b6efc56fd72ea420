/*
 * Plays short scripts against small test scenes and checks the result, the input the game received
 * and what the screen held. PlaytestRun::Play parses a script and runs a Playtest on it, while
 * PlaytestProbe, a component inside the scene, reports back through static members that SetUp
 * resets. Two clocks matter throughout: scripts and the probe's delays run on game time, which is
 * stepped, while server exchanges take real time. Several tests therefore run the same thing twice
 * and demand equal results.
 */
#include "app/playtest/Playtest.h"
#include "app/playtest/ScreenObjects.h"
#include "app/playtest/SteppedExchanges.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "../../platform/TempFolder.h"
#include "base/Log.h"
#include "core/tools/NativeTools.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/scene/Component.h"
#include "engine/text/MissingTextKey.h"
#include "network/NetworkController.h"
#include "platform/Http.h"
#include "platform/Image.h"

namespace Dravik {
namespace {

namespace fs = std::filesystem;

/// Stands in for the game in these tests: records the input the game receives, logs an error and shows a missing
/// text key when told to, shows a node after a while and takes a look at the screen.
class PlaytestProbe : public Engine::Component {
    DESCRIBED(PlaytestProbe, Engine::Component)

public:
    // These are static because the scene creates the probe and a test holds no pointer to it; the
    // values also outlive the run. They add up over several runs within one test, so a test that
    // needs a fresh count clears them itself.
    static inline std::vector<Engine::InputEvent> received;
    static inline int clicks = 0;
    // Empty until a probe with lookAfter set has taken its look.
    static inline std::optional<ScreenObjects> looked;
    /// Real seconds from its start for which the probe keeps the game's exchange with its server under way.
    static inline double busyRealSeconds = 0;
    void Clicked() { ++clicks; }
    void OpenHelp() { NativeTools::OpenURL("https://mendwick.example/help?from=playtest"); }

protected:
    // Notes the starting moment on both clocks: start in game time for the delays, busyUntil in
    // real time for the exchange. A busyRealSeconds of 0.5 ends 500 ms from now, however many
    // frames pass meanwhile.
    void OnEnable() override {
        Engine::Application::Current()->OnInput.Add(this, &PlaytestProbe::Record);
        start = Engine::Time::Now();
        busyUntil =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int64_t>(busyRealSeconds * 1000));
    }
    void Update() override {
        // With the default of 0 the probe leaves the game's own flag alone. Otherwise the first
        // update after busyUntil sets it back to false.
        if (busyRealSeconds > 0) NetworkController::semaphor = std::chrono::steady_clock::now() < busyUntil;
        const double now = Engine::Time::Now() - start;
        if (errorAfter >= 0 && now >= errorAfter) {
            // Switched off before the error is logged, so the error comes once and not in every
            // later frame.
            errorAfter = -1;
            Engine::Log::Error("probe trouble");
        }
        if (missingKeyAfter >= 0 && now >= missingKeyAfter) {
            missingKeyAfter = -1;
            Engine::MissingTextKey::OnShown().Raise("probe.title");
        }
        // Has no switch of its own: once showAfter has passed, the node is set active in each
        // update. A scene that names no node skips this.
        if (shows && now >= showAfter) shows->SetActive(true);
        if (lookAfter >= 0 && now >= lookAfter) {
            lookAfter = -1;
            looked = ScreenObjects::Collect({540, 960});
        }
    }

private:
    // Drops FocusGained, which no script line asks for, so that tests can find an event by its
    // index.
    void Record(const std::vector<Engine::InputEvent>& events) {
        for (const auto& e : events)
            if (e.type != Engine::InputEventType::FocusGained) received.push_back(e);
    }

    // A negative delay means that the event does not happen; 0 means the first update.
    double errorAfter = -1;
    double missingKeyAfter = -1;
    double showAfter = 0;
    double lookAfter = -1;
    double start = 0;
    std::chrono::steady_clock::time_point busyUntil;
    Engine::Ref<Engine::Node> shows;
};

DESCRIBE(PlaytestProbe)
void PlaytestProbe::Describe(Engine::Type<PlaytestProbe>& type) {
    // The test code sets none of these delays itself, so their values reach the probe through the
    // names registered here. Renaming one also means changing the scenes that use it.
    type.Field("errorAfter", &PlaytestProbe::errorAfter);
    type.Field("missingKeyAfter", &PlaytestProbe::missingKeyAfter);
    type.Field("showAfter", &PlaytestProbe::showAfter);
    type.Field("shows", &PlaytestProbe::shows);
    type.Field("lookAfter", &PlaytestProbe::lookAfter);
    type.Method("Clicked", &PlaytestProbe::Clicked);
    type.Method("OpenHelp", &PlaytestProbe::OpenHelp);
}

// Prepares a folder, the content roots and a clean probe for each test, and undoes all of it
// afterwards, since the environment, the log and the probe are shared by the whole process.
class PlaytestRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("mendwick-playtest-test-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        const char* content = std::getenv("MENDWICK_CONTENT");
        // The test data comes first, followed by a colon and the old value if there was one. The
        // old value is copied into this string before the variable is replaced, because the
        // pointer from getenv may not survive the change.
        const std::string roots = (fs::path(MENDWICK_TESTS_DIR) / "app" / "data").string() +
                                  (content ? std::string(":") + content : std::string());
        // The test scenes lie over the shipped content for these tests only; the next test sees the list as it was.
        contentRoots.emplace("MENDWICK_CONTENT", roots.c_str());
        // Many of these tests provoke errors on purpose, and their log lines would bury the real
        // output.
        Engine::Log::SetQuiet(true);
        PlaytestProbe::received.clear();
        PlaytestProbe::clicks = 0;
        PlaytestProbe::looked.reset();
        PlaytestProbe::busyRealSeconds = 0;
    }
    void TearDown() override {
        // A run can end while the probe still holds the exchange under way, so the flag is lowered
        // here before the next test starts.
        NetworkController::semaphor = false;
        Engine::Log::SetQuiet(false);
        fs::remove_all(folder);
        contentRoots.reset();
    }

    // Runs a script under the name t.play, which is why the expected messages begin with it.
    // Without a data folder of its own, each run in a test uses the same one, so a second run can
    // carry on from the first. The scene argument replaces any scene set in the options. A script
    // that cannot be parsed throws out of here and gives no result.
    PlaytestResult Play(const std::string& source, const std::string& scene = "playtest_quiet",
                        PlaytestOptions options = {}) {
        if (options.dataDir.empty()) options.dataDir = folder / "data";
        options.scene = scene;
        Playtest playtest(PlayScript::Parse(source, "t.play"), options);
        return playtest.Run();
    }

    fs::path folder;
    // Optional, so that SetUp can start the override and TearDown can end it at a chosen moment.
    std::optional<Engine::Testing::ScopedEnv> contentRoots;
};

// Scripts count pixels from the top left, while the game counts from the bottom left and gets the
// middle of the pixel. So "tap 10,20" on a screen 960 high arrives as 10.5 and 960 - 20.5 = 939.5.
TEST_F(PlaytestRun, InputReachesTheGameThroughItsEventStreamInScreenshotPixels) {
    const std::string shot = (folder / "shots" / "shot.png").string();
    const auto result = Play(
        "tap 10,20\ndrag 0,0 539,959\nback\npinch 2\ntype Hi\nexpect Menu/Play\nexpect Play\n"
        "expect no Hidden\nexpect 539,959\nexpect no 540,0\nscreenshot " +
        shot + "\nlook\n");
    ASSERT_EQ(result.outcome, PlaytestResult::Outcome::Passed) << result.message;
    const auto& got = PlaytestProbe::received;
    // The tap gives 2 events and the drag 14, so the drag fills indexes 2 to 15; back, pinch and
    // type follow at 16, 17 and 18. Checked first, because the lines below index into the list.
    ASSERT_GE(got.size(), 2u + 14u + 3u);
    EXPECT_EQ(got[0].type, Engine::InputEventType::PointerDown);
    EXPECT_EQ(got[0].position, Engine::Vec2(10.5f, 960 - 20.5f));
    EXPECT_EQ(got[1].type, Engine::InputEventType::PointerUp);
    EXPECT_EQ(got[2].type, Engine::InputEventType::PointerDown);
    EXPECT_EQ(got[2].position, Engine::Vec2(0.5f, 959.5f));
    EXPECT_EQ(got[15].type, Engine::InputEventType::PointerUp);
    EXPECT_EQ(got[15].position, Engine::Vec2(539.5f, 0.5f));
    EXPECT_EQ(got[16].type, Engine::InputEventType::Back);
    EXPECT_EQ(got[17].pinch, 2);
    EXPECT_STREQ(got[18].text.data(), "Hi");
    const Engine::Image image = Engine::Image::Load(shot);
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
}

// A tap by name is refused with a message if a finger could not reach the button; a tap on a pixel
// goes wherever it lands. Both must agree that covered and disabled buttons do not click.
TEST_F(PlaytestRun, OnlyButtonsThatAFingerCouldReachAreTapped) {
    // 540x960 is half the reference: the Play button spans 440..640 of 1920 units from the top, so pixels 220..320.
    const auto played = Play("expect Play\ntap Play\ntap Label\nexpect 270,270\ntap 270,270\n", "playtest_buttons");
    EXPECT_EQ(played.outcome, PlaytestResult::Outcome::Passed) << played.message;
    EXPECT_EQ(PlaytestProbe::clicks, 3) << "the button, through its label, and at its pixel";
    const struct {
        const char* source;
        const char* message;
    } refused[] = {
        {"tap Covered", "t.play:1: Covered (Canvas/Covered) cannot be tapped: it is covered or disabled"},
        {"tap Disabled", "t.play:1: Disabled (Canvas/Disabled) cannot be tapped: it is covered or disabled"},
        {"\ntap Cover", "t.play:2: Cover (Canvas/Cover) cannot be tapped"},
    };
    for (const auto& c : refused) {
        const auto result = Play(c.source, "playtest_buttons");
        EXPECT_EQ(result.message.rfind(c.message, 0), 0u) << c.source << " gave " << result.message;
    }
    // The count still holds the three clicks from the first run.
    PlaytestProbe::clicks = 0;
    Play("tap 270,480\ntap 270,680", "playtest_buttons");
    EXPECT_EQ(PlaytestProbe::clicks, 0) << "pixels on the covered and the disabled button reach nothing";
}

TEST_F(PlaytestRun, ALinkTheGameOpensIsLoggedAndNoBrowserStarts) {
    std::vector<std::string> lines;
    // The sink writes into the local list, so it is removed right after the run and before any
    // assertion.
    const int sink =
        Engine::Log::AddSink([&lines](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    const auto result = Play("tap Help\nmonkey 40\n", "playtest_buttons");
    Engine::Log::RemoveSink(sink);
    EXPECT_EQ(result.outcome, PlaytestResult::Outcome::Passed) << result.message;
    // The monkey's random taps may open the link again; one matching line is enough.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "link: https://mendwick.example/help?from=playtest"), lines.end());
}

// An object without a rectangle is either clipped by a mask, like Row3, or out of the camera's
// view, like Away, and the two are told apart. Row2 is cut by the mask to 35 of its 50 pixels but
// still counts as on screen.
TEST_F(PlaytestRun, LookLeavesOutMaskedRowsAndGivesWorldObjectsTheirProjectedRect) {
    const auto played =
        Play("expect Row2\nexpect no Row3\nexpect no Price\nexpect Tree\nexpect no Away\ntap Tower\nwait 0.5\n",
             "playtest_look");
    ASSERT_EQ(played.outcome, PlaytestResult::Outcome::Passed) << played.message;
    // The look is taken by the probe during the run, so this must hold before the result is used.
    ASSERT_TRUE(PlaytestProbe::looked);
    // Rectangles are in screenshot pixels with y growing downwards. The tower spans x 270 to 470
    // and y 230 to 330, so its middle is 370, 280, and the tap on it reaches the game at y 960 -
    // 280 = 680.
    const struct {
        const char* path;
        std::optional<Engine::Rect> rect;
        bool clipped, outOfView, tappable;
    } expected[] = {
        {"Canvas/List/Row0", Engine::Rect{170, 705, 200, 50}, false, false, false},
        {"Canvas/List/Row2", Engine::Rect{170, 820, 200, 35}, false, false, false},
        {"Canvas/List/Row3", std::nullopt, true, false, false},
        {"Canvas/List/Row3/Price", std::nullopt, true, false, false},
        {"Town/Tower", Engine::Rect{270, 230, 200, 100}, false, false, true},
        {"Town/Tree", Engine::Rect{20, 630, 100, 100}, false, false, false},
        {"Town/Away", std::nullopt, false, true, false},
    };
    const auto& all = PlaytestProbe::looked->All();
    for (const auto& e : expected) {
        const auto it = std::find_if(all.begin(), all.end(), [&](const ScreenObject& o) { return o.path == e.path; });
        ASSERT_NE(it, all.end()) << e.path;
        EXPECT_EQ(it->clipped, e.clipped) << e.path;
        EXPECT_EQ(it->outOfView, e.outOfView) << e.path;
        EXPECT_EQ(it->tappable, e.tappable) << e.path;
        ASSERT_EQ(it->rect.has_value(), e.rect.has_value()) << e.path;
        // Both sides were found equal in having a rectangle or not, so there is nothing left to
        // compare.
        if (!e.rect) continue;
        EXPECT_NEAR(it->rect->x, e.rect->x, 0.01) << e.path;
        EXPECT_NEAR(it->rect->y, e.rect->y, 0.01) << e.path;
        EXPECT_NEAR(it->rect->width, e.rect->width, 0.01) << e.path;
        EXPECT_NEAR(it->rect->height, e.rect->height, 0.01) << e.path;
    }
    EXPECT_NE(PlaytestProbe::looked->Describe().find("\nCanvas/List/Row3 clipped\n"), std::string::npos);
    ASSERT_GE(PlaytestProbe::received.size(), 1u);
    EXPECT_NEAR(PlaytestProbe::received[0].position.x, 370, 0.01) << "the middle of the tower";
    EXPECT_NEAR(PlaytestProbe::received[0].position.y, 960 - 280, 0.01);
    // Being on screen is not enough for a tap: the script above expects Tree successfully, yet a
    // tap on it is refused.
    EXPECT_EQ(Play("tap Tree", "playtest_look").message.rfind("t.play:1: Tree (Town/Tree) cannot be tapped", 0), 0u)
        << "a tap there reaches no collider of the tree";
}

TEST_F(PlaytestRun, AFailureNamesTheScriptLine) {
    const struct {
        const char* source;
        const char* scene;
        const char* message;
    } cases[] = {
        {"wait 1\nexpect Nowhere", "playtest_quiet", "t.play:2: expect Nowhere: not on screen"},
        {"expect no Menu", "playtest_quiet", "t.play:1: expect no Menu: it is on screen"},
        {"\nexpect Banner", "playtest_quiet", "t.play:2: expect Banner: not on screen"},
        {"until Nowhere", "playtest_quiet", "t.play:1: until Nowhere: not on screen after 30 game seconds"},
        {"tap 600,10", "playtest_quiet", "t.play:1: 600,10 is outside the screen"},
        {"give rubies 10", "playtest_quiet", "t.play:1: there is no item \"rubies\""},
        {"complete q_nowhere", "playtest_quiet", "t.play:1: there is no quest \"q_nowhere\""},
        {"tap cell 1 1", "playtest_quiet", "t.play:1: cell 1 1: the merge board is not open"},
        {"expect cell 0 2 sprout", "playtest_quiet", "t.play:1: expect cell 0 2: the merge board is not open"},
        {"resume", "playtest_quiet", "t.play:1: resume: the game is not paused"},
        {"wait 0.2\nwait 1", "playtest_trouble", "t.play:2: logged: probe trouble"},
        {"allow error trouble\nwait 3", "playtest_trouble",
         "t.play:2: the text key \"probe.title\" reached the screen without a text"},
        {"wait 1", "no_such_scene", "t.play: the game did not start"},
    };
    // Compares just the beginning, since a message may go on to describe more, such as the screen.
    for (const auto& c : cases) {
        const auto result = Play(c.source, c.scene);
        EXPECT_EQ(result.outcome, PlaytestResult::Outcome::Failed) << c.source;
        EXPECT_EQ(result.message.rfind(c.message, 0), 0u) << c.source << " gave " << result.message;
    }
}

TEST_F(PlaytestRun, AScreenshotFailsOnTheLabelsWhoseTextOverflowsThem) {
    const std::string shot = (folder / "shot.png").string();
    const auto result = Play("look\nscreenshot " + shot, "playtest_overflow");
    EXPECT_EQ(result.outcome, PlaytestResult::Outcome::Failed);
    EXPECT_EQ(result.message, "t.play:2: screenshot " + shot +
                                  ": a text overflows its label:\n  Canvas/Wide \"Finish now\"\n"
                                  "  Canvas/Lines \"Merge two sprouts to make herbs\"\n");
}

TEST_F(PlaytestRun, UntilWaitsForWhatShowsLaterAndAnnouncedErrorsPass) {
    EXPECT_EQ(Play("expect no Banner\nuntil Banner\nexpect Banner").outcome, PlaytestResult::Outcome::Passed);
    const auto announced = Play("allow error probe trouble\nwait 1", "playtest_trouble");
    EXPECT_EQ(announced.outcome, PlaytestResult::Outcome::Passed) << announced.message;
}

// A restart ends the run and hands back what the next one needs: the command to go on with and the
// game's clock. The restart is command 3, counted from 0, so the next is 4. The second run starts
// behind the allow line and still passes although the probe logs its error again, so announcements
// before the starting point must keep their effect.
TEST_F(PlaytestRun, ARestartGoesOnAtTheNextLineAtTheSameTimeAndKeepsAnnouncedErrors) {
    const std::string source = "allow error probe\nwait 1\nskip 2h\nrestart\nwait 1\n";
    const auto first = Play(source, "playtest_trouble");
    ASSERT_EQ(first.outcome, PlaytestResult::Outcome::Restart) << first.message;
    EXPECT_EQ(first.nextCommand, 4u);
    PlaytestOptions options;
    // Two hours skipped and one second waited make at least 7201 seconds, counted here in
    // microseconds.
    EXPECT_GE(first.utcMicroseconds, options.startUtcMicroseconds + int64_t(2 * 3600 + 1) * 1000000);
    options.firstCommand = first.nextCommand;
    options.startUtcMicroseconds = first.utcMicroseconds;
    const auto second = Play(source, "playtest_trouble", options);
    EXPECT_EQ(second.outcome, PlaytestResult::Outcome::Passed) << second.message;
}

// The time away is added to the moment of quitting. The upper limit of one minute leaves room for
// the game time played before it and catches a time that is added twice.
TEST_F(PlaytestRun, ARestartWithATimeStartsAgainThatMuchLaterThanTheQuit) {
    const auto first = Play("allow error probe\nwait 1\nrestart 11d\nwait 1\n", "playtest_trouble");
    ASSERT_EQ(first.outcome, PlaytestResult::Outcome::Restart) << first.message;
    const PlaytestOptions options;
    const int64_t away = int64_t(11) * 86400 * 1000000;
    EXPECT_GE(first.utcMicroseconds, options.startUtcMicroseconds + away);
    EXPECT_LT(first.utcMicroseconds, options.startUtcMicroseconds + away + int64_t(60) * 1000000);
}

TEST_F(PlaytestRun, TheSameSeedPlaysTheSameMonkey) {
    // Returns the type and position of each event the game received. The list is cleared first,
    // because received grows across runs. An empty dataDir falls back to the shared one in Play.
    auto Moves = [&](uint64_t seed, const fs::path& dataDir = {}) {
        PlaytestOptions options;
        options.seed = seed;
        options.dataDir = dataDir;
        PlaytestProbe::received.clear();
        const auto result = Play("monkey 60", "playtest_quiet", options);
        EXPECT_EQ(result.outcome, PlaytestResult::Outcome::Passed) << result.message;
        std::vector<std::pair<int, Engine::Vec2>> moves;
        for (const auto& e : PlaytestProbe::received) moves.emplace_back(int(e.type), e.position);
        return moves;
    };
    const auto first = Moves(7);
    // 60 steps must give more than 60 events; one tap alone gives two, down and up.
    EXPECT_GT(first.size(), 60u);
    EXPECT_EQ(Moves(7), first);
    EXPECT_EQ(Moves(7, folder / "a data folder whose path is a good deal longer" / "data"), first)
        << "a replay plays the same from any folder";
    // Guards against a monkey that ignores its seed, which would pass the comparisons above.
    EXPECT_NE(Moves(8), first);
}

TEST_F(PlaytestRun, AServerSettleGoesOnFromTheSameGameTimeHoweverLongTheAnswersTook) {
    // A slow build or machine keeps the exchange under way for longer in real time, and the stepped clock must not
    // tell: a seeded script goes on from the same moment and plays the same game. Settling waits on the game's own
    // exchanges, so the server named here need not run.
    const Engine::Testing::ScopedEnv server("MENDWICK_PLAYTEST_SERVER",
                                            ("0 1 " + (folder / "server").string()).c_str());
    // Ends the script with a restart because its result carries the game's clock, which is the
    // value to compare.
    auto SettledAt = [&](double busySeconds) {
        PlaytestProbe::busyRealSeconds = busySeconds;
        const auto result = Play("wait 0.5\nserver settle\nrestart\n");
        EXPECT_EQ(result.outcome, PlaytestResult::Outcome::Restart) << result.message;
        return result.utcMicroseconds;
    };
    const int64_t quick = SettledAt(0);
    // Half a second of real waiting must not move the game's clock by even a microsecond.
    EXPECT_EQ(SettledAt(0.5), quick);
}

TEST(SteppedExchangesTest, AnAnswerReachesTheGameAFixedNumberOfFramesAfterItsRequest) {
    // Whether the answer (here a refused connection) came long before its frame or comes only while the frame
    // waits for it, the game reads it in the same frame.
    for (const bool answeredEarly : {true, false}) {
        SCOPED_TRACE(answeredEarly ? "answered before its frame" : "answered while its frame waits");
        // The argument is the number of frames between a request and its answer.
        SteppedExchanges exchanges(3);
        // The callback reads frame by reference, so answeredIn records the frame in which the
        // answer was handed over, not when it arrived. -1 stands for not answered yet.
        int frame = 0;
        int answeredIn = -1;
        Engine::HttpRequest request;
        request.url = "http://127.0.0.1:1/";
        request.timeoutSeconds = 5;
        Engine::Http::Send(request, [&](Engine::HttpResponse response) {
            EXPECT_TRUE(response.Failed());
            answeredIn = frame;
        });
        // Long enough in real time for a refusal on the same machine to come back before frame 1.
        // Without the sleep, frame 3 may have to wait for it.
        if (answeredEarly) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Goes on past frame 3, so an answer that comes late shows up as 4 or 5 in the failure.
        for (frame = 1; frame <= 5; ++frame) {
            exchanges.BeforeFrame();
            if (frame < 3) {
                EXPECT_EQ(answeredIn, -1) << "in frame " << frame;
            }
        }
        EXPECT_EQ(answeredIn, 3);
    }
}

// The 4 is the seed, and no limit on the game time is given, so the run ends because the player
// finds itself stuck for two game hours. The message must also describe the screen.
TEST_F(PlaytestRun, TheAutomaticPlayerGivesUpWhereNothingMovesOnAndSaysWhatItSaw) {
    const auto result = Play("wait 0.5\nautoplay 4");
    ASSERT_EQ(result.outcome, PlaytestResult::Outcome::Failed);
    EXPECT_EQ(result.message.rfind("t.play:2: autoplay: nothing moved on for 2:00:00 of game time", 0), 0u)
        << result.message;
    EXPECT_NE(result.message.find("Menu"), std::string::npos) << "the screen it saw: " << result.message;
}

TEST_F(PlaytestRun, TheAutomaticPlayerClosesAFullScreenAdThatTakesItsTaps) {
    // The ad is no window: a player who went on tapping the board under it would tap the ad for ever.
    const auto result = Play("expect TestAd/Panel/Close\nautoplay 4 1\nexpect no TestAd/Panel", "playtest_ad");
    EXPECT_EQ(result.outcome, PlaytestResult::Outcome::Passed) << result.message;
}

TEST_F(PlaytestRun, ASeededMonkeyNamesTheStepToReplayAndTheReplayFailsThere) {
    const auto first = Play("allow error nothing\nmonkey 400 5", "playtest_trouble");
    ASSERT_EQ(first.outcome, PlaytestResult::Outcome::Failed);
    EXPECT_EQ(first.message.rfind("t.play:2: logged: probe trouble", 0), 0u) << first.message;
    const std::string marker = "replay with: monkey ";
    const size_t at = first.message.find(marker);
    ASSERT_NE(at, std::string::npos) << first.message;
    // The hint stands at the end of the message, so the rest of the string is the step and the
    // seed, as in "37 5". The part before the space is the step.
    const std::string replay = first.message.substr(at + marker.size());
    EXPECT_TRUE(replay.ends_with(" 5")) << replay;
    const std::string step = replay.substr(0, replay.find(' '));
    // Playing that many steps with the same seed must fail at the last of them, the step the first
    // run named.
    const auto again = Play("monkey " + replay, "playtest_trouble");
    EXPECT_NE(again.message.find("failed at step " + step + " of seed 5"), std::string::npos) << again.message;
}

}  // namespace
}  // namespace Dravik
