#pragma once
// The shipped bundles plus a subscription, a seasonal bundle and a permanent bonus of the test's own, over a loaded
// current player; a restart also starts the content and the registry anew, as a new process would.
#include <memory>
#include <string>

#include "../items/PlayerItemsFixture.h"
#include "billing/bonuses/Bonus.h"
#include "billing/bonuses/BonusAddItem.h"
#include "billing/bonuses/BonusManager.h"
#include "billing/bonuses/BonusManagerController.h"
#include "billing/bundles/BundleDataBilling.h"
#include "billing/bundles/BundlesController.h"
#include "billing/bundles/GoodBundleController.h"
#include "billing/spending/PlayerValue.h"

namespace BillingTesting {

class BillingFixture : public ItemsTesting::PlayerItemsFixture {
protected:
    /// The shipped one-shot bundle and its shop tag in the Android build.
    static constexpr const char* kEnergyPack = "energy_pack.net.mendwick.game";

    void BeforePlayer() override {
        ResetBilling();
        Engine::Assets::Main().Clear();
        Dravik::DataManager::Reset();
        Dravik::BonusManager* manager = Dravik::BonusManager::Instance();
        ASSERT_NE(manager, nullptr);
        AddBonus(manager, "pass_speed", Dravik::Bonus::BonusTimeType::Timed);
        AddBonus(manager, "pass_count", Dravik::Bonus::BonusTimeType::Timed)->activationAsLevel = true;
        AddBonus(manager, "autumn_flag", Dravik::Bonus::BonusTimeType::Permanent);
        AddBundle(manager, "pass", {"pass_speed", "pass_count"})->isSubscribe = true;
        manager->bundleList.back()->subscribeTime = 3600;
        AddBundle(manager, "autumn", {"autumn_flag"})->isSeasonal = true;
        Dravik::BonusManagerController::Init();
    }
    void TearDown() override {
        ResetBilling();
        ItemsTesting::PlayerItemsFixture::TearDown();
    }
    static void ResetBilling() {
        Dravik::BonusManagerController::ResetStatics();
        Dravik::GoodBundleController::ResetStatics();
        Dravik::BundlesController::ResetStatics();
        Dravik::BundleDataBilling::Reset();
        Dravik::PlayerValue::OnPurchaseRecorded.Clear();
        Dravik::PlayerValue::OnValueReached.Clear();
        Dravik::PlayerValue::OnFirstPurchaseInDays.Clear();
    }
    static Dravik::Bonus* AddBonus(Dravik::BonusManager* manager, std::string id, Dravik::Bonus::BonusTimeType time) {
        auto bonus = std::make_shared<Dravik::Bonus>();
        bonus->id = std::move(id);
        bonus->bonusTimeType = time;
        manager->bonusList.push_back(bonus);
        return bonus.get();
    }
    static Dravik::BonusBundle* AddBundle(Dravik::BonusManager* manager, std::string tag,
                                          std::vector<std::string> bonuses) {
        auto bundle = std::make_shared<Dravik::BonusBundle>();
        bundle->_tag = std::move(tag);
        bundle->_price = 4.99f;
        bundle->bonusList = std::move(bonuses);
        manager->bundleList.push_back(bundle);
        return bundle.get();
    }

    static Dravik::Bonus& Bonus(const std::string& id) { return *Dravik::BonusManagerController::GetBonus(id); }
    static Dravik::BonusBundle& Bundle(const std::string& tag) {
        return dynamic_cast<Dravik::BonusBundle&>(*Dravik::BundlesController::GetBundle(tag));
    }
    static Dravik::PlayerValue& Profile() { return *Dravik::PlayerValue::Current(); }
    double Held(int32_t id) { return Dravik::PlayerItems::Current()->ItemCount(id); }
    /// Loads the current player again in this run, from its save or from the given profile.
    void LoadAgain(std::optional<Dravik::SaveDictionary> profile = std::nullopt) {
        if (profile)
            owner->Load(std::move(*profile));
        else
            owner->Load();
        Frame();
        for (int i = 0; i < 20 && !owner->IsLoaded(); ++i) Frame();
        ASSERT_TRUE(owner->IsLoaded());
        // The load's last signal comes a frame after it counts as loaded.
        Frames(2);
    }
};

}  // namespace BillingTesting
