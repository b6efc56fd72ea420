/*
 * Derives a bundle's store product id, its price text and its item test from the fields that the
 * asset and the store fill in.
 */
#include "billing/bundles/GoodBundle.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Describe.h"
#include "billing/bundles/BundleDataBilling.h"
#include "core/tools/StringUtils.h"

namespace Dravik {

DESCRIBE(GoodBundle)

void GoodBundle::Describe(Engine::Type<GoodBundle>& type) {
    type.Field("tag", &GoodBundle::_tag).Required();
    type.Field("price", &GoodBundle::_price);
    type.Field("currency", &GoodBundle::currency);
    type.Field("isSubscribe", &GoodBundle::isSubscribe);
    type.Field("subscribeTime", &GoodBundle::subscribeTime);
    type.Field("isSeasonal", &GoodBundle::isSeasonal);
}

std::string GoodBundle::ShopTag() const {
    const BundleDataBilling* billing = BundleDataBilling::Current();
    return billing ? _tag + "." + billing->PaymentSuffix() : _tag;
}

std::string GoodBundle::PriceText() const {
    if (!StringUtils::IsBlank(priceText)) return priceText;
    // Uses the designer's _price, not a price loaded without its text: 4.99 with an empty currency
    // gives "4.99 $".
    return fmt::format("{} {}", _price, Currency());
}

bool GoodBundle::Contains(int32_t itemId) {
    // GetItems returns by value, so the local keeps both iterators in the same vector.
    const std::vector<Item> items = GetItems();
    return std::any_of(items.begin(), items.end(), [itemId](const Item& item) { return item.id() == itemId; });
}

}  // namespace Dravik
