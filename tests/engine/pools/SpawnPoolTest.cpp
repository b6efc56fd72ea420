/*
 * Checks that a spawn pool reuses its copies, honours delayed despawns, behaves while scenes
 * unload and can be filled from content files. The global allocation operators are replaced for
 * the whole program, so that a test can count allocations between two points. Probe components
 * record what their hooks saw, and Frame drives the scheduler and the world by hand. The world and
 * the assets are shared state, which TearDown clears after each test.
 */
#include "engine/pools/SpawnPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <new>

#include "base/Describe.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

// Counts every allocation of the test program while `counting` is set.
namespace {
// Atomic because operator new may run on any thread. Both values are constant-initialised, so
// allocations made before main already find them ready.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

namespace {
// Returns null on failure and leaves it to the calling operator to throw or to pass the null on. A
// size of 0 asks for 1 byte, since malloc(0) may return null, which would look like a failure.
void* Allocate(std::size_t size) noexcept {
    if (counting) ++allocations;
    return std::malloc(size ? size : 1);
}
}  // namespace

// Every plain form is replaced together, so that no allocation is freed by another allocator's delete.
// Inlined into the standard library's callers, these pairs look mismatched to g++ at -O2; they are not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

using namespace Engine;

namespace {

// Counts how often a copy wakes and sleeps, and notes where its node stood at the moment of
// waking.
class PoolProbe : public Component {
    DESCRIBED(PoolProbe, Component)

public:
    int enables = 0;
    int disables = 0;
    Vec3 wokeAt{-1};

protected:
    void OnEnable() override {
        ++enables;
        wokeAt = GetNode().WorldPosition();
    }
    void OnDisable() override { ++disables; }
};

// No fields are registered, so content can add the component with an empty object, as the spark
// prefab does.
DESCRIBE(PoolProbe)
void PoolProbe::Describe(Type<PoolProbe>&) {}

// Plays a pooled "sound" when it is disabled and tries to leave an object behind when it is destroyed, as the
// hooks of a dying scene's objects may.
class TeardownProbe : public Component {
    DESCRIBED(TeardownProbe, Component)

public:
    // Must be set before the node is disabled or destroyed, as both hooks dereference it.
    Node* sound = nullptr;
    // Static, because the probe itself is gone by the time the test reads the results.
    static inline Scene* soundScene = nullptr;
    static inline int refused = 0;

protected:
    void OnDisable() override {
        // Named returns the pool of that name or makes one, so the first call from a dying scene
        // also has to choose a scene for it.
        SpawnPool& sounds = SpawnPool::Named("Sounds");
        soundScene = sounds.GetNode().GetScene();
        sounds.Spawn(*sound);
    }
    void OnDestroy() override {
        // Three ways to leave a node behind: a new root, a child and an instantiated copy. Each
        // has its own try, so one refusal does not keep the others from being attempted.
        for (const auto& make : std::initializer_list<std::function<void()>>{
                 [this] { GetNode().GetScene()->CreateRoot("Left"); }, [this] { GetNode().AddChild("Left"); },
                 [this] { World::Main().Instantiate(*sound, &GetNode()); }}) {
            try {
                make();
            } catch (const std::logic_error&) {
                ++refused;
            }
        }
    }
};

DESCRIBE(TeardownProbe)
void TeardownProbe::Describe(Type<TeardownProbe>&) {}

// Runs one frame by hand. The scheduler's time moves first, then update and late update run, and
// EndFrame closes the frame.
void Frame(double seconds = 0.1) {
    RoutineScheduler::Main().BeginFrame(seconds, seconds);
    World::Main().RunUpdate();
    World::Main().RunLateUpdate();
    World::Main().EndFrame();
}

class SpawnPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &World::Main().CreateScene("test");
        pool = scene->CreateRoot("Effects")->AddComponent<SpawnPool>();
        original = scene->CreateRoot("Star");
        original->AddComponent<PoolProbe>();
        original->AddChild("Glow");
        // The template sleeps, so what the tests see awake are its copies.
        original->SetActive(false);
    }
    void TearDown() override {
        World::Main().Clear();
        Assets::Main().Clear();
    }
    Scene* scene = nullptr;
    SpawnPool* pool = nullptr;
    Node* original = nullptr;
};

TEST_F(SpawnPoolTest, ReusesDespawnedCopiesWithoutAllocating) {
    Node* first = pool->Spawn(*original, {1, 2, 3});
    ASSERT_TRUE(first);
    auto* probe = first->GetComponent<PoolProbe>();
    EXPECT_TRUE(first->ActiveInHierarchy());  // the template sleeps, its copies do not
    EXPECT_EQ(probe->wokeAt, Vec3(1, 2, 3));  // placed before it woke
    pool->Despawn(*first);
    EXPECT_FALSE(first->ActiveInHierarchy());
    EXPECT_EQ(probe->disables, 1);
    const uint64_t id = first->InstanceId();

    // The first round trip may grow lists; after it, spawning and despawning allocate nothing.
    Node* target = scene->CreateRoot("Target");
    Frame();
    // This round trip also uses the target as parent, so its list of children has grown before
    // counting starts.
    pool->Despawn(*pool->Spawn(*original, {0, 0, 0}, Quat(1, 0, 0, 0), target));
    allocations = 0;
    counting = true;
    Node* again = pool->Spawn(*original, {4, 5, 6}, Quat(1, 0, 0, 0), target);
    pool->Despawn(*again);
    again = pool->Spawn(*original, {7, 8, 9});
    // Counting stops before the first check, as the test library may allocate on its own.
    counting = false;
    EXPECT_EQ(allocations, 0);

    // The same id shows that the node was reused, not destroyed and made again.
    EXPECT_EQ(again->InstanceId(), id);
    EXPECT_EQ(pool->Size(), 1u);
    // One wake for each spawn of this copy: the first, the warm-up and the two while counting.
    EXPECT_EQ(probe->enables, 4);
    EXPECT_EQ(probe->wokeAt, Vec3(7, 8, 9));
    // Spawned without a parent, the copy goes under the pool's node, although it was under the
    // target before.
    EXPECT_EQ(again->Parent(), &pool->GetNode());

    // A second copy is made only while the first is out.
    Node* second = pool->Spawn(*original);
    EXPECT_NE(second, again);
    EXPECT_EQ(pool->Size(), 2u);
    EXPECT_EQ(pool->SpawnedCount(), 2u);
    EXPECT_EQ(SpawnPool::OwnerOf(*second), pool);
}

TEST_F(SpawnPoolTest, DespawnsAfterADelayOfGameTime) {
    Node* a = pool->Spawn(*original);
    Node* b = pool->Spawn(*original);
    pool->Despawn(*a, 0.5);
    pool->Despawn(*b, 0.5);
    Frame(0.3);
    EXPECT_TRUE(pool->IsSpawned(*a));
    pool->Despawn(*b);  // despawned early: the waiting despawn is dropped
    Node* c = pool->Spawn(*original);
    EXPECT_EQ(c, b);
    // Now 0.6 seconds have passed, more than the delay of 0.5, so a is gone. The old timer of b
    // would have run out here too.
    Frame(0.3);
    EXPECT_FALSE(pool->IsSpawned(*a));
    EXPECT_FALSE(a->ActiveInHierarchy());
    EXPECT_TRUE(pool->IsSpawned(*c));  // its new life is not cut short by the old timer

    // This node came from no pool. Despawn treats that as an error and throws, while Recycle just
    // answers false.
    Node stranger("Stranger");
    EXPECT_THROW(pool->Despawn(stranger), std::invalid_argument);
    EXPECT_FALSE(SpawnPool::Recycle(stranger));
}

TEST_F(SpawnPoolTest, NothingIsMadeInASceneThatIsUnloading) {
    World& world = World::Main();
    Scene& kept = world.Persistent();
    // Kept in the persistent scene, so the template outlives both the stage and the test scene.
    Node* sound = kept.CreateRoot("Sound");
    sound->SetActive(false);
    // Unloads a scene whose flight plays a sound as it goes; the pool the sound comes from is made in `expected`.
    const auto unloadFlight = [&](Scene* expected) {
        Scene& stage = world.CreateScene("stage");
        stage.CreateRoot("Flight")->AddComponent<TeardownProbe>()->sound = sound;
        TeardownProbe::soundScene = nullptr;
        TeardownProbe::refused = 0;
        // Unloading runs the probe's OnDisable and OnDestroy, which fill the static results
        // checked next.
        world.UnloadScene(stage);
        EXPECT_EQ(TeardownProbe::soundScene, expected);
        EXPECT_EQ(TeardownProbe::refused, 3) << "a root, a child and a copy left in the dying scene";
        Frame();
        SpawnPool* sounds = SpawnPool::Find("Sounds");
        ASSERT_TRUE(sounds);
        EXPECT_EQ(sounds->GetNode().GetScene(), expected);
        // The sound is still out after a frame, so the pool and its copy have outlived the scene
        // that asked for them.
        EXPECT_EQ(sounds->SpawnedCount(), 1u);
    };
    {
        SCOPED_TRACE("beside another scene, the pool goes there");
        unloadFlight(scene);
    }
    // This also removes the first Sounds pool, so the next round has to make a new one. The
    // fixture's pool and original are gone from here on.
    world.UnloadScene(*scene);
    {
        SCOPED_TRACE("with no other scene, the pool goes to the persistent one");
        unloadFlight(&kept);
    }
    world.Clear();
    EXPECT_EQ(SpawnPool::Find("Sounds"), nullptr) << "the pool left the list with its scene";
    EXPECT_THROW(SpawnPool::Named("Sounds"), std::logic_error) << "no scene to live in";
}

TEST_F(SpawnPoolTest, SpawnsByNameAndPreloadsFromContent) {
    // The process id keeps test programs running side by side out of each other's directories.
    const auto root = std::filesystem::temp_directory_path() / ("mendwick-pools-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "prefabs/fx");
    std::filesystem::create_directories(root / "scenes");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(root / "prefabs/fx/spark.json") << R"({"name": "Spark", "PoolProbe": {}})";
    std::ofstream(root / "scenes/pools.json") << R"({"objects": [
        {"name": "Template", "active": false, "PoolProbe": {}},
        {"name": "Fx", "SpawnPool": {"name": "Effects2", "preload": [{"prefab": "fx/spark", "count": 3},
                                                                   {"object": "@/Template"}]}}
    ]})";
    Assets::Main().SetRoots({root});
    // Additive loading keeps the fixture's scene beside the new one.
    SceneManager::Load("pools", SceneMode::Additive);
    SpawnPool* loaded = SpawnPool::Find("Effects2");
    ASSERT_TRUE(loaded);
    // Three sparks plus one Template, whose entry has no count and so gives a single copy. They
    // are made at load but not spawned.
    EXPECT_EQ(loaded->Size(), 4u);
    EXPECT_EQ(loaded->SpawnedCount(), 0u);
    // A prefab is asked for by its path and a preloaded object by its name.
    Node* spark = loaded->Spawn("fx/spark");
    Node* copy = loaded->Spawn("Template");
    EXPECT_EQ(spark->Name(), "Spark");
    EXPECT_EQ(copy->Name(), "Template");
    EXPECT_EQ(loaded->Size(), 4u);  // both came from the preloaded copies
    EXPECT_THROW(loaded->Spawn("fx/missing"), ContentError);
    EXPECT_EQ(&SpawnPool::Named("Effects2"), loaded);
    EXPECT_EQ(SpawnPool::Named("Made").GetNode().Name(), "Made");
    std::filesystem::remove_all(root);
}

}  // namespace
