/*
 * Checks conditions that report when they turn true or false, lists that combine them, unlocks,
 * and a component that shows or hides its node by a condition. The fixture types stand in for game
 * conditions and expose what happens to them, such as whether they are listening or what they were
 * restored from. A condition follows its source between Init and DeInit and reports through
 * OnChanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreFixture.h"
#include "base/Describe.h"
#include "core/conditions/ConditionList.h"
#include "core/conditions/ConditionSerializable.h"
#include "core/conditions/OnCondition.h"
#include "core/conditions/UnlockCondition.h"

using namespace Dravik;

namespace ConditionFixture {

/// Follows a flag the test flips; counts its starts and stops.
class Flag : public Condition {
    DESCRIBED(Flag, Condition)
public:
    // The value is stored even while nobody listens, but reported only between Init and DeInit. A
    // later Init picks up the stored value.
    void Flip(bool value) {
        source = value;
        if (listening) SetIsTrue(value);
    }
    bool source = false;
    bool listening = false;

protected:
    void OnInit() override {
        listening = true;
        SetIsTrue(source);
    }
    void OnDeInit() override { listening = false; }
};
DESCRIBE(Flag)
void Flag::Describe(Engine::Type<Flag>&) {}

// A condition with state to save. It keeps the text it was restored from, or "none" for null, so a
// test can see exactly what a list passed down to it.
class Counted : public ConditionProgressable {
    DESCRIBED(Counted, ConditionProgressable)
public:
    std::optional<JsonObject> Serialize() override { return JsonObject{{"c", CurrentValue()}}; }
    void Deserialize(const JsonObject* data) override { restored = data ? data->ToJson() : "none"; }
    std::string restored;

protected:
    void OnInit() override {}
    void OnDeInit() override {}
};
DESCRIBE(Counted)
void Counted::Describe(Engine::Type<Counted>&) {}

// Unlocks from level 5 up and counts how often it was really asked, which shows when a check is
// skipped.
class Level : public UnlockCondition {
    DESCRIBED(Level, UnlockCondition)
public:
    int level = 0;
    int checks = 0;
    bool dynamic = false;
    void Unsubscribe() override {}
    bool IsDynamicCondition() const override { return dynamic; }

protected:
    bool CheckUnlocked(bool) override {
        ++checks;
        return level >= 5;
    }
};
DESCRIBE(Level)
void Level::Describe(Engine::Type<Level>&) {}

std::shared_ptr<ConditionList> ListOf(bool any, std::vector<bool> values) {
    auto list = std::make_shared<ConditionList>();
    list->any = any;
    for (bool v : values) {
        auto flag = std::make_shared<Flag>();
        flag->source = v;
        list->conditions.push_back(flag);
    }
    return list;
}

// The cast is not checked, so this is only for entries that are Flags, as ListOf makes them.
Flag& Child(ConditionList& list, size_t i) { return static_cast<Flag&>(*list.conditions[i]); }

}  // namespace ConditionFixture

using namespace ConditionFixture;

TEST(Condition, ListsCombineAllOrAnyAndRaiseOncePerChange) {
    // A list that needs all of its conditions is true when it has none.
    auto empty = ListOf(false, {});
    empty->Init();
    EXPECT_TRUE(empty->IsTrue());

    Engine::Object observer;
    int changes = 0;
    auto all = ListOf(false, {true, false, true});
    all->OnChanged.Add(&observer, [&](ICondition*) { ++changes; });
    all->Init();
    EXPECT_FALSE(all->IsTrue());
    // The list was false before Init and is false after it, so starting up reports nothing.
    EXPECT_EQ(changes, 0);
    Child(*all, 1).Flip(true);
    EXPECT_TRUE(all->IsTrue());
    EXPECT_EQ(changes, 1);

    auto any = ListOf(true, {false, false, false});
    any->OnChanged.Add(&observer, [&](ICondition*) { ++changes; });
    any->Init();
    Child(*any, 2).Flip(true);
    Child(*any, 0).Flip(true);
    EXPECT_TRUE(any->IsTrue());
    // The second flip leaves the list true, so the two flips add one change to the earlier 1.
    EXPECT_EQ(changes, 2);

    // A true condition initialised again goes through false: observers see one change.
    all->Init();
    EXPECT_EQ(changes, 3);
    all->DeInit();
    EXPECT_FALSE(Child(*all, 0).listening);
    Child(*all, 0).Flip(false);
    EXPECT_TRUE(all->IsTrue());  // frozen after DeInit
}

TEST(Condition, ListsSaveOnlyChildrenWithState) {
    auto plain = ListOf(false, {true, true});
    EXPECT_FALSE(plain->Serialize());

    auto counted = std::make_shared<Counted>();
    plain->conditions[1] = counted;
    counted->SetCurrentValue(3);
    // The key is the child's index in the list. The Flag at 0 has nothing to save and is left out,
    // but the numbering does not close up.
    EXPECT_EQ(plain->Serialize()->ToJson(), R"({"1":{"c":3}})");

    const auto saved = JsonObject::FromJson(R"({"1":{"c":2}})");
    plain->Deserialize(&*saved);
    EXPECT_EQ(counted->restored, R"({"c":2})");
    // Missing data still reaches the children, so that they can reset themselves.
    plain->Deserialize(nullptr);
    EXPECT_EQ(counted->restored, "none");

    int progress = 0;
    Engine::Object observer;
    counted->OnProgressChanged.Add(&observer, [&] { ++progress; });
    counted->SetCurrentValue(4);
    counted->SetCurrentValue(4);
    // Setting the same value again is reported too.
    EXPECT_EQ(progress, 2);
}

TEST(Condition, StaticUnlocksStayUnlocked) {
    Level fixed;
    // A condition that is not dynamic counts as unlocked from Init on, without a single check,
    // even at level 0.
    EXPECT_TRUE(fixed.Init());
    EXPECT_TRUE(fixed.IsUnlocked());
    EXPECT_EQ(fixed.checks, 0);

    Level dynamic;
    dynamic.dynamic = true;
    dynamic.Init();
    int unlocked = 0;
    dynamic.OnUnlocked.Add(Engine::Key("test"), [&] { ++unlocked; });
    dynamic.TryUnlock();
    EXPECT_EQ(unlocked, 0);
    dynamic.level = 5;
    dynamic.TryUnlock();
    EXPECT_EQ(unlocked, 1);
    // A dynamic condition is judged by its present state, so falling below 5 locks it again.
    dynamic.level = 1;
    EXPECT_FALSE(dynamic.IsUnlocked());
}

using OnConditionTest = CoreTesting::CoreFixture;

TEST_F(OnConditionTest, FollowsItsConditionAndLetsGoWhenDestroyed) {
    auto flag = std::make_shared<Flag>();
    flag->source = true;
    Engine::Node* badge = scene->CreateRoot("Badge");
    badge->SetActive(false);  // fields are set before the component is created, as content does
    badge->AddComponent<OnCondition>()->condition = flag;
    badge->SetActive(true);
    EXPECT_TRUE(flag->listening);
    EXPECT_TRUE(badge->ActiveSelf());
    flag->Flip(false);
    EXPECT_FALSE(badge->ActiveSelf());
    // The false condition has switched off the node that the component sits on. The component has
    // to go on listening while inactive, or nothing could bring the badge back.
    flag->Flip(true);
    EXPECT_TRUE(badge->ActiveSelf());
    badge->DestroyNow();
    // The test still holds the flag, so destroying the node has to stop the condition and remove
    // the subscription; otherwise the flag would later call into a destroyed component.
    EXPECT_FALSE(flag->listening);
    EXPECT_TRUE(flag->OnChanged.Empty());
}
