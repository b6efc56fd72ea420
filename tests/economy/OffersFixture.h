#pragma once
// The shipped bundles over a loaded player, with an offers table of the test's own in place of the shipped one and
// the ends of its offers recorded.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "../billing/BillingFixture.h"
#include "economy/offers/LimitedOffer.h"
#include "economy/offers/OfferManager.h"

namespace EconomyTesting {

class OffersFixture : public BillingTesting::BillingFixture {
protected:
    explicit OffersFixture(const char* offersTable) : offers(offersTable) {}

    void BeforePlayer() override {
        std::filesystem::create_directories(folder / "tables");
        std::ofstream(folder / "tables/Offers.json") << offers;
        PlayerTesting::UseShippedContent({folder.Path()});
        BillingFixture::BeforePlayer();
        Dravik::OfferManager::OnOfferDeactivated.RemoveAll(recorder);
        Dravik::OfferManager::OnOfferDeactivated.Add(recorder,
                                                     [this](Dravik::ILimitedOffer* o) { ended.push_back(o->ID()); });
        ended.clear();
        scene->CreateRoot("Offers")->AddComponent<Dravik::OfferManager>();
    }
    void TearDown() override {
        Dravik::OfferManager::OnOfferDeactivated.RemoveAll(recorder);
        BillingFixture::TearDown();
    }

    const char* offers;
    Engine::Key recorder{"offers recorder"};
    /// The entries whose offers ended, in order.
    std::vector<int32_t> ended;
};

}  // namespace EconomyTesting
