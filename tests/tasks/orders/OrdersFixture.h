#pragma once
// The shipped content and a loaded current player whose items (a wallet and a barn), order store and targets sit
// on it as the game places them, so the items count the store's demand and the targets include it.
#include "../../items/PlayerItemsFixture.h"
#include "items/targets/ItemTargets.h"
#include "tasks/orders/TaskDatabase.h"
#include "tasks/orders/Tasks.h"
#include "tasks/orders/TasksTargetsSetter.h"

namespace TasksTesting {

class OrdersFixture : public ItemsTesting::PlayerItemsFixture {
protected:
    void SetUp() override {
        CoreTesting::CoreFixture::SetUp();
        Dravik::TaskData::ResetStatics();
        Dravik::Player::ResetStatics();
        Dravik::PlayerData::ResetStatics();
        Engine::Assets::Main().SetRoots(Engine::ContentFolders());
        store = std::make_unique<Engine::Preferences>(folder.Path(), clock);
        Dravik::PlayerProfileLocal::UsePreferences(store.get());
        owner = MakeOrdersPlayer();
        LoadPlayer();
        tasks = Dravik::Tasks::Current();
        ASSERT_NE(tasks, nullptr);
    }
    void TearDown() override {
        PlayerItemsFixture::TearDown();
        Dravik::TaskData::ResetStatics();
    }
    Dravik::Player* MakeOrdersPlayer() {
        Engine::Node* node = scene->CreateRoot("Player");
        node->SetActive(false);
        ItemsTesting::AddTestItems(*node);
        node->AddChild("Tasks")->AddComponent<Dravik::Tasks>();
        Engine::Node* targets = node->AddChild("Targets");
        auto* setter = targets->AddComponent<Dravik::TasksTargetsSetter>();
        targets->AddComponent<Dravik::ItemTargets>()->_targetsSetters = {
            Engine::Ref<Dravik::AbstractTargetsSetter>(setter)};
        node->AddChild("Custom Data")->AddComponent<Dravik::PlayerData>();
        auto* player = node->AddComponent<Dravik::Player>();
        node->SetActive(true);
        return player;
    }
    /// Saves, ends the run and loads the same store again.
    void RestartOrders() {
        owner->Save(false);
        Engine::World::Main().Clear();
        Dravik::Player::ResetStatics();
        Dravik::PlayerData::ResetStatics();
        scene = &Engine::World::Main().CreateScene("again");
        host = scene->CreateRoot("Core");
        clocks = host->AddComponent<Dravik::Clocks>();
        delay = host->AddComponent<Dravik::Delay>();
        owner = MakeOrdersPlayer();
        LoadPlayer();
        tasks = Dravik::Tasks::Current();
    }
    static Dravik::TaskData& Generator(const char* name) { return *(*Dravik::TaskDatabase::Instance())[name]; }

    Dravik::Tasks* tasks = nullptr;
};

}  // namespace TasksTesting
