#pragma once
// The offer wall: advertisers' offers that pay the player in the wall's own currency.
#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// One placement of the wall: its content is requested, becomes ready and is shown over the game.
class OfferWallPlacement {
public:
    virtual ~OfferWallPlacement() = default;
    virtual void RequestContent() = 0;
    virtual bool IsContentReady() const = 0;
    virtual void ShowContent() = 0;
};

/// The wall's service. Its callbacks may come from any thread; the game hands them to the main thread.
class OfferWall {
public:
    using Done = std::function<void()>;
    using Failed = std::function<void(const std::string& error)>;
    using Currency = std::function<void(const std::string& currency, int amount)>;

    virtual ~OfferWall() = default;
    virtual void Connect(const std::string& key, Done connected, Failed failed) = 0;
    /// Asks for the balance the player has earned and the game has not spent yet.
    virtual void GetCurrencyBalance(Currency balance, Failed failed) = 0;
    /// The handler told of each amount earned; replaces the previous one, none to stop.
    virtual void SetOnEarned(Currency earned) = 0;
    virtual void SpendCurrency(int amount) = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual std::shared_ptr<OfferWallPlacement> CreatePlacement(const std::string& name) = 0;

    static OfferWall& Current();
    /// Installs a service; null leaves none, and every call then fails or does nothing.
    static void Use(std::shared_ptr<OfferWall> service);
    static bool Installed();
};

}  // namespace Engine
