/*
 * Loads the shipped player with its quest chains removed and provides the probe step with which
 * tests record the order of starts and ends. SetUp points the probes' static log at the fixture's
 * own, prepares the player while it is still asleep, wakes it, waits for its load and adds the
 * root that test sequences hang from.
 */
#include "StagesFixture.h"

#include "../player/ShippedPlayer.h"
#include "base/Describe.h"
#include "core/config/DataManager.h"
#include "engine/assets/Assets.h"
#include "platform/Files.h"
#include "platform/services/AppInfo.h"
#include "player/PlayerData.h"
#include "player/storage/PlayerProfile.h"
#include "quests/quests/QuestManager.h"
#include "town/GameCamera.h"

namespace StagesTesting {

DESCRIBE(Probe)
void Probe::Describe(Engine::Type<Probe>&) {}

void Probe::Begin() {
    // Logged before Complete, which can end this step and start the next within the same call; the
    // other way round "a-" would come before "a+".
    log->push_back(GetNode().Name() + "+");
    if (blocks) Dravik::GameCamera::Block(TargetsKey(), blocks);
    if (!waits) Complete();
}

void Probe::End() { log->push_back(GetNode().Name() + "-"); }

void StagesFixture::SetUp() {
    CoreTesting::CoreFixture::SetUp();
    Dravik::Player::ResetStatics();
    Dravik::PlayerData::ResetStatics();
    PlayerTesting::UseShippedContent();
    store = std::make_unique<Engine::Preferences>(folder.Path(), clock);
    Dravik::PlayerProfileLocal::UsePreferences(store.get());
    // Set before any sequence exists, because probes write through this pointer without checking
    // it.
    Probe::log = &log;
    Dravik::TutorialBase::Active.clear();
    Dravik::Tutorials::ActiveTutorials.clear();
    Dravik::TutorialActionInterlock::Reset();
    owner = &PlayerTesting::MakeShippedPlayer(*scene);
    // The sequences here are the tests' own: the story's chains, which start its lessons, are left out.
    PlayerTesting::ShippedPart<Dravik::QuestManager>(*owner, "Quests").QuestGroups.clear();
    PlayerTesting::Wake(*owner);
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
    // Ends after 20 frames at the latest, so a stuck load shows up in the caller's checks rather
    // than as a hang.
    for (int i = 0; i < 20 && (!player.IsLoaded() || Dravik::Player::GetCurrentlyLoadingProfile()); ++i) Frame();
}

std::string StagesFixture::SaveVeto() {
    std::string reasons;
    for (const auto& [key, veto] : Dravik::Player::CanSave.handlers) {
        // Each veto starts from true, so one refusal does not carry over to the next. Reasons are
        // joined in handler order with no separator, and a refusal without a reason adds "?" so
        // that the result is not empty.
        bool canSave = true;
        auto reason = veto(canSave);
        if (!canSave) reasons += reason.value_or("?");
    }
    return reasons;
}

}  // namespace StagesTesting
