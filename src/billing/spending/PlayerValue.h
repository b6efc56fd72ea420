#pragma once
// The player's spending profile: completed purchases, the flow of gems and the measures drawn from them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "billing/bundles/GoodBundle.h"
#include "core/formula/Expression.h"
#include "player/PlayerStored.h"

namespace Dravik {

/// Records every completed purchase and the signed changes of the current player's bank currency, and answers
/// whether the player pays, how much, and the formulas that tailor the game to that ("SpendingPower", the storing
/// norms). Measures of money count the designer's prices, never the store's. Saved as the section "ltv"; a record
/// whose product no longer names a bundle keeps its data and adds nothing to those measures.
class PlayerValue : public PlayerStored<PlayerValue> {
    DESCRIBED(PlayerValue, PlayerStored<PlayerValue>)

public:
    enum class PurchaseStatus : int32_t { Pending = 0, Valid = 1, NotValid = 2, inProgress = 3, Subscribed = 4 };
    enum class SpendingType : int32_t { Unknown = 1, NotSpend = 2, WillSpend = 4, IsPaying = 8 };
    enum class StayingType : int32_t { Unknown = 1, NotStay = 2, WillStay = 4 };
    enum class SpendingValue : int32_t {
        FreeCustomer = 0,
        PayingCustomer = 1,
        FormerSubscriber = 2,
        CurrentSubscriber = 3
    };

    /// One completed purchase.
    struct PurchaseData {
        std::string packageId;
        std::string isoCurrencyCode;
        float localizedPrice = 0;
        PurchaseStatus status = PurchaseStatus::Pending;
        /// Unix seconds.
        int64_t date = 0;
        std::string packageName;
        /// The bundle of `packageId`; none when no bundle has that id. Not saved.
        Engine::Ref<GoodBundle> good;
    };

    bool isPaying() const;
    SpendingType Spending() const { return isPaying() ? SpendingType::IsPaying : willPay; }
    StayingType Staying() const { return willStay; }
    /// The largest designer's price among the paid records.
    float MaxPayment() const;
    /// The designer's prices of every record that is not pending, summed.
    float CrudeLTV() const;
    SpendingValue SpendingCategory() const;
    /// `whaleDefiner` over "L" (the current player's level) and "S" (`gemsSpent`), five times for a paying player.
    double SpendingPower();
    /// `gemStoringNorm` over "L" and "SP" (`SpendingPower`).
    double GemStoringNorm();
    /// `coinStoringNorm` over "L".
    double CoinStoringNorm();
    /// The records that are not pending whose product id is exactly the tag; all of them for an empty tag.
    int32_t GetBuyCount(const std::string& tag) const;
    /// Their prices in hundredths, rounded halves to even.
    int32_t GetBuySum(const std::string& tag) const;
    const std::vector<PurchaseData>& GetPurchaseList() const { return PurchaseList; }

    /// Appends a valid record and saves at once, past any save veto.
    void RecordPurchase(const std::string& productId, float price, const std::string& currency);
    /// Reports the first day bucket that the current player's days played reach, once per bucket.
    void TryRegisterFirstPurchaseInDays();

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

    static inline Engine::Event<std::string, float, std::string> OnPurchaseRecorded;
    static inline Engine::Event<int32_t> OnValueReached;
    static inline Engine::Event<int32_t> OnFirstPurchaseInDays;

    std::vector<PurchaseData> PurchaseList;
    /// Lifetime-value milestones, ascending.
    std::vector<int32_t> customEventPoints{1,  2,  3,  5,  8,   10,  15,  20,  30,  40, 50,
                                           60, 70, 80, 90, 100, 110, 120, 130, 140, 150};
    std::vector<int32_t> firstPurchaseDays{0, 3, 7, 10, 14, 20, 30};
    int32_t currentFirstPurchaseDay = -1;
    double gemsSpent = 0;
    Expression whaleDefiner;
    Expression gemStoringNorm;
    Expression coinStoringNorm;
    StayingType willStay = StayingType::Unknown;
    SpendingType willPay = SpendingType::NotSpend;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnItemsChanged(Dravik::Player* player, int32_t id, double change);
    void OnPurchase(GoodBundle* bundle);
    static double PlayerLevel();
};

}  // namespace Dravik
