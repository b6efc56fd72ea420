/*
 * Checks a list that picks entries at random by weight, and an owner that destroys an engine
 * object on a later frame. The list tests cover picking, editing and the parallel values and
 * weights it is stored as. The owner tests watch a node through a Ref, which turns false once the
 * node is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "CoreFixture.h"
#include "base/Random.h"
#include "core/collections/DisposableEngineObject.h"
#include "core/collections/WeightedList.h"

using namespace Dravik;

TEST(WeightedList, PicksInProportionToWeight) {
    // A fixed seed gives the same draws on each run. B has weight 3 against A's default of 1, so
    // about 3 / 4 of the picks are B.
    Engine::Random::Shared().Seed(11);
    WeightedList<std::string> list;
    list.Add("A");
    list.Add("B", 3);
    int b = 0;
    for (int i = 0; i < 4000; ++i) b += list.GetRandom() == "B";
    EXPECT_NEAR(b / 4000.0, 0.75, 0.03);

    WeightedList<int> zeros;
    zeros.Add(1, 0);
    zeros.Add(2, 2);
    zeros.Add(3, 0);
    // Weight 0 is never picked. The argument is the fallback, returned when the list is empty or
    // all its weights are 0.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(zeros.GetRandom(-1), 2);
    zeros.Insert(0, 7);  // weight 1: the next pick sees it
    bool sawNew = false;
    for (int i = 0; i < 200; ++i) sawNew = sawNew || zeros.GetRandom(-1) == 7;
    EXPECT_TRUE(sawNew);

    WeightedList<int> empty;
    EXPECT_EQ(empty.GetRandom(-1), -1);
    WeightedList<int> weightless;
    weightless.Add(1, 0);
    EXPECT_EQ(weightless.GetRandom(-1), -1);
}

TEST(WeightedList, EditsAndStoredForm) {
    WeightedList<int> list;
    list.Add(5);
    list.Add(6, 2);
    list.Add(5, 3);
    // Of two equal values the last one is found, and Remove takes that one too, leaving 5 and 6.
    EXPECT_EQ(list.IndexOf(5), 2);
    EXPECT_TRUE(list.Remove(5));
    EXPECT_FALSE(list.Remove(9));
    list.Set(1, 8);
    // Set replaces the value and keeps the weight of the entry that was there.
    EXPECT_EQ(list.Items()[1].Weight, 2);
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    std::vector<int> copy(3, 0);
    list.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<int>{0, 5, 8}));

    // Three values meet two weights: loading keeps the pairs and drops the 3 that has no weight.
    list.values = {1, 2, 3};
    list.weights = {0.5f, 4};
    list.OnAfterDeserialize();
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items()[1].Weight, 4);
    list.OnBeforeSerialize();
    EXPECT_EQ(list.values, (std::vector<int>{1, 2}));
    std::vector<int> seen(list.begin(), list.end());
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

using DisposableTest = CoreTesting::CoreFixture;

TEST_F(DisposableTest, DestroysItsObjectOnceOnTheMainThread) {
    Frame();
    Engine::Node* made = scene->CreateRoot("Generated");
    Engine::Ref<Engine::Node> watch(made);
    auto owner = DisposableEngineObject<Engine::Node>::From(made);
    WeakEngineObject<Engine::Node> weak(owner);
    EXPECT_TRUE(weak.Exists());
    weak.Dispose();
    weak.Dispose();
    EXPECT_TRUE(watch);  // not before the next frame
    Frame();
    EXPECT_FALSE(watch);

    Engine::Node* other = scene->CreateRoot("Dropped");
    Engine::Ref<Engine::Node> watchOther(other);
    // The last owner goes away on another thread, yet the node has to wait for the next frame to
    // be destroyed.
    std::thread([owned = DisposableEngineObject<Engine::Node>::From(other)]() mutable { owned.reset(); }).join();
    Frame();
    EXPECT_FALSE(watchOther);
    owner.reset();
    EXPECT_FALSE(weak.Exists());
    EXPECT_FALSE(DisposableEngineObject<Engine::Node>::From(nullptr));
}
