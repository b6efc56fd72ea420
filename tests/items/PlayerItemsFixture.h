#pragma once
// The shipped content, a preferences store in a fresh folder and a loaded current player whose items have a
// wallet for currencies and a barn of capacity 50 for resources.
#include <memory>
#include <vector>

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "core/config/DataManager.h"
#include "engine/assets/Assets.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"
#include "items/payment/Payment.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/storage/PlayerProfile.h"

namespace ItemsTesting {

/// The test player's items on a child of `player`: an unlimited wallet and a barn of 50 resources (10 more a level,
/// 100 coins a level), holding 100 coins (id 0), 10 gems (id 1) and `extra`.
inline Dravik::PlayerItems* AddTestItems(Engine::Node& player, const std::vector<Dravik::ItemLight>& extra = {}) {
    auto* stored = player.AddChild("Items")->AddComponent<Dravik::PlayerItems>();
    Dravik::Storage wallet, barn;
    wallet.StorageName = "wallet";
    wallet.Unlimited = true;
    barn.StorageName = "barn";
    barn.Filters.emplace_back().CategoryFilter = {"Resource"};
    barn.DefaultSize.valueBase = 50;
    barn.DefaultSize.valueIncrement = 10;
    barn.DefaultSize.UpgradeItems = {{0, true, {Dravik::ItemLight(0, 100)}}};
    stored->Storages = {wallet, barn};
    stored->itemsDefault = {Dravik::ItemLight(0, 100), Dravik::ItemLight(1, 10)};
    stored->itemsDefault.insert(stored->itemsDefault.end(), extra.begin(), extra.end());
    stored->InitCacheForced();
    return stored;
}

class PlayerItemsFixture : public CoreTesting::CoreFixture {
protected:
    static constexpr int32_t Coins = 0, Gems = 1, Exp = 2, Candy = 3, Wood = 4, Stone = 5, Energy = 9;

    void SetUp() override {
        CoreTesting::CoreFixture::SetUp();
        Dravik::Player::ResetStatics();
        Dravik::PlayerData::ResetStatics();
        Engine::Assets::Main().SetRoots(Engine::ContentFolders());
        store = std::make_unique<Engine::Preferences>(folder.Path(), clock);
        Dravik::PlayerProfileLocal::UsePreferences(store.get());
        BeforePlayer();
        owner = MakePlayer();
        LoadPlayer();
    }
    /// What the test adds to the scene before the player exists.
    virtual void BeforePlayer() {}
    void LoadPlayer() {
        for (int i = 0; i < 20 && !owner->IsLoaded(); ++i) Frame();
        items = Dravik::PlayerItems::Current();
        ASSERT_TRUE(owner->IsLoaded());
        ASSERT_NE(items, nullptr);
    }
    /// Saves, ends the run and starts a new one on the same store `away` seconds later.
    void Restart(double away) {
        owner->Save(false);
        Engine::World::Main().Clear();
        Dravik::Player::ResetStatics();
        Dravik::PlayerData::ResetStatics();
        clock.Skip(away);
        scene = &Engine::World::Main().CreateScene("again");
        host = scene->CreateRoot("Core");
        clocks = host->AddComponent<Dravik::Clocks>();
        delay = host->AddComponent<Dravik::Delay>();
        BeforePlayer();
        owner = MakePlayer();
        LoadPlayer();
    }
    void TearDown() override {
        Engine::World::Main().Clear();
        Dravik::Payment::ClearCash();
        Dravik::PlayerProfileLocal::UsePreferences(nullptr);
        store.reset();
        Dravik::Player::ResetStatics();
        Dravik::PlayerData::ResetStatics();
        Engine::Assets::Main().Clear();
        Dravik::DataManager::Reset();
        CoreTesting::CoreFixture::TearDown();
    }

    Dravik::Player* MakePlayer() {
        Engine::Node* node = scene->CreateRoot("Player");
        node->SetActive(false);
        AddTestItems(*node);
        node->AddChild("Custom Data")->AddComponent<Dravik::PlayerData>();
        auto* player = node->AddComponent<Dravik::Player>();
        node->SetActive(true);
        return player;
    }
    Dravik::Storage& Barn() { return *items->GetStorage("barn"); }

    Engine::Testing::TempFolder folder;
    std::unique_ptr<Engine::Preferences> store;
    Dravik::Player* owner = nullptr;
    Dravik::PlayerItems* items = nullptr;
};

}  // namespace ItemsTesting
