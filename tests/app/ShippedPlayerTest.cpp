// The device owner's player as the game ships it (prefabs/player.json), through a save and a new run.
#include <gtest/gtest.h>

#include <memory>

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "app/Game.h"
#include "billing/spending/PlayerValue.h"
#include "core/config/DataManager.h"
#include "engine/assets/Assets.h"
#include "items/targets/ItemTargets.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/storage/PlayerProfile.h"

namespace Dravik {
namespace {

// Runs the shipped player prefab against a preferences store in a temporary folder. The folder
// lives as long as the test, so a second Launch reads what the first one saved.
class ShippedPlayerTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Player::ResetStatics();
        PlayerData::ResetStatics();
        Engine::Assets::Main().SetRoots(Engine::ContentFolders());
    }
    void TearDown() override {
        // The world goes first, while the store is still there, and the profile code lets go of
        // the store before it is destroyed.
        Engine::World::Main().Clear();
        PlayerProfileLocal::UsePreferences(nullptr);
        store.reset();
        Player::ResetStatics();
        PlayerData::ResetStatics();
        Engine::Assets::Main().Clear();
        DataManager::Reset();
        CoreFixture::TearDown();
    }
    /// A launch: the store opened on the same folder and the shipped player made and loaded.
    Player& Launch() {
        // The assignment below destroys the store of an earlier launch, so the profile code must
        // not point at it any more.
        PlayerProfileLocal::UsePreferences(nullptr);
        store = std::make_unique<Engine::Preferences>(folder.Path(), clock);
        PlayerProfileLocal::UsePreferences(store.get());
        Engine::Node* players = scene->CreateRoot("Players");
        // Takes the last persistent prefab as the player, so the player has to stay last in that
        // list.
        Engine::Node* made =
            Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab(Game::PersistentPrefabs.back()), players);
        Player& player = *made->GetComponent<Player>();
        // Waits at most 20 frames; a load that hangs or fails then shows up in the check below
        // with its error text.
        for (int i = 0; i < 20 && (!player.IsLoaded() || Player::GetCurrentlyLoadingProfile()); ++i) Frame();
        EXPECT_EQ(player.LoadingPhase, Player::LoadPhase::Success) << player.LastLoadError;
        return player;
    }
    /// Every stored component the player holds, by its save section.
    static std::vector<std::string> Sections(const Player& player) {
        std::vector<std::string> sections;
        for (const auto& component : player.Components()) sections.push_back(component->GetNameShort());
        return sections;
    }

    Engine::Testing::TempFolder folder;
    std::unique_ptr<Engine::Preferences> store;
};

TEST_F(ShippedPlayerTest, KeepsThePurchasesAndFindsEveryStoredComponentItShips) {
    Player& first = Launch();
    const std::vector<std::string> shipped = Sections(first);
    // None made beside the shipped ones, each found by its class.
    EXPECT_EQ(shipped, (std::vector<std::string>{"it", "cq", "en", "ltv", "tut", "qm", "IT", "room", "cdt", "CNS"}));
    ASSERT_NE(ItemTargets::Current(), nullptr);
    // The prefab lists QuestSetters, TasksTargetsSetter and RoomTargetSetter.
    EXPECT_EQ(ItemTargets::Current()->_targetsSetters.size(), 3u);
    ASSERT_NE(PlayerValue::Current(), nullptr);
    PlayerValue::Current()->RecordPurchase("energy_pack", 0.99f, "USD");
    first.Save(true);

    // Removes the first player and its statics, so the purchase found later can only come from the
    // saved folder.
    Engine::World::Main().Clear();
    Player::ResetStatics();
    PlayerData::ResetStatics();
    // The old scene went with the world, and Launch creates its root in this one.
    scene = &Engine::World::Main().CreateScene("again");
    Player& again = Launch();
    // The comparison covers the order too, so a component added, lost or moved by the load fails
    // here.
    EXPECT_EQ(Sections(again), shipped);
    ASSERT_NE(PlayerValue::Current(), nullptr);
    EXPECT_TRUE(PlayerValue::Current()->isPaying());
    // One entry shows that the load neither lost the purchase nor added it twice.
    EXPECT_EQ(PlayerValue::Current()->GetPurchaseList().size(), 1u);
}

}  // namespace
}  // namespace Dravik
