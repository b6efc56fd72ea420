/*
 * Keeps one player's purchase records and running gem sum, and derives the spending measures,
 * formula results and milestone events from them. RecordPurchase appends a record, and the
 * measures rescan the list on each call, so they hold no cached totals. Bundle activation reaches
 * OnPurchase, which reads the new price as already included in CrudeLTV, so the record has to be
 * in the list before the activation event. Deserialize resets the saved state before it reads a
 * section, and looks up each record's bundle again by its id.
 */
#include "billing/spending/PlayerValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/Describe.h"
#include "base/Math.h"
#include "billing/bundles/BundlesController.h"
#include "billing/bundles/GoodBundleController.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"

namespace Dravik {

DESCRIBE(PlayerValue)
using StayingType = PlayerValue::StayingType;
using SpendingType = PlayerValue::SpendingType;
DESCRIBE_ENUM(StayingType, {"Unknown", 1}, {"NotStay", 2}, {"WillStay", 4})
DESCRIBE_ENUM(SpendingType, {"Unknown", 1}, {"NotSpend", 2}, {"WillSpend", 4}, {"IsPaying", 8})

void PlayerValue::Describe(Engine::Type<PlayerValue>& type) {
    DeclareNames(type.Info(), "ltv", "Life Time Value");
    // Only settings are described here. The purchase records, the gem sum and the reached day
    // bucket travel through Serialize and Deserialize instead.
    type.Field("customEventPoints", &PlayerValue::customEventPoints);
    type.Field("firstPurchaseDays", &PlayerValue::firstPurchaseDays);
    type.Field("whaleDefiner", &PlayerValue::whaleDefiner);
    type.Field("gemStoringNorm", &PlayerValue::gemStoringNorm);
    type.Field("coinStoringNorm", &PlayerValue::coinStoringNorm);
    type.Field("willStay", &PlayerValue::willStay);
    type.Field("willPay", &PlayerValue::willPay);
}

namespace {
// The strict test behind isPaying and MaxPayment. CrudeLTV, GetBuyCount and GetBuySum leave out
// only Pending records, so a NotValid record adds to those three without making the player a
// paying one.
bool IsPaid(PlayerValue::PurchaseStatus status) {
    return status == PlayerValue::PurchaseStatus::Valid || status == PlayerValue::PurchaseStatus::Subscribed;
}

/// A saved number that may be stored as a text ("gem", "price"); none when it is neither.
template <typename T>
std::optional<T> ReadNumber(const JsonObject& object, std::string_view key) {
    const JsonValue* value = object.Find(key);
    if (!value) return std::nullopt;
    if (value->IsNumber()) {
        if constexpr (std::is_integral_v<T>) {
            // An integer is read only from a value that is itself an integer; other numbers give
            // none instead of being cut.
            if (!value->IsInt()) return std::nullopt;
            return static_cast<T>(value->AsInt());
        } else {
            return static_cast<T>(value->AsNumber());
        }
    }
    const std::string* text = value->TryString();
    if (!text) return std::nullopt;
    T read{};
    const char* end = text->data() + text->size();
    // The whole text must be one number: "12" gives 12, while "12x" stops early and an empty text
    // sets an error, so both give none. The result does not depend on the device's locale.
    const auto [stop, error] = std::from_chars(text->data(), end, read);
    if (error != std::errc() || stop != end) return std::nullopt;
    return read;
}
}  // namespace

void PlayerValue::OnCreate() {
    PlayerStored<PlayerValue>::OnCreate();
    PlayerItems::ItemsUpdatedEventGlobal.Add(this, &PlayerValue::OnItemsChanged);
    GoodBundleController::OnActivate.Add(this, &PlayerValue::OnPurchase);
}

// Undoes OnCreate in reverse. Both handlers leave the static events before the base is torn down,
// so neither event can call into a destroyed profile.
void PlayerValue::OnDestroy() {
    PlayerItems::ItemsUpdatedEventGlobal.Remove(this, &PlayerValue::OnItemsChanged);
    GoodBundleController::OnActivate.Remove(this, &PlayerValue::OnPurchase);
    PlayerStored<PlayerValue>::OnDestroy();
}

// Gives 0 while no player is current, so the formulas can still be evaluated.
double PlayerValue::PlayerLevel() {
    const Dravik::Player* current = Dravik::Player::Current();
    return current ? static_cast<double>(current->level()) : 0.0;
}

bool PlayerValue::isPaying() const {
    return std::any_of(PurchaseList.begin(), PurchaseList.end(),
                       [](const PurchaseData& record) { return IsPaid(record.status); });
}

float PlayerValue::MaxPayment() const {
    float largest = 0;
    for (const PurchaseData& record : PurchaseList) {
        if (IsPaid(record.status) && record.good) largest = std::max(largest, record.good->DefaultPrice());
    }
    return largest;
}

// With records priced 5 and 10 and a pending one priced 20, the sum is 15.
float PlayerValue::CrudeLTV() const {
    float sum = 0;
    for (const PurchaseData& record : PurchaseList) {
        if (record.status != PurchaseStatus::Pending && record.good) sum += record.good->DefaultPrice();
    }
    return sum;
}

// Returns just two of the enum's values: a Subscribed record also ends up as PayingCustomer,
// through IsPaid.
PlayerValue::SpendingValue PlayerValue::SpendingCategory() const {
    return isPaying() ? SpendingValue::PayingCustomer : SpendingValue::FreeCustomer;
}

double PlayerValue::SpendingPower() {
    const double power = whaleDefiner.Evaluate({{"L", PlayerLevel()}, {"S", gemsSpent}});
    // A formula result of 3 stays 3 for a free player and becomes 15 for a paying one;
    // GemStoringNorm receives the multiplied value as "SP".
    return power * (isPaying() ? 5 : 1);
}

double PlayerValue::GemStoringNorm() {
    const double power = SpendingPower();
    return gemStoringNorm.Evaluate({{"L", PlayerLevel()}, {"SP", power}});
}

double PlayerValue::CoinStoringNorm() { return coinStoringNorm.Evaluate({{"L", PlayerLevel()}}); }

int32_t PlayerValue::GetBuyCount(const std::string& tag) const {
    return static_cast<int32_t>(std::count_if(PurchaseList.begin(), PurchaseList.end(), [&tag](const auto& record) {
        return record.status != PurchaseStatus::Pending && (tag.empty() || record.packageId == tag);
    }));
}

int32_t PlayerValue::GetBuySum(const std::string& tag) const {
    int64_t sum = 0;
    for (const PurchaseData& record : PurchaseList) {
        if (record.status == PurchaseStatus::Pending || (!tag.empty() && record.packageId != tag)) continue;
        // Each price is rounded before it is added, so float error does not build up: 4.99f times
        // 100 is slightly under 499 and becomes 499, and two such records give 998.
        sum += Engine::RoundToInt<int64_t>(static_cast<double>(record.localizedPrice) * 100);
    }
    // The sum is kept in 64 bits and clamped, so a huge total stops at the int32_t limit instead
    // of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

void PlayerValue::RecordPurchase(const std::string& productId, float price, const std::string& currency) {
    PurchaseList.push_back({productId, currency, price, PurchaseStatus::Valid, 0, productId,
                            Engine::Ref<GoodBundle>(BundlesController::GetBundle(productId))});
    // The record is in the list and a save has been tried before listeners hear of the purchase.
    // Without a current player the save is skipped, but the event is still raised.
    if (Dravik::Player* current = Dravik::Player::Current()) current->TrySave(true);
    OnPurchaseRecorded.Raise(productId, price, currency);
}

void PlayerValue::TryRegisterFirstPurchaseInDays() {
    const Dravik::Player* current = Dravik::Player::Current();
    // The starting value -1 lets day 0 report bucket 0. After that, days up to the stored bucket
    // return here, which keeps each bucket to a single report.
    if (!current || currentFirstPurchaseDay >= current->DaysPlayed) return;
    // On day 5 the first bucket not below it is 7, so 7 is stored and reported; days 6 and 7 stay
    // quiet, and day 8 finds 10. Beyond the last bucket nothing is reported.
    const auto bucket = std::find_if(firstPurchaseDays.begin(), firstPurchaseDays.end(),
                                     [days = current->DaysPlayed](int32_t day) { return day >= days; });
    if (bucket == firstPurchaseDays.end()) return;
    currentFirstPurchaseDay = *bucket;
    OnFirstPurchaseInDays.Raise(*bucket);
}

void PlayerValue::OnItemsChanged(Dravik::Player* player, int32_t id, double change) {
    // The event is global, so changes to the items of other players arrive here too and must not
    // enter this sum.
    if (!player || !player->IsCurrent()) return;
    const ItemDatabase* table = ItemDatabase::Instance();
    // The change is added with its sign, so gains raise the sum and losses lower it.
    if (table && id == table->bankCurrencyId()) gemsSpent += change;
}

void PlayerValue::OnPurchase(GoodBundle* bundle) {
    // Only the device owner's profile reports milestones; a visited player's would report them twice.
    if (!bundle || this != Current() || OnValueReached.Empty()) return;
    const float ltv = CrudeLTV();
    const float price = bundle->DefaultPrice();
    // Reports the points crossed by this purchase. With a sum of 12 after a price of 5, the sum
    // before was 7, so 8 and 10 are raised, 5 was passed earlier and 15 ends the loop. That early
    // exit needs the points in ascending order. Landing exactly on a point counts as reaching it.
    for (const int32_t point : customEventPoints) {
        if (ltv < static_cast<float>(point)) break;
        if (ltv - price < static_cast<float>(point)) OnValueReached.Raise(point);
    }
}

std::optional<JsonObject> PlayerValue::Serialize() {
    JsonObject section{{"gem", fmt::format("{}", gemsSpent)}, {"fpd", currentFirstPurchaseDay}};
    // An empty list writes no "iaps" key, which Deserialize reads as no records.
    if (PurchaseList.empty()) return section;
    JsonArray records;
    for (const PurchaseData& record : PurchaseList) {
        // The in-progress state is not carried into a save: 3 is written as 0, and Deserialize
        // turns a stored 3 into 0 as well.
        const PurchaseStatus saved =
            record.status == PurchaseStatus::inProgress ? PurchaseStatus::Pending : record.status;
        // The price is written as the shortest text that reads back as the same float, so saving
        // and loading do not alter it.
        records.Add(JsonObject{{"pack", record.packageId},
                               {"iso", record.isoCurrencyCode},
                               {"price", fmt::format("{}", record.localizedPrice)},
                               {"st", static_cast<int32_t>(saved)},
                               {"dt", record.date},
                               {"pn", record.packageName}});
    }
    section.Set("iaps", std::move(records));
    return section;
}

void PlayerValue::Deserialize(const JsonObject* data) {
    // A profile loaded after another in the same run must not keep the other's records.
    PurchaseList.clear();
    gemsSpent = 0;
    currentFirstPurchaseDay = -1;
    if (!data) return;
    // A section without a readable gem value starts at twice the level, for example 20 at level
    // 10. With no section at all, the sum stays 0.
    gemsSpent = static_cast<double>(
        ReadNumber<int64_t>(*data, "gem").value_or(Engine::SaturatingCast<int64_t>(2 * PlayerLevel())));
    currentFirstPurchaseDay = JSONHelper::Get<int32_t>(data, "fpd", -1);
    const JsonValue* iaps = data->Find("iaps");
    const JsonArray* records = iaps ? iaps->TryArray() : nullptr;
    if (!records) return;
    for (const JsonValue& entry : *records) {
        const JsonObject* saved = entry.TryObject();
        if (!saved) continue;
        PurchaseData record;
        record.packageId = JSONHelper::Get<std::string>(saved, "pack", "");
        record.isoCurrencyCode = JSONHelper::Get<std::string>(saved, "iso", "USD");
        record.localizedPrice = ReadNumber<float>(*saved, "price").value_or(0.0f);
        record.date = JSONHelper::GetSeconds(saved, "dt", Clocks::UnixTime());
        const int32_t status = JSONHelper::Get<int32_t>(saved, "st", 0);
        // The range is tested before the cast, so an unknown number such as 7 or -1 becomes
        // Pending and adds to none of the measures.
        record.status = status >= 0 && status <= 4 ? static_cast<PurchaseStatus>(status) : PurchaseStatus::Pending;
        if (record.status == PurchaseStatus::inProgress) record.status = PurchaseStatus::Pending;
        record.packageName = JSONHelper::Get<std::string>(saved, "pn", "");
        // Prices come from the bundle found now, so CrudeLTV and MaxPayment follow the present
        // definitions, not those at the time of purchase.
        record.good = Engine::Ref<GoodBundle>(BundlesController::GetBundle(record.packageId));
        PurchaseList.push_back(std::move(record));
    }
}

}  // namespace Dravik
