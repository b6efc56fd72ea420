// What follows the player: its conditions, the vault of old saves and a save that cannot be written.
#include <gtest/gtest.h>

#include "../platform/FaultyDisk.h"
#include "PlayerFixture.h"
#include "player/SaveVault.h"
#include "player/conditions/ConditionPlayer.h"

namespace PlayerTesting {
namespace {

using Dravik::Player;
using Dravik::SaveDictionary;

class PlayerRulesTest : public PlayerFixture {};

TEST_F(PlayerRulesTest, ALevelConditionFollowsTheOwnerUntilDeInit) {
    LoadToEnd(*owner);
    Dravik::ConditionLevel reach;
    reach.Level = 3;
    reach.Init();
    EXPECT_FALSE(reach.IsTrue());
    // A new profile starts at level 1, so the condition was false until here. The change must
    // reach it without another Init.
    owner->level(3);
    EXPECT_TRUE(reach.IsTrue());
    owner->Unload();
    EXPECT_FALSE(reach.IsTrue());

    Dravik::ConditionLevel stopped;
    stopped.Level = 5;
    stopped.Init();
    // Level 6 would satisfy the required 5, so a condition that still listened after DeInit would
    // turn true.
    stopped.DeInit();
    owner->level(6);
    EXPECT_FALSE(stopped.IsTrue());
}

TEST_F(PlayerRulesTest, ASessionConditionIgnoresAVisit) {
    LoadToEnd(*owner);
    Dravik::ConditionSession sessions;
    sessions.minSession = 3;
    sessions.Init();
    EXPECT_FALSE(sessions.IsTrue());
    Player* visited = Player::Create();
    SaveDictionary profile;
    // Session 40 is far above the required 3, while the owner is still in the first session. A
    // condition that read the visited player would become true.
    profile.Set("sno", "40");
    profile.Set("lvl", "9");
    profile.Set("ver", Dravik::GameVersion::Current().ToString());
    visited->Load(profile);
    LoadToEnd(*visited);
    EXPECT_FALSE(sessions.IsTrue());
    sessions.DeInit();
}

TEST_F(PlayerRulesTest, TheVaultKeepsEachCopyOnceAndOnlyTheOwners) {
    // Added before the first frame, so the vault is already there when the owner first loads.
    auto* vault = owner->GetNode().AddComponent<Dravik::SaveVault>();
    LoadToEnd(*owner);
    SaveDictionary profile;
    profile.Set("lvl", "6");
    profile.Set("ver", "1.0");  // older than the running version: a copy is taken
    owner->Load(profile);
    LoadToEnd(*owner);
    ASSERT_EQ(vault->Copies().size(), 1u);
    // Saving and loading the owner's profile twice more must not add a second copy.
    owner->Save(false);
    owner->Load();
    LoadToEnd(*owner);
    owner->Load();
    LoadToEnd(*owner);
    EXPECT_EQ(vault->Copies().size(), 1u);

    Player* visited = Player::Create();
    SaveDictionary theirs;
    theirs.Set("lvl", "9");
    theirs.Set("ver", Dravik::GameVersion::Current().ToString());
    // The visited profile brings a vault entry of its own, which must not end up among the owner's
    // copies.
    theirs.Set("cdt", R"({"save_vault":[{"lv":"1.1","nv":"1.2","sv":"theirs"}]})");
    visited->Load(theirs);
    LoadToEnd(*visited);
    EXPECT_EQ(vault->Copies().size(), 1u);
}

TEST_F(PlayerRulesTest, AFailedWriteTellsThePlayerOnceAndKeepsTheProgress) {
    LoadToEnd(*owner);
    owner->Save(false);
    Engine::Testing::FaultyDisk disk;
    OpenStore();
    TestStored::Get(owner)->value = 12;
    disk.Arm(1, Engine::Testing::FaultyDisk::Mode::Fail);
    errors.clear();
    EXPECT_FALSE(owner->TrySave(false));
    // The disk is armed anew before the second try, so both tries fail.
    disk.Arm(1, Engine::Testing::FaultyDisk::Mode::Fail);
    EXPECT_FALSE(owner->TrySave(false));
    EXPECT_EQ(errors.size(), 2u);
    disk.Disarm();
    EXPECT_TRUE(owner->TrySave(false));
    // A new store on the same folder has to read the files again, so the 12 below has reached the
    // disk and was not merely held in memory.
    OpenStore();
    SaveDictionary stored;
    Dravik::PlayerProfileLocal::LoadFromPrefs(stored, Dravik::PlayerProfile::GetPassword(Player::Sole()), "data_0");
    EXPECT_EQ(*stored.Find("tst"), R"({"value":12})");
}

}  // namespace
}  // namespace PlayerTesting
