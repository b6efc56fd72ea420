#pragma once
// One purchasable product of the economy.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Type.h"
#include "items/values/Item.h"

namespace Dravik {

/// A store product with a tag, a price and, in its concrete kind, what it grants. Bundles live inside the bonus
/// manager's asset; the store writes its price, price text, currency and availability into them once known, and
/// the defaults set by the designer stand until then.
class GoodBundle : public Engine::Object {
    DESCRIBED(GoodBundle, Engine::Object)

public:
    /// One granted item with the smallest and largest count a purchase can give.
    struct ItemRange {
        Item item;
        int32_t minCount = 0;
        int32_t maxCount = 0;
    };

    const std::string& ID() const { return _tag; }
    /// The product id in the store: the tag, a dot and the build's payment suffix.
    std::string ShopTag() const;
    /// The store's price once reported, else the designer's.
    float Price() const { return priceLoaded >= 0 ? priceLoaded : _price; }
    void Price(float value) { priceLoaded = value; }
    float DefaultPrice() const { return _price; }
    /// The store's text, else the designer's price and currency ("4.99 $").
    std::string PriceText() const;
    void PriceText(std::string value) { priceText = std::move(value); }
    std::string Currency() const { return currency.empty() ? "$" : currency; }
    void Currency(std::string value) { currency = std::move(value); }
    bool CanPurchase() const { return _canPurchase; }
    void CanPurchase(bool value) { _canPurchase = value; }
    bool IsActive() const { return isActive; }
    bool IsSubscribe() const { return isSubscribe; }
    void IsSubscribe(bool value) { isSubscribe = value; }
    bool IsSeasonal() const { return isSeasonal; }

    /// Runs once per start for a bundle that is not seasonal: it starts inactive.
    virtual void Init() { isActive = false; }
    virtual std::vector<Item> GetItems() = 0;
    virtual std::vector<ItemRange> ExtendedGetItems() = 0;
    virtual bool Contains(int32_t itemId);

    std::string _tag;
    float priceLoaded = -1;
    float _price = 0;
    std::string priceText;
    std::string currency;
    bool _canPurchase = false;
    bool isActive = false;
    bool isSubscribe = false;
    /// Seconds of one subscription period.
    int32_t subscribeTime = 0;
    bool isSeasonal = false;
    /// Game-clock second at which the running subscription period ends; 0 when none runs.
    int64_t timer = 0;
};

}  // namespace Dravik
