#pragma once
// Gem prices of time, coins and items.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "core/formula/Expression.h"
#include "engine/scene/Component.h"
#include "items/pricing/ItemPriceOverride.h"
#include "items/pricing/Recalculator.h"
#include "items/values/IItem.h"

namespace Dravik {

class DatabaseEntry;
class ItemData;

/// Turns waits, coins and items into gems from the tables of the one instance in the scene: the price of a
/// speed-up (alone or several at a discount), of a coin amount and of any items. Without an instance, or with
/// empty tables, prices are 0; a formula that fails gives 0. Prices are not rounded except where stated.
class GamePricing : public Engine::Component {
    DESCRIBED(GamePricing, Engine::Component)

public:
    /// One row: up to `Value` (seconds, coins) costs `Price`, or the row's formula of "V" and "L".
    struct ValuePrice {
        DESCRIBED_STRUCT(ValuePrice)
        double GetFinalPrice(double value);
        int32_t Value = 0;
        int32_t Price = 0;
        ExpressionSavedArgs Expression;
    };

    /// A formula for every item of the category (settings group) of `Entry`, an item name.
    struct ExpressionBySettings {
        DESCRIBED_STRUCT(ExpressionBySettings)
        const DatabaseEntry* GetEntry() const;
        std::string Entry;
        ExpressionSavedArgs Expression;
    };

    /// Something whose remaining wait can be bought off.
    class IHandle {
    public:
        virtual ~IHandle() = default;
        virtual int32_t Timer() const = 0;
        virtual const DatabaseEntry* Entry() const = 0;
    };

    using SpeedUpPriceDelegate = std::function<void(double&)>;

    static GamePricing* Instance() { return instance.Get(); }

    static double SpeedUpPrice(int32_t seconds);
    static double SpeedUpPrice(int32_t seconds, const DatabaseEntry* entry);
    static double SpeedUpPrice(const IHandle* handle);
    static double SpeedUpPrice(const std::vector<const IHandle*>& handles);
    static float MassSpeedUpDiscount(const std::vector<const IHandle*>* handles);
    static int32_t TapSpeedUpTime(int64_t seconds);
    static int32_t TapSpeedUpTime(int64_t seconds, const DatabaseEntry* entry);
    static double CoinPrice(double coins);
    static double ItemPrice(const IItem* item);
    static double ItemPrice(const std::vector<const IItem*>* items);
    template <typename T>
    static double ItemPrice(const std::vector<T>& items) {
        double sum = 0;
        for (const T& item : items) sum += ItemPrice(&item);
        return sum;
    }

    static double GetFinalPrice(const ItemData* item);
    static int32_t GetFinalTime(const ItemData* item);
    static double GetFinalExp(const ItemData* item);

    /// The chains through which the tutorial makes a speed-up free; each change raises `PriceCalculationModified`.
    static void SubscribeCoinPriceCalculate(Engine::Key owner, SpeedUpPriceDelegate handler);
    static void UnsubscribeCoinPriceCalculate(Engine::Key owner);
    static void SubscribeTimePriceCalculate(Engine::Key owner, SpeedUpPriceDelegate handler);
    static void UnsubscribeTimePriceCalculate(Engine::Key owner);

    static inline Engine::Event<> PriceCalculationModified;
    static inline Recalculator<double> PriceMultiplier;
    static inline Recalculator<int32_t> TimeMultiplier;
    static inline Recalculator<double> ExpMultiplier;

    std::vector<ValuePrice> TimeToGems;
    std::vector<ExpressionBySettings> SettingsExpressions;
    ExpressionSavedArgs MassDiscountDefault{"0.2"};
    std::vector<ExpressionBySettings> SettingsMassExpressions;
    std::vector<ValuePrice> CoinToGems;
    std::vector<Engine::Ref<ItemPriceOverride>> priceOverrides;
    std::vector<ValuePrice> TapSpeedup;
    std::vector<ExpressionBySettings> TapSettingsExpressions;

protected:
    void OnEnable() override;

private:
    using Chain = std::vector<std::pair<Engine::Key, SpeedUpPriceDelegate>>;

    static double FindValue(std::vector<ValuePrice>& table, double value);
    static ExpressionBySettings* FindRow(std::vector<ExpressionBySettings>& rows, const DatabaseEntry* entry);
    static void Run(const Chain& chain, double& price);

    static inline Chain coinPriceCalculate;
    static inline Chain timePriceCalculate;
    static inline Engine::Ref<GamePricing> instance;
};

/// The modified price, time and experience of an item definition.
class ExGamePricing {
public:
    static double FinalPrice(const ItemData* item) { return GamePricing::GetFinalPrice(item); }
    static int32_t FinalTime(const ItemData* item) { return GamePricing::GetFinalTime(item); }
    static double FinalExp(const ItemData* item) { return GamePricing::GetFinalExp(item); }
};

}  // namespace Dravik
