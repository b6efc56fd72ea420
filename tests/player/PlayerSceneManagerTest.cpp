// Scenes and the profile brought up together, and the last scene remembered in the save.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "player/scenes/PlayerSceneManager.h"

namespace PlayerTesting {
namespace {

using Dravik::Player;
using Dravik::PlayerSceneManager;

class PlayerSceneManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        PlayerSceneManager::ResetStatics();
        manager = scene->CreateRoot("Scenes")->AddComponent<PlayerSceneManager>();
        manager->scenes = {{"core"}};
        manager->rememberLastRoom = true;
    }
    void TearDown() override {
        // The base teardown clears the world, and the manager with it, while the scene statics are
        // still in place. Resetting them last also removes anything left by that.
        PlayerFixture::TearDown();
        PlayerSceneManager::ResetStatics();
    }
    void LoadsToEnd() {
        // The frame limit turns a load that never ends into failed expectations instead of a
        // hanging test.
        for (int i = 0; i < 30 && PlayerSceneManager::Phase() != PlayerSceneManager::LoadingPhase::Loaded; ++i) Frame();
    }
    PlayerSceneManager* manager = nullptr;
};

TEST_F(PlayerSceneManagerTest, TheFirstFrameLoadsTheSceneAndTheProfile) {
    std::vector<std::string> ended;
    PlayerSceneManager::OnLoadEnd.Add(Engine::Key("test"), [&](const std::string& name) { ended.push_back(name); });
    LoadsToEnd();
    EXPECT_EQ(owner->LoadingPhase, Player::LoadPhase::Success);
    // Comparing the whole list also shows that the end of the load was reported exactly once.
    EXPECT_EQ(ended, std::vector<std::string>{"core"});
    EXPECT_EQ(*Player::GetLastLoadedProfile().Find("last_scn"), "core");
    EXPECT_FALSE(PlayerSceneManager::IsLoading());
    EXPECT_TRUE(PlayerSceneManager::IsMainScene());
}

TEST_F(PlayerSceneManagerTest, ALoadWithTheRememberedSceneKeepsTheProgressSinceTheLastSave) {
    LoadsToEnd();
    TestStored::Get(owner)->value = 5;  // not saved yet
    PlayerSceneManager::Load("core", false, true);
    LoadsToEnd();
    // Three further frames give a late profile load time to show itself. If the stored profile
    // were read back without saving first, the unsaved 5 would be lost.
    Frames(3);
    EXPECT_EQ(owner->LoadingPhase, Player::LoadPhase::Success);
    EXPECT_EQ(TestStored::Get(owner)->value, 5);
}

}  // namespace
}  // namespace PlayerTesting
