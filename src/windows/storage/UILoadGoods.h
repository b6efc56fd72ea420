#pragma once
// The goods picker inside the storage window.
#include <functional>
#include <string>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "items/values/Item.h"

namespace Engine {
class Button;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class Bonus;
class ItemData;

/// Takes the item tapped in the storage window, lets the player set a count within the limits and shows its price,
/// and writes the choice into the caller's item on accept. The count written is never below 0 nor above what may
/// be loaded; closing the window before an accept cancels. The caller's item must outlive the window's opening.
class UILoadGoods : public Engine::Component {
    DESCRIBED(UILoadGoods, Engine::Component)

public:
    using Limiter = std::function<double(const ItemData*)>;
    using PriceCalculator = std::function<Item(const Item&)>;
    using LoadedCount = std::function<double(const ItemData*, const Item&)>;

    static UILoadGoods* Instance() { return instance.Get(); }

    void Init(Item* target, bool showCountSelector, std::function<void()> onSelected, std::function<void()> onCanceled,
              Limiter limiter = nullptr, PriceCalculator price = nullptr, LoadedCount loaded = nullptr);
    void SelectItem(ItemData* entry);
    void Up();
    void Down();
    void UpMax();
    void AcceptItem();
    bool BonusIsActive() const;
    Bonus* bonus() const;
    /// What the storage window calls when it closes: forgets the choice and cancels.
    void OnThisClosed();

    ItemData* Selected() const { return itemSelected; }
    double CurrentCount() const { return currentCount; }
    double CurrentMax() const { return currentMax; }

    static double DefaultLimiter(const ItemData*) { return 999; }
    static Item DefaultPrice(const Item& item);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    double Held(const ItemData* entry) const;
    double Loadable(ItemData* entry) const;
    void ShowProgress();
    void ShowBonusStyle();
    static void Show(Engine::Node* node, bool visible);

    Engine::Ref<Engine::Button> sendOrder;
    Engine::Ref<Engine::Button> upButton;
    Engine::Ref<Engine::Button> downButton;
    Engine::Ref<Engine::Button> maxButton;
    Engine::Ref<Engine::Ui::Image> itemImage;
    Engine::Ref<Engine::Text> itemNameText;
    Engine::Ref<Engine::Node> emptyText;
    Engine::Ref<Engine::Text> itemLoadProgressText;
    Engine::Ref<Engine::Text> priceText;
    /// The rows that hold the count and the price.
    Engine::Ref<Engine::Node> countRow;
    Engine::Ref<Engine::Node> priceRow;
    Engine::Ref<Engine::Node> vipBadge;
    Engine::Ref<Engine::Text> vipCurCount;
    Engine::Ref<Engine::Text> vipMaxCount;
    std::string _bonus;

    Item* itemTarget = nullptr;
    ItemData* itemSelected = nullptr;
    double currentCount = 0;
    double currentMax = 0;
    std::function<void()> onSelected;
    std::function<void()> onCanceled;
    Limiter itemLimiter;
    PriceCalculator priceCalculator;
    LoadedCount loadedCount;
    bool showCountSelector = false;

    static inline Engine::Ref<UILoadGoods> instance;
};

}  // namespace Dravik
