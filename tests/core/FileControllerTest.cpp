/*
 * Drives the asynchronous file tasks by hand and compares what they leave on disk with what they
 * return. Each test starts tasks inside a temporary folder, then pumps the main routine scheduler
 * until they end, since no game loop runs here. The later tests call the synchronous permission
 * and free-space checks, which need no pumping.
 */
#include "core/files/FileController.h"

#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/files/Files.h"

namespace Dravik {
namespace {

// Runs up to ten scheduler frames of 0.1 each and stops early once the task is done. A task that
// hangs therefore fails the expectation instead of looping forever.
template <typename T>
T Finish(Engine::Task<T>& task) {
    for (int i = 0; i < 10 && !task.IsDone(); ++i) {
        auto& s = Engine::RoutineScheduler::Main();
        s.BeginFrame(0.1, 0.1);
        s.ResumeFrame();
        s.ResumeEndOfFrame();
    }
    EXPECT_TRUE(task.IsDone());
    if constexpr (!std::is_void_v<T>) return task.Result();
}

class FileControllerTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::RoutineScheduler::Main().Clear(); }
    Engine::Testing::TempFolder folder;
};

TEST_F(FileControllerTest, SavingAppendsAndLoadingReadsTheWholeFile) {
    const auto path = folder / "log.txt";
    auto first = FileController::SaveFile(path, std::string("one "));
    // Started before the first save is awaited, so the expected text also pins that saves land in
    // the order they were started.
    auto second = FileController::SaveFile(path, std::string("tw\xC3\xB6"));
    Finish(first);
    Finish(second);
    auto text = FileController::LoadTextFile(path);
    // The last letter was saved as two UTF-8 bytes, and each comes back as one question mark.
    EXPECT_EQ(Finish(text), "one tw??");
    auto missing = FileController::LoadFile(folder / "none");
    EXPECT_TRUE(missing.IsDone());  // at once, without waiting for the permit
    EXPECT_EQ(missing.Result(), std::nullopt);
    EXPECT_FALSE(FileController::IsBusy());
}

TEST_F(FileControllerTest, PicturesRoundTripAndShortFilesAreDropped) {
    Engine::Image image;
    image.width = image.height = 16;
    Engine::Random random(3);
    // Noise hardly compresses, which keeps the PNG above the 200 bytes checked below.
    for (int i = 0; i < 16 * 16 * 4; ++i) image.pixels.push_back(static_cast<uint8_t>(random.Range(0, 256)));
    const auto path = folder / "avatars" / "deep" / "a.png";
    auto saving = FileController::SaveTextureAsPng(image, path);
    Finish(saving);
    ASSERT_GE(std::filesystem::file_size(path), 200u);
    auto loading = FileController::GetTextureAsync(path);
    const Engine::Image loaded = Finish(loading);
    EXPECT_EQ(loaded.width, 16);
    EXPECT_EQ(loaded.pixels, image.pixels);

    const auto broken = folder / "broken.png";
    // At 199 bytes the file counts as too short: loading yields a placeholder 2 wide and deletes
    // the file.
    std::ofstream(broken) << std::string(199, 'x');
    auto placeholder = FileController::GetTextureAsync(broken);
    EXPECT_EQ(Finish(placeholder).width, 2);
    EXPECT_FALSE(std::filesystem::exists(broken));
}

TEST_F(FileControllerTest, WritePermissionLooksAtTheNearestExistingFolder) {
    Engine::Log::SetQuiet(true);
    EXPECT_TRUE(Files::HasWritePermission((folder / "a" / "b").string()));
    EXPECT_FALSE(Files::HasWritePermission("no/such/folder"));
    Engine::Log::SetQuiet(false);
    EXPECT_FALSE(Files::EnoughFreeSpace(1, ""));
}

TEST_F(FileControllerTest, FreeSpaceIsMeasuredWhereTheFilesGoAndNothingIsMade) {
    // A game run with its own data folder: the default one is neither made nor looked at, even where it cannot be.
    std::ofstream(folder / "taken") << "x";
    const std::string target = (folder / "chosen" / "Loaded" / "Zorbe").string();
    for (const char* defaultFolder : {"xdg", "taken/xdg"}) {
        Engine::Testing::ScopedEnv xdg("XDG_DATA_HOME", (folder / defaultFolder).c_str());
        EXPECT_TRUE(Files::EnoughFreeSpace(1, target)) << defaultFolder;
        EXPECT_FALSE(Files::EnoughFreeSpace(std::numeric_limits<int64_t>::max(), target)) << defaultFolder;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "xdg"));
    EXPECT_FALSE(std::filesystem::exists(folder / "chosen"));
}

}  // namespace
}  // namespace Dravik
