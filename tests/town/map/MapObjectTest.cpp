// An entity's map-object component: its clickable votes, footprint, taps and save; and its view's look.
#include "MapFixture.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "entities/EntityBase.h"
#include "entities/EntityDefaults.h"
#include "entities/views/EntityView.h"
#include "town/objects/ComponentMapObject.h"
#include "town/objects/MapObject.h"
#include "town/objects/NodeCheckers.h"
#include "visuals/transform/Billboard.h"
#include "visuals/tweens/Tweener.h"

namespace TownTesting {
namespace {

using Dravik::ComponentMapObjectData;
using Dravik::Map;
using Dravik::MapObject;

// Tests the map-object data first by itself, with just an entity and settings behind it, and then
// joined to a view standing on a map. The entity holds the position and rotation that Serialize
// compares with the scene defaults and Deserialize writes back, while the flip and custom size
// belong to the data. View links a scene node to the data, and from then on flips made through the
// view reach the data, and drags act on the view's drawing. Tests that need the grid must build
// the map before calling View.
class MapObjects : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        data.Size = {2, 1, 3};
        data.Entity(&entity);
        data.Settings(&settings);
    }
    void TearDown() override {
        // These handler lists are static and would outlive the test, while the handlers put in
        // them capture its local variables by reference.
        ComponentMapObjectData::OnSelectFirstGlobal.clear();
        ComponentMapObjectData::OnSelectSecondGlobal.Clear();
        MapFixture::TearDown();
    }
    // A house view: a flat drawing on a child that faces the camera, linked to the data.
    MapObject& View(Engine::Vec3 position) {
        Engine::Node* root = scene->CreateRoot("House");
        root->SetWorldPosition(position);
        Engine::Node* art = root->AddChild("Art");
        // A scale other than 1 shows that mirroring changes the sign and keeps the magnitude.
        art->SetLocalScale({2, 2, 1});
        art->AddComponent<Engine::SpriteRenderer>()->SetColor(Engine::Color{1, 1, 1, 1});
        art->AddComponent<Dravik::Billboard>();
        Dravik::EntityView* shown = root->AddComponent<Dravik::EntityView>();
        // Nothing here adds a MapObject by hand; the one returned below is found on the root once
        // the data has been told of the view, so this call has to come first.
        data.OnViewEnable(*shown);
        return *root->GetComponent<MapObject>();
    }

    // The entity and settings are declared before the data that is given their addresses, so the
    // data is destroyed before them.
    Dravik::EntityBase entity;
    Dravik::ComponentMapObjectSettings settings;
    ComponentMapObjectData data;
};

TEST_F(MapObjects, TheVoteOfHighestPriorityDecides) {
    struct Vote {
        const char* blocker;
        bool clickable;
        uint8_t priority;
    };
    struct Case {
        std::vector<Vote> votes;
        bool clickable;
    };
    // Without votes the object is clickable. A block at 100 beats a clickable vote at 5 whichever
    // is set first, and at 5 against 5, with the clickable vote set second, the object is
    // clickable.
    for (const Case& c :
         {Case{{}, true}, Case{{{"a", false, 0}}, false}, Case{{{"a", false, 100}, {"b", true, 5}}, false},
          Case{{{"b", true, 5}, {"a", false, 100}}, false}, Case{{{"a", false, 5}, {"b", true, 5}}, true}}) {
        ComponentMapObjectData votes;
        votes.OnInit();
        for (const Vote& vote : c.votes) votes.IsClickableSet(Engine::Key(vote.blocker), vote.clickable, vote.priority);
        EXPECT_EQ(votes.IsClickable(), c.clickable) << c.votes.size();
        // Withdrawing every vote brings back the clickable default, whatever the votes had
        // decided.
        for (const Vote& vote : c.votes) votes.IsClickableReset(Engine::Key(vote.blocker));
        EXPECT_TRUE(votes.IsClickable());
    }
}

TEST_F(MapObjects, TheFootprintFlipsAndACustomSizeEqualToTheDesignClears) {
    data.IsFlipped(true);
    // The flip swaps x and z only for callers that ask for it; WorldSize stays unflipped.
    EXPECT_EQ(data.GetSize(true), Engine::Vec3(3, 1, 2));
    EXPECT_EQ(data.GetSize(false), Engine::Vec3(2, 1, 3));
    EXPECT_EQ(data.WorldSize(), Engine::Vec3(2, 1, 3));
    data.MapSize({4, 1, 4});
    EXPECT_EQ(data.GetSize(false), Engine::Vec3(4, 1, 4));
    // Setting the size from the settings again removes the override instead of storing an equal
    // one.
    data.MapSize({2, 1, 3});
    EXPECT_FALSE(data.CustomMapSize.has_value());
}

TEST_F(MapObjects, TheSaveHoldsWhatDiffersFromTheSceneDefault) {
    // Made by the player: no default, so the position is always saved.
    auto saved = data.Serialize();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->Find("px") && saved->Find("pz"));
    EXPECT_FALSE(saved->Find("ry"));
    // Placed by the designer and never moved: nothing.
    Dravik::EntityDefaultCache record;
    record.Position = {3, 0, 4};
    entity.Defaults(&record);
    entity.ViewObjectPosition({3, 0, 4});
    EXPECT_FALSE(data.Serialize().has_value());
    // Turned by 90 from a 0 default: only "ry".
    entity.ViewObjectRotation({0, 90, 0});
    saved = data.Serialize();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->Find("ry"));
    // Each axis is compared separately, so the two unturned ones and the unmoved position stay out
    // of the save.
    EXPECT_FALSE(saved->Find("rx") || saved->Find("rz") || saved->Find("px"));
    // Turned back to 0 from a default of 90: the 0 is saved, or reading would bring the 90 back.
    record.Rotation = {0, 90, 0};
    entity.ViewObjectRotation({0, 0, 0});
    saved = data.Serialize();
    ASSERT_TRUE(saved.has_value());
    ASSERT_TRUE(saved->Find("ry"));
    // Turned away from the saved value first, so the 0 checked below can only come from the save.
    entity.ViewObjectRotation({0, 90, 0});
    data.Deserialize(*saved);
    EXPECT_EQ(entity.ViewObjectRotation(), Engine::Vec3(0, 0, 0));
    // A flip and a custom size come back too.
    data.IsFlipped(true);
    data.MapSize({4, 1, 4});
    entity.ViewObjectPosition({6, 0, -2});
    const auto full = data.Serialize();
    // The copy has no settings, so its size must come from the save. It shares the entity, which
    // is moved back before reading to show that the position is restored.
    ComponentMapObjectData copy;
    copy.Entity(&entity);
    entity.ViewObjectPosition({3, 0, 4});
    copy.Deserialize(*full);
    EXPECT_TRUE(copy.IsFlipped());
    EXPECT_EQ(copy.GetSize(false), Engine::Vec3(4, 1, 4));
    EXPECT_EQ(entity.ViewObjectPosition(), Engine::Vec3(6, 0, -2));
    // The record is local to this test and the entity outlives it, so the pointer is taken back.
    entity.Defaults(nullptr);
}

TEST_F(MapObjects, FirstHandlersCanTakeTheTap) {
    int second = 0, globalFirst = 0;
    bool take = true;
    data.OnSelectFirst.emplace_back(Engine::Key("test"), [&](bool) { return take; });
    ComponentMapObjectData::OnSelectFirstGlobal.emplace_back(Engine::Key("test"), [&](ComponentMapObjectData*, bool) {
        ++globalFirst;
        return false;
    });
    data.OnSelectSecond.Add(Engine::Key("test"), [&](bool) { ++second; });
    data.OnObjectSelect();
    EXPECT_EQ(second, 0);
    // The global first handler ran although the object's own took the tap; taking it held back the
    // second handlers.
    EXPECT_EQ(globalFirst, 1);
    take = false;
    data.OnObjectSelect();
    EXPECT_EQ(second, 1);
}

TEST_F(MapObjects, TheMaskPicksTheKindsCheckers) {
    Dravik::ComponentMapObject kind;
    for (int i = 0; i < 3; ++i) kind.NodeCheckers.push_back(std::make_shared<Dravik::NodeCheckerFree>());
    settings.ComponentSettings::Owner(&kind);
    // Bit i of the mask picks checker i: 5 is binary 101, so checkers 0 and 2.
    settings.NodeCheckerMask(5);
    const auto* picked = settings.GetNodeCheckers();
    ASSERT_EQ(picked->size(), 2u);
    EXPECT_EQ((*picked)[0], kind.NodeCheckers[0].get());
    EXPECT_EQ((*picked)[1], kind.NodeCheckers[2].get());
    // With every bit set, the bits beyond the kind's three checkers have no effect.
    settings.NodeCheckerMask(-1);
    EXPECT_EQ(settings.GetNodeCheckers()->size(), 3u);
    Dravik::NodeCheckerTag roads;
    // Here the bits stand for node tags, and a new node's default tag is not Road, so it is
    // refused until its tag changes.
    roads.TagMask = 1 << int(Dravik::Node::Tag::Road);
    Dravik::Node node({0, 0});
    EXPECT_FALSE(roads.IsAvailable(nullptr, &node));
    node.Tags = Dravik::Node::Tag::Road;
    EXPECT_TRUE(roads.IsAvailable(nullptr, &node));
}

TEST_F(MapObjects, TheViewStandsOnTheMapAndMirrorsItsDrawing) {
    Map& map = BuildMap();
    MapObject& view = View({1, 0, 1.5f});
    EXPECT_EQ(data.mapObject(), &view);
    EXPECT_EQ(view.View(), view.GetComponent<Dravik::EntityView>());
    EXPECT_EQ(view.MapSize(), Engine::Vec3(2, 1, 3));
    // 3 / (1 + 1.5) = 1.2, capped at 1; a 4 x 6 footprint would give 0.6.
    EXPECT_EQ(view.AnimationKoef(), 1.0f);
    ASSERT_NE(map.NodesOf(&view), nullptr);
    // The 2 by 3 footprint spans 0 to 2 on x and 0 to 3 on z, so node (10, 10), centred at 0.5, is
    // its first.
    EXPECT_EQ(map(10, 10)->GetObject(), &view);
    view.IsFlipped(true);
    EXPECT_TRUE(data.IsFlipped());
    EXPECT_EQ(view.ScalingRoot()->LocalScale().x, -2);
    EXPECT_EQ(view.GetSize(true), Engine::Vec3(3, 1, 2));
    view.IsFlipped(false);
    EXPECT_EQ(view.ScalingRoot()->LocalScale().x, 2);
}

TEST_F(MapObjects, ADragLiftsTheFirstChildAndADisableMidDragPutsItBack) {
    Map& map = BuildMap();
    MapObject& view = View({1, 0, 1.5f});
    // Set before the drag starts, so that the lift applies to it.
    data.RaiseWhenDrag = true;
    Engine::Node& art = *view.GetNode().Child(0);
    const Engine::Vec3 rest = art.LocalPosition();
    map.StartDrag(&view);
    Frames(30);
    EXPECT_NEAR(art.LocalPosition().y - rest.y, 0.32f, 1e-3);
    EXPECT_NEAR(art.GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.36f, 1e-3);
    view.GetNode().SetActive(false);
    // Position and opacity are back as soon as the node is switched off, with no frame run in
    // between. The tweener and the map's nodes are checked one frame later.
    EXPECT_EQ(art.LocalPosition(), rest);
    EXPECT_EQ(art.GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1);
    Frame();
    EXPECT_EQ(view.GetComponent<Dravik::FloatLinearTweener>(), nullptr);
    EXPECT_EQ(map.NodesOf(&view), nullptr);
}

}  // namespace
}  // namespace TownTesting
