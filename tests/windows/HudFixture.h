#pragma once
// The current player with a wallet and a barn, the game's test ads with an "energy" quota of 3 and an unlimited
// "gallery" tag, and an interface root that windows register with.
#include <memory>
#include <string>

#include "../items/PlayerItemsFixture.h"
#include "base/Json.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "gui/GUIManager.h"
#include "platform/services/AdMediation.h"
#include "services/ads/AdLoadingQueue.h"
#include "services/ads/AdsDravik.h"
#include "services/ads/networks/AdNetworkManager.h"
#include "services/ads/networks/AppLovinVideosDravik.h"
#include "services/ads/networks/TestAdMediation.h"
#include "services/ads/networks/UITestAd.h"

namespace HudTesting {

class HudFixture : public ItemsTesting::PlayerItemsFixture {
protected:
    void SetUp() override {
        ResetAds();
        Dravik::GUIManager::ResetStatics();
        sdk = std::make_shared<Dravik::TestAdMediation>();
        Engine::AdMediation::SetCurrent(sdk);
        PlayerItemsFixture::SetUp();
    }
    void TearDown() override {
        PlayerItemsFixture::TearDown();
        ResetAds();
        Dravik::GUIManager::ResetStatics();
        Engine::AdMediation::SetCurrent(nullptr);
    }
    static void ResetAds() {
        Dravik::AdsDravik::ResetStatics();
        Dravik::AdNetworkManager::ResetStatics();
        Dravik::AdLoadingQueue::ResetStatics();
        Dravik::AppLovinVideosDravik::checkSkipped = {"Google AdMob"};
    }

    /// The ad manager as the game configures it, with loaded videos.
    Dravik::AdsDravik& StartAds() {
        Engine::Node* node = scene->CreateRoot("Services");
        ads = node->AddComponent<Dravik::AdsDravik>();
        ads->cooldownTimeExp.SetFormula("600");
        ads->poolSizeExp.SetFormula("3");
        Dravik::AdsDravik::AdTagSettings energy, gallery;
        energy.tag = "energy";
        energy.showsPerDay = 3;
        gallery.tag = "gallery";
        gallery.unlimited = true;
        ads->tagSettings = {energy, gallery};
        ads->checkSkipped = {"Google AdMob", Dravik::TestAdMediation::network};
        RunFor(2);  // the first loads pass the queue
        return *ads;
    }

    /// Lets the test ad count down for `seconds` and closes it: past three seconds it was watched.
    void Watch(double seconds) {
        RunFor(seconds);
        std::vector<Dravik::UITestAd*> screens;
        Engine::World::Main().FindComponents(screens);
        ASSERT_FALSE(screens.empty()) << "no test ad is showing";
        screens.front()->Close();
        RunFor(0.3);
    }

    /// Builds a tree from content JSON under a new interface root, which registers the windows in it, and wakes it.
    /// The root of an earlier tree goes first: one root registers at a time.
    Engine::Node* Build(const std::string& json) {
        if (gui) gui->DestroyNow();
        Engine::Node* root = scene->CreateRoot("GUI");
        gui = root;
        root->SetActive(false);
        root->AddComponent<Dravik::GUIManager>();
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        context.ThrowIfErrors();
        Engine::Node* node = Engine::World::Main().Instantiate(*made, root);
        root->SetActive(true);
        Frames(3);
        return node;
    }

    double Held(int32_t id) { return items->ItemCount(id); }

    std::shared_ptr<Dravik::TestAdMediation> sdk;
    Dravik::AdsDravik* ads = nullptr;
    Engine::Ref<Engine::Node> gui;
};

}  // namespace HudTesting
