/*
 * Checks how copies of nodes are handed out, taken back and handed out again by SimplePool,
 * SpawnPool, PrefabSpawner and the particle effects. A test builds a template, sets up a pool or
 * spawner while its node is inactive, then activates it and moves time on with RunFor. Reuse is
 * checked by comparing node pointers, since a returned copy must be the same object. The two
 * effect tests also use the shared Effects event and asset roots, and undo both themselves at the
 * end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "core/requests/Effects.h"
#include "core_ext/pools/EffectsImplementation.h"
#include "core_ext/pools/PrefabSpawner.h"
#include "core_ext/pools/SimplePool.h"
#include "core_ext/pools/SpawnableProp.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pools/SpawnPool.h"

namespace Dravik {
namespace {

class PoolsTest : public CoreTesting::CoreFixture {
protected:
    // A sleeping template in the scene.
    Engine::Node* Template(const std::string& name) {
        Engine::Node* node = scene->CreateRoot(name);
        // The template stays inactive and only its copies take part in the scene; the spawner
        // tests check that a copy comes out active.
        node->SetActive(false);
        return node;
    }
};

// The free copies work as a stack: a goes back first and b second, so the next Spawn returns b.
TEST_F(PoolsTest, SimplePoolReusesTheLastCopyGivenBack) {
    Engine::Node* holder = scene->CreateRoot("Pool");
    // The holder sleeps until _prefab is set, so the pool does not become active without its
    // prefab. Waking it also puts the prefab itself to sleep, as the check below shows.
    holder->SetActive(false);
    Engine::Node* prefab = holder->AddChild("Element");
    auto* pool = holder->AddComponent<SimplePool>();
    pool->_prefab = Engine::Ref<Engine::Node>(prefab);
    holder->SetActive(true);
    EXPECT_FALSE(prefab->ActiveSelf());
    Engine::Node* owner = scene->CreateRoot("Board");
    Engine::Node* a = pool->Spawn(*owner);
    Engine::Node* b = pool->Spawn(*owner);
    EXPECT_EQ(a->Parent(), owner);
    pool->DeSpawn(*a);
    pool->DeSpawn(*b);
    pool->DeSpawn(*b);      // already free
    pool->DeSpawn(*owner);  // never handed out
    // Four calls leave two free copies. Counting b twice would let the pool hand one node to two
    // owners, and taking in the board would hand out a node that is not a copy.
    EXPECT_EQ(pool->FreeCount(), 2u);
    EXPECT_EQ(pool->Spawn(*owner), b);
    EXPECT_EQ(b->Parent(), owner);
    pool->DeSpawnAll();
    EXPECT_EQ(pool->SpawnedCount(), 0u);
    EXPECT_EQ(pool->FreeCount(), 2u);
    EXPECT_FALSE(b->ActiveSelf());
}

// The prop learns its pool when it is spawned, which lets it return itself. The second Despawn
// finds it already returned and does not run the handler again.
TEST_F(PoolsTest, PropsRunTheirDespawnHandlerOnce) {
    Engine::Node* original = Template("Pointer");
    original->AddComponent<SpawnableProp>();
    auto& pool = Engine::SpawnPool::Named("pointers");
    Engine::Node* node = pool.Spawn(*original);
    auto* prop = node->GetComponent<SpawnableProp>();
    ASSERT_EQ(prop->Pool(), &pool);
    int handled = 0;
    prop->onDespawn = [&] { ++handled; };
    prop->Despawn();
    prop->Despawn();
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(pool.IsSpawned(*node));
    // A returned node is moved under the pool's own node, away from wherever it was used.
    EXPECT_EQ(node->Parent(), &pool.GetNode());
}

TEST_F(PoolsTest, DelayedSpawnerDisabledEarlySpawnsNothing) {
    Engine::Node* original = Template("Star");
    Engine::Node* node = scene->CreateRoot("Spawner");
    node->SetActive(false);
    auto* spawner = node->AddComponent<PrefabSpawner>();
    spawner->PrefabObject = Engine::Ref<Engine::Node>(original);
    spawner->SpawnDelay = 1;
    spawner->Position = {1, 2, 3};
    node->SetActive(true);
    RunFor(0.5);
    node->SetActive(false);
    // Together with the first half second this passes the delay of 1, so a timer that kept running
    // while the node was disabled would have spawned by now.
    RunFor(1);
    EXPECT_EQ(spawner->Instance(), nullptr);
    node->SetActive(true);
    // Enabling starts the delay afresh, and 1.2 seconds cover the whole of it.
    RunFor(1.2);
    ASSERT_NE(spawner->Instance(), nullptr);
    EXPECT_EQ(spawner->Instance()->LocalPosition(), Engine::Vec3(1, 2, 3));
    EXPECT_TRUE(spawner->Instance()->ActiveInHierarchy());
}

TEST_F(PoolsTest, PooledSpawnerGivesItsInstanceBackOnEveryDisable) {
    Engine::Node* original = Template("Glow");
    Engine::Node* node = scene->CreateRoot("Spawner");
    node->SetActive(false);
    auto* spawner = node->AddComponent<PrefabSpawner>();
    spawner->PrefabObject = Engine::Ref<Engine::Node>(original);
    spawner->DespawnOnDisable = true;
    node->SetActive(true);
    // No delay is set here, so the instance exists as soon as the node is active.
    Engine::Node* first = spawner->Instance();
    ASSERT_NE(first, nullptr);
    node->SetActive(false);
    // The spawner lets go of its pointer on disable, while the node itself lives on, inactive, in
    // the pool. That is why first can still be read on the next line.
    EXPECT_EQ(spawner->Instance(), nullptr);
    EXPECT_FALSE(first->ActiveSelf());
    node->SetActive(true);
    EXPECT_EQ(spawner->Instance(), first);  // the pool's copy again
    EXPECT_TRUE(first->ActiveInHierarchy());
}

TEST_F(PoolsTest, EffectsGoBackAfterTheirLongestSystem) {
    Engine::Testing::TempFolder content;
    std::filesystem::create_directories(content / "prefabs" / "fx");
    std::ofstream(content / "prefabs" / "fx" / "puff.json") << R"({"name": "Puff", "ParticleSystem": {"duration": 1}})";
    std::ofstream(content / "prefabs" / "fx" / "burst.json") << R"({"name": "Burst", "children": [{"name": "Sparks",
              "ParticleSystem": {"duration": 5, "lifetime": [1, 2]}}]})";
    Engine::Assets::Main().SetRoots({content.Path()});
    scene->CreateRoot("particles")->AddComponent<Engine::SpawnPool>();
    auto& pool = *Engine::SpawnPool::Find("particles");
    EXPECT_EQ(EffectsImplementation::Lifetime(Engine::Assets::Main().Prefab("fx/puff")), 4);
    // The system sits on a child, so the whole prefab is searched. Its duration of 5 plus 2, the
    // upper end of its lifetime range, gives 7.
    EXPECT_EQ(EffectsImplementation::Lifetime(Engine::Assets::Main().Prefab("fx/burst")), 7);
    EffectsImplementation::Init();
    Effects::Play({5, 0, 5}, "fx/puff");
    Effects::Play({0, 0, 0}, "fx/burst");
    EXPECT_EQ(pool.SpawnedCount(), 2u);
    // 4.3 seconds pass the 4 of the puff but not the 7 of the burst; 3 more bring the total to
    // 7.3, which is past both.
    RunFor(4.3);
    EXPECT_EQ(pool.SpawnedCount(), 1u);
    RunFor(3);
    EXPECT_EQ(pool.SpawnedCount(), 0u);
    Effects::Play({0, 0, 0}, "fx/nothing");
    EXPECT_EQ(errors.size(), 1u);  // the unknown effect is a warning
    // The event is static and outlives the test, so the handler added by Init has to be removed by
    // its key or it would answer later tests too.
    Effects::OnEffectRequested.RemoveAll(Engine::Key("EffectsImplementation"));
    Engine::World::Main().Clear();
    Engine::Assets::Main().Clear();
    Engine::Assets::Main().SetRoots({});
}

TEST_F(PoolsTest, AnEffectAskedForBeforeAnyPoolMakesThePoolItPlaysFrom) {
    Engine::Testing::TempFolder content;
    std::filesystem::create_directories(content / "prefabs");
    std::ofstream(content / "prefabs" / "DustSmall.json") << R"({"name": "DustSmall", "ParticleSystem": {}})";
    Engine::Assets::Main().SetRoots({content.Path()});
    EffectsImplementation::Init();
    // A pool left over from elsewhere would make the rest of the test prove nothing, so its
    // absence is required before the effect is played.
    ASSERT_EQ(Engine::SpawnPool::Find("particles"), nullptr);
    Effects::Play({1, 0, 2}, "DustSmall");
    Engine::SpawnPool* pool = Engine::SpawnPool::Find("particles");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->SpawnedCount(), 1u);
    EXPECT_TRUE(errors.empty());
    Effects::OnEffectRequested.RemoveAll(Engine::Key("EffectsImplementation"));
    Engine::World::Main().Clear();
    Engine::Assets::Main().Clear();
    Engine::Assets::Main().SetRoots({});
}

}  // namespace
}  // namespace Dravik
