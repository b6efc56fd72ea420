/*
 * Imitates the offer wall's service in memory, answering each request within the call itself. A
 * placement is ready once requested and opens the test screen, whose completed offer comes back
 * through Earn to the handler set by SetOnEarned.
 */
#include "services/offerwall/TestOfferWall.h"

#include <algorithm>

#include "services/offerwall/UITestOfferWall.h"

namespace Dravik {

namespace {

class TestOfferWallPlacement final : public Engine::OfferWallPlacement {
public:
    // Held weakly, so a placement does not keep the wall alive; showing one after the wall is gone
    // does nothing.
    explicit TestOfferWallPlacement(std::weak_ptr<TestOfferWall> wall) : wall(std::move(wall)) {}
    void RequestContent() override { ready = true; }
    bool IsContentReady() const override { return ready; }
    void ShowContent() override {
        if (auto owner = wall.lock()) UITestOfferWall::Open(*owner);
    }

private:
    std::weak_ptr<TestOfferWall> wall;
    bool ready = false;
};

}  // namespace

void TestOfferWall::Connect(const std::string& key, Done connected, Failed failed) {
    if (key.empty()) {
        if (failed) failed("no key");
    } else if (connected) {
        connected();
    }
}

void TestOfferWall::GetCurrencyBalance(Currency answer, Failed) {
    if (answer) answer(currencyName, balance);
}

// Stops at zero: spending 5 from a balance of 3 leaves 0.
void TestOfferWall::SpendCurrency(int amount) { balance = std::max(0, balance - amount); }

std::shared_ptr<Engine::OfferWallPlacement> TestOfferWall::CreatePlacement(const std::string&) {
    return std::make_shared<TestOfferWallPlacement>(weak_from_this());
}

void TestOfferWall::Earn(int amount) {
    // Raised before the report, so a handler that spends at once finds the amount there.
    balance += amount;
    if (onEarned) onEarned(currencyName, amount);
}

}  // namespace Dravik
