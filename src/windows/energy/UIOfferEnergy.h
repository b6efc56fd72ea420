#pragma once
// The window that offers an energy bundle when energy runs low.
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "gui/windows/WindowBase.h"
#include "items/ItemEnums.h"

namespace Engine {
class Button;
class Node;
class Text;
}  // namespace Engine

namespace Dravik {

class GoodBundle;
class Player;

/// Offers an energy bundle once per shortage, when the energy falls to a share of its maximum, until it has been
/// bought `maxBuyCount` times; a pause follows every closing and a longer one every purchase. The purchase goes
/// through the store, which may ask first, and counts once the store completes it: a cancelled one grants and counts
/// nothing. An offer whose tag names no bundle, or a bundle without items, is logged and not shown.
class UIOfferEnergy : public WindowBase {
    DESCRIBED(UIOfferEnergy, WindowBase)

public:
    static constexpr const char* SaveKey = "of_wnd";

    /// The offered bundle; null when the tag names none.
    GoodBundle* good() const;
    /// Decides whether the energy is low enough to offer.
    void CheckShowConditions();
    /// Queues the opening a second later, over other windows unless `waitWindowsClosed`.
    void Show(bool waitWindowsClosed);
    void Buy();
    bool Shown() const { return shown; }
    int32_t BuyCount() const { return buyCount; }
    int64_t MinTimeShow() const { return minTimeShow; }

    void Initialize() override;

protected:
    bool TryOpen() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void OnItemUpdated(Player* player, int32_t id, double count, Engine::Node* source, DisplayType display, bool last);
    void OnPurchased(GoodBundle* bought);
    /// The bundle when it can be offered; logs why not otherwise.
    GoodBundle* Offerable() const;

    double minimumPercent = 20;
    int32_t maxBuyCount = 2;
    int32_t cooldown = 0;
    int32_t cooldownAfterBuying = 0;
    int32_t energyData = 9;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Text> countText;
    std::string bundle;
    bool shown = false;
    int32_t buyCount = 0;
    int64_t minTimeShow = 0;
};

}  // namespace Dravik
