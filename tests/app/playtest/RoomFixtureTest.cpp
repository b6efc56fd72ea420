// Plays tests/rooms/room_fixture.play over the rooms' test content: the room in the background is drawn with its
// step bubbles, a tapped bubble glides the room, and after a restart the room is drawn again, all without an error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "../../platform/TempFolder.h"
#include "app/playtest/Playtest.h"
#include "base/Log.h"
#include "platform/Files.h"

namespace Dravik {
namespace {

namespace fs = std::filesystem;

/// Plays the fixture script over the rooms' test content, through its restart, in a folder of its own.
class RoomFixtureScreen : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("mendwick-room-fixture-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(folder);
    }
    PlaytestResult PlayFixture() {
        const fs::path tests = MENDWICK_TESTS_DIR;
        const char* content = std::getenv("MENDWICK_CONTENT");
        const std::string roots =
            (tests / "rooms" / "data").string() + (content ? std::string(":") + content : std::string());
        std::optional<Engine::Testing::ScopedEnv> contentRoots;
        contentRoots.emplace("MENDWICK_CONTENT", roots.c_str());
        const fs::path before = fs::current_path();
        fs::current_path(folder);
        const fs::path script = tests / "rooms" / "room_fixture.play";
        const PlayScript parsed = PlayScript::Parse(Engine::ReadFile(script), script.filename().string());
        PlaytestOptions options;
        options.dataDir = folder / "data";
        options.scene = "room_fixture";
        Engine::Log::SetQuiet(true);
        PlaytestResult result = Playtest(parsed, options).Run();
        for (int restarts = 0; result.outcome == PlaytestResult::Outcome::Restart && restarts < 3; ++restarts) {
            options.firstCommand = result.nextCommand;
            options.startUtcMicroseconds = result.utcMicroseconds;
            options.scene = result.scene;
            result = Playtest(parsed, options).Run();
        }
        Engine::Log::SetQuiet(false);
        fs::current_path(before);
        return result;
    }

    fs::path folder;
};

TEST_F(RoomFixtureScreen, ShowsTheBackgroundRoomAgainAfterARestart) {
    const PlaytestResult result = PlayFixture();
    EXPECT_EQ(result.outcome, PlaytestResult::Outcome::Passed) << result.message;
    EXPECT_TRUE(fs::exists(folder / "room_fixture_restarted.png"));
}

// A run ends as the program does: the next one in the process, on other content, loads that content's tables and
// not the ones the run before it left behind.
TEST_F(RoomFixtureScreen, ARunOnTheShippedContentLeavesNothingForTheNextRun) {
    PlaytestOptions shipped;
    shipped.dataDir = folder / "shipped";
    shipped.scene = "town";
    Engine::Log::SetQuiet(true);
    const PlaytestResult first = Playtest(PlayScript::Parse("wait 1", "shipped.play"), shipped).Run();
    Engine::Log::SetQuiet(false);
    ASSERT_EQ(first.outcome, PlaytestResult::Outcome::Passed) << first.message;
    const PlaytestResult result = PlayFixture();
    EXPECT_EQ(result.outcome, PlaytestResult::Outcome::Passed) << result.message;
}

}  // namespace
}  // namespace Dravik
