/*
 * Exercises the scene graph through the shared main World: component hooks, component lookup, node
 * switching, destruction, cloning and transforms. The hook tests use small components that append
 * to one journal, which is then compared with the expected order of hooks. SceneTest gives each
 * test an empty journal and a new scene, then clears the World. Tests that need per-frame work
 * call RunFrame, which drives the scheduler and the World by hand. The last two tests check node
 * matrices against products and inverses computed with glm.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

// Shared by all Probe instances, so the order of entries also shows the order of hooks between
// different nodes.
std::vector<std::string> sceneJournal;

// Entries use the label held when the hook runs. A probe added to an active node therefore logs
// "p.create" and "p.enable" before the caller can rename it.
class Probe : public Component {
    DESCRIBED(Probe, Component)

public:
    std::string label = "p";
    Ref<Node> target;
    int updates = 0;
    bool destroySelfInUpdate = false;
    bool throwInUpdate = false;

protected:
    void OnCreate() override { sceneJournal.push_back(label + ".create"); }
    void OnEnable() override { sceneJournal.push_back(label + ".enable"); }
    void OnStart() override { sceneJournal.push_back(label + ".start"); }
    // The count goes up before anything can fail, so an update that throws is counted too.
    void Update() override {
        ++updates;
        if (destroySelfInUpdate) {
            GetNode().DestroyNow();
            // Reads a member after the node was destroyed, so this entry appears only if control
            // comes back here, and it needs the component's memory to outlive its own running
            // hook.
            sceneJournal.push_back(label + ".still-here");
        }
        if (throwInUpdate) throw std::runtime_error("broken probe");
    }
    void OnDisable() override { sceneJournal.push_back(label + ".disable"); }
    void OnDestroy() override { sceneJournal.push_back(label + ".destroy"); }
};

// Overrides no hooks, which makes it the counterpart to Probe when the kHasUpdate flag and the
// frame lists are checked.
class Quiet : public Component {
    DESCRIBED(Quiet, Component)
};

/// Turns its node back on from its first OnDisable, as a window that a closing hook opens again.
class Reviver : public Component {
    DESCRIBED(Reviver, Component)

protected:
    void OnDisable() override {
        // The flag is cleared before SetActive is called, so a nested or later OnDisable cannot
        // turn the node on again.
        if (std::exchange(revive, false)) GetNode().SetActive(true);
    }

private:
    bool revive = true;
};

/// A final class is looked up by its own type, the others by a cast.
class Sealed final : public Quiet {
    DESCRIBED(Sealed, Quiet)
};
/// Final, but with the description of the class it derives from: it must not pass for one.
class Undescribed final : public Quiet {};
// Not a Component, so a lookup can reach it only by casting from one. The virtual destructor makes
// the type polymorphic, and the non-zero mark shows that the pointer found leads to the right
// subobject.
class Marked {
public:
    virtual ~Marked() = default;
    int mark = 7;
};
class SealedAndMarked final : public Component, public Marked {
    DESCRIBED(SealedAndMarked, Component)
};
static_assert(detail::ExactComponentType<Sealed> && detail::ExactComponentType<SealedAndMarked>);
// Quiet fails because it is not final, Undescribed because its description belongs to Quiet, and
// Marked because it is neither final nor a component.
static_assert(!detail::ExactComponentType<Quiet> && !detail::ExactComponentType<Undescribed> &&
              !detail::ExactComponentType<Marked>);

// Only these two fields are described. The clone test depends on both: label must reach the copy
// and target must be remapped.
DESCRIBE(Probe)
void Probe::Describe(Type<Probe>& type) {
    type.Field("label", &Probe::label);
    type.Field("target", &Probe::target);
}
DESCRIBE(Quiet)
void Quiet::Describe(Type<Quiet>&) {}
DESCRIBE(Reviver)
void Reviver::Describe(Type<Reviver>&) {}
DESCRIBE(Sealed)
void Sealed::Describe(Type<Sealed>&) {}
DESCRIBE(SealedAndMarked)
void SealedAndMarked::Describe(Type<SealedAndMarked>&) {}

// Runs one frame by hand: routines begin, then updates, then late updates, then the end of the
// frame. Tests that call Destroy() look at the result only after this has run.
void RunFrame() {
    RoutineScheduler::Main().BeginFrame(0.016, 0.016);
    World::Main().RunUpdate();
    World::Main().RunLateUpdate();
    World::Main().EndFrame();
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        sceneJournal.clear();
        scene = &World::Main().CreateScene("test");
    }
    // World::Main() outlives the fixture, so nodes left in it would be seen by the next test, for
    // example in the count of objects in frame lists.
    void TearDown() override { World::Main().Clear(); }
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(SceneTest, HooksRunInsideActivationAndOnlyOverriddenFrameHooksAreListed) {
    EXPECT_TRUE(Probe::StaticType().Flags() & kHasUpdate);
    EXPECT_FALSE(Quiet::StaticType().Flags() & kHasUpdate);
    Node* root = scene->CreateRoot("root");
    Node* sleeper = root->AddChild("sleeper");
    // Must come before AddComponent; on an active node the hooks would run at once and the journal
    // would not stay empty.
    sleeper->SetActive(false);
    sleeper->AddComponent<Probe>()->label = "s";
    root->AddComponent<Quiet>();
    EXPECT_TRUE(sceneJournal.empty());  // an inactive node's components get no hooks
    auto* probe = root->AddComponent<Probe>();
    EXPECT_EQ(sceneJournal, (std::vector<std::string>{"p.create", "p.enable"}));
    // Just the root's Probe counts: Quiet has no frame hooks and the sleeper's Probe is inactive.
    EXPECT_EQ(World::Main().ObjectsInFrameLists(), 1u);
    RunFrame();
    EXPECT_EQ(probe->updates, 1);
    sleeper->SetActive(true);
    EXPECT_EQ(sceneJournal.back(), "s.enable");
}

TEST_F(SceneTest, ComponentLookupsFindFinalClassesByTheirTypeAndOthersByWhatTheyDeriveFrom) {
    Node* root = scene->CreateRoot("root");
    auto* quiet = root->AddComponent<Quiet>();
    auto* sealed = root->AddComponent<Sealed>();
    auto* both = root->AddComponent<SealedAndMarked>();
    Node* leaf = root->AddChild("middle")->AddChild("leaf");
    auto* leafQuiet = leaf->AddComponent<Quiet>();
    EXPECT_EQ(root->GetComponent<Quiet>(), quiet) << "the first that is one, in order";
    EXPECT_EQ(root->GetComponent<Sealed>(), sealed) << "not the plain base before it";
    EXPECT_EQ(root->GetComponent<Undescribed>(), nullptr) << "a base's description does not make it one";
    EXPECT_EQ(root->GetComponent<SealedAndMarked>(), both);
    // The cast matters because Marked is a second base, so its address can differ from that of the
    // component.
    ASSERT_EQ(root->GetComponent<Marked>(), static_cast<Marked*>(both));
    EXPECT_EQ(root->GetComponent<Marked>()->mark, 7);
    std::vector<Quiet*> quiets;
    root->GetComponents(quiets);
    // Sealed derives from Quiet and is included, in the order of adding; SealedAndMarked derives
    // straight from Component and is not.
    EXPECT_EQ(quiets, (std::vector<Quiet*>{quiet, sealed}));
    EXPECT_EQ(leaf->GetComponentInParent<Quiet>(), leafQuiet);
    EXPECT_EQ(leaf->GetComponentInParent<Sealed>(), sealed);
    EXPECT_EQ(leaf->GetComponentInParent<SealedAndMarked>(), both);
    EXPECT_EQ(root->GetComponentInChildren<Sealed>(), sealed);
    auto* middle = leaf->Parent()->AddComponent<Sealed>();
    EXPECT_EQ(leaf->GetComponentInParent<Sealed>(), middle);
    leaf->Parent()->SetActive(false);
    EXPECT_EQ(leaf->GetComponentInParent<Sealed>(), sealed) << "inactive nodes are passed over by default";
    EXPECT_EQ(leaf->GetComponentInParent<Sealed>(true), middle);
    middle->Destroy();
    sealed->Destroy();
    RunFrame();
    EXPECT_EQ(root->GetComponent<Sealed>(), nullptr) << "a destroyed one is no longer found";
    EXPECT_EQ(leaf->GetComponentInParent<Sealed>(true), nullptr);
}

TEST_F(SceneTest, ANodeTurnedBackOnByAHookWhileTurningOffKeepsItsComponentsAndChildrenOn) {
    Node* window = scene->CreateRoot("window");
    // Added before the Probe, so the node is switched back on while later components and the child
    // are still to be dealt with.
    window->AddComponent<Reviver>();
    auto* after = window->AddComponent<Probe>();
    auto* child = window->AddChild("child")->AddComponent<Probe>();
    window->SetActive(false);
    EXPECT_TRUE(window->ActiveInHierarchy());
    EXPECT_TRUE(after->IsActiveAndEnabled());
    EXPECT_TRUE(child->IsActiveAndEnabled());
    RunFrame();
    // Exactly one update means the probe was neither dropped from the frame nor entered twice.
    EXPECT_EQ(after->updates, 1);
    EXPECT_EQ(child->updates, 1);
}

TEST_F(SceneTest, DestroyInsideOwnHookAndThrowingHooksAreHarmless) {
    Node* root = scene->CreateRoot("root");
    auto* a = root->AddChild("a")->AddComponent<Probe>();
    a->label = "a";
    a->destroySelfInUpdate = true;
    auto* b = root->AddChild("b")->AddComponent<Probe>();
    b->label = "b";
    b->throwInUpdate = true;
    Ref<Probe> aRef(a);
    Log::SetQuiet(true);
    RunFrame();
    // The second frame shows that a throw does not stop later updates: b reaches 2, while a is
    // already gone.
    RunFrame();
    Log::SetQuiet(false);
    EXPECT_FALSE(aRef);
    EXPECT_EQ(b->updates, 2);
    EXPECT_NE(std::find(sceneJournal.begin(), sceneJournal.end(), "a.still-here"), sceneJournal.end());
    EXPECT_EQ(root->ChildCount(), 1u);
    // A Ref to a destroyed component tests false and throws on access, whereas the raw pointer a
    // must not be used any more.
    EXPECT_THROW(aRef->label, NullReference);
}

TEST_F(SceneTest, CloneRemapsInnerReferencesAndTemplatesStayAsleep) {
    // The template belongs to no scene, so adding components to it runs no hooks.
    auto templ = std::make_unique<Node>("button");
    Node* label = templ->AddChild("label");
    auto* probe = templ->AddComponent<Probe>();
    probe->target = Ref<Node>(label);
    probe->label = "t";
    Node* outside = scene->CreateRoot("outside");
    label->AddComponent<Probe>()->target = Ref<Node>(outside);
    EXPECT_TRUE(sceneJournal.empty());

    Node* copy = World::Main().Instantiate(*templ);
    auto* copied = copy->GetComponent<Probe>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->target.Get(), copy->Find("label"));
    // A target outside the cloned tree has no counterpart in the copy, so the reference still
    // points to the original node.
    EXPECT_EQ(copy->Find("label")->GetComponent<Probe>()->target.Get(), outside);
    // The label is already "t" when OnCreate runs, so fields are copied before the hooks, and the
    // copy's root is created before its child.
    EXPECT_EQ(sceneJournal.front(), "t.create");
}

TEST_F(SceneTest, APlacementIsTheProductOfEveryTranslationRotationAndScaleAboveIt) {
    struct Placement {
        Vec3 position, euler, scale;
    };
    // Root, child and grandchild; turned and unturned, mirrored and unevenly scaled.
    const std::vector<std::vector<Placement>> chains = {
        {{{3, 4, 5}, {0, 0, 0}, {1, 1, 1}}, {{1, 2, 3}, {0, 0, 0}, {1, 1, 1}}, {{-2, 0, 1}, {0, 0, 0}, {2, 3, 4}}},
        {{{0, 0, 0}, {10, 20, 30}, {1, 2, 3}}, {{5, -1, 2}, {0, 0, 0}, {1, 1, 1}}, {{0, 1, 0}, {0, 90, 0}, {1, 1, 1}}},
        {{{1, 1, 1}, {0, 0, 45}, {-1, 1, 1}},
         {{2, 0, 0}, {30, 0, 0}, {0.5f, 2, 1}},
         {{0, 0, 3}, {0, 0, -60}, {1, 1, -2}}},
    };
    for (size_t c = 0; c < chains.size(); ++c) {
        Node* node = nullptr;
        Mat4 expected(1);
        for (const Placement& p : chains[c]) {
            node = node ? node->AddChild("Link") : scene->CreateRoot("Link");
            node->SetLocalPosition(p.position);
            node->SetLocalEuler(p.euler);
            node->SetLocalScale(p.scale);
            // Multiplying on the right applies the child's placement first and its ancestors'
            // afterwards. In the first chain nothing turns and only the leaf scales, so the
            // translations add up: (3,4,5) + (1,2,3) + (-2,0,1) = (2,6,9).
            expected = expected * glm::translate(Mat4(1), p.position) * glm::mat4_cast(EulerDegrees(p.euler)) *
                       glm::scale(Mat4(1), p.scale);
        }
        const Mat4& actual = node->LocalToWorld();
        // glm matrices are indexed by column first, so the translation sits in column 3.
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row)
                EXPECT_NEAR(actual[column][row], expected[column][row], 1e-4f) << "chain " << c;
    }
}

TEST_F(SceneTest, AChildsWorldToLocalFollowsEveryMoveAboveIt) {
    Node* root = scene->CreateRoot("Root");
    Node* other = scene->CreateRoot("Other");
    Node* child = root->AddChild("Child");
    child->SetLocalPosition({1, 2, 3});
    other->SetLocalPosition({-5, 0, 0});
    other->SetLocalEuler({0, 90, 0});
    // The moves run in order on the same nodes and add up, so each case starts from the placement
    // the previous one left. The last entry depends on the one before it having put the child
    // under the other root.
    const std::vector<std::pair<std::string, std::function<void()>>> moves = {
        {"nothing", [] {}},
        {"parent moved",
         [&] {
             root->SetLocalPosition({10, 0, 0});
         }},
        {"parent turned",
         [&] {
             root->SetLocalEuler({0, 0, 30});
         }},
        {"parent scaled",
         [&] {
             root->SetLocalScale({2, 2, 2});
         }},
        {"own move",
         [&] {
             child->SetWorldPosition({4, 4, 4});
         }},
        {"new parent, same place", [&] { child->SetParent(other, true); }},
        {"new parent, same placement", [&] { child->SetParent(root, false); }},
    };
    const Vec3 point{7, -1, 2};
    // Asking for the inverse before the move gives the node a chance to keep a result that the
    // move makes out of date; without this call a stale inverse could go unnoticed.
    for (const auto& [name, move] : moves) {
        (void)child->InverseTransformPoint(point);
        move();
        // The fourth component is 1 so that the translation applies to the point.
        const Vec3 expected = Vec3(glm::inverse(child->LocalToWorld()) * Vec4(point, 1));
        const Vec3 local = child->InverseTransformPoint(point);
        EXPECT_NEAR(glm::distance(local, expected), 0, 1e-4f) << name;
        // The round trip checks that both directions agree with each other, not just with the
        // matrix.
        EXPECT_NEAR(glm::distance(child->TransformPoint(local), point), 0, 1e-4f) << name;
    }
}
