#include "StagesFixture.h"

#include "base/Describe.h"
#include "core/config/DataManager.h"
#include "engine/assets/Assets.h"
#include "platform/Files.h"
#include "platform/services/AppInfo.h"
#include "player/PlayerData.h"
#include "player/storage/PlayerProfile.h"
#include "town/GameCamera.h"

namespace StagesTesting {

DESCRIBE(Probe)
void Probe::Describe(Engine::Type<Probe>&) {}

void Probe::Begin() {
    log->push_back(GetNode().Name() + "+");
    if (blocks) Dravik::GameCamera::Block(TargetsKey(), blocks);
    if (!waits) Complete();
}

void Probe::End() { log->push_back(GetNode().Name() + "-"); }

void StagesFixture::SetUp() {
    CoreTesting::CoreFixture::SetUp();
    Dravik::Player::ResetStatics();
    Dravik::PlayerData::ResetStatics();
    Engine::Assets::Main().SetRoots(Engine::ContentFolders());
    store = std::make_unique<Engine::Preferences>(folder.Path(), clock);
    Dravik::PlayerProfileLocal::UsePreferences(store.get());
    Engine::Node* node = scene->CreateRoot("Players")->AddChild("Player");
    node->SetActive(false);
    node->AddChild("Custom Data")->AddComponent<Dravik::PlayerData>();
    owner = node->AddComponent<Dravik::Player>();
    node->SetActive(true);
    Probe::log = &log;
    Dravik::TutorialBase::Active.clear();
    Dravik::Tutorials::ActiveTutorials.clear();
    Dravik::TutorialActionInterlock::Reset();
    owner->AddComponent<Dravik::Tutorials>(true);
    LoadToEnd(*owner);
    sequences = scene->CreateRoot("Sequences");
}

void StagesFixture::TearDown() {
    Dravik::TutorialBase::Active.clear();
    Dravik::Tutorials::ActiveTutorials.clear();
    Probe::log = nullptr;
    Engine::World::Main().Clear();
    Dravik::PlayerProfileLocal::UsePreferences(nullptr);
    store.reset();
    Dravik::Player::ResetStatics();
    Dravik::PlayerData::ResetStatics();
    Engine::Assets::Main().Clear();
    Dravik::DataManager::Reset();
    CoreTesting::CoreFixture::TearDown();
}

void StagesFixture::LoadToEnd(Dravik::Player& player) {
    Frames(2);  // reading the stored profile may take a frame before the load proper begins
    for (int i = 0; i < 20 && (!player.IsLoaded() || Dravik::Player::GetCurrentlyLoadingProfile()); ++i) Frame();
}

std::string StagesFixture::SaveVeto() {
    std::string reasons;
    for (const auto& [key, veto] : Dravik::Player::CanSave.handlers) {
        bool canSave = true;
        auto reason = veto(canSave);
        if (!canSave) reasons += reason.value_or("?");
    }
    return reasons;
}

}  // namespace StagesTesting
