#pragma once
// The older kind of purchasable product and the scene list that holds them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "items/values/Item.h"
#include "items/values/ItemDynamic.h"

namespace Dravik {

/// A bank good: a product with a tag, a price and a short list of contents, some unlocked only by finished
/// quests. No window sells one any more; a completed store purchase of its shop tag grants its contents, records
/// the product id on the device and tells the VIP boosters. An unknown product id is logged and grants nothing.
class VirtualGood {
    DESCRIBED_STRUCT(VirtualGood)

public:
    /// One granted item, available once every listed quest is complete.
    struct Content {
        DESCRIBED_STRUCT(Content)
        ItemDynamic Item;
        std::vector<int32_t> QuestsRequired;

        int32_t id() const { return Item.id(); }
        /// The count formula with "C" = the held count of the item and "L" = the player's level.
        double GetAmount();
        bool IsAvailable() const;
        Dravik::Item GetItem();
    };

    /// `Tag` + "." + the application identifier; unlike a bundle's, without the store suffix.
    std::string ShopTag() const;
    double DefaultPrice() const { return price; }
    double _price() const { return price; }
    const std::string& tag() const { return Tag; }
    const std::string& _tag() const { return Tag; }
    /// The store's price once reported, else the default price.
    double Price() const { return priceLoaded >= 0 ? priceLoaded : price; }
    void Price(double value) { priceLoaded = value; }
    /// The store's text, else "price currency".
    std::string PriceText() const;
    void PriceText(std::string value) { priceText = std::move(value); }
    std::string Currency() const { return currency.empty() ? "$" : currency; }
    void Currency(std::string value) { currency = std::move(value); }
    double Amount();
    /// The available contents in order, at most `MaxItems` of them.
    std::vector<Dravik::Item> GetItems();
    bool Contains(int32_t itemId) const;

    /// Grants the good of the product id to the current player, records it and raises `OnGlobalPurchased`.
    static void Purchase(const std::string& productId);

    /// Raised after a good's purchase was granted and saved.
    static inline Engine::Event<VirtualGood*> OnGlobalPurchased;

    std::string Tag;
    double price = 0;
    double priceLoaded = -1;
    std::string priceText;
    std::string currency;
    bool CanPurchase = true;
    int32_t MaxItems = 4;
    std::vector<Content> BundleContent;
    std::string Page;
    std::string Image;
    std::string Sticker;
};

/// The game scene's list of bank goods, and the device-wide record of their purchases (preference "byed", the
/// product ids joined by blanks, oldest first), which survives profile changes and feeds the device report.
class BankBundles : public Engine::Component {
    DESCRIBED(BankBundles, Engine::Component)

public:
    static constexpr const char* PrefsKey = "byed";

    static std::vector<VirtualGood>* list();
    static VirtualGood* getBySKU(const std::string& productId);
    static VirtualGood* getByTag(const std::string& tag);
    static std::string Buyed();
    static void AddBuy(const std::string& productId);
    static int32_t BuyCount();
    /// The default prices of the bundles that answer to the recorded ids, each rounded; cached until `AddBuy`.
    static int32_t BuySum();
    static BankBundles* instance() { return current.Get(); }
    /// Forgets the cache and the report line (tests, restarts).
    static void ResetStatics();

    std::vector<VirtualGood> savedList;

protected:
    void OnCreate() override;

private:
    static void EnsureReport();
    static std::vector<std::string> Records();

    static inline Engine::Ref<BankBundles> current;
    static inline int32_t _buysum = -1;
    static inline bool reportAdded = false;
};

}  // namespace Dravik
