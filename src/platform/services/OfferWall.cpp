/*
 * Routes calls to the installed offer wall, or to a built-in one that refuses or ignores them.
 * Callers can thus use Current without a null check.
 */
#include "platform/services/OfferWall.h"

namespace Engine {

namespace {

/// Without a service: nothing connects and no placement has content.
class NoOfferWall final : public OfferWall {
public:
    // The failure arrives on the caller's thread before Connect returns, and the connected
    // callback is dropped uncalled.
    void Connect(const std::string&, Done, Failed failed) override {
        if (failed) failed("no offer wall on this device");
    }
    void GetCurrencyBalance(Currency, Failed failed) override {
        if (failed) failed("no offer wall on this device");
    }
    void SetOnEarned(Currency) override {}
    void SpendCurrency(int) override {}
    void SetUserLevel(int) override {}
    // Callers must check for null before requesting content.
    std::shared_ptr<OfferWallPlacement> CreatePlacement(const std::string&) override { return nullptr; }
};

std::shared_ptr<OfferWall>& InstalledOfferWall() {
    static std::shared_ptr<OfferWall> installed;
    return installed;
}

}  // namespace

OfferWall& OfferWall::Current() {
    static NoOfferWall none;
    auto& installed = InstalledOfferWall();
    return installed ? *installed : static_cast<OfferWall&>(none);
}

void OfferWall::Use(std::shared_ptr<OfferWall> service) { InstalledOfferWall() = std::move(service); }

// Current hides whether a real wall is there, so this looks at the slot itself.
bool OfferWall::Installed() { return InstalledOfferWall() != nullptr; }

}  // namespace Engine
