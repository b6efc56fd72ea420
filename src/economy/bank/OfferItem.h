#pragma once
// The row that shows an offer with its discount.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "economy/bank/IOffersPanel.h"
#include "engine/scene/Component.h"
#include "items/values/Item.h"

namespace Engine {
class Button;
class Node;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class GUIList;
class GoodBundle;
class ModeSwitcher;

/// Shows an offer bundle with its name, picture, goods and price, and against a dearer base bundle the discount
/// and the old price; its button buys the offer without closing the window. A refill clears what the previous
/// offer left, so a reused row never shows another offer's goods or discount. Missing parts are skipped.
class OfferItem : public Engine::Component, public IOfferItem {
    DESCRIBED(OfferItem, Engine::Component)

public:
    void SetOfferInfo(GoodBundle* offer, GoodBundle* base) override;
    void Buy();
    virtual void AddRewardsInPanel(const std::vector<Item>& items);

    /// Whole percent by which the offer is cheaper than the base; 0 without a base or a base price.
    static int32_t SaleOf(float offerPrice, float basePrice);

    GoodBundle* Good() const { return good; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Node> itemImage;
    Engine::Ref<Engine::Text> newPriceText;
    Engine::Ref<Engine::Text> oldPriceText;
    Engine::Ref<Engine::Text> offerNameText;
    Engine::Ref<Engine::Text> offerSaleCountText;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::Ui::Image> typeImage;
    Engine::Ref<GUIList> rewards;
    bool InstantiateIcon = true;
    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Node> itemObject;
    GoodBundle* good = nullptr;
    std::string defaultOfferName;
};

}  // namespace Dravik
