// The visual-script nodes that find the player's entities: the step that keeps them in graph values, and the value
// node that hands them out on its ports.
#include <gtest/gtest.h>

#include "../items/PlayerItemsFixture.h"
#include "base/Log.h"
#include "engine/script/ScriptGraph.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "entities/scripts/EntityGet.h"

namespace Dravik {
namespace {

// Runs both lookups against four entities on the items fixture: two oaks, a pine, and a pine
// overridden to be a well. The creation order matters, because the expected lists follow the
// registry's order.
class EntityGetTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        registry = PlayerEntities::Current();
        ASSERT_NE(registry, nullptr);
        table = EntityDatabase::Instance();
        ASSERT_NE(table, nullptr);
        for (const char* name : {"old_oak", "pine", "bench", "well"}) ASSERT_NE(Definition(name), nullptr) << name;
        // The definitions get a plain entity as their behaviour before Make uses them. The bench
        // gets none, as the tests look it up but never make one.
        for (EntityData* definition : {Definition("old_oak"), Definition("pine"), Definition("well")})
            definition->SerializedBahaviour = std::make_shared<EntityBase>();
        oaks = {Make("old_oak"), Make("old_oak")};
        pine = Make("pine");
        // A pine shown as a well: it counts as a well wherever a definition is asked for.
        disguised = Make("pine");
        disguised->EntityData(Definition("well"));
        graph = scene->CreateRoot("Script")->AddComponent<Engine::ScriptGraph>();
        // The tests run the steps or call Play themselves, so the graph must not start on its own.
        graph->PlayOnStart = false;
    }
    EntityData* Definition(const char* name) { return (*table)[std::string_view(name)]; }
    int32_t Id(const char* name) { return Definition(name)->ID(); }
    int32_t CategoryOf(const char* name) { return Definition(name)->Category(); }
    EntityBase* Make(const char* name) {
        // The shared pointer stays in made, which keeps the raw pointers in oaks, pine and
        // disguised valid until it is cleared.
        made.push_back(EntityBase::Create(Definition(name), {}, *registry));
        return made.back().get();
    }
    static std::vector<Engine::Object*> All(const Engine::ScriptValue& value) { return value.Objects(); }

    PlayerEntities* registry = nullptr;
    EntityDatabase* table = nullptr;
    std::vector<std::shared_ptr<EntityBase>> made;
    std::vector<EntityBase*> oaks;
    EntityBase* pine = nullptr;
    EntityBase* disguised = nullptr;
    Engine::ScriptGraph* graph = nullptr;
};

// All cases write to the same graph values, so an empty lookup must also overwrite what the case
// before it left there. The category case for the well, for instance, stores the disguised pine,
// and the unknown id after it has to leave null and an empty list.
TEST_F(EntityGetTest, TheStepKeepsTheMatchesOfItsIdsOrCategoriesInGraphValues_AndFailsWithoutOne) {
    struct Case {
        const char* label;
        bool byId;
        std::vector<int32_t> selection;
        std::vector<EntityBase*> expected;
        std::string info;
    };
    // No definition has this id; the step's text shows it as null.
    const int32_t missing = 30999;
    // Info lists the names in the order of the selection, while the matches come in the order of
    // the registry. Selecting the well and then the oak therefore reads "Get well, old_oak" but
    // yields both oaks before the disguised pine.
    const Case cases[] = {
        {"by one id", true, {Id("old_oak")}, oaks, "Get old_oak"},
        {"by two ids, in the registry's order",
         true,
         {Id("well"), Id("old_oak")},
         {oaks[0], oaks[1], disguised},
         "Get well, old_oak"},
        {"an override counts, not what it was made from", true, {Id("pine")}, {pine}, "Get pine"},
        {"by the category of the override",
         false,
         {CategoryOf("well")},
         {disguised},
         "Get " + table->GetCategoryName(CategoryOf("well"))},
        {"an id of no definition", true, {missing}, {}, "Get null"},
        {"nothing selected", true, {}, {}, "Get [EMPTY]"},
        {"a category nobody is in",
         false,
         {CategoryOf("neighbour_odile")},
         {},
         "Get " + table->GetCategoryName(CategoryOf("neighbour_odile"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EntityGet step;
        step.GetByID = c.byId;
        (c.byId ? step.DataID : step.CategoryHashes).Value = c.selection;
        // These are the names of the graph values under which the step stores its results.
        step.GetFirst = "first";
        step.GetRandom = "any";
        step.GetAll = "all";
        EXPECT_EQ(step.Info(), c.info);
        // The status depends on the matches alone: an unknown id, an empty selection and an empty
        // category fail alike.
        EXPECT_EQ(step.Execute(*graph), c.expected.empty() ? Engine::TaskStatus::Failure : Engine::TaskStatus::Success);
        EXPECT_EQ(All(graph->GetValue("all")), std::vector<Engine::Object*>(c.expected.begin(), c.expected.end()));
        EXPECT_EQ(graph->GetValue("first").AsObject(), c.expected.empty() ? nullptr : c.expected.front());
        Engine::Object* any = graph->GetValue("any").AsObject();
        EXPECT_EQ(any != nullptr, !c.expected.empty());
        if (any) {
            // The pick is random, so the test can ask only that it is one of the matches.
            EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), any), c.expected.end());
        }
    }
}

TEST_F(EntityGetTest, AGraphWhoseLookupFindsNothingEndsThere_NamingTheStepAndWhereItIsListed) {
    auto find = std::make_shared<EntityGet>();
    // No bench was made, so this step fails; the oaks would satisfy the next one, which shows that
    // it is the failure that stops the graph.
    find->DataID.Value = {Id("bench")};
    auto after = std::make_shared<EntityGet>();
    after->DataID.Value = {Id("old_oak")};
    after->GetAll = "reached";
    graph->Tasks = {find, after};
    std::vector<std::string> warnings;
    // Quiet mode is on while the sink collects the expected warning, and both are undone straight
    // after Play, before the checks, so a failed assertion cannot leave them behind.
    Engine::Log::SetQuiet(true);
    const int sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    graph->Play();
    Engine::Log::RemoveSink(sink);
    Engine::Log::SetQuiet(false);
    // The second step would have stored the oaks here, so null proves that it did not run.
    EXPECT_TRUE(graph->GetValue("reached").IsNull());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("Get bench (Dravik/Entities) failed"), std::string::npos) << warnings.front();
}

TEST_F(EntityGetTest, TheValueNodeHandsOutTheEntitiesOfItsDefinitionOnItsPorts) {
    Values::EntityGet node;
    node.id = Id("old_oak");
    EXPECT_EQ(node.Info(), "Get: old_oak");
    EXPECT_EQ(node.Output(*graph, "First").AsObject(), oaks[0]);
    EXPECT_EQ(All(node.Output(*graph, "All")), (std::vector<Engine::Object*>{oaks[0], oaks[1]}));
    // An unknown port throws, unlike an unknown definition, which gives null and an empty list.
    EXPECT_THROW(node.Output(*graph, "Last"), std::runtime_error);
    EXPECT_EQ(node.Category(), "Dravik/Entities");

    node.id = 30999;
    EXPECT_EQ(node.Info(), "Get: null");
    EXPECT_EQ(node.Output(*graph, "First").AsObject(), nullptr);
    EXPECT_TRUE(All(node.Output(*graph, "All")).empty());

    // What the node gave holds its entity weakly: once the entity is gone, it holds none.
    node.id = Id("pine");
    // The value is read while the pine still exists and is kept past its end. The disguised pine
    // is not a candidate, since it counts as a well.
    const Engine::ScriptValue first = node.Output(*graph, "First");
    EXPECT_EQ(first.As<EntityBase>(), pine);
    made.clear();  // the entities are gone: a value that held one holds none
    // Clearing made gives up the test's ownership, and unloading the registry ends its hold as
    // well; the value is read only after both.
    registry->Unload();
    EXPECT_EQ(first.AsObject(), nullptr);
}

}  // namespace
}  // namespace Dravik
