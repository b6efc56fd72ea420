/*
 * Runs a town trader that sells a stock of items, restocks it at set hours or after a cooldown,
 * and comes and goes with a cart. The clock's tick calls GenerateItems once nextTimeGenerate is
 * reached and advances a running sale. A purchase goes from CanBuy through Buy to Complete, which
 * hands over the item, with Payment or a rewarded video in between when needed. Serialize and
 * Deserialize keep the state under short keys, and a load ends in TryCall, which brings cart,
 * timer and stock in line with it. Callbacks that may arrive late test the Life token before
 * touching the trader.
 */
#include "features/trader/EntityTrader.h"

#include <algorithm>
#include <cmath>

#include "base/CompositeCodecs.h"
#include "base/Describe.h"
#include "base/Log.h"
#include "base/Raised.h"
#include "base/Random.h"
#include "billing/bonuses/Bonus.h"
#include "billing/bonuses/BonusManagerController.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "entities/EntityCategorySettings.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "features/repair/ComponentRepairable.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"
#include "items/payment/Payment.h"
#include "player/Player.h"
#include "player/storage/SaveTime.h"
#include "services/ads/AdsDravik.h"
#include "tasks/orders/TaskDatabase.h"
#include "tasks/orders/Tasks.h"
#include "town/units/Vehicle.h"

// Content writes a by-tag value as the list of its filtered values.
namespace Engine {
// Works for a type with a Values member: decltype finds the list's type, and that list's own codec
// does the reading, writing and copying. Nothing of T outside Values is carried over.
template <typename T>
struct ValueByTagCodec {
    static void Read(T& out, const JsonValue& value, LoadContext& context) {
        Codec<decltype(out.Values)>::Read(out.Values, value, context);
    }
    static JsonValue Write(const T& v) { return Codec<decltype(v.Values)>::Write(v.Values); }
    static void Copy(T& target, const T& source, CloneContext& context) {
        Codec<decltype(target.Values)>::Copy(target.Values, source.Values, context);
    }
    static std::string Name() { return "list of values by tag"; }
};
template <>
struct Codec<Dravik::CountByTag> : ValueByTagCodec<Dravik::CountByTag> {};
template <>
struct Codec<Dravik::RangeByTag> : ValueByTagCodec<Dravik::RangeByTag> {};
}  // namespace Engine

namespace Dravik {

using TraderTimeMode = EntityTrader::TimeMode;
using TraderPriceMode = EntityTrader::PriceGeneratingMode;
using TraderBuyingMode = EntityTrader::BuyingMode;
DESCRIBE(EntityTrader)
DESCRIBE_ENUM(TraderTimeMode, {"ByHours", 0}, {"ByCooldown", 1})
DESCRIBE_ENUM(TraderPriceMode, {"Coefficient", 0}, {"Table", 1})
DESCRIBE_ENUM(TraderBuyingMode, {"AllAtOnce", 0}, {"OneByOne", 1})

void EntityTrader::Describe(Engine::Type<EntityTrader>& type) {
    // The strings are the names the fields are registered under, so a member can be renamed here
    // without changing them.
    type.Field("StockGenerator", &EntityTrader::StockGenerator);
    type.Field("timeMode", &EntityTrader::timeMode);
    type.Field("RestockHours", &EntityTrader::RestockHours);
    type.Field("cooldown", &EntityTrader::cooldown);
    type.Field("buyItems", &EntityTrader::buyItems);
    type.Field("priceMode", &EntityTrader::priceMode);
    type.Field("buyKoef", &EntityTrader::buyKoef);
    type.Field("prices", &EntityTrader::prices);
    type.Field("adTag", &EntityTrader::adTag);
    type.Field("RestockPrice", &EntityTrader::RestockPrice);
    type.Field("buyPaidSlotPrice", &EntityTrader::buyPaidSlotPrice);
    type.Field("buyingMode", &EntityTrader::buyingMode);
    type.Field("maxSellItems", &EntityTrader::maxSellItems);
    type.Field("SellAsPack", &EntityTrader::SellAsPack);
    type.Field("sellSpeedUpPrice", &EntityTrader::sellSpeedUpPrice);
    type.Field("sellPromotePercentage", &EntityTrader::sellPromotePercentage);
    type.Field("sellKoef", &EntityTrader::sellKoef);
    type.Field("sellPaidSlotPrice", &EntityTrader::sellPaidSlotPrice);
    type.Field("WaitTime", &EntityTrader::WaitTime);
    type.Field("SpeedupWaitTime", &EntityTrader::SpeedupWaitTime);
    type.Field("MaxSellCount", &EntityTrader::MaxSellCount);
    type.Field("HirePrices", &EntityTrader::HirePrices);
    type.Field("SearchTimeout", &EntityTrader::SearchTimeout);
    type.Field("searchItemCount", &EntityTrader::searchItemCount);
    type.Field("searchItemCountKoef", &EntityTrader::searchItemCountKoef);
    type.Field("foundItemPrices", &EntityTrader::foundItemPrices);
    type.Field("RequestPrices", &EntityTrader::RequestPrices);
    type.Field("RequestGetCount", &EntityTrader::RequestGetCount);
    type.Field("traderBonus", &EntityTrader::traderBonus);
}

namespace {
/// The local moment `seconds` of the game clock from now.
DateTime NowPlus(int64_t seconds) { return Clocks::DateTimeNow().AddSeconds(seconds); }

int64_t ToClock(DateTime moment) { return Clocks::ToTime(moment); }
}  // namespace

// Starting at the present moment leaves a new trader with no sale to wait for.
EntityTrader::EntityTrader() : nextAvailable(Clocks::DateTimeNow()) {}
// Covers a trader deleted without Destroy; erasing a pointer that is no longer in the list does
// nothing.
EntityTrader::~EntityTrader() { std::erase(Traders, this); }

Player* EntityTrader::OwnerPlayer() const {
    PlayerEntities* registry = Controller();
    return registry ? registry->Player.Get() : nullptr;
}

// Level 1 stands in when there is no owner, so the stock formula can still be evaluated.
double EntityTrader::OwnerLevel() const {
    const Dravik::Player* player = OwnerPlayer();
    return player ? player->level() : 1;
}

// Looked up on each call and null while there is no task database, so callers must test the
// result.
TaskData* EntityTrader::Generator() const {
    TaskDatabase* tables = TaskDatabase::Instance();
    return tables ? (*tables)[StockGenerator] : nullptr;
}

void EntityTrader::Init() {
    EntityBase::Init();
    // The search keeps a second Init from listing the trader twice.
    if (std::find(Traders.begin(), Traders.end(), this) == Traders.end()) Traders.push_back(this);
    Player::OnLevelUp.Add(this, &EntityTrader::LevelUp);
    repairableData = GetData<ComponentRepairableData>();
    // Only a trader still waiting for its repair listens; EntityRepaired or a load that finds it
    // repaired removes the listener.
    if (repairableData && repairableData->IsRepairable() && !repairableData->IsRepaired())
        ComponentRepairable::OnRepaired.Add(this, &EntityTrader::EntityRepaired);
    // A stock that is already there is kept; only an empty one is filled here.
    if (IsRepaired() && items.empty()) {
        GenerateItems(true);
        RefreshSellingSlots();
    }
    // Removing before adding leaves one tick listener even when Init runs again.
    Clocks::OnTick.Remove(this, &EntityTrader::Tick);
    Clocks::OnTick.Add(this, &EntityTrader::Tick);
}

// These events outlive the trader, so its handlers are taken off before the base class tears the
// entity down. The cart is detached here too, while its reference still stands.
void EntityTrader::Destroy(bool isClearing, bool removeViewObject) {
    Player::OnLevelUp.Remove(this, &EntityTrader::LevelUp);
    Clocks::OnTick.Remove(this, &EntityTrader::Tick);
    ComponentRepairable::OnRepaired.Remove(this, &EntityTrader::EntityRepaired);
    std::erase(Traders, this);
    if (Vehicle* cart = Cart()) cart->OnReturnEvent.Remove(this, &EntityTrader::CartReturned);
    EntityBase::Destroy(isClearing, removeViewObject);
}

// A trader without a cart counts as present.
bool EntityTrader::IsAvailable() const { return !_targetObject || _targetObject->Available; }

void EntityTrader::OnViewEnable() {
    Engine::Node* object = ViewObject();
    Vehicle* cart = object ? object->GetComponentInChildren<Vehicle>(true) : nullptr;
    // When the view brings another cart, the handler moves with the reference, so the old cart no
    // longer reports to this trader.
    if (cart != Cart()) {
        if (Vehicle* old = Cart()) old->OnReturnEvent.Remove(this, &EntityTrader::CartReturned);
        _targetObject = Engine::Ref<Vehicle>(cart);
    }
    if (!cart) return;
    cart->OnReturnEvent.Add(this, &EntityTrader::CartReturned);
    // A new view's cart starts away; a trader that is open has it standing at the stall when the town appears.
    if (IsRepaired() && !SaleRuns() && !cart->Available && !cart->IsMoving) cart->SummonInstant();
}

// The handler comes off before the reference is dropped; afterwards the cart could not be reached
// through it.
void EntityTrader::OnViewDisable() {
    if (Vehicle* cart = Cart()) cart->OnReturnEvent.Remove(this, &EntityTrader::CartReturned);
    _targetObject.Reset();
}

void EntityTrader::CartReturned() { OnAvailable.Raise(); }

// Does nothing when the cart is missing or already away, so it may be called repeatedly.
void EntityTrader::SendCart() {
    if (Vehicle* cart = Cart(); cart && cart->Available) cart->Send();
}

// Tells whether a return is now expected. On false no return was asked for, and TryCall raises
// OnAvailable itself.
bool EntityTrader::SummonCart() {
    Vehicle* cart = Cart();
    if (!cart || cart->Available) return false;
    cart->Summon();
    return true;
}

// An entity with no repair data, or whose data says it needs no repair, counts as repaired.
bool EntityTrader::IsRepaired() const {
    return !repairableData || !repairableData->IsRepairable() || repairableData->IsRepaired();
}

// Both conditions are needed: the sale's time may be over while the cart is still on its way back.
bool EntityTrader::IsSold() const { return nextAvailable <= Clocks::DateTimeNow() && IsAvailable(); }

Bonus* EntityTrader::bonus() const {
    return traderBonus.empty() ? nullptr : BonusManagerController::GetBonus(traderBonus);
}

// Paid slots are added outside the formula: if it gives 6 and two slots were bought, the stock has
// room for 8.
int32_t EntityTrader::BuyItems() {
    // Friends are counted once the game keeps a friends list; until then there are none.
    return BuyPaidSlotCount + buyItems.EvaluateToInt({{"L", OwnerLevel()}, {"F", 0.0}});
}

// C is the number of slots already bought, so the first one is priced with C = 0 and the next with
// C = 1.
Item EntityTrader::BuySlotPrice() {
    return Item(Item::GemID(), buyPaidSlotPrice.EvaluateToInt({{"C", static_cast<double>(BuyPaidSlotCount)}}));
}

void EntityTrader::AddStockEntry(const Item& line) {
    auto entry = std::make_shared<ItemFlagged>(line);
    if (IsCoef()) {
        // Picks a point between the two bounds: with Left 0.8, Right 1.2 and a random value of
        // 0.25 the coefficient is 0.8 + 0.4 * 0.25 = 0.9.
        entry->PriceKoef = buyKoef.Left + (buyKoef.Right - buyKoef.Left) * Engine::Random::Shared().Value();
    } else {
        // The first matching row wins, and rows with a negative item id are passed over. An item
        // without a row keeps the price settings ItemFlagged gives it.
        const auto row = std::find_if(prices.begin(), prices.end(), [&](const ItemPrice& price) {
            return price.itemId >= 0 && price.itemId == line.id();
        });
        if (row != prices.end()) {
            if (row->adsMode) {
                entry->IsAdsMode = true;
                entry->AdTag = adTag;
            } else {
                entry->FormulaPrice = row->price;
            }
        }
    }
    items.push_back(std::move(entry));
}

// With clearExisting the whole stock is replaced; without it only the missing entries are added,
// so 6 entries and room for 8 gain two. A stock already at or above its size is not trimmed.
void EntityTrader::GenerateItems(bool clearExisting) {
    if (clearExisting) items.clear();
    const size_t size = static_cast<size_t>(std::max(0, BuyItems()));
    // Without a requested item this is 0, so the branch below may use itemRequested without a null
    // test.
    int32_t requested = itemRequested ? RequestGetCount.GetByItem(itemRequested, 1) : 0;
    TaskData* generator = Generator();
    Tasks* store = Tasks::Get(OwnerPlayer());
    while (items.size() < size) {
        QuestPtr order;
        if (requested > 0) {
            order = generator ? generator->Generate(itemRequested, nullptr) : nullptr;
            if (!order) {
                Engine::Log::Error("Failed to generate request for item: " + itemRequested->Name());
                // Dropping the request sends the next pass to ordinary orders; leaving it positive
                // would repeat the same failure forever.
                requested = 0;
                continue;
            }
        } else {
            // The order serves as a source of item lines, so it is completed in the store at once.
            // Having no order ends the loop, because the stock could not grow any further.
            order = store && generator ? store->AddQuest(generator) : nullptr;
            if (!order) break;
            store->QuestComplete(order, false);
        }
        // An order without lines would add nothing and keep the loop turning.
        if (order->Tasks.empty()) break;
        int32_t countdown = requested;
        for (const QuestTask& line : order->Tasks) {
            // An order may have more lines than there are free slots; the surplus is left out.
            if (items.size() >= size) break;
            if (requested > 0 && countdown-- < 0) continue;
            AddStockEntry(line.Item());
        }
        // What remains of the request carries over to the next pass; once it is used up, the rest
        // of the stock comes from ordinary orders.
        requested = countdown;
    }
    // A request lasts for one generation.
    itemRequested = nullptr;
    if (IsCooldown()) {
        // Only a full restock restarts the cooldown: at clock 1000 with a cooldown of 3600 the
        // next one is due at 4600. Adding entries after a level-up or a bought slot leaves the
        // deadline alone.
        if (clearExisting) nextTimeGenerate = Clocks::time() + cooldown;
    } else {
        nextTimeGenerate = GetClosestRestockHourInSeconds();
    }
    // Raised even when no entry was added, since the deadline may have changed.
    OnGenerateItems.Raise();
}

int64_t EntityTrader::GetClosestRestockHourInSeconds() const {
    const DateTime now = Clocks::DateTimeNow();
    const int hour = Clocks::GetClosestHour(std::vector<int>(RestockHours.begin(), RestockHours.end()));
    DateTime moment(now.Year(), now.Month(), now.Day(), hour);
    // An hour that has begun counts as past. If the hour found is 20 at 15:30, the moment is 20:00
    // today; if it is 8 at 21:15, or at 8:30, it is 8:00 tomorrow.
    if (now.Hour() >= hour) moment = moment.AddSeconds(86400);
    return ToClock(moment);
}

DateTime EntityTrader::GetClosestRestockTime() const { return NowPlus(nextTimeGenerate - Clocks::time()); }

// The entry is matched by pointer, so one held from before a full restock is reported as not in
// the list, even if the new stock has the same item. The order of the tests decides which reason
// the player sees: lack of space comes before lack of money.
EntityTrader::Result EntityTrader::CanBuy(const ItemFlaggedPtr& entry) {
    if (!entry || std::find(items.begin(), items.end(), entry) == items.end()) return Result::NotInTheList;
    // An ad entry depends on a ready video alone; space and price are not tested.
    if (entry->IsAdsMode) return AdsDravik::RewardVideoReady(adTag) ? Result::Success : Result::AdUnavailiable;
    PlayerItems* held = PlayerItems::Get(OwnerPlayer());
    if (!held || !held->CanAddItem(entry->id(), entry->LeftCount(), ProcessMethod::Reject))
        return Result::NotEnoughSpace;
    const Item price = entry->PriceItem();
    if (!held->CanRemoveItem(&price)) return Result::NotEnoughMoney;
    return Result::Success;
}

// True means the purchase was made or its video was started. False may still be followed by a
// purchase, because when money is short Payment takes over and its callback calls Buy again with
// forced set.
bool EntityTrader::Buy(const ItemFlaggedPtr& entry, bool forced, Engine::Node* sceneObject,
                       std::function<void()> onPayDecline) {
    if (!forced) {
        switch (CanBuy(entry)) {
            case Result::NotInTheList:
            case Result::AdUnavailiable: return false;
            case Result::NotEnoughSpace:
                if (PlayerItems* held = PlayerItems::Get(OwnerPlayer())) held->StorageRequestUpgrade(entry->id());
                return false;
            case Result::NotEnoughMoney: {
                const EntityCategorySettings* category = EntityData() ? EntityData()->Settings() : nullptr;
                // The payment may be settled after the trader is gone, so the callback tests the
                // Life token before using the trader. The forced call skips CanBuy, and so cannot
                // come back to this payment.
                Payment::Pay(
                    entry->PriceItem(),
                    [life = Life(), this, entry, sceneObject] {
                        if (life->alive) Buy(entry, true, sceneObject, nullptr);
                    },
                    std::move(onPayDecline), ViewObject(),
                    PaymentTag(category ? category->PaymentTag : std::string("craft")));
                return false;
            }
            case Result::Success: break;
        }
    }
    if (!sceneObject) sceneObject = ViewObject();
    // The amount is fixed before a video starts, so the callback hands over what was left at that
    // moment.
    const double amount = buyingMode == BuyingMode::OneByOne ? 1 : entry->LeftCount();
    if (entry->IsAdsMode) {
        AdsDravik::ShowRewardVideo(
            [life = Life(), this, entry, amount, sceneObject](bool watched) {
                if (life->alive) Complete(entry, amount, sceneObject, watched);
            },
            adTag);
        // Returns before the video has ended; the outcome reaches listeners through OnBought.
        return true;
    }
    // The price is taken here only on the direct path; a forced call comes from Payment's callback
    // and must not charge again.
    if (!forced) {
        if (PlayerItems* held = PlayerItems::Get(OwnerPlayer())) {
            const Item price = entry->PriceItem();
            held->RemoveItem(&price, sceneObject, DisplayType::Normal);
        }
    }
    Complete(entry, amount, sceneObject, true);
    return true;
}

// Both the paid and the ad path end here. An unfinished video changes nothing. The entry stays in
// the stock and only its BuyCount grows, so the window can go on showing it.
void EntityTrader::Complete(const ItemFlaggedPtr& entry, double amount, Engine::Node* sceneObject, bool success) {
    if (!success) return;
    if (PlayerItems* held = PlayerItems::Get(OwnerPlayer()))
        held->AddItem(entry->id(), amount, sceneObject, ProcessMethod::NoCheck, DisplayType::Normal);
    entry->BuyCount += amount;
    OnBought.Raise(entry);
}

void EntityTrader::BuyStockSlot() {
    Payment::Pay(
        BuySlotPrice(),
        [life = Life(), this] {
            if (!life->alive) return;
            // The count must rise first: GenerateItems reads it through BuyItems, and filling
            // without clearing then gives the new slot its entry while the others stay.
            ++BuyPaidSlotCount;
            GenerateItems(false);
        },
        nullptr, ViewObject());
}

void EntityTrader::BuySpeedup(std::function<void()> onAccepted, std::function<void()> onDecline) {
    const EntityCategorySettings* category = EntityData() ? EntityData()->Settings() : nullptr;
    Payment::Pay(
        Item(Item::GemID(), RestockPrice),
        [life = Life(), this, onAccepted = std::move(onAccepted)] {
            if (!life->alive) return;
            // The stock is replaced before the loop, so the pools reset are those of the new ad
            // entries. The caller's callback runs last and finds the finished stock.
            GenerateItems(true);
            for (const ItemFlaggedPtr& entry : items)
                if (entry->IsAdsMode) AdsDravik::ResetPool(entry->AdTag);
            if (onAccepted) onAccepted();
        },
        [onDecline = std::move(onDecline)] {
            if (onDecline) onDecline();
        },
        ViewObject(), PaymentTag(category ? category->PaymentTag : std::string("craft")));
}

// A deadline missed by several periods leads to one restock, since GenerateItems works out the
// next deadline from the present time.
void EntityTrader::Tick() {
    if (Clocks::time() >= nextTimeGenerate) GenerateItems(true);
    if (timerRunning) SaleStep();
}

// The event is shared by all traders, hence the test of the player. A higher level may enlarge the
// stock and selling slots, so missing entries are added and present ones kept.
void EntityTrader::LevelUp(Dravik::Player* player) {
    if (player != OwnerPlayer() || !IsRepaired()) return;
    GenerateItems(false);
    RefreshSellingSlots();
}

void EntityTrader::EntityRepaired(EntityBase* entity) {
    // A load raises the signal before the trader's own keys are read; the load itself decides what to do then.
    if (entity != this || deserializing) return;
    ComponentRepairable::OnRepaired.Remove(this, &EntityTrader::EntityRepaired);
    GenerateItems(false);
    RefreshSellingSlots();
    TryCall();
}

// Brings the trader in line with its state: under repair the cart is sent off, during a sale the
// timer resumes, and otherwise the stock is filled if empty and the cart called.
void EntityTrader::TryCall() {
    if (!IsRepaired()) {
        SendCart();
        return;
    }
    if (SaleRuns()) {
        StartTimer();
        return;
    }
    if (items.empty()) GenerateItems(true);
    // With the cart away, its return tells that the trader is back.
    if (!SummonCart()) OnAvailable.Raise();
}

std::vector<PushNotifications::Message> EntityTrader::PushMessage() {
    const EntityCategorySettings* category = EntityData() ? EntityData()->Settings() : nullptr;
    if (!IsRepaired() || !category || category->Notification.empty()) return {};
    // The difference in ticks is cut to whole seconds: 90.5 seconds ahead gives 90.
    const int64_t seconds =
        (GetClosestRestockTime().Ticks() - Clocks::DateTimeNow().Ticks()) / DateTime::kTicksPerSecond;
    return {PushNotifications::Message(Name(), seconds, category->Notification, false, {})};
}

// A missing key or a value that is not a list gives nullopt, while an empty list gives an empty
// vector. One bad entry throws, and as the result is built locally the caller never gets half a
// list.
std::optional<std::vector<ItemFlaggedPtr>> EntityTrader::ReadEntries(const Engine::JsonObject& record,
                                                                     const char* key) const {
    const Engine::JsonValue* value = record.Find(key);
    const Engine::JsonArray* list = value ? value->TryArray() : nullptr;
    if (!list) return std::nullopt;
    std::vector<ItemFlaggedPtr> read;
    for (const Engine::JsonValue& saved : *list) {
        const Engine::JsonObject* object = saved.TryObject();
        if (!object) throw std::runtime_error(std::string("a trader's entry of \"") + key + "\" is not an object");
        auto entry = std::make_shared<ItemFlagged>();
        entry->Deserialize(object);
        if (!entry->Data()) throw std::runtime_error(std::string("a trader's entry of \"") + key + "\" names no item");
        read.push_back(std::move(entry));
    }
    return read;
}

// Not a pure read: it may restock, raise OnGenerateItems and reset the daily counters. A trader
// still under repair writes just the base record.
Engine::JsonObject EntityTrader::Serialize() {
    Engine::JsonObject record = EntityBase::Serialize();
    if (!IsRepaired()) return record;
    if (SaleRuns()) {
        record.Set("t", static_cast<int64_t>(std::stoll(SaveTime::Encode(nextAvailable))));
        record.Set("tl", static_cast<int64_t>(nextAvailableDuration));
        record.Set("st", saleTime);
    }
    // An overdue restock is made before writing, so the saved stock goes with the deadline in
    // force.
    if (Clocks::time() >= nextTimeGenerate) GenerateItems(true);
    // Set hours need no saved deadline, because a load works it out again from RestockHours.
    if (IsCooldown()) record.Set("ntg", nextTimeGenerate);
    if (!items.empty()) {
        Engine::JsonArray list;
        for (const ItemFlaggedPtr& entry : items) list.Add(entry->Serialize().value_or(Engine::JsonObject()));
        record.Set("g", std::move(list));
    }
    // One started timer is enough for the list to be written, and then it includes the slots that
    // have not started. With no timer started the key is left out.
    if (std::any_of(itemsSelling.begin(), itemsSelling.end(),
                    [](const ItemTimedPtr& slot) { return slot && slot->TimerStarted(); })) {
        Engine::JsonArray list;
        for (const ItemTimedPtr& slot : itemsSelling)
            if (slot) list.Add(slot->Serialize().value_or(Engine::JsonObject()));
        record.Set("sl", std::move(list));
    }
    if (BuyPaidSlotCount > 0) record.Set("p", static_cast<int64_t>(BuyPaidSlotCount));
    if (SellPaidSlotCount > 0) record.Set("sp", static_cast<int64_t>(SellPaidSlotCount));
    if (IsHired()) record.Set("c", contractEndTime);
    if (nextSearchTime > 0 && nextSearchTime > Clocks::time()) record.Set("s", nextSearchTime);
    // A search that ended with no items is written as an empty list, so it loads as a finished
    // search and not as none.
    if (foundItems) {
        Engine::JsonArray list;
        for (const ItemFlaggedPtr& entry : *foundItems) list.Add(entry->Serialize().value_or(Engine::JsonObject()));
        record.Set("f", std::move(list));
    }
    if (itemRequested) record.Set("rq", static_cast<int64_t>(itemRequested->ID()));
    const Dravik::Player* player = OwnerPlayer();
    // On a new day both counters drop to zero in memory as well, and their keys are left out,
    // which reads back as zero.
    if (player && player->IsDateChangedNow()) {
        requestsMade = 0;
        promoteTimes = 0;
    } else if (requestsMade > 0) {
        record.Set("rqm", static_cast<int64_t>(requestsMade));
    }
    if (promoteTimes > 0) record.Set("pr", static_cast<int64_t>(promoteTimes));
    return record;
}

void EntityTrader::Deserialize(const Engine::JsonObject& record) {
    {
        // The flag covers just the base class's restore, where EntityRepaired must hold back; the
        // braces lower it before the trader's own keys are read.
        const Engine::Raised restoring(deserializing);
        EntityBase::Deserialize(record);
    }
    timerRunning = false;
    // EntityRepaired returned early during the restore and so did not remove itself; that is done
    // here.
    if (IsRepaired()) ComponentRepairable::OnRepaired.Remove(this, &EntityTrader::EntityRepaired);

    nextAvailable = Clocks::DateTimeNow();
    if (const Engine::JsonValue* stamp = record.Find("t")) {
        // The stamp is accepted as a number, as Serialize writes it, or as text. If neither can be
        // decoded, nextAvailable stays at the present moment and no wait is left.
        const std::string text = stamp->IsInt()       ? std::to_string(stamp->AsInt())
                                 : stamp->TryString() ? *stamp->TryString()
                                                      : std::string();
        if (std::optional<DateTime> read = SaveTime::Decode(text)) nextAvailable = *read;
    }
    nextAvailableDuration = JSONHelper::Get<int32_t>(record, "tl", 0);
    saleTime = JSONHelper::GetSeconds(&record, "st", 0);

    const Dravik::Player* player = OwnerPlayer();
    bool outOfDate = false;
    if (IsCooldown()) {
        nextTimeGenerate = JSONHelper::GetSeconds(&record, "ntg", 0);
        // A record without "ntg" reads as 0, which is long past, so the stock is made anew.
        outOfDate = Clocks::time() >= nextTimeGenerate;
    } else {
        nextTimeGenerate = GetClosestRestockHourInSeconds();
        // One restock hour passed while the player was away is enough to discard the saved stock.
        // Without a player the saved stock counts as current.
        outOfDate = player && std::any_of(RestockHours.begin(), RestockHours.end(),
                                          [player](int32_t hour) { return player->IsTimeReachedOffline(hour); });
    }
    if (player && player->IsDateChanged) {
        requestsMade = 0;
        promoteTimes = 0;
    } else {
        requestsMade = JSONHelper::GetLevel(&record, "rqm", 0);
        promoteTimes = JSONHelper::GetLevel(&record, "pr", 0);
    }
    // The default is -1 because 0 passes as an item id.
    const int32_t requested = JSONHelper::Get<int32_t>(record, "rq", -1);
    itemRequested = requested >= 0 ? Item::Get(requested) : nullptr;
    BuyPaidSlotCount = JSONHelper::GetLevel(&record, "p", 0);
    SellPaidSlotCount = JSONHelper::GetLevel(&record, "sp", 0);

    bool restored = false;
    if (!outOfDate && record.Find("g")) {
        items.clear();
        try {
            if (std::optional<std::vector<ItemFlaggedPtr>> read = ReadEntries(record, "g")) items = std::move(*read);
            // Ad entries take the trader's present tag, whatever the saved entry held.
            for (const ItemFlaggedPtr& entry : items)
                if (entry->IsAdsMode) entry->AdTag = adTag;
            restored = true;
        } catch (const std::exception& e) {
            Engine::Log::Error(ToString() + ": the saved stock does not read (" + e.what() + "); a new one is made");
            items.clear();
        }
    }
    // Must come after the paid slot count and the requested item are read, since GenerateItems
    // uses the first for the size and the second for the contents.
    if (!restored) GenerateItems(true);

    itemsSelling.clear();
    if (const Engine::JsonValue* slots = record.Find("sl"); slots && slots->TryArray()) {
        for (const Engine::JsonValue& saved : *slots->TryArray()) {
            const Engine::JsonObject* object = saved.TryObject();
            if (!object) continue;
            auto slot = std::make_shared<ItemTimed>();
            slot->Deserialize(object);
            // An unreadable slot, or one with no item or nothing left to sell, is skipped alone,
            // while a bad stock entry discards the whole stock.
            if (slot->Data() && slot->Count() > 0) itemsSelling.push_back(std::move(slot));
        }
    }
    // Runs once the paid slot count and the saved slots are in place.
    RefreshSellingSlots();
    contractEndTime = JSONHelper::GetSeconds(&record, "c", 0);
    nextSearchTime = JSONHelper::GetSeconds(&record, "s", 0);
    // Cleared first, so if ReadEntries throws no result of an earlier search remains.
    foundItems.reset();
    try {
        foundItems = ReadEntries(record, "f");
    } catch (const std::exception& e) {
        Engine::Log::Warning(ToString() + ": the saved search does not read (" + e.what() + ")");
    }
    // Comes last because it acts on what was just restored: the repair state, the sale's time and
    // the stock.
    TryCall();
}

}  // namespace Dravik
