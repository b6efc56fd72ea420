#pragma once
// The core runtime with the shipped player, the game's content (its bundle names one test video unit), the
// test ads in place of the mediation service, a spending profile and a sound manager whose effect volume shows the
// muting.
#include <memory>
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "../player/ShippedPlayer.h"
#include "billing/spending/PlayerValue.h"
#include "core/config/BundleManager.h"
#include "core/config/DataManager.h"
#include "core_ext/localization/Language.h"
#include "effects/sound/SoundManager.h"
#include "engine/assets/Assets.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AppInfo.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/storage/PlayerProfile.h"
#include "services/ads/AdLoadingQueue.h"
#include "services/ads/AdsDravik.h"
#include "services/ads/InterstitialsDravik.h"
#include "services/ads/networks/AdNetworkManager.h"
#include "services/ads/networks/AppLovinVideosDravik.h"
#include "services/ads/networks/BundleDataAds.h"
#include "services/ads/networks/TestAdMediation.h"
#include "services/ads/networks/UITestAd.h"
#include "services/remote/FirebaseController.h"
#include "services/remote/RemoteConfigData.h"
#include "visuals/sound/Sound.h"

namespace AdsTesting {

using namespace Dravik;

class AdsFixture : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        ResetAll();
        PlayerTesting::UseShippedContent();
        Engine::AppInfo::Current().version = "1.4";
        sdk = std::make_shared<TestAdMediation>();
        Engine::AdMediation::SetCurrent(sdk);
        store = std::make_unique<Engine::Preferences>(folder.Path(), clock);
        PlayerProfileLocal::UsePreferences(store.get());
        StartRun();
    }
    void TearDown() override {
        Engine::World::Main().Clear();
        PlayerProfileLocal::UsePreferences(nullptr);
        store.reset();
        ResetAll();
        Engine::AdMediation::SetCurrent(nullptr);
        Engine::Assets::Main().Clear();
        DataManager::Reset();
        BundleManager::Reset();
        CoreFixture::TearDown();
    }

    static void ResetAll() {
        Player::ResetStatics();
        PlayerData::ResetStatics();
        AdsDravik::ResetStatics();
        InterstitialsDravik::ResetStatics();
        AdNetworkManager::ResetStatics();
        AdLoadingQueue::ResetStatics();
        FirebaseController::ResetStatics();
        RemoteConfigData::ResetStatics();
        AppLovinVideosDravik::checkSkipped = {"Google AdMob"};
    }

    /// The shipped player (level 5, loaded) and a sound manager; the ad managers come with `StartAds`.
    void StartRun() {
        player = &PlayerTesting::MakeShippedPlayer(*scene);
        PlayerTesting::Wake(*player);
        for (int i = 0; i < 20 && (!player->IsLoaded() || Player::GetCurrentlyLoadingProfile()); ++i) Frame();
        player->level(5);
        scene->CreateRoot("Sounds")->AddComponent<SoundManager>();
        Frame();
    }

    /// The three managers as the game configures them, with the test ads' network among the skippable ones.
    AdsDravik& StartAds() {
        Engine::Node* node = scene->CreateRoot("Services");
        ads = node->AddComponent<AdsDravik>();
        ads->cooldownTimeExp.SetFormula("600");
        ads->poolSizeExp.SetFormula("3");
        ads->tagSettings = {Tag("energy", 3), Tag("gallery", 0)};
        ads->tagSettings.back().unlimited = true;
        ads->checkSkipped = {"Google AdMob", TestAdMediation::network};
        inters = node->AddChild("Interstitials")->AddComponent<InterstitialsDravik>();
        RunFor(2);  // the first loads pass the queue
        return *ads;
    }

    /// A fresh process on the same store: the world is rebuilt, the clock runs on.
    void Restart() {
        Engine::World::Main().Clear();
        ResetAll();
        Delay::ResetStatics();
        BundleManager::Reset();
        sdk = std::make_shared<TestAdMediation>();
        Engine::AdMediation::SetCurrent(sdk);
        MakeCoreScene("again");
        StartRun();
    }

    static AdsDravik::AdTagSettings Tag(std::string name, int perDay) {
        AdsDravik::AdTagSettings tag;
        tag.tag = std::move(name);
        tag.showsPerDay = perDay;
        return tag;
    }

    /// Asks for a video for the tag; each answer is recorded.
    void Request(const std::string& tag) {
        AdsDravik::ShowRewardVideo([this](bool rewarded) { answers.push_back(rewarded); }, tag);
    }

    static UITestAd* Screen() {
        std::vector<UITestAd*> screens;
        Engine::World::Main().FindComponents(screens);
        return screens.empty() ? nullptr : screens.front();
    }
    static float Effects() { return Sound::GetCategoryVolume("SFX"); }

    Engine::Testing::TempFolder folder;
    std::unique_ptr<Engine::Preferences> store;
    std::shared_ptr<TestAdMediation> sdk;
    Player* player = nullptr;
    AdsDravik* ads = nullptr;
    InterstitialsDravik* inters = nullptr;
    std::vector<bool> answers;
};

}  // namespace AdsTesting
