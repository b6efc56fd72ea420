/*
 * Checks how an entity gets, places and loses its view. Each test writes a house prefab into the
 * fixture's folder and gives it to definitions 1 to 3, so entities of definition 5 stay without a
 * view. Views are made either directly through ViewObjectCreate or by letting frames pass, when
 * the show queue makes them after asking the vetoes. Static events and providers are shared
 * between tests and have to be emptied afterwards.
 */
#include <filesystem>
#include <fstream>

#include "EntitiesFixture.h"
#include "engine/assets/Assets.h"
#include "entities/components/UpdateEvent.h"
#include "entities/views/EntityView.h"

namespace Dravik::EntitiesTesting {
namespace {

/// Notes the order in which a view's parts are told about their entity.
class RecordingPart : public Engine::Component, public IEarlyEntityView {
    DESCRIBED(RecordingPart, Engine::Component)

public:
    void InitEarly(EntityBase&, EntityData&) override { calls.push_back("early " + GetNode().Name()); }
    void Init(EntityBase&, EntityData&) override { calls.push_back("init " + GetNode().Name()); }
    // Shared by all parts, so that one list shows the order across nodes; SetUp empties it for
    // each test.
    static inline std::vector<std::string> calls;
};

/// An engine component that the tick kind requires on its views.
class Marker : public Engine::Component {
    DESCRIBED(Marker, Engine::Component)
};

DESCRIBE(RecordingPart)
DESCRIBE(Marker)
void RecordingPart::Describe(Engine::Type<RecordingPart>&) {}
void Marker::Describe(Engine::Type<Marker>&) {}

class EntityViewTest : public EntitiesFixture {
protected:
    void SetUp() override {
        EntitiesFixture::SetUp();
        RecordingPart::calls.clear();
        // Recording parts sit on the root and on the roof two levels below it, so the order
        // between parent and descendant shows. The Visual node between them is the root's first
        // child.
        Write("prefabs/house.json", R"({ "name": "House", "RecordingPart": {},
            "children": [ { "name": "Visual", "children": [ { "name": "Roof", "RecordingPart": {} } ] } ] })");
        for (int id : {1, 2, 3}) Definition(id).prefab = "house";
        registryNode = &registry->GetNode();
    }
    void TearDown() override {
        // Handlers and the provider may refer to locals of the finished test, so they go before
        // the base fixture takes down the registry.
        EntityBase::OnVisibilityConfirm.Clear();
        EntityView::BubbleNodeProvider = nullptr;
        EntitiesFixture::TearDown();
    }
    void Write(const std::string& relative, std::string_view text) {
        const auto path = folder.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::shared_ptr<EntityBase> Make(int id, Engine::Vec3 position = {}) {
        return EntityBase::Create(&Definition(id), position, *registry);
    }

    Engine::Node* registryNode = nullptr;
};

TEST_F(EntityViewTest, AViewIsMadeOnceFromTheTemplateAndTellsItsPartsInOrder) {
    // Declared before the view is made, because the marker is not in the prefab and must be added
    // on the way.
    RequireComponent::Declare(TickController::StaticType(), {&Marker::StaticType()});
    auto entity = Make(1, {3, 0, 4});
    std::vector<bool> shown;
    EntityBase::OnEntityVisibility.Add(host, [&](EntityView*, bool visible) { shown.push_back(visible); });

    EntityView* view = entity->ViewObjectCreate();
    ASSERT_NE(view, nullptr);
    // A second request returns the same view, and the registry's node still has a single child.
    EXPECT_EQ(entity->ViewObjectCreate(), view);
    EXPECT_EQ(registryNode->ChildCount(), 1u);
    EXPECT_EQ(view->GetNode().Name(), "bakery");
    EXPECT_EQ(view->GetNode().Parent(), registryNode);
    EXPECT_TRUE(view->GetNode().ActiveInHierarchy());
    EXPECT_EQ(view->Entity(), entity.get());
    EXPECT_EQ(entity->ViewObjectPosition(), Engine::Vec3(3, 0, 4));
    // Early ones from the last to the first, before the view woke; the rest in hierarchy order.
    EXPECT_EQ(RecordingPart::calls,
              (std::vector<std::string>{"early Roof", "early bakery", "init bakery", "init Roof"}));
    EXPECT_EQ(entity->GetData<TickData>()->View(), view);
    EXPECT_NE(view->GetNode().GetComponent<Marker>(), nullptr);
    EXPECT_EQ(entity->GetData<TickData>()->states.size(), 1u);  // the state is applied again for the looks
    EXPECT_EQ(shown, std::vector<bool>{true});
    EXPECT_FALSE(entity->IsInitializing());

    EXPECT_EQ(Make(5)->ViewObjectCreate(), nullptr);  // no template, no view, no message
    EXPECT_TRUE(errors.empty());
    EntityBase::OnEntityVisibility.RemoveAll(Engine::Key(host));
}

TEST_F(EntityViewTest, VetoesKeepOnlyTheirEntityUnshown) {
    auto a = Make(1);
    auto b = Make(2);
    auto c = Make(3);
    // The static event asks about every entity and refuses just the first one, while the handler
    // on the third refuses that entity alone. The second passes both and is shown.
    EntityBase::OnVisibilityConfirm.Add(Engine::Key("test"), [&](EntityBase& e) { return &e != a.get(); });
    c->OnThisVisibilityConfirm.Add(Engine::Key("test"), [](EntityBase&) { return false; });
    // Nobody calls ViewObjectCreate here; the views have to come from the frames.
    Frames(2);
    EXPECT_EQ(a->View(), nullptr);
    EXPECT_NE(b->View(), nullptr);
    EXPECT_EQ(c->View(), nullptr);
}

TEST_F(EntityViewTest, PlacementIsRememberedWhileThereIsNoView) {
    registryNode->SetLocalPosition({10, 0, 10});
    auto entity = Make(1);
    // A world position needs a view to act on, whereas the local position and rotation set below
    // are kept for the view to come.
    entity->ViewObjectWorldPosition({1, 0, 1});  // no view: nothing happens
    EXPECT_EQ(entity->ViewObjectPosition(), Engine::Vec3(0));
    entity->ViewObjectPosition({2, 0, 3});
    entity->ViewObjectRotation({0, -90, 0});
    EntityView* view = entity->ViewObjectCreate();
    // The remembered position is local to the registry's node: 10 + 2 = 12 and 10 + 3 = 13.
    EXPECT_EQ(view->GetNode().WorldPosition(), Engine::Vec3(12, 0, 13));
    // The rotation is read back from 0 upwards, so -90 degrees become 270.
    EXPECT_NEAR(entity->ViewObjectRotation().y, 270, 1e-3);

    entity->ViewObjectWorldPosition({11, 0, 11});
    // The world position is turned into a local one: 11 - 10 = 1 on both axes.
    EXPECT_EQ(entity->ViewObjectPosition(), Engine::Vec3(1, 0, 1));
    // Two rounds show that taking the view down stores the placement each time and that nothing
    // drifts as it is restored.
    for (int round = 0; round < 2; ++round) {
        entity->ViewObjectDestroy();
        EXPECT_EQ(entity->View(), nullptr);
        // A frame passes between the rounds so that the old node's removal can take effect before
        // a new view is made.
        Frame();
        entity->ViewObjectCreate();
    }
    EXPECT_EQ(entity->View()->GetNode().WorldPosition(), Engine::Vec3(11, 0, 11));
    EXPECT_NEAR(entity->ViewObjectRotation().y, 270, 1e-3);
}

TEST_F(EntityViewTest, AChildMakesItsParentsViewAndNestsUnderIt) {
    auto parent = Make(1);
    auto child = Make(2, {1, 0, 0});
    // The parent has no view yet; asking for the child's view has to create it first, since the
    // child's node hangs below it.
    child->Parent(parent.get());
    EntityView* view = child->ViewObjectCreate();
    ASSERT_NE(parent->View(), nullptr);
    Engine::Node& childs = parent->View()->ChildNode();
    EXPECT_EQ(childs.Name(), "childs");
    EXPECT_EQ(childs.Parent()->Name(), "Visual");  // under the first child, to sort with the visual
    EXPECT_EQ(view->GetNode().Parent(), &childs);
    EXPECT_EQ(view->GetNode().LocalPosition(), Engine::Vec3(1, 0, 0));

    // A parent that cannot be shown leaves the child with the registry.
    auto hidden = Make(5);
    auto orphan = Make(3);
    orphan->Parent(hidden.get());
    // Definition 5 has no prefab, so there is no parent view to nest under, and the child is shown
    // all the same.
    EXPECT_EQ(orphan->ViewObjectCreate()->GetNode().Parent(), registryNode);
}

TEST_F(EntityViewTest, DestroyingTakesOrLeavesTheView) {
    auto kept = Make(1);
    Engine::Node* object = &kept->ViewObjectCreate()->GetNode();
    // With false as the second argument the node stays in the scene, but its view no longer points
    // to the entity.
    kept->Destroy(false, false);
    Frame();
    ASSERT_EQ(registryNode->ChildCount(), 1u);
    EXPECT_EQ(object->GetComponent<EntityView>()->Entity(), nullptr);

    auto gone = Make(2);
    // The node is removed without the entity being told. The later ViewObjectDestroy finds it
    // gone, reports one error and still forgets the view.
    gone->ViewObjectCreate()->GetNode().DestroyNow();
    gone->ViewObjectDestroy();
    EXPECT_EQ(gone->View(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "View object for " + gone->ToString() + " was destroyed manually. May cause issues.");
}

TEST_F(EntityViewTest, TheShowQueueMakesAFewViewsAFrameForEveryRegistry) {
    // The second registry lives on its own root node, and the fixture does not know it, so the
    // test has to unload it itself.
    Engine::Node* friendNode = scene->CreateRoot("Friend");
    auto* other = friendNode->AddComponent<PlayerEntities>();
    std::vector<std::shared_ptr<EntityBase>> entities;
    // The ids run 1, 2, 3, 1, 2, 3, 1, all with a prefab, which puts seven entities in the first
    // registry and one in the other.
    for (int i = 0; i < 7; ++i) entities.push_back(Make(1 + i % 3));
    entities.push_back(EntityBase::Create(&Definition(1), {}, *other));
    int loaded = 0;
    PlayerEntities::OnLoaded.Add(host, [&](PlayerEntities*) { ++loaded; });
    auto shown = [&] { return std::count_if(entities.begin(), entities.end(), [](auto& e) { return e->View(); }); };

    EXPECT_TRUE(PlayerEntities::Loading());
    Frame();
    // The limit of five a frame holds per registry: 5 + 1 = 6 after the first frame, and the
    // remaining two of the first registry follow in the second.
    EXPECT_EQ(shown(), 6);  // five of one registry, the one of the other
    Frame();
    EXPECT_EQ(shown(), 8);
    EXPECT_FALSE(PlayerEntities::Loading());
    EXPECT_EQ(loaded, 0);  // no player was loading
    other->Unload();
    PlayerEntities::OnLoaded.RemoveAll(Engine::Key(host));
}

TEST_F(EntityViewTest, TheBubbleAnchorSitsAboveTheDefinitionsHeight) {
    std::vector<std::optional<Engine::Vec3>> asked;
    // The provider stands in for the bubble system: it records the offset it was asked for and
    // returns a component on a new node.
    EntityView::BubbleNodeProvider = [&](Engine::Node& root, std::optional<Engine::Vec3> offset) {
        asked.push_back(offset);
        return root.AddChild("bubble node")->AddComponent<Marker>();
    };
    // Definition 1 is given a height of 2 and the others a height of 0, which counts as having no
    // known height.
    EntityData::OnSizeRequest = [](const EntityData& d) { return Engine::Vec3(2, d.ID() == 1 ? 2 : 0, 2); };
    auto tall = Make(1);
    auto flat = Make(2);
    tall->ViewObjectCreate();
    flat->ViewObjectCreate();
    // Two calls must ask the provider once, so the anchor is kept after the first; together with
    // the flat entity that makes two requests.
    EXPECT_EQ(tall->BubbleNode(), tall->BubbleNode());
    flat->BubbleNode();
    EntityData::OnSizeRequest = nullptr;
    ASSERT_EQ(asked.size(), 2u);
    // A height of 2 puts the anchor slightly higher, at 2.2, while a height of 0 passes no offset
    // and leaves the place to the provider.
    EXPECT_NEAR(asked[0]->y, 2.2f, 1e-6);
    EXPECT_FALSE(asked[1].has_value());
}

}  // namespace
}  // namespace Dravik::EntitiesTesting
