/*
 * Checks the cached list of installed apps against a fake package source, and the helpers that
 * read the system version. The cache fills either at once, when a question is asked, or slowly
 * through a task that adds a package every tenth of a second. The cache and the current source are
 * static, so each test sets and clears both.
 */
#include "core/tools/ExternalAppTools.h"

#include <gtest/gtest.h>

#include "core/tools/NativeTools.h"
#include "platform/services/AppPackages.h"

using Dravik::ExternalAppTools;

namespace {

struct FakePackages : Engine::AppPackages {
    std::vector<std::string> names;
    int reads = 0;
    std::optional<std::vector<std::string>> InstalledPackages() override {
        // The count shows whether an answer came from the cache or from a new reading.
        ++reads;
        return names;
    }
    bool Launch(std::string_view) override { return true; }
};

class ExternalAppToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        packages = std::make_shared<FakePackages>();
        // Four names, but the blank one is not cached, so the tests expect three apps. The
        // capitals in the second check that letter case is ignored.
        packages->names = {"com.example.one", "com.Example.Two", "  ", "org.example.three"};
        Engine::AppPackages::SetCurrent(packages);
        ExternalAppTools::ClearAppsCache();
    }
    void TearDown() override {
        // Dropping the routines first keeps an unfinished slow fill from running on into the next
        // test.
        Engine::RoutineScheduler::Main().Clear();
        Engine::AppPackages::SetCurrent(nullptr);
        ExternalAppTools::ClearAppsCache();
    }
    // Without a scene the scheduler has to be driven by hand, in this order: begin, resume, end of
    // frame.
    static void Frame(double seconds) {
        auto& s = Engine::RoutineScheduler::Main();
        s.BeginFrame(seconds, seconds);
        s.ResumeFrame();
        s.ResumeEndOfFrame();
    }
    std::shared_ptr<FakePackages> packages;
};

TEST_F(ExternalAppToolsTest, FindsPackagesInAnyLetterCase) {
    EXPECT_TRUE(ExternalAppTools::CheckPackageAppIsPresent("COM.example.two"));
    EXPECT_TRUE(ExternalAppTools::CheckPackageAppIsPresent("org.example.three"));
    EXPECT_FALSE(ExternalAppTools::CheckPackageAppIsPresent("org.example.four"));
    EXPECT_EQ(packages->reads, 1);  // later answers come from the cache
    EXPECT_EQ(ExternalAppTools::InstalledApps().size(), 3u);
}

TEST_F(ExternalAppToolsTest, SlowFillAddsOnePackagePerTenthOfASecond) {
    auto task = ExternalAppTools::CachePackages();
    Frame(0.1);  // the settling wait
    Frame(0.1);
    EXPECT_EQ(ExternalAppTools::InstalledApps().size(), 1u);
    EXPECT_FALSE(ExternalAppTools::IsCacheComplete());
    // Four more frames are enough for the rest of the list and the end of the task.
    for (int i = 0; i < 4; ++i) Frame(0.1);
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(ExternalAppTools::IsCacheComplete());
    EXPECT_EQ(ExternalAppTools::InstalledApps().size(), 3u);
}

TEST_F(ExternalAppToolsTest, QuestionDuringTheSlowFillSeesTheWholeList) {
    auto task = ExternalAppTools::CachePackages();
    Frame(0.1);
    Frame(0.1);
    ASSERT_EQ(ExternalAppTools::InstalledApps().size(), 1u);
    // The last package is not cached yet; the question must not answer from the partial list.
    EXPECT_TRUE(ExternalAppTools::CheckPackageAppIsPresent("org.example.three"));
    // The slow fill goes on after the question has filled the cache, and must neither add packages
    // twice nor lose any.
    for (int i = 0; i < 5; ++i) Frame(0.1);
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(ExternalAppTools::CheckPackageAppIsPresent("com.example.two"));
    EXPECT_EQ(ExternalAppTools::InstalledApps().size(), 3u);
}

TEST_F(ExternalAppToolsTest, PauseMakesTheNextQuestionReadTheListAgain) {
    EXPECT_FALSE(ExternalAppTools::CheckPackageAppIsPresent("net.example.new"));
    packages->names.push_back("net.example.new");
    // Only going into pause drops the cache; coming back leaves the old answer, so the new package
    // is still not found.
    ExternalAppTools::OnPaused(false);
    EXPECT_FALSE(ExternalAppTools::CheckPackageAppIsPresent("net.example.new"));
    ExternalAppTools::OnPaused(true);
    EXPECT_TRUE(ExternalAppTools::CheckPackageAppIsPresent("net.example.new"));
    // One reading for the first question and one after the pause; the question in between used the
    // cache.
    EXPECT_EQ(packages->reads, 2);
}

TEST(NativeTools, ReadsVersionsAndPathsOffThePhone) {
    EXPECT_EQ(Dravik::NativeTools::GetExternalSavePath("save.txt"), "save.txt");
    const std::string_view description = "Android OS 13 / API-33 (TQ3A.230805.001/10316531)";
    EXPECT_EQ(Dravik::NativeTools::getVersion(description), "13");
    EXPECT_EQ(Dravik::NativeTools::getNumVersion(description), "33");
    // Text without the expected pattern comes back unchanged.
    EXPECT_EQ(Dravik::NativeTools::getNumVersion("Linux"), "Linux");
}

}  // namespace
