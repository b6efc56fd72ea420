// The trader's sale slots, its hire and search, and its requests.
#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Random.h"
#include "billing/bonuses/Bonus.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "features/trader/EntityTrader.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"
#include "items/payment/Payment.h"
#include "items/pricing/GamePricing.h"
#include "items/storage/Storage.h"
#include "player/Player.h"
#include "windows/soaring/SoaringText.h"

namespace Dravik {

namespace {
/// A formula's result as a whole count: single precision, halves to even.
int32_t TraderRound(double value) { return static_cast<int32_t>(std::nearbyint(static_cast<float>(value))); }

// A filled slot counts as unsold until its timer starts, which happens when Sell writes its Time.
// Until then the goods are still in the player's storage.
bool IsUnsold(const ItemTimedPtr& slot) { return slot && !slot->TimerStarted(); }
bool IsRunning(const ItemTimedPtr& slot) { return slot && slot->TimerStarted() && !slot->TimerReached(); }
}  // namespace

// Bought slots come on top of the level formula: with the default formula of 4 and two bought
// slots the trader has 6.
int32_t EntityTrader::MaxSellItems() { return SellPaidSlotCount + maxSellItems.EvaluateToInt({{"L", OwnerLevel()}}); }

// Growing keeps the filled slots and appends empty ones, while a smaller size drops slots from the
// end with what they hold. The floor of zero keeps a negative formula result from turning into a
// huge unsigned size.
void EntityTrader::RefreshSellingSlots() {
    const size_t size = static_cast<size_t>(std::max(0, MaxSellItems()));
    if (itemsSelling.size() != size) itemsSelling.resize(size);
}

ItemTimedPtr EntityTrader::SellingGetItem(int32_t slot) const {
    return slot >= 0 && slot < static_cast<int32_t>(itemsSelling.size()) ? itemsSelling[static_cast<size_t>(slot)]
                                                                         : nullptr;
}

// A null item means emptying a slot, which takes nothing from the player and is therefore allowed.
bool EntityTrader::CanSell(const Item* item) {
    if (!item) return true;
    PlayerItems* held = PlayerItems::Get(OwnerPlayer());
    return held && held->CanRemoveItem(item);
}

// Loading only marks what is to be sold; the goods leave the storage in Sell. A null item, or one
// without data or a positive count, empties the slot. When slots are sold one by one, filling a
// slot starts its sale at once.
void EntityTrader::SellingLoad(int32_t slot, const Item* item) {
    if (slot < 0 || slot >= static_cast<int32_t>(itemsSelling.size()) || !CanSell(item)) return;
    const bool filled = item && item->Data() && item->Count() > 0;
    itemsSelling[static_cast<size_t>(slot)] = filled ? std::make_shared<ItemTimed>(*item) : nullptr;
    OnItemUpdate.Raise();
    if (!SellAsPack && filled) Sell(false);
}

std::vector<Item> EntityTrader::GetItemsSelling() const {
    std::vector<Item> out;
    for (const ItemTimedPtr& slot : itemsSelling)
        if (IsUnsold(slot)) out.emplace_back(*slot);
    return out;
}

std::vector<Item> EntityTrader::GetItemsBeeingSold() const {
    std::vector<Item> out;
    for (const ItemTimedPtr& slot : itemsSelling)
        if (IsRunning(slot)) out.emplace_back(*slot);
    return out;
}

bool EntityTrader::IsPendingReward() const {
    return std::any_of(itemsSelling.begin(), itemsSelling.end(),
                       [](const ItemTimedPtr& slot) { return slot && slot->TimerReached(); });
}

// Slots holding the same item are merged first, so the check is made against the sum and not slot
// by slot.
bool EntityTrader::CanSell() {
    const std::vector<Item> unsold = GetItemsSelling();
    if (unsold.empty()) return false;
    std::vector<Item> totals;
    Item::AddItemsToListWithoutDuplicates(unsold, totals);
    PlayerItems* held = PlayerItems::Get(OwnerPlayer());
    return held && held->CanRemoveItems(&totals);
}

// Takes the unsold goods from the player, gives their slots an end time and starts the timer. With
// forced set, the check of the player's holdings is skipped. False means that no sale started in
// this call, though one may still follow from the shortage purchase.
bool EntityTrader::Sell(bool forced) {
    const std::vector<Item> unsold = GetItemsSelling();
    if (unsold.empty()) return false;
    if (!forced && !CanSell()) {
        // The shortage is of the totals: two slots of three daisies each need six, though each slot alone is held.
        std::vector<Item> totals;
        Item::AddItemsToListWithoutDuplicates(unsold, totals);
        Payment::PurchaseShortage(
            totals,
            [life = Life(), this] {
                // The purchase can finish after the trader is gone, so the captured life token is
                // checked before this is touched. The other payment callbacks here follow the same
                // rule.
                if (life->alive) SellAgain();
            },
            [life = Life(), this] {
                if (!life->alive) return;
                // Only slots still waiting to be sold are emptied; those already running or
                // finished keep their goods and their reward.
                for (size_t i = itemsSelling.size(); i-- > 0;)
                    if (IsUnsold(itemsSelling[i])) itemsSelling[i].reset();
                OnItemUpdate.Raise();
            },
            ViewObject(), true, std::nullopt);
        return false;
    }
    PlayerItems* held = PlayerItems::Get(OwnerPlayer());
    // The goods must be taken before the times are written below, because a slot with a started
    // timer no longer passes IsUnsold.
    for (const ItemTimedPtr& slot : itemsSelling)
        if (IsUnsold(slot) && held) held->RemoveItem(slot.get(), ViewObject(), DisplayType::Normal);
    const int64_t now = Clocks::time();
    if (SellAsPack) {
        std::vector<Item> all;
        for (const ItemTimedPtr& slot : itemsSelling)
            if (slot) all.emplace_back(*slot);
        // The wait is worked out from all filled slots together, and every unsold slot gets the
        // same end. With the default formula, goods worth 30 at level 5 take round(30 / 1.5) * 30
        // = 600 seconds.
        const int32_t duration = GetWaitTime(all);
        nextAvailableDuration = duration;
        for (const ItemTimedPtr& slot : itemsSelling)
            if (IsUnsold(slot)) slot->Time = now + duration;
        nextAvailable = Clocks::DateTimeNow().AddSeconds(duration);
    } else {
        // Slots that have not finished share one end time. If the first is loaded at second 1000
        // with a wait of 600, saleTime becomes 1600, and a second one loaded at 1200 also ends at
        // 1600.
        std::vector<ItemTimedPtr> pending;
        for (const ItemTimedPtr& slot : itemsSelling)
            if (slot && !slot->TimerReached()) pending.push_back(slot);
        if (pending.size() == 1) {
            // A new sale lasts as long as its one item takes.
            nextAvailableDuration = GetWaitTime({Item(*pending.front())});
            saleTime = now + nextAvailableDuration;
            nextAvailable = Clocks::DateTimeNow().AddSeconds(nextAvailableDuration);
        }
        if (saleTime == 0 && !pending.empty()) saleTime = pending.front()->Time;
        for (const ItemTimedPtr& slot : itemsSelling)
            if (IsUnsold(slot)) slot->Time = saleTime;
    }
    SendCart();
    OnSend.Raise();
    // This has to come after nextAvailable is set, since in pack mode StartTimer does nothing
    // unless that time lies in the future.
    StartTimer();
    return true;
}

bool EntityTrader::SellAgain() {
    // The shortage was bought; should the player still not hold the totals, the sale waits for the next try
    // rather than asking again.
    if (!CanSell()) {
        Engine::Log::Warning(ToString() + ": the sale still lacks items after the shortage was bought");
        return false;
    }
    return Sell(false);
}

int32_t EntityTrader::GetWaitTime(Expression& expression, const std::vector<Item>& sold) {
    double value = 0;
    for (const Item& item : sold) {
        const ItemData* data = item.Data();
        if (!data || item.Count() <= 0) continue;
        // Each unit weighs at least 1, so cheap goods still take time: 10 units at a basic price
        // of 0.4 add 10 to p, not 4.
        value += std::max(data->BasicPrice * item.Count(), item.Count());
    }
    return expression.EvaluateToInt({{"p", value}, {"l", OwnerLevel()}});
}

bool EntityTrader::SaleRuns() const { return nextAvailable > Clocks::DateTimeNow(); }

// A second call while the timer runs changes nothing. The last tick is set to now, so slots that
// finished before the start do not raise OnRewardReady, and the first step is taken immediately.
void EntityTrader::StartTimer() {
    if (timerRunning) return;
    if (SellAsPack && !SaleRuns()) return;
    timerRunning = true;
    timerIdle = false;
    timerPreviousTick = Clocks::time();
    SaleStep();
}

// In pack mode only nextAvailable decides when the sale ends. Otherwise each slot is checked
// against the time since the previous step, and the sale ends after two steps in a row with
// nothing running.
void EntityTrader::SaleStep() {
    if (SellAsPack) {
        if (!SaleRuns()) SaleOver();
        return;
    }
    const int64_t now = Clocks::time();
    bool running = false;
    for (size_t i = itemsSelling.size(); i-- > 0;) {
        // The copied pointer keeps the item alive should a handler of OnRewardReady empty the
        // slot.
        const ItemTimedPtr slot = itemsSelling[i];
        if (!slot) continue;
        // The window excludes its start and includes its end, so a slot is announced once: with
        // steps at 100 and 105, a slot due at 105 is reported now and not again in the step that
        // starts from 105.
        if (slot->Time > timerPreviousTick && slot->Time <= now) OnRewardReady.Raise(*slot);
        if (slot->Time > now) running = true;
    }
    timerPreviousTick = now;
    if (running) {
        timerIdle = false;
    } else if (timerIdle) {
        SaleOver();
    } else {
        // The first idle step only sets the flag; a slot loaded before the next step clears it
        // again and the sale goes on.
        timerIdle = true;
    }
}

void EntityTrader::SaleOver() {
    // The flags are cleared before the events are raised, so a handler that starts a new sale can
    // start the timer again.
    timerRunning = false;
    timerIdle = false;
    // With the cart away, its return tells that the trader is back.
    if (!SummonCart()) OnAvailable.Raise();
    OnItemUpdate.Raise();
}

// False means only that the coins could not be added; an empty or unfinished slot answers true.
// The slot is cleared after the payout succeeds, so a refused reward stays there to be collected
// later.
bool EntityTrader::GetReward(int32_t slot) {
    const ItemTimedPtr held = SellingGetItem(slot);
    if (!held || !held->TimerReached()) return true;
    const Item proceeds = GetSellPrice(*held);
    PlayerItems* playerItems = PlayerItems::Get(OwnerPlayer());
    if (!playerItems || !playerItems->AddItem(proceeds.id(), proceeds.Count(), ViewObject(), ProcessMethod::Reject,
                                              DisplayType::Normal))
        return false;
    itemsSelling[static_cast<size_t>(slot)].reset();
    OnGotReward.Raise(*held);
    return true;
}

bool EntityTrader::GetReward() {
    bool any = false;
    // The call stands before the || so that an earlier success does not skip the remaining slots.
    // The result is false only when there are no slots or every one of them was refused.
    for (int32_t slot = 0; slot < static_cast<int32_t>(itemsSelling.size()); ++slot) any = GetReward(slot) || any;
    return any;
}

// The price is never below one coin per unit: with a factor of 0.9, 3 units at 10 bring 27, while
// 5 units at 1 round to 4 and are raised to 5.
Item EntityTrader::GetSellPrice(const Item& item) const {
    const ItemData* data = item.Data();
    const double value = std::nearbyint(item.Count() * (data ? data->BasicPrice : 0) * static_cast<double>(sellKoef));
    return Item(Item::CoinID(), std::max(value, item.Count()));
}

int32_t EntityTrader::GetMaxSellCount(const ItemData* item) {
    if (!item) return 0;
    const RangeByTag::FilteredValue* range = ValueByTag::GetByItem(MaxSellCount.Values, item);
    if (!range) return 0;
    if (PlayerItems* held = PlayerItems::Get(OwnerPlayer())) {
        const double count = held->ItemCount(item->ID());
        Storage* storage = held->GetStorage(item->ID());
        // An overfull storage lifts the limit to everything held: 70 units in a storage of size 50
        // give 70, whatever the range says.
        if (storage && !storage->Unlimited && count > storage->Size().Value()) return static_cast<int32_t>(count);
    }
    Dravik::Bonus* raise = bonus();
    // The left value is the usual limit and the right one applies while the trader's bonus is
    // active.
    return raise && raise->IsActive() ? range->Value.Right : range->Value.Left;
}

// Without a positive fixed price, the cost follows from the seconds left until nextAvailable.
// Otherwise it is charged per running slot: a price of 3 with two slots running costs 6.
double EntityTrader::SellSpeedUpPrice() const {
    if (sellSpeedUpPrice <= 0)
        return GamePricing::SpeedUpPrice(static_cast<int32_t>(Clocks::ToTime(nextAvailable) - Clocks::time()));
    const auto running = std::count_if(itemsSelling.begin(), itemsSelling.end(), IsRunning);
    return static_cast<double>(sellSpeedUpPrice) * static_cast<double>(running);
}

void EntityTrader::SellSpeedup(bool forceInstant) {
    if (nextAvailable < Clocks::DateTimeNow()) return;
    Payment::Pay(
        Item(Item::GemID(), SellSpeedUpPrice()),
        [life = Life(), this, forceInstant] {
            if (!life->alive) return;
            const int64_t now = Clocks::time();
            for (const ItemTimedPtr& slot : itemsSelling) {
                if (!slot || !slot->TimerStarted()) continue;
                // The new wait is worked out for each slot on its own and counted from the moment
                // of payment. The default SpeedupWaitTime of 0 ends the slot at once, just as
                // forceInstant does.
                slot->Time = now + (forceInstant ? 0 : GetWaitTime(SpeedupWaitTime, {Item(*slot)}));
            }
            OnItemUpdate.Raise();
            // SaleRuns reads nextAvailable and not the slots, so it must be brought in line with
            // their new times.
            RefreshAvailableTime();
        },
        nullptr, ViewObject());
}

// The slot with the longest wait decides: with 40 and 90 seconds left, the trader is available in
// 90. Finished slots count as zero, so with nothing running the time becomes now.
void EntityTrader::RefreshAvailableTime() {
    const int64_t now = Clocks::time();
    int64_t longest = 0;
    for (const ItemTimedPtr& slot : itemsSelling)
        if (slot && slot->TimerStarted()) longest = std::max(longest, slot->Time - now);
    nextAvailable = Clocks::DateTimeNow().AddSeconds(longest);
}

// The price grows with the slots already bought; the default formula gives 1, 3 and 5 gems for the
// first three.
Item EntityTrader::SellSlotPrice() {
    return Item(Item::GemID(), sellPaidSlotPrice.EvaluateToInt({{"C", static_cast<double>(SellPaidSlotCount)}}));
}

void EntityTrader::BuySellSlot() {
    Payment::Pay(
        SellSlotPrice(),
        [life = Life(), this] {
            if (!life->alive) return;
            // The count must rise before the refresh, because MaxSellItems adds it to the size.
            ++SellPaidSlotCount;
            RefreshSellingSlots();
        },
        nullptr, ViewObject());
}

// Costs nothing while promoteTimes is 0, and after that a share of the proceeds, at least one
// coin: 10% of 27 coins rounds to 3.
Item EntityTrader::SellPromotePrice(const Item& slotItem) const {
    if (promoteTimes == 0) return Item(Item::CoinID(), 0);
    const double proceeds = GetSellPrice(slotItem).Count();
    return Item(Item::CoinID(), std::max(1.0, std::nearbyint(proceeds * static_cast<double>(sellPromotePercentage))));
}

bool EntityTrader::IsHired() const { return Clocks::time() < contractEndTime; }

bool EntityTrader::IsSearchAvailable() const { return nextSearchTime <= 0 || nextSearchTime < Clocks::time(); }

void EntityTrader::Hire(const HirePrice& contract) {
    // Price and hours are copied because the callback may run after the caller's contract is gone.
    ItemLight price = contract.Price;
    const int64_t hours = contract.Hours;
    Payment::Pay(
        Item(price.id(), price.Count()),
        [life = Life(), this, hours] {
            if (!life->alive) return;
            // A lapsed contract restarts from now, while a running one is extended: 8 hours bought
            // with 2 left make 10.
            if (!IsHired()) contractEndTime = Clocks::time();
            contractEndTime += hours * 3600;
            OnHired.Raise();
        },
        nullptr, ViewObject());
}

// Makes one offer for each range in searchItemCount and starts the search timeout. The offers
// replace those of the previous search, and the returned list shares its entries with foundItems.
std::optional<std::vector<ItemFlaggedPtr>> EntityTrader::Search(const ItemData* item) {
    if (!item || !IsHired() || !IsSearchAvailable()) return std::nullopt;
    std::vector<ItemFlaggedPtr> found(searchItemCount.size());
    Engine::Random& random = Engine::Random::Shared();
    for (size_t i = searchItemCount.size(); i-- > 0;) {
        const IntPair& range = searchItemCount[i];
        const int32_t drawn = random.Range(range.Left, range.Right + 1);
        // Cheaper items are found in larger numbers: the default formula gives 5 up to a price of
        // 11, 3 at 31 and 1 from 51 on, so a draw of 2 at price 31 becomes 6.
        const double factor = searchItemCountKoef.Evaluate({{"P", item->BasicPrice}});
        auto entry = std::make_shared<ItemFlagged>(item, TraderRound(drawn * factor));
        entry->PriceKoef = random.Range(foundItemPrices.Left, foundItemPrices.Right);
        found[i] = std::move(entry);
    }
    foundItems = found;
    nextSearchTime = Clocks::time() + SearchTimeout;
    return found;
}

void EntityTrader::BuyHired(const ItemFlaggedPtr& entry) {
    PlayerItems* held = PlayerItems::Get(OwnerPlayer());
    if (!entry || !held) return;
    // Space is checked before the payment, since the item is later added with NoCheck.
    if (!held->CanAddItem(entry->id(), entry->LeftCount(), ProcessMethod::Reject)) {
        held->StorageRequestUpgrade(entry->id());
        return;
    }
    Payment::Pay(
        entry->PriceItem(),
        [life = Life(), this, entry] {
            if (!life->alive) return;
            if (PlayerItems* owner = PlayerItems::Get(OwnerPlayer()))
                owner->AddItem(entry->id(), entry->Count(), ViewObject(), ProcessMethod::NoCheck, DisplayType::Normal);
            // Buying one offer discards all the others from the same search.
            foundItems.reset();
        },
        nullptr, ViewObject());
}

std::optional<Item> EntityTrader::GetRequestPrice() {
    if (itemRequested || RequestPrices.empty()) return std::nullopt;
    // Each paid request moves on to the next price and the last one then repeats: with three
    // prices, the fifth request costs the third.
    const size_t index = std::min(static_cast<size_t>(std::max(requestsMade, 0)), RequestPrices.size() - 1);
    return Item(RequestPrices[index].id(), RequestPrices[index].Count());
}

bool EntityTrader::Request(const ItemData* item) {
    if (!item) return false;
    if (RequestGetCount.GetByItem(item, 0) <= 0) {
        SoaringText::Show(Language::Get("cantrequest", {ExLocalization::LocalizeInText(item->Name())}), 2.5f);
        return false;
    }
    // Changing a pending request is free and does not count towards the next price.
    if (itemRequested) {
        itemRequested = item;
        return true;
    }
    const std::optional<Item> price = GetRequestPrice();
    auto accept = [life = Life(), this, item] {
        if (!life->alive) return;
        ++requestsMade;
        itemRequested = item;
    };
    if (!price) {
        // A trader without request prices takes requests for nothing.
        accept();
        return true;
    }
    PlayerItems* held = PlayerItems::Get(Player::Current());
    // This is read before Pay, which may already take the price from the storage. The answer tells
    // whether the player could pay at that moment; the request itself is set in accept.
    const bool payable = held && held->CanRemoveItem(&*price);
    Payment::Pay(*price, accept, nullptr, ViewObject());
    return payable;
}

}  // namespace Dravik
