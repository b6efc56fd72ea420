/*
 * Tests how component controllers, the data they own and entities work together.
 * EntityBase::Create gives an entity its own copies of the definition's data, which are then
 * listed by their controller; UpdateControllers passes frame time on, and TickData notes the time
 * it gets in each per-second call. The tests read those notes and the controller's lists.
 */
#include "EntitiesFixture.h"

namespace Dravik::EntitiesTesting {
namespace {

using ComponentFrameworkTest = EntitiesFixture;

// The entity must have a TickData, as the pointer is dereferenced without a check.
TickData& Ticks(EntityBase& entity) { return *entity.GetData<TickData>(); }

TEST_F(ComponentFrameworkTest, PerSecondUpdatesGetTheGatheredTimeAndLoseOneSecond) {
    auto entity = EntityBase::Create(&Definition(1), {}, *registry);
    struct Case {
        std::vector<float> frames;
        std::vector<float> calls;
        float left;
    };
    // In the first case 0.4 + 0.4 + 0.4 gives one call with 1.2 and leaves 0.2. In the second, 2.5
    // gives one call and leaves 1.5, then 0.1 makes 1.6 for another call and leaves 0.6. A long
    // frame thus gives one call, not several.
    for (const Case& c : {Case{{0.4f, 0.4f, 0.4f}, {1.2f}, 0.2f}, Case{{2.5f, 0.1f}, {2.5f, 1.6f}, 0.6f}}) {
        // The timer and the notes carry over from one case to the next unless they are reset.
        ticks->Timer(0);
        Ticks(*entity).seconds.clear();
        for (float frame : c.frames) registry->UpdateControllers(frame);
        ASSERT_EQ(Ticks(*entity).seconds.size(), c.calls.size());
        for (size_t i = 0; i < c.calls.size(); ++i) EXPECT_NEAR(Ticks(*entity).seconds[i], c.calls[i], 1e-5);
        EXPECT_NEAR(ticks->Timer(), c.left, 1e-5);
    }
    registry->ForceUpdate();
    // The last case left two notes, and a forced update adds one whatever the timer holds.
    EXPECT_EQ(Ticks(*entity).seconds.size(), 3u);
}

TEST_F(ComponentFrameworkTest, AnEntryThatDestroysItsEntitySkipsNoOther) {
    EntityData& definition = Definition(1);
    std::vector<std::shared_ptr<EntityBase>> made;
    for (int i = 0; i < 3; ++i) made.push_back(EntityBase::Create(&definition, {}, *registry));
    // The middle entry goes away while the list is being walked, and the third must still get its
    // call. The pointers in made keep the destroyed entity alive so its notes can be read.
    Ticks(*made[1]).destroyOnUpdate = true;
    registry->UpdateControllers(1.0f);
    for (const auto& entity : made) EXPECT_EQ(Ticks(*entity).seconds.size(), 1u);
    EXPECT_EQ(ticks->ListUpdateSecond().size(), 2u);
    EXPECT_EQ(ticks->Objects().size(), 2u);
}

TEST_F(ComponentFrameworkTest, ASecondSetUpListsEachDataOnce) {
    ticks->Init();  // a friend's registry coming alive
    auto entity = EntityBase::Create(&Definition(1), {}, *registry);
    EXPECT_EQ(ticks->Objects().size(), 1u);
    registry->UpdateControllers(1.0f);
    EXPECT_EQ(Ticks(*entity).seconds.size(), 1u);
}

TEST_F(ComponentFrameworkTest, OnlyTheDeclaringClassIsUpdated) {
    // This controller is local to the test and is updated directly, not through the registry. The
    // data is tied to it by Create before it joins the definition, so the entity's copy is listed
    // here.
    QuietController quiet;
    quiet.Init();
    EntityData definition;
    auto data = std::make_shared<TickData>();
    data->Create(definition, quiet);
    definition.dataList.push_back(data);
    auto entity = EntityBase::Create(&definition, {}, *registry);
    // Five seconds are well past the one-second mark, so the missing call is not for lack of time.
    quiet.Update(5.0f);
    EXPECT_TRUE(Ticks(*entity).seconds.empty());
    EXPECT_EQ(quiet.Objects().size(), 1u);
    EXPECT_TRUE(quiet.ListUpdateSecond().empty());
    entity->Destroy(false, true);
    EXPECT_TRUE(quiet.Objects().empty());
}

TEST_F(ComponentFrameworkTest, EachEntityOwnsACopyOfTheTemplate) {
    EntityData& definition = Definition(1);
    auto a = EntityBase::Create(&definition, {}, *registry);
    auto b = EntityBase::Create(&definition, {}, *registry);
    // The copies share no state, but each still points back to the one definition.
    Ticks(*a).saved = 7;
    EXPECT_EQ(Ticks(*b).saved, 0);
    EXPECT_TRUE(Ticks(*a).IsInstancedData());
    EXPECT_FALSE(definition.dataList[0]->IsInstancedData());
    EXPECT_EQ(Ticks(*a).Data(), &definition);
}

TEST_F(ComponentFrameworkTest, TheTableLinksTemplatesToTheirKindAndCategory) {
    EntityData& bakery = Definition(1);
    ASSERT_EQ(bakery.dataList.size(), 1u);
    EXPECT_EQ(bakery.dataList[0]->Owner(), ticks);
    EXPECT_EQ(bakery.dataList[0]->Entity(), bakery.SerializedBahaviour.get());
    ASSERT_NE(bakery.GetSettings<TickSettings>(), nullptr);
    // The same object, not an equal one: template, definition and entity all reach one settings
    // instance.
    EXPECT_EQ(bakery.dataList[0]->Settings(), bakery.GetSettings<TickSettings>());
    EXPECT_EQ(bakery.GetSettings<TickSettings>()->ToString(), "Tick");
    EXPECT_EQ(Definition(3).dataList[0]->Settings(), nullptr);  // its category has no tick settings
    EXPECT_EQ(bakery.Settings()->PaymentTag, "craft");
    EXPECT_EQ(&bakery.GetBehaviour(), &EntityBase::StaticType());

    auto entity = EntityBase::Create(&bakery, {}, *registry);
    EXPECT_EQ(entity->GetSettings<TickSettings>(), bakery.GetSettings<TickSettings>());

    auto& components = EntityDatabase::Instance()->Components();
    EXPECT_EQ(components.AddComponent(TickController::StaticType()), ticks);  // a kind is held once
    EXPECT_EQ(components.GetComponents().size(), 1u);
}

}  // namespace
}  // namespace Dravik::EntitiesTesting
