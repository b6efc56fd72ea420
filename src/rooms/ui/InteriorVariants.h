#pragma once
// The chooser of a stage's look: one button per look, what the chosen look costs, a preview on the room and the
// confirmation that applies it.
#include <functional>
#include <string>
#include <vector>

#include <memory>
#include "base/Event.h"
#include "base/Ref.h"
#include "gui/lists/GUIItem.h"
#include "items/payment/PaymentTag.h"
#include "items/values/Item.h"
#include "rooms/model/RoomData.h"

namespace Engine {
class Button;
struct Sprite;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

class GUIList;
class IRoom;
class ItemPrefab;
class ModeSwitcher;
class UILocale;

/// One look's button in the chooser: its picture, whether it is chosen, its lock and price.
class ItemVariantButton : public GUIItem {
    DESCRIBED(ItemVariantButton, GUIItem)

public:
    using GUIItem::Init;
    /// Lock type -1 is no lock, 0 a price, 1 a video; `price` is shown when given and the button has a price view.
    void Init(std::function<void()> click, std::shared_ptr<const Engine::Sprite> image, bool chosen, int lockType,
              const Item* price);

    Engine::Ref<Engine::Button> button;
    /// 0 chosen, 1 not chosen, 2 reset.
    Engine::Ref<ModeSwitcher> buttonMode;
    /// 0 price lock, 1 video lock, 2 no lock.
    Engine::Ref<ModeSwitcher> priceMode;
    Engine::Ref<Engine::Ui::Image> preview;
    Engine::Ref<ItemPrefab> price;

protected:
    void OnDisable() override;
};

/// Offers the looks of a paid or payable stage, free first, then behind a video, then behind a price. A look
/// behind a video costs `adsPriceInGems` gems when no video can be shown. A declined payment changes nothing; a
/// video that is not watched, or that ends after its look was unlocked otherwise, gives the price it took back.
class InteriorVariants : public Engine::Component {
    DESCRIBED(InteriorVariants, Engine::Component)

public:
    enum class PriceMode { Hide = 0, Price = 1, PriceAds = 2, AdsOnly = 3 };

    /// `paid`: the stage's price was taken already, though the stage may not be complete yet (a look that shows
    /// after a delay), so it is neither applied at once nor asked again.
    void OfferVariants(IRoom* room, const RoomStage* stage, bool paid = false);
    static std::vector<ItemVariant> SortVatiants(const IRoom& room, const RoomStage& stage);
    void DrawVariantButtons(IRoom* room, const RoomStage* stage, const std::string& preview);
    void SelectVariant(IRoom* room, const RoomStage* stage, const std::string& variant);
    void PriceItemInit(const Item& item);
    void BuyItem(IRoom* room, std::vector<Item> price, const RoomStage* stage, const std::string& variant);
    void CallVideo(IRoom* room, std::vector<Item> price, const RoomStage* stage, const std::string& variant);
    void PickItem(IRoom* room, const RoomStage* stage, const std::string& variant);
    /// The objects of the shown look buttons, in list order, for the lesson's pointer.
    std::vector<Engine::Node*> GetVariantTargets() const;

    /// What confirming the look would cost now: the stage's price while it is unpaid, then a price lock's price.
    static std::vector<Item> PreviewPrice(const IRoom& room, const RoomStage& stage, const std::string& variant,
                                          bool unpaid);

    bool Incomplete() const { return incomplete; }
    bool HasAds() const { return hasAds; }
    PriceMode CurrentPriceMode() const { return priceMode; }

    Engine::Ref<GUIList> variantButtonList;
    Engine::Ref<GUIList> price;
    bool useShortFormPrice = true;
    Engine::Ref<ModeSwitcher> priceSwitcher;
    int32_t adsPriceInGems = 3;
    Engine::Ref<Engine::Button> confirm;
    Engine::Ref<Engine::Button> back;
    /// Says "pick a look" over a stage with looks to choose from, and the stage's own name over one without.
    Engine::Ref<UILocale> title;
    std::string pickLookTag = "rooms_pick_look";
    /// The confirmation's label: "place" for a look, and the room's own "do it" for a stage with nothing to choose,
    /// as the stage's cell on the room screen says.
    Engine::Ref<UILocale> confirmLabel;
    std::string placeTag = "rooms_place";
    std::string doStageTag = "rooms_do_stage";
    std::string unlockAdTag = "room_variant";
    std::string notLoadedTitleTag = "ad_wait_title";
    std::string notLoadedTag = "ad_wait";
    bool setDefaultVariant = false;

    Engine::Event<IRoom*, const RoomStage*, std::string> OnPickVariant;
    Engine::Event<> OnBackPress;

    static inline const PaymentTag statTag{"room"};

protected:
    void OnDisable() override;

private:
    void SetPriceMode(PriceMode mode);
    void SetConfirm(std::function<void()> action);
    void GiveBack(const std::vector<Item>& taken);

    bool incomplete = false;
    bool hasAds = false;
    PriceMode priceMode = PriceMode::Hide;
};

}  // namespace Dravik
