/*
 * Sends hint requests through the controller to a small interface built from JSON and checks
 * whether the hint opens, what it lists and when it closes. The manager and the input keep state
 * outside the scene, so it is reset before and after each test. A request names a target node, and
 * whether that target is the one already shown decides between refilling the hint and closing it.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "gui/GUIManager.h"
#include "gui/requests/GUIController.h"
#include "windows/hints/UIBaseHint.h"

namespace Dravik {
namespace {

// An interface root with the plain hint and two things to tap.
class BaseHintTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        GUIManager::ResetStatics();
        Engine::Input::Main().Reset();
        // The hint starts inactive, so a request has to open it. "@Bubble" refers to its child
        // node of that name.
        const std::string json = R"({ "name": "GUI", "RectTransform": { "sizeDelta": [1000, 2000] }, "GUIManager": {},
          "children": [
            { "name": "Hint", "active": false, "RectTransform": {}, "UIBaseHint": { "hintTransform": "@Bubble" },
              "children": [ { "name": "Bubble", "RectTransform": {} } ] },
            { "name": "A", "RectTransform": {} }, { "name": "B", "RectTransform": {} } ] })";
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        // Loading gathers its errors in the context; throwing here ends the setup before a
        // half-built template is instantiated.
        context.ThrowIfErrors();
        gui = Engine::World::Main().Instantiate(*made);
        Frames(3);
        hint = gui->Find("Hint")->GetComponent<UIBaseHint>();
    }
    // The scene goes first, while the statics its components may use are still in place.
    void TearDown() override {
        CoreFixture::TearDown();
        GUIManager::ResetStatics();
        Engine::Input::Main().Reset();
    }
    // The ids come in list order, so the tests check the order of the items along with their
    // presence.
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> ids;
        for (const Item& item : hint->Rewards().List().Items()) ids.push_back(item.id());
        return ids;
    }

    Engine::Node* gui = nullptr;
    UIBaseHint* hint = nullptr;
};

TEST_F(BaseHintTest, ShowsTheRequestsItemsAndASecondTapOnTheSameTargetCloses) {
    HintData first;
    first.items = {Item(4, 2), Item(10, 1)};
    GUIController::ShowHint(gui->Find("A"), first);
    EXPECT_TRUE(hint->IsOpened());
    EXPECT_EQ(Shown(), (std::vector<int32_t>{4, 10}));

    // Another target while the hint is open doesn't close it: the hint stays open and the new item
    // replaces both old ones rather than joining them.
    HintData second;
    second.items = {Item(5, 1)};
    GUIController::ShowHint(gui->Find("B"), second);
    EXPECT_TRUE(hint->IsOpened());
    EXPECT_EQ(Shown(), std::vector<int32_t>{5});

    GUIController::ShowHint(gui->Find("B"), second);
    EXPECT_FALSE(hint->IsOpened());
    // Closed, the same target opens it again.
    GUIController::ShowHint(gui->Find("B"), second);
    EXPECT_TRUE(hint->IsOpened());
}

// Handlers share one flag by reference, so a single handler clearing it is enough to refuse the
// opening.
TEST_F(BaseHintTest, AVetoKeepsItClosed) {
    hint->CanOpen.Add(Engine::Key("test"), [](bool& allowed) { allowed = false; });
    GUIController::ShowHint(gui->Find("A"), HintData());
    EXPECT_FALSE(hint->IsOpened());
}

}  // namespace
}  // namespace Dravik
