#pragma once
// The core runtime, a preferences store in a fresh folder and the device owner's player built like the game's
// prefab, with a test section "tst" between the items and the custom data.
#include <memory>

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "core/config/DataManager.h"
#include "engine/assets/Assets.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/services/AppInfo.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/PlayerStored.h"
#include "player/storage/PlayerProfile.h"

namespace PlayerTesting {

/// A section that keeps one number and can be told to fail.
class TestStored : public Dravik::PlayerStored<TestStored> {
    DESCRIBED(TestStored, Dravik::PlayerStored<TestStored>)

public:
    std::optional<Dravik::JsonObject> Serialize() override;
    void Deserialize(const Dravik::JsonObject* data) override;
    void Unload() override { value = 0; }

    int64_t value = 0;
    int deserialized = 0;
    static inline bool failDeserialize = false;
};

class PlayerFixture : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreTesting::CoreFixture::SetUp();
        Dravik::Player::ResetStatics();
        Dravik::PlayerData::ResetStatics();
        TestStored::failDeserialize = false;
        Engine::Assets::Main().SetRoots(Engine::ContentFolders());
        // Old profiles are those written before this version.
        Engine::AppInfo::Current().version = "1.4";
        OpenStore();
        owner = MakePlayer();
    }
    void TearDown() override {
        Engine::World::Main().Clear();
        Dravik::PlayerProfileLocal::UsePreferences(nullptr);
        store.reset();
        Dravik::Player::ResetStatics();
        Dravik::PlayerData::ResetStatics();
        Engine::Assets::Main().Clear();
        Dravik::DataManager::Reset();
        CoreTesting::CoreFixture::TearDown();
    }

    void OpenStore() {
        Dravik::PlayerProfileLocal::UsePreferences(nullptr);
        store.reset();
        store = std::make_unique<Engine::Preferences>(folder.Path(), clock);
        Dravik::PlayerProfileLocal::UsePreferences(store.get());
    }

    /// A player in the persistent group; the first one made is the current player. It loads on its first frame.
    Dravik::Player* MakePlayer() {
        if (!group) group = scene->CreateRoot("Players");
        Engine::Node* node = group->AddChild("Player");
        node->SetActive(false);
        node->AddChild("Items");
        node->AddChild("Test")->AddComponent<TestStored>();
        node->AddChild("Custom Data")->AddComponent<Dravik::PlayerData>();
        auto* player = node->AddComponent<Dravik::Player>();
        node->SetActive(true);
        return player;
    }

    /// Runs frames until the player's load has ended.
    void LoadToEnd(Dravik::Player& player) {
        for (int i = 0; i < 20 && (!player.IsLoaded() || Dravik::Player::GetCurrentlyLoadingProfile()); ++i) Frame();
    }

    Engine::Testing::TempFolder folder;
    std::unique_ptr<Engine::Preferences> store;
    Engine::Node* group = nullptr;
    Dravik::Player* owner = nullptr;
};

}  // namespace PlayerTesting
