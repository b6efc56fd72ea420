/*
 * Follows scenes through SceneManager: the initialisers around a launch's first scene, replacing
 * and additive loads, and a load spread over frames. LoadJournal components, the initialisers and
 * a waiting routine all write to one global journal, and comparing it with an expected list checks
 * the order of events as well as the events themselves. The fixture writes the scene files, points
 * Assets at them, resets the launch and empties the journal before a test; Frame stands in for the
 * game loop where a load needs frames to advance.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

std::vector<std::string> journal;

class LoadJournal : public Component {
    DESCRIBED(LoadJournal, Component)

public:
    std::string label;
    Ref<Node> link;
    Scene* awaited = nullptr;

    // Resumes when the load is done, with the scene as the result of the co_await. `load` is taken
    // by value because a coroutine keeps its parameters in its own frame, so the handle lasts
    // across the suspension whatever the caller does with its copy.
    Routine Await(SceneLoad load) {
        Scene& scene = co_await load;
        awaited = &scene;
        journal.push_back("awaited " + scene.Name());
    }

protected:
    void OnEnable() override { journal.push_back("enabled " + label); }
};

DESCRIBE(LoadJournal)
void LoadJournal::Describe(Type<LoadJournal>& type) {
    type.Field("label", &LoadJournal::label);
    type.Field("link", &LoadJournal::link);
}

// Runs one frame of 16 milliseconds: routines first, then updates, late updates and the end of the
// frame.
void Frame() {
    RoutineScheduler::Main().BeginFrame(0.016, 0.016);
    World::Main().RunUpdate();
    World::Main().RunLateUpdate();
    World::Main().EndFrame();
}

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("mendwick-scenes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "scenes");
        Write("first", R"({"objects": [{"name": "A", "LoadJournal": {"label": "first"}}, {"name": "Keep"}]})");
        Write("town", R"({"objects": [
            {"name": "Road", "LoadJournal": {"label": "road", "link": "@/House"}},
            {"name": "House", "LoadJournal": {"label": "house"}},
            {"name": "Tree"}
        ]})");
        // "Nope" is no described class, so building this scene fails after its JSON has parsed.
        Write("broken", R"({"objects": [{"name": "X", "Nope": {}}]})");
        Assets::Main().SetRoots({root});
        SceneManager::ResetLaunch();
        journal.clear();
    }
    void TearDown() override {
        World::Main().Clear();
        Assets::Main().Clear();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "scenes" / (name + ".json")) << text;
    }
    static size_t SceneCount() { return World::Main().Scenes().size(); }
    std::filesystem::path root;
};

TEST_F(SceneManagerTest, RunsTheInitialisersAroundTheFirstSceneOnce) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        SceneManager::AddBeforeFirstScene("test before", [] { journal.push_back("before"); });
        SceneManager::AddBeforeFirstScene("test failing", [] { throw std::runtime_error("broken initialiser"); });
        SceneManager::AddAfterFirstScene("test after", [] { journal.push_back("after"); });
    }
    Log::SetQuiet(true);
    SceneManager::Load("first");
    // The second load is not a launch's first scene, so "before" and "after" must not appear in
    // the journal again.
    SceneManager::Load("town", SceneMode::Additive);
    Log::SetQuiet(false);
    EXPECT_TRUE(SceneManager::FirstSceneLoaded());
    // The failing one is logged and the rest go on; objects are awake before the second list runs.
    const std::vector<std::string> expected = {"before", "enabled first", "after", "enabled road", "enabled house"};
    EXPECT_EQ(journal, expected);
}

TEST_F(SceneManagerTest, ALaunchStartedAgainRunsItsOwnInitialisersOnce) {
    // A game stopped and started again in one process registers its initialisers anew.
    SceneManager::ForgetLaunch();
    for (const char* launch : {"first launch", "second launch"}) {
        SceneManager::AddBeforeFirstScene(launch, [launch] { journal.push_back(launch); });
        SceneManager::Load("first");
        // The initialiser runs for the first of the two loads alone, so a launch adds three
        // entries: its own name and "enabled first" twice.
        SceneManager::Load("first");
        World::Main().Clear();
        SceneManager::ForgetLaunch();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"first launch", "enabled first", "enabled first", "second launch",
                                                 "enabled first", "enabled first"}));
}

TEST_F(SceneManagerTest, ReplacingAndAdditiveLoadsKeepTheSurvivors) {
    Scene& first = SceneManager::Load("first");
    // A Ref turns false when its node is destroyed, so it can be tested after the replacing load;
    // the reference `first` must not be used from then on. The plain pointer `keep` stays good
    // because its node moves to the persistent scene.
    Ref<Node> a(first.Find("A"));
    Node* keep = first.Find("Keep");
    World::Main().KeepAcrossScenes(*keep);

    Scene& town = SceneManager::Load("town");
    EXPECT_FALSE(a);
    EXPECT_EQ(keep->GetScene(), &World::Main().Persistent());
    EXPECT_TRUE(keep->ActiveInHierarchy());
    EXPECT_EQ(World::Main().ActiveScene(), &town);
    EXPECT_EQ(SceneCount(), 2u);  // the persistent scene and the town
    EXPECT_EQ(town.Find("Road")->GetComponent<LoadJournal>()->link.Get(), town.Find("House"));

    Scene& added = SceneManager::Load("first", SceneMode::Additive);
    EXPECT_EQ(World::Main().ActiveScene(), &town);  // an added scene does not take over
    EXPECT_TRUE(added.Find("A")->ActiveInHierarchy());
    EXPECT_EQ(SceneCount(), 3u);

    try {
        SceneManager::Load("broken");
        FAIL() << "a broken scene loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("scenes/broken.json: objects[0].Nope"), std::string::npos) << e.what();
    }
    // The count is still persistent, town and the added first: a scene has to build completely
    // before the load may take the old ones away.
    EXPECT_EQ(SceneCount(), 3u);  // nothing was unloaded for it
    EXPECT_THROW(SceneManager::Load("missing"), ContentError);
}

TEST_F(SceneManagerTest, LoadsOverFramesWithProgress) {
    SceneManager::Load("first");
    Node* keep = World::Main().ActiveScene()->Find("Keep");
    // The waiter lives on a kept node, since the load replaces the scene it came from and its
    // routine has to outlive that.
    World::Main().KeepAcrossScenes(*keep);
    auto* waiter = keep->AddComponent<LoadJournal>();
    // Drops what loading "first" and enabling the waiter have written, leaving the journal to the
    // load under test.
    journal.clear();

    SceneLoad load = SceneManager::LoadOverFrames("town");
    waiter->StartRoutine(waiter->Await(load));
    std::vector<float> progress = {load.Progress()};
    EXPECT_FALSE(World::Main().FindScene("town"));  // nothing wakes before the whole scene is built
    // The bound makes a load that never finishes fail the check below instead of hanging the test.
    for (int frame = 0; frame < 5 && !load.IsDone(); ++frame) {
        Frame();
        progress.push_back(load.Progress());
    }
    ASSERT_TRUE(load.IsDone());
    // The first value is read before a frame has run, so this load takes two frames: 0.4, then
    // 0.6, then 1.
    const std::vector<float> expected = {0.4f, 0.6f, 1.0f};
    EXPECT_EQ(progress, expected);
    Scene* town = load.GetScene();
    ASSERT_TRUE(town);
    EXPECT_EQ(waiter->awaited, town);
    EXPECT_EQ(World::Main().ActiveScene(), town);
    EXPECT_FALSE(World::Main().FindScene("first"));
    EXPECT_EQ(town->Find("Road")->GetComponent<LoadJournal>()->link.Get(), town->Find("House"));
    // No frame runs after the loop, so the waiter must be resumed in the very frame that finishes
    // the load, and after the scene's objects have woken.
    const std::vector<std::string> order = {"enabled road", "enabled house", "awaited town"};
    EXPECT_EQ(journal, order);

    // A failed load over frames throws into whoever awaits it, and leaves the scenes alone.
    Log::SetQuiet(true);
    SceneLoad broken = SceneManager::LoadOverFrames("broken");
    Log::SetQuiet(false);
    // No frame has run yet: the failure is known as soon as LoadOverFrames returns. Calling
    // await_resume directly does what a co_await would do on resuming.
    EXPECT_TRUE(broken.IsFailed());
    EXPECT_THROW(broken.await_resume(), ContentError);
    EXPECT_EQ(World::Main().ActiveScene(), town);
}

}  // namespace
