#pragma once
// The corner of the trader's shop where the player sells goods to the trader.
#include <string>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "items/values/Item.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

class EntityData;
class EntityTrader;
class UIMergeShop;

/// Offers the trader's free sale slot: its button closes the shop and opens the storage window to choose a good
/// and a count, within what the trader takes of that good (more while the trader's bonus runs), priced at what
/// the trader pays; an accepted choice goes into the slot and the sale starts, and the shop opens again either
/// way. Its text tells whether the cart is away selling (and for how long) or coins wait at the stall. Without a
/// trader nothing happens; with every slot taken, or no good the trader takes, a toast says so.
class UITraderSale : public Engine::Component {
    DESCRIBED(UITraderSale, Engine::Component)

public:
    EntityTrader* Trader() const;
    /// Chooses goods for the first free slot.
    void Offer();
    void Refresh();

    EntityData* traderData = nullptr;
    Engine::Ref<Engine::Button> sellButton;
    Engine::Ref<Engine::Text> stateText;
    Engine::Ref<UIMergeShop> shop;
    std::string idleKey = "trader_sell_idle";
    std::string awayKey = "trader_sell_away";
    std::string readyKey = "trader_sell_ready";
    std::string fullKey = "trader_sell_full";
    std::string nothingKey = "trader_sell_nothing";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int FreeSlot(EntityTrader& trader) const;
    void Chosen(int slot);
    void Reopen();

    /// What the storage window's picker writes the choice into; it lives as long as the shop.
    Item choice;
    Engine::Ref<EntityTrader> hooked;
};

}  // namespace Dravik
