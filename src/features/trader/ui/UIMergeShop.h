#pragma once
// The trader's shop window, and its entries.
#include <functional>
#include <string>

#include "base/Ref.h"
#include "features/trader/TraderItems.h"
#include "gui/lists/GUIItem.h"
#include "gui/windows/WindowBase.h"
#include "visuals/materials/Materials.h"

namespace Engine {
class Button;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class EntityData;
class EntityTrader;
class GUIList;
class MergeContext;
class ModeSwitcher;

/// One stock entry of the shop: its icon, what is left, its price (coins, a fixed price or an advert) and the
/// buy and hint buttons. An advert entry follows whether a video is ready.
class UIMergeShopItem : public GUIItem {
    DESCRIBED(UIMergeShopItem, GUIItem)

public:
    enum class PriceMode : int32_t { PriceMode = 0, AdsMode = 1, NoItemsToSellMode = 2 };
    enum class AdMode : uint8_t { Ready = 0, Loading = 1, HasNotVideo = 2 };

    using GUIItem::Init;
    virtual void Init(const ItemFlaggedPtr& entry, std::function<void()> buyAction, MergeContext* mergeContext,
                      bool unlimited);
    void Deinit() override;
    void InitAd();
    void RefreshAd();
    static void ShowHint(const Item& shown, MergeContext* mergeContext);
    const ItemFlaggedPtr& Entry() const { return item; }

    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> infoButton;
    Engine::Ref<Engine::Ui::Image> itemImage;
    Engine::Ref<Engine::Text> leftCount;
    Engine::Ref<Engine::Text> priceCount;
    Engine::Ref<Engine::Ui::Image> priceImage;
    Engine::Ref<ModeSwitcher> priceSwitcher;
    Engine::Ref<ModeSwitcher> adSwitcher;
    std::string bankLeftKey = "bank_left";
    std::string bankNoItemsKey = "no_items";
    std::string notLoadedTitleTag = "ad_wait_title";
    std::string notLoadedTag = "ad_wait";
    bool enableRecolor = false;
    MaterialType activeMaterial = MaterialType::Sprite;
    MaterialType inactiveMaterial = MaterialType::Grayscale;

private:
    ItemFlaggedPtr item;
};

/// The trader's shop: one entry per stock entry, the time to the next restock and the button of a paid restock.
/// It follows the trader only while shown; without a trader it shows nothing. A declined payment says so in a
/// toast.
class UIMergeShop : public WindowBase {
    DESCRIBED(UIMergeShop, WindowBase)

public:
    EntityTrader* Trader();
    Dravik::MergeContext* MergeContext();
    void BuyItem(const ItemFlaggedPtr& entry);
    void RefreshItems();
    void RefreshTimer();
    void OpenRefreshWindow();

    std::string soundOnBuy;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<GUIList> items;
    Engine::Ref<Engine::Button> refreshButton;
    std::string refreshLocalTag = "refresh_list";
    bool gotTimer = true;
    bool unlimited = false;
    EntityData* traderData = nullptr;
    std::string notEnoughMoneyTag = "not_enough_resources";

protected:
    /// Refuses while the trader's stall is not repaired.
    bool TryOpen() override;
    /// Fills the list again: at the first opening the list readies itself after the panel is enabled.
    void OnOpen() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<EntityTrader> trader;
    Engine::Ref<Dravik::MergeContext> mergeContext;
    /// The trader whose events the panel follows while enabled.
    Engine::Ref<EntityTrader> hooked;
};

}  // namespace Dravik
