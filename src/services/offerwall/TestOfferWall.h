#pragma once
// The local stand-in for the offer wall.
#include <memory>
#include <string>

#include "platform/services/OfferWall.h"

namespace Dravik {

/// Connects at once and keeps a balance of test currency. Showing a placement opens the test wall's screen, which
/// says that it is a test and offers one pretend offer; completing it earns `offerReward`, reported at once, and
/// the game then spends it. Nothing leaves the device.
class TestOfferWall final : public Engine::OfferWall, public std::enable_shared_from_this<TestOfferWall> {
public:
    static constexpr int offerReward = 5;
    static constexpr const char* currencyName = "Test gems";

    void Connect(const std::string& key, Done connected, Failed failed) override;
    void GetCurrencyBalance(Currency balance, Failed failed) override;
    void SetOnEarned(Currency earned) override { onEarned = std::move(earned); }
    void SpendCurrency(int amount) override;
    void SetUserLevel(int level) override { userLevel = level; }
    std::shared_ptr<Engine::OfferWallPlacement> CreatePlacement(const std::string& name) override;

    /// The screen's completed offer.
    void Earn(int amount);
    int Balance() const { return balance; }
    int UserLevel() const { return userLevel; }

private:
    Currency onEarned;
    int balance = 0;
    int userLevel = 0;
};

}  // namespace Dravik
