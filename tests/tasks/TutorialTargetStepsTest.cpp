/*
 * Tests how tutorial steps choose their targets and what follows from the choice. Paths are
 * resolved to nodes across the loaded scenes, lists are expanded into their entries, and the
 * result goes into the root's target list, which later steps read to wait for activity or to limit
 * what the player may tap. The fixture loads two scenes with overlapping names, so that search
 * order and ambiguity can be observed. Restrictions are checked through GameCamera, where the sum
 * over all running steps is kept.
 */
#include "tasks/tutorial_steps/TutorialTargetSteps.h"

#include <gtest/gtest.h>

#include "TutorialStepsFixture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "gui/lists/GUIList.h"
#include "quests/stages/TutorialPrefab.h"
#include "quests/stages/TutorialSteps.h"

namespace Dravik {
namespace {

class TutorialTargetStepsTest : public TutorialTesting::TutorialStepsFixture {
protected:
    void SetUp() override {
        TutorialStepsFixture::SetUp();
        // The scene "core" holds Shared/Button too, and loaded first.
        scene->CreateRoot("Shared")->AddChild("Button");
        // Created after "core", so a path without a scene name is tried here first.
        ui = &Engine::World::Main().CreateScene("ui");
        Engine::Node* shared = ui->CreateRoot("Shared");
        uiButton = shared->AddChild("Button");
        // Just the "ui" copy of the button has a label, which shows which of the two scenes a path
        // was resolved in.
        uiButton->AddChild("Label");
        // Two roots named Twin, the child being under the second, so a search that went back to
        // try the next namesake would find it.
        ui->CreateRoot("Twin");
        ui->CreateRoot("Twin")->AddChild("Wanted");
    }

    // With clear set the step replaces the targets chosen so far; without it the new ones are
    // appended.
    static std::function<void(Engine::Node&)> Select(std::vector<std::string> paths, bool clear = true) {
        return [paths, clear](Engine::Node& node) {
            auto* step = node.AddComponent<TutorialActionSetUITarget>();
            step->objectPath = paths;
            step->clearTargets = clear;
        };
    }

    Engine::Scene* ui = nullptr;
    Engine::Node* uiButton = nullptr;
};

TEST_F(TutorialTargetStepsTest, PathsResolveInTheirSceneOrInEveryLoadedSceneLastFirst) {
    struct Case {
        const char* path;
        const char* found;  // the path of what it names, or empty
    };
    // The first part of a path is taken as a scene if one has that name.
    // "core/Shared/Button/Label" then finds nothing, although "ui" has such a label, while
    // "Shared/Button/Label" is looked up in every loaded scene. A scene name alone names no node.
    const std::vector<Case> cases = {
        {"ui/Shared/Button/Label", "Shared/Button/Label"},
        {"core/Shared/Button", "Shared/Button"},
        {"core/Shared/Button/Label", ""},  // the scene named first is the only one searched
        {"Shared/Button/Label", "Shared/Button/Label"},
        {"Twin/Wanted", ""},  // only the first of two namesakes is followed
        {"ui", ""},
        {"ui/Nothing", ""},
        {"", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        // The returned path starts at the root node and leaves out the scene, so
        // "ui/Shared/Button" and "core/Shared/Button" would read the same; the check after the
        // loop compares the node itself for that reason.
        Engine::Node* found = TutorialActionSetUITarget::FindObjectAtPath(test.path);
        EXPECT_EQ(found ? found->Path() : std::string(), test.found);
    }
    EXPECT_EQ(TutorialActionSetUITarget::FindObjectAtPath("Shared/Button"), uiButton) << "the last loaded scene first";
    EXPECT_EQ(TutorialActionSetUITarget::GetPath(uiButton->Child(0)), "ui/Shared/Button/Label");
    EXPECT_EQ(TutorialActionSetUITarget::GetPath(nullptr), "");
}

TEST_F(TutorialTargetStepsTest, SelectingFillsTheTargetsClearingOrAppending) {
    // The first step yields two entries, the button and an empty one for the missing path; the
    // second appends the label as the third. Empty entries keep their place so that positions
    // still match the order of the paths.
    TutorialBase* sequence =
        Sequence({Select({"ui/Shared/Button", "ui/Missing"}), Select({"ui/Shared/Button/Label"}, false)});
    sequence->Begin();
    const TutorialUITargets& targets = sequence->UITargets();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0].Get(), uiButton);
    EXPECT_FALSE(targets[1]) << "a path that names nothing leaves an empty entry";
    EXPECT_EQ(targets[2].Get(), uiButton->Child(0));

    // The second step clears by default, so the button chosen first is replaced and a single
    // target is left.
    TutorialBase* again = Sequence({Select({"ui/Shared/Button"}), Select({"ui/Shared/Button/Label"})});
    again->Begin();
    ASSERT_EQ(again->UITargets().size(), 1u);
    EXPECT_EQ(again->UITargets()[0].Get(), uiButton->Child(0));

    auto* step = StepOf<TutorialActionSetUITarget>(*again, 0);
    // The reverse direction: nodes are turned into paths, each with its scene name in front, and a
    // null node becomes an empty path so the positions are kept.
    step->FindObjects({uiButton->Child(0), nullptr});
    EXPECT_EQ(step->objectPath, (std::vector<std::string>{"ui/Shared/Button/Label", ""}));
    // Resolved nodes are cached between uses, and disabling the step drops that cache so the paths
    // are looked up afresh next time.
    step->GetNode().SetActive(false);
    EXPECT_FALSE(step->isInitialized) << "disabling forgets the resolved objects";
}

TEST_F(TutorialTargetStepsTest, AListStandsForAllItsEntriesShownOrHidden) {
    Engine::LoadContext context("test");
    auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(R"({ "name": "Shelf", "children": [
        { "name": "Entry", "active": false, "GUIItem": {} },
        { "name": "List", "GUIList": { "prefab": "@/Shelf/Entry" } } ] })")
                                                        ->TryObject(),
                                                   context);
    context.ThrowIfErrors();
    Engine::Node* shelf = Engine::World::Main().Instantiate(*made);
    auto* list = shelf->Find("List")->GetComponent<GUIList>();
    // Asking for items 0 to 2 creates them from the prefab, which is the inactive Entry node next
    // to the list.
    for (int i = 0; i < 3; ++i) list->GetItem(i, true)->Init();
    list->Clear(2);  // the third entry is hidden, not gone

    TutorialBase* sequence = Sequence({[](Engine::Node& n) {
        // The list counts for its three entries, the missing path for none and the plain node for
        // itself: 3 + 0 + 1 = 4. Unlike a plain selection, a path without a node leaves no gap
        // here.
        n.AddComponent<TutorialActionSetUIListTarget>()->objectPath = {"Shelf/List", "Shelf/Missing", "ui/Shared"};
    }});
    sequence->Begin();
    const TutorialUITargets& targets = sequence->UITargets();
    ASSERT_EQ(targets.size(), 4u) << "the empty entry is skipped";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(targets[static_cast<size_t>(i)].Get(), &(*list)[i]->GetNode());
    EXPECT_EQ(targets[3]->Name(), "Shared");
}

TEST_F(TutorialTargetStepsTest, ClearEmptiesTheChosenLists) {
    TutorialBase* sequence = Sequence({Select({"ui/Shared/Button"}), [](Engine::Node& n) {
                                           // With ClearUIs off the interface targets survive the
                                           // step; the second sequence below leaves it at its
                                           // default, which empties them.
                                           n.AddComponent<TutorialActionClearTarget>()->ClearUIs = false;
                                       }});
    sequence->Begin();
    EXPECT_EQ(sequence->UITargets().size(), 1u);
    TutorialBase* clearing =
        Sequence({Select({"ui/Shared/Button"}), [](Engine::Node& n) { n.AddComponent<TutorialActionClearTarget>(); }});
    clearing->Begin();
    EXPECT_TRUE(clearing->UITargets().empty());
}

TEST_F(TutorialTargetStepsTest, TargetActiveWaitsForAnyOrAllTargets) {
    Engine::Node* hidden = ui->CreateRoot("Hidden");
    hidden->SetActive(false);
    for (bool anyIsFine : {true, false}) {
        SCOPED_TRACE(anyIsFine ? "any" : "all");
        // The previous pass left the node active, so it is hidden again before the next sequence
        // begins.
        hidden->SetActive(false);
        TutorialBase* sequence = Sequence({Select({"ui/Hidden", "ui/Shared"}), [anyIsFine](Engine::Node& n) {
                                               n.AddComponent<TutorialConditionTargetActive>()->AnyIsFine = anyIsFine;
                                           }});
        sequence->Begin();
        // Position 2 is the Hold step after selecting and waiting. Shared is active and Hidden is
        // not, so the "any" pass is through at once and the "all" pass must still wait, also after
        // two more frames.
        EXPECT_EQ(Current(*sequence) == 2, anyIsFine);
        Frames(2);
        EXPECT_EQ(Current(*sequence) == 2, anyIsFine);
        hidden->SetActive(true);
        Frames(2);
        EXPECT_EQ(Current(*sequence), 2);
        sequence->GetNode().DestroyNow();
    }
    // AnyIsFine is off on purpose: "all of none" holds, so an empty target list cannot block a
    // tutorial.
    TutorialBase* none =
        Sequence({[](Engine::Node& n) { n.AddComponent<TutorialConditionTargetActive>()->AnyIsFine = false; }});
    none->Begin();
    EXPECT_EQ(Current(*none), 1) << "no targets at all passes at once";
}

TEST_F(TutorialTargetStepsTest, RestrictionsFollowTheTargetsLiveAndEndWithTheirOwner) {
    using R = GameCamera::Restrictions;
    // Built by hand and not with Sequence, because the branch needs a nested tutorial of its own
    // between two steps of the root: Select is 0, Branch 1 and After 2.
    Engine::Node* node = sequences->AddChild("Act");
    node->SetActive(false);
    Select({"ui/Shared/Button"})(*node->AddChild("Select"));
    Engine::Node* branchNode = node->AddChild("Branch");
    auto* ctrl = branchNode->AddChild("Restrict")->AddComponent<TutorialActionCtrl>();
    ctrl->Permissions = R::Zoom;
    // Runs after the restriction is in force and appends its target, which shows that the allowed
    // targets follow the list and are not a copy from the moment of restricting.
    Select({"ui/Shared/Button/Label"}, false)(*branchNode->AddChild("More"));
    branchNode->AddChild("Hold")->AddComponent<TutorialActionWait>()->Seconds = 1;
    branchNode->AddComponent<TutorialPrefab>();
    node->AddChild("After")->AddComponent<TutorialActionPause>();
    auto* sequence = node->AddComponent<TutorialBase>();
    node->SetActive(true);

    sequence->Begin();
    // Permissions names what stays allowed, so the active restrictions are everything except Zoom.
    EXPECT_EQ(GameCamera::GetRestrictions(), R::Everything & ~R::Zoom);
    ASSERT_EQ(GameCamera::AllowedTotal.size(), 2u) << "the target chosen after the restriction is tappable too";
    EXPECT_EQ(GameCamera::AllowedTotal[1].Get(), uiButton->Child(0));
    // The branch holds for 1 second; half a second more lets it end and the root move on to After.
    RunFor(1.5);
    EXPECT_EQ(sequence->StageIndex(), 2) << "the root still runs";
    EXPECT_EQ(GameCamera::GetRestrictions(), R::None) << "the branch released its restrictions when it ended";
    EXPECT_TRUE(GameCamera::AllowedTotal.empty());
}

}  // namespace
}  // namespace Dravik
