/*
 * Checks the helpers that search a node tree, copy components and read animators. Each test builds
 * a small scene in the shared World, calls the static helpers directly and compares the returned
 * pointers or values. Passing null nodes is part of what is tested for the path and the child
 * search.
 */
#include <gtest/gtest.h>

#include "core_ext/scene/ExAnimator.h"
#include "core_ext/scene/ExSceneObject.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Dravik {
namespace {

class SceneHelpersTest : public ::testing::Test {
protected:
    // The world is shared between tests, so the scene built by one test is cleared before the next
    // creates its own under the same name.
    void TearDown() override { Engine::World::Main().Clear(); }
};

TEST_F(SceneHelpersTest, FindsChildrenAndNamesPaths) {
    auto& scene = Engine::World::Main().CreateScene("helpers");
    Engine::Node* tree = scene.CreateRoot("Tree");
    Engine::Node* branch = tree->AddChild("Branch");
    Engine::Node* leaf = branch->AddChild("Leaf");
    Engine::Node* hidden = tree->AddChild("Hidden");
    hidden->AddChild("Leaf2");
    hidden->SetActive(false);
    EXPECT_EQ(ExSceneObject::NameInHierarchy(leaf), "Tree.Branch.Leaf");
    EXPECT_EQ(ExSceneObject::NameInHierarchy(tree), "Tree");
    EXPECT_EQ(ExSceneObject::NameInHierarchy(nullptr), "");
    EXPECT_EQ(ExSceneObject::FindChild(tree, "Leaf"), nullptr);  // grandchildren are not looked at
    EXPECT_EQ(ExSceneObject::FindChild(tree, "Branch"), branch);
    EXPECT_EQ(ExSceneObject::FindChild(nullptr, "Branch"), nullptr);
    // Unlike FindChild, this search goes down the whole tree and counts the starting node as a
    // match, as the next check shows.
    EXPECT_EQ(ExSceneObject::FindChildObject(*tree, "Leaf"), leaf);
    EXPECT_EQ(ExSceneObject::FindChildObject(*tree, "Tree"), tree);
    EXPECT_EQ(ExSceneObject::FindChildObject(*tree, "Leaf2"), nullptr);  // under an inactive node
}

TEST_F(SceneHelpersTest, CopiesValuesOnlyBetweenTheSameClass) {
    auto& scene = Engine::World::Main().CreateScene("helpers");
    Engine::Node* node = scene.CreateRoot("Node");
    auto* animator = node->AddComponent<Engine::Animator>();
    animator->speed = 2.5f;
    // The helper adds a component of the same class as the one passed in and copies its values,
    // which is what makes the cast to Animator valid.
    auto* copy = static_cast<Engine::Animator*>(ExSceneObject::AddComponent(*scene.CreateRoot("Other"), *animator));
    EXPECT_EQ(copy->speed, 2.5f);
    EXPECT_TRUE(ExComponent::IsActiveInHierarchyAndEnabled(copy));
    auto* other = ExSceneObject::GetComponentForced<Engine::Animator>(*node);
    EXPECT_EQ(other, animator);
    auto* box = node->AddComponent<Engine::BoxCollider>();
    // The classes differ, so the call returns null and changes nothing; the speed is checked
    // afterwards to prove it.
    EXPECT_EQ(ExComponent::CopyValues(*other, *box), nullptr);
    EXPECT_EQ(other->speed, 2.5f);
}

TEST_F(SceneHelpersTest, AnimatorParametersByKindAndTheRestOfALoop) {
    auto& scene = Engine::World::Main().CreateScene("helpers");
    auto* animator = scene.CreateRoot("Node")->AddComponent<Engine::Animator>();
    Engine::AnimatorController controller;
    controller.parameters.push_back({"open", Engine::ParameterKind::Bool});
    animator->controller = Engine::Ref<Engine::AnimatorController>(&controller);
    EXPECT_TRUE(ExAnimator::HasParameter(*animator, "open"));
    EXPECT_TRUE(ExAnimator::HasParameter(*animator, "open", Engine::ParameterKind::Bool));
    // With a kind given, both the name and the kind must match, so a Bool is not found as a
    // Trigger.
    EXPECT_FALSE(ExAnimator::HasParameter(*animator, "open", Engine::ParameterKind::Trigger));
    EXPECT_FALSE(ExAnimator::HasParameter(*animator, "close"));
    Engine::AnimatorStateInfo state;
    state.length = 2;
    // Two full loops and a quarter of the third have played. The remaining 0.75 of a loop 2
    // seconds long is 1.5 seconds.
    state.normalizedTime = 2.25;
    EXPECT_DOUBLE_EQ(ExAnimator::RemainingSeconds(state), 1.5);
    // The controller is a local of this test, while the animator lives until TearDown clears the
    // world, so the reference is dropped first.
    animator->controller = {};
}

}  // namespace
}  // namespace Dravik
