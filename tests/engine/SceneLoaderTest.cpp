/*
 * Writes small scenes and prefabs as JSON into a temporary content folder, loads them through
 * SceneManager and looks at the nodes, fields and references that come out. Panel is the component
 * they are built with: its described fields cover text, a number, references to a node and to a
 * component, and a call list. The tests go from overlays on a prefab, through content parsed ahead
 * of the load, to the text of the errors. Assets and World are shared by the whole process, so the
 * fixture sets the content root before a test and clears both after it.
 */
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/scene/Calls.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

// Stands in for a game component. A field can be set from JSON under the name Describe gives it;
// `opened` is not described and just counts the calls made through a CallList.
class Panel : public Component {
    DESCRIBED(Panel, Component)

public:
    std::string title;
    float width = 10;
    Ref<Node> close;
    Ref<Panel> other;
    CallList onOpen;
    std::string _tag;
    int opened = 0;
    void Open() { ++opened; }
};

DESCRIBE(Panel)
void Panel::Describe(Type<Panel>& type) {
    // Required: a new panel must name its title; an overlay of a prefab's panel may keep the prefab's.
    type.Field("title", &Panel::title).Required();
    type.Field("width", &Panel::width);
    type.Field("close", &Panel::close);
    type.Field("other", &Panel::other);
    type.Field("onOpen", &Panel::onOpen);
    type.Field("_tag", &Panel::_tag);
    // Naming the method is what lets content bind a call to it, as "@/Shop.Open" does.
    type.Method("Open", &Panel::Open);
}

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("mendwick-loader-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "prefabs/ui");
        std::filesystem::create_directories(root / "scenes");
        Assets::Main().SetRoots({root});
        Write("prefabs/ui/window.json", R"({
            // a window with a close button
            "name": "Window", "Panel": {"title": "base", "close": "@Close"},
            "children": [{"name": "Close", "position": [1, 2, 0]}]
        })");
    }
    void TearDown() override {
        World::Main().Clear();
        Assets::Main().Clear();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    // Saves `sceneText` as the named scene and loads it. Gives the message of the ContentError, or
    // an empty string if the load succeeds, which then fails the caller's search for its expected
    // text; an exception of another type passes through to the test.
    std::string LoadError(const std::string& scene) {
        Write("scenes/" + scene + ".json", sceneText);
        try {
            SceneManager::Load(scene);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
    std::filesystem::path root;
    std::string sceneText;
};

}  // namespace

TEST_F(SceneLoaderTest, PrefabsOverlaysAndReferences) {
    // "@Close" in the prefab is looked up inside the copy, while "@/Shop" starts from the scene's
    // roots. Shop is listed after Hud, so references can be resolved only once both objects exist.
    // "with" changes a child of the prefab by its name.
    Write("scenes/main.json", R"({"objects": [
        {"name": "Hud", "prefab": "ui/window", "Panel": {"width": 3, "other": "@/Shop", "onOpen": "@/Shop.Open",
                                                        "$comment": "a note", "_note": "a note", "_tag": "hud"},
         "with": {"Close": {"scale": [2, 2, 2]}}},
        {"name": "Shop", "prefab": "ui/window", "Panel": {"title": "shop"}}
    ]})");
    Scene& scene = SceneManager::Load("main");
    Node* hud = scene.Find("Hud");
    ASSERT_TRUE(hud);
    auto* panel = hud->GetComponent<Panel>();
    EXPECT_EQ(panel->title, "base");  // kept from the prefab
    EXPECT_EQ(panel->width, 3);
    EXPECT_EQ(panel->_tag, "hud");                      // a field, though its name starts as a note's does
    EXPECT_EQ(panel->close.Get(), hud->Find("Close"));  // inner reference points into this copy
    EXPECT_EQ(hud->Find("Close")->LocalScale(), Vec3(2));
    auto* shop = scene.Find("Shop")->GetComponent<Panel>();
    // The path names a node, and the field's type picks the Panel on it.
    EXPECT_EQ(panel->other.Get(), shop);
    panel->onOpen.Invoke();
    EXPECT_EQ(shop->opened, 1);
    EXPECT_TRUE(hud->ActiveInHierarchy());
}

// With the content parsed ahead, a prefab the loaded files name once is built in place rather than copied from a
// template; the scene must come out the same, and a later request must still get the prefab as its file has it.
TEST_F(SceneLoaderTest, APrefabBuiltInPlaceForItsOneUseLeavesTheTemplateAsTheFileHasIt) {
    Write("prefabs/ui/badge.json", R"({"name": "Badge", "Panel": {"title": "badge", "close": "@Pin"},
                                       "children": [{"name": "Pin"}]})");
    Write("scenes/once.json", R"({"objects": [
        {"name": "Hud", "prefab": "ui/window", "Panel": {"width": 3},
         "with": {"Close": {"scale": [2, 2, 2]}}, "children": [{"prefab": "ui/badge"}, {"prefab": "ui/badge"}]}
    ]})");
    // The scene names the window once and the badge twice, so one load goes through both ways of
    // building a prefab.
    Assets::Main().Prefetch({"scenes/once.json"});
    // Gives the parsing time to finish, so that Load finds the content ready.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Scene& scene = SceneManager::Load("once");
    Node* hud = scene.Find("Hud");
    ASSERT_TRUE(hud);
    auto* panel = hud->GetComponent<Panel>();
    EXPECT_EQ(panel->title, "base");
    EXPECT_EQ(panel->width, 3);
    EXPECT_EQ(panel->close.Get(), hud->Find("Close"));
    EXPECT_EQ(hud->Find("Close")->LocalScale(), Vec3(2));
    // Close comes first, from the prefab, and the scene's own children follow it, so the badges
    // are children 1 and 2.
    ASSERT_EQ(hud->ChildCount(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        Node* badge = hud->Child(i);
        EXPECT_EQ(badge->GetComponent<Panel>()->close.Get(), badge->Find("Pin"));
        EXPECT_TRUE(badge->ActiveInHierarchy());
    }
    EXPECT_NE(hud->Child(1), hud->Child(2));

    Node& window = Assets::Main().Prefab("ui/window");
    EXPECT_EQ(window.GetScene(), nullptr);
    EXPECT_EQ(window.ChildCount(), 1u);
    // The file gives no width, so this is the default of 10; a 3 would mean that Hud's overlay had
    // leaked into the template.
    EXPECT_EQ(window.GetComponent<Panel>()->width, 10);
    EXPECT_EQ(window.GetComponent<Panel>()->close.Get(), window.Find("Close"));
    EXPECT_EQ(window.Find("Close")->LocalScale(), Vec3(1));
    Node* again = World::Main().Instantiate(window);
    EXPECT_EQ(again->GetComponent<Panel>()->close.Get(), again->Find("Close"));
    EXPECT_EQ(panel->close.Get(), hud->Find("Close"));
    Assets::Main().EndPrefetch();
}

TEST_F(SceneLoaderTest, ErrorsNameTheFileAndTheField) {
    struct Case {
        const char* scene;
        const char* expected;
    } cases[] = {
        {R"({"objects": [{"name": "A", "Panel": {"titel": "x"}}]})",
         "scenes/bad.json: objects[0].Panel.titel: Panel has no field \"titel\""},
        {R"({"objects": [{"name": "A", "Pannel": {}}]})", "objects[0].Pannel: unknown class \"Pannel\""},
        {R"({"objects": [{"name": "A", "Panel": {"close": "@Nowhere"}}]})",
         "objects[0].Panel.close: \"@Nowhere\" names no node"},
        {R"({"objects": [{"name": "A", "Panel": {"width": "wide"}}]})", "objects[0].Panel.width: expected a number"},
        {R"({"objects": [{"name": "A", "prefab": "ui/missing"}]})", "prefabs/ui/missing.json: file not found"},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "objects[0].colour: a node has no property"},
        {R"({"objects": [{"name": "A" "Panel": {}}]})", "scenes/bad.json: invalid JSON"},
        {R"({"object": [{"name": "A"}]})", "scenes/bad.json: a scene has no property \"object\""},
        {R"({"objects": [{"name": "A", "Panel": {"width": 1}}]})", "objects[0].Panel: \"title\" is required"},
    };
    for (const auto& c : cases) {
        // The cases share one file name, so a load has to read the new text and not what a failed
        // load before it had read.
        sceneText = c.scene;
        const std::string error = LoadError("bad");
        // A part of the message is enough: several of these panels also lack the required title,
        // and the loader may report that too.
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    }
}
