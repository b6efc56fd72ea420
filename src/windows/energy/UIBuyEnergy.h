#pragma once
// The window that sells energy.
#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"
#include "core/formula/Expression.h"
#include "gui/windows/WindowBase.h"
#include "items/values/Item.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

class ItemPrefab;
class Player;

/// Sells energy for a rewarded video or for gems, the gem price growing with the gem purchases made today (kept in
/// the save, reset on a new day). Bought energy is added even past the storage's maximum, so a purchase is never
/// lost; an unpaid price or an unwatched video grants nothing.
class UIBuyEnergy : public WindowBase {
    DESCRIBED(UIBuyEnergy, WindowBase)

public:
    static constexpr const char* SaveKey = "en_wnd";
    /// The signal of a tap that could not pay its energy; filled at start-up by the folder that raises it.
    static inline Engine::Event<>* shortageSignal = nullptr;

    /// The gem price of the next purchase.
    Item RubyPrice();
    void WatchVideo();
    void BuyForGems();
    /// Grants the energy and closes the window.
    void AddEnergy(const Item& energy);
    int32_t BuyingCount() const { return buyingCount; }

    void Initialize() override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void OpenOnShortage() { Open(false); }

    Engine::Ref<ItemPrefab> adsEnergy;
    Engine::Ref<ItemPrefab> rubyEnergy;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> adsButton;
    Engine::Ref<Engine::Button> rubyButton;
    Engine::Ref<Engine::Text> priceText;
    int32_t energyForAds = 20;
    int32_t energyForRuby = 100;
    Expression expressionRubyPrice;
    std::string adTag = "energy";
    int32_t energyId = 9;
    int32_t buyingCount = 0;
};

}  // namespace Dravik
