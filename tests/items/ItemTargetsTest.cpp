#include "items/targets/ItemTargets.h"

#include "PlayerItemsFixture.h"
#include "base/Describe.h"
#include "items/targets/ItemTaskLock.h"

namespace Dravik {
namespace {

/// A target setter that asks for one item.
class WantsWood : public AbstractTargetsSetter {
    DESCRIBED(WantsWood, AbstractTargetsSetter)

public:
    void Init() override { ++inits; }
    void DeInit() override { ++deinits; }
    bool Contains(const ItemData& item) override { return item.Name() == "wood"; }
    void Change() { onTargetsChanged.Raise(); }
    int inits = 0, deinits = 0;
};

/// A condition that holds while `holds` says so.
class Switch : public ICondition {
    DESCRIBED(Switch, ICondition)

public:
    bool IsTrue() const override { return holds; }
    void Init() override {}
    void DeInit() override {}
    bool holds = true;
};

DESCRIBE(WantsWood)
DESCRIBE(Switch)
void WantsWood::Describe(Engine::Type<WantsWood>&) {}
void Switch::Describe(Engine::Type<Switch>&) {}

using ItemTargetsTest = ItemsTesting::PlayerItemsFixture;

TEST_F(ItemTargetsTest, SettersAreAskedInOrderAndMissingOnesSkipped) {
    Engine::Node* node = scene->CreateRoot("Targets");
    auto* targets = node->AddComponent<ItemTargets>();
    auto* setter = node->AddComponent<WantsWood>();
    const ItemDatabase& table = *ItemDatabase::Instance();
    // With no setters at all nothing is a target.
    EXPECT_FALSE(targets->Contains(table[Wood]));
    // The empty reference comes first, so reaching wood proves that it is stepped over and does
    // not end the search.
    targets->_targetsSetters = {Engine::Ref<AbstractTargetsSetter>(), Engine::Ref<AbstractTargetsSetter>(setter)};
    // Called by hand because the setters are assigned only after the component was added to its
    // node.
    targets->OnActivated();
    EXPECT_EQ(setter->inits, 1);
    EXPECT_TRUE(targets->Contains(table[Wood]));
    EXPECT_FALSE(targets->Contains(table[Stone]));
    int relayed = 0;
    targets->OnTargetsChangedEvent.Add(Engine::Key("t"), [&] { ++relayed; });
    setter->Change();
    targets->OnDeactivated();
    // This change comes after deactivation and must not be relayed, so the count stays at 1.
    setter->Change();
    EXPECT_EQ(relayed, 1);
    EXPECT_EQ(setter->deinits, 1);
    EXPECT_EQ(targets->Serialize()->ToJson(), "{}");
}

TEST_F(ItemTargetsTest, AnItemIsLockedWhileAnyOfItsLocksDoesNotHold) {
    auto first = std::make_shared<Switch>(), second = std::make_shared<Switch>();
    Engine::Node* node = scene->CreateRoot("Locks");
    // The node stays inactive until the locks are filled in, so the component starts with its full
    // list.
    node->SetActive(false);
    auto* lock = node->AddComponent<ItemTaskLock>();
    // Wood depends on the first condition alone, stone on both. Turning off the second therefore
    // locks stone and leaves wood free.
    lock->locks = {{{Wood, Stone}, first}, {{Stone}, second}};
    node->SetActive(true);
    ItemData& wood = *(*ItemDatabase::Instance())[Wood];
    ItemData& stone = *(*ItemDatabase::Instance())[Stone];
    EXPECT_TRUE(wood.CanBeProduced(5));
    second->holds = false;
    EXPECT_TRUE(wood.CanBeProduced(5));
    EXPECT_FALSE(stone.CanBeProduced(5));
    first->holds = false;
    second->holds = true;
    EXPECT_FALSE(wood.CanBeProduced(5));
    // The first condition is still false here; wood becomes free because the lock itself is gone.
    node->DestroyNow();
    EXPECT_TRUE(wood.CanBeProduced(5));
}

}  // namespace
}  // namespace Dravik
