/*
 * Runs a limited offer that counts one item up to a maximum and pays the count out on purchase or,
 * in part, by withdrawal. Activation picks a variety, or keeps the one Deserialize restored, and
 * subscribes to finished orders, item gains and bundle sales. Gains pass through AddCurrency,
 * which announces the minimum, caps the count and starts the end timer once the box is full.
 * Purchase merely asks the store; the payout follows in BundlePurchased, which then ends the box.
 * The variety pointer and the cached formulas point into the options, so those vectors must not be
 * resized while a box uses them.
 */
#include "economy/moneybox/MoneyBox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Random.h"
#include "billing/bundles/BundleShop.h"
#include "billing/bundles/BundlesController.h"
#include "billing/bundles/GoodBundle.h"
#include "billing/bundles/GoodBundleController.h"
#include "billing/spending/PlayerValue.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "economy/offers/OfferDatabase.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"
#include "items/pricing/GamePricing.h"
#include "items/values/ItemCodec.h"
#include "player/Player.h"
#include "tasks/orders/TaskData.h"
#include "tasks/orders/TaskDatabase.h"
#include "tasks/orders/Tasks.h"

namespace Dravik {

DESCRIBE(MoneyBoxReward)
DESCRIBE(MoneyBoxTask)
DESCRIBE(MoneyBoxVariety)
DESCRIBE(MoneyBoxOptions)
DESCRIBE(MoneyBox)

void MoneyBoxReward::Describe(Engine::Type<MoneyBoxReward>& type) {
    type.Field("stageCount", &MoneyBoxReward::stageCount);
    type.Field("items", &MoneyBoxReward::items);
}

void MoneyBoxTask::Describe(Engine::Type<MoneyBoxTask>& type) {
    type.Field("taskId", &MoneyBoxTask::taskId);
    type.Field("taskCategory", &MoneyBoxTask::taskCategory);
    type.Field("currencyExpression", &MoneyBoxTask::currencyExpression);
}

void MoneyBoxVariety::Describe(Engine::Type<MoneyBoxVariety>& type) {
    type.Field("bundle", &MoneyBoxVariety::bundle);
    type.Field("spendingFilter", &MoneyBoxVariety::spendingFilter);
    type.Field("initCount", &MoneyBoxVariety::initCount);
    type.Field("minCount", &MoneyBoxVariety::minCount);
    type.Field("maxCount", &MoneyBoxVariety::maxCount);
    type.Field("fillMultiplier", &MoneyBoxVariety::fillMultiplier);
    type.Field("rewards", &MoneyBoxVariety::rewards);
}

void MoneyBoxOptions::Describe(Engine::Type<MoneyBoxOptions>& type) {
    type.Field("itemId", &MoneyBoxOptions::itemId);
    type.Field("refillByItemUpdate", &MoneyBoxOptions::refillByItemUpdate);
    type.Field("restartTime", &MoneyBoxOptions::restartTime);
    type.Field("varieties", &MoneyBoxOptions::varieties);
    type.Field("tasks", &MoneyBoxOptions::tasks);
    type.Field("useWithdrawal", &MoneyBoxOptions::useWithdrawal);
    type.Field("isFixedWithdrawal", &MoneyBoxOptions::isFixedWithdrawal);
    type.Field("minWithdrawal", &MoneyBoxOptions::minWithdrawal);
    type.Field("maxWithdrawal", &MoneyBoxOptions::maxWithdrawal);
    type.Field("withdrawalTag", &MoneyBoxOptions::withdrawalTag);
}

void MoneyBox::Describe(Engine::Type<MoneyBox>&) {}

const Engine::TypeInfo& MoneyBoxOptions::OfferType() const { return MoneyBox::StaticType(); }

// Problems are reported without stopping at the first, so one load can list several varieties.
void MoneyBoxOptions::CheckReferences(Engine::LoadContext& context) const {
    const ItemDatabase* items = ItemDatabase::Instance();
    if (itemId < 0 || !items || !(*items)[itemId])
        context.Error(fmt::format("itemId: no item has the id {} for the box to count", itemId));
    if (varieties.empty()) context.Error("varieties: a money box needs at least one");
    for (size_t i = 0; i < varieties.size(); ++i) {
        const MoneyBoxVariety& variety = varieties[i];
        if (!NamesBundle(variety.bundle))
            context.Error(fmt::format("varieties[{}].bundle: \"{}\" names no bundle", i, variety.bundle));
        // The negated test also rejects a maxCount that is not a number. An initCount of 50 with a
        // minCount of 100 and a maxCount of 80 is reported, as is a variety left at its default
        // maxCount of 0.
        if (!(variety.maxCount > 0) || variety.minCount > variety.maxCount || variety.initCount > variety.maxCount)
            context.Error(
                fmt::format("varieties[{}]: the counts must keep initCount and minCount within a maxCount "
                            "above 0 (init {}, min {}, max {})",
                            i, variety.initCount, variety.minCount, variety.maxCount));
    }
}

// Without a player profile no variety applies, and GetVariety then falls back to the first one.
bool MoneyBoxVariety::IsApplicable() const {
    const PlayerValue* profile = PlayerValue::Current();
    return profile && spendingFilter.CheckFilter(*profile);
}

GoodBundle* MoneyBoxVariety::Bundle() const { return BundlesController::GetBundle(bundle); }

// The -1 returned without options matches no gain, because CanAddCurrency refuses negative ids.
int32_t MoneyBox::ItemId() const {
    const MoneyBoxOptions* options = Options();
    return options ? options->itemId : -1;
}

ItemData* MoneyBox::GetItemData() const {
    const int32_t id = ItemId();
    const ItemDatabase* items = ItemDatabase::Instance();
    return id >= 0 && items ? (*items)[id] : nullptr;
}

double MoneyBox::MaxCount() const { return currentVariety ? currentVariety->maxCount : 0; }
double MoneyBox::MinCount() const { return currentVariety ? currentVariety->minCount : 0; }
const std::vector<MoneyBoxReward>* MoneyBox::Rewards() const {
    return currentVariety ? &currentVariety->rewards : nullptr;
}
int32_t MoneyBox::RestartTime() const { return Options() ? Options()->restartTime : 0; }
int32_t MoneyBox::CooldownTime() const {
    const OfferSettings* settings = data ? data->Settings() : nullptr;
    return settings ? settings->CooldownTime() : 0;
}
std::string MoneyBox::WithdrawalTag() const { return Options() ? Options()->withdrawalTag : std::string(); }
int32_t MoneyBox::MinWithdrawal() const { return Options() ? Options()->minWithdrawal : 0; }
int32_t MoneyBox::MaxWithdrawal() const { return Options() ? Options()->maxWithdrawal : 0; }
bool MoneyBox::IsFixedWithdrawal() const { return Options() && Options()->isFixedWithdrawal; }

// Both bounds are strict: a box holding just its starting count has nothing to give, and a full
// box can only be bought or run out. A true result also means that options and variety exist,
// which Withdraw relies on.
bool MoneyBox::IsWithdrawalAllowed() const {
    return Options() && Options()->useWithdrawal && currentVariety && currentCount > currentVariety->initCount &&
           currentCount < currentVariety->maxCount;
}

bool MoneyBox::IsFilled() const { return currentVariety && currentCount >= currentVariety->maxCount; }
// With a minCount of 0 the box counts as reached from the start, and AddCurrency raises no
// OnReached for it.
bool MoneyBox::IsReached() const { return currentVariety && currentCount >= currentVariety->minCount; }

// The bundle is looked up once and kept. One restored by Deserialize takes precedence over the
// variety's own until the box is deactivated.
GoodBundle* MoneyBox::Bundle() {
    if (!currentBundle && currentVariety) currentBundle = Engine::Ref<GoodBundle>(currentVariety->Bundle());
    return currentBundle.Get();
}

bool MoneyBox::CanAddCurrency(int32_t itemId) const {
    if (itemId < 0 || IsFilled()) return false;
    return itemId == ItemId();
}

bool MoneyBox::TryAddCurrency(int32_t itemId, double count) {
    if (count <= 0 || !CanAddCurrency(itemId)) return false;
    AddCurrency(count);
    return true;
}

// Callers test for a full box first; a call on one would push endTime back and raise OnFilled
// again.
void MoneyBox::AddCurrency(double count) {
    if (count <= 0 || !currentVariety) return;
    // Fractions round up after the multiplier: a count of 5 at a multiplier of 1.5 gives 7.5 and
    // adds 8.
    const double added = std::ceil(count * currentVariety->fillMultiplier);
    const double old = currentCount;
    currentCount = old + added;
    const double minCount = currentVariety->minCount;
    // Raised just when this addition crosses the minimum: from 95 to 103 with a minCount of 100,
    // but not from 103 to 111. A withdrawal that takes the count below the minimum lets it be
    // raised again.
    if (minCount > 0 && old < minCount && currentCount >= minCount) OnReached.Raise();
    if (currentCount < currentVariety->maxCount) {
        OnRefill.Raise(added);
        return;
    }
    // The excess is dropped: 495 plus 8 with a maxCount of 500 leaves 500. The filling addition
    // raises OnFilled in place of OnRefill.
    currentCount = currentVariety->maxCount;
    // Set before QueueEnd, which schedules the end for this time. Serialize stores it too, so the
    // countdown continues across sessions.
    endTime = Clocks::time() + RestartTime();
    QueueEnd();
    // A full box counts nothing more: only its purchase is still of interest.
    Subscribe();
    OnFilled.Raise();
}

// Any entry queued earlier for this box is removed first, so that queuing again replaces the end
// time. The callback holds a checked reference because the entry may come due after the box is
// gone.
void MoneyBox::QueueEnd() {
    Delay::RemoveQueue(Engine::Key(this));
    const Engine::Ref<MoneyBox> self(this);
    Delay::CallInQueueLate(
        [self] {
            if (self) self->Deactivate();
        },
        Delay::EntryOwner(this), endTime, nullptr, Delay::Priority::Normal);
}

// Nothing is paid or reset here, so a sale that is not completed leaves the count as it was.
void MoneyBox::Purchase() {
    if (!currentVariety || currentCount < currentVariety->minCount) return;
    GoodBundle* bundle = Bundle();
    if (!bundle) {
        Engine::Log::Error("the money box {} sells no bundle: \"{}\" names none", ID(), currentVariety->bundle);
        return;
    }
    // Asked of the store like every sale: only a completed one grants the box.
    BundleShop::Buy(*bundle);
}

void MoneyBox::Withdraw() {
    if (!IsWithdrawalAllowed()) return;
    // Only whole units above the starting count can be taken: a count of 130.5 with an initCount
    // of 100 makes 30 available.
    const auto available = static_cast<int64_t>(currentCount - currentVariety->initCount);
    const int32_t low = MinWithdrawal();
    const int32_t high = MaxWithdrawal();
    // A fixed withdrawal uses maxWithdrawal alone. Otherwise the amount is drawn between the two
    // bounds, or is the lower one when the bounds leave no range.
    const int64_t amount =
        IsFixedWithdrawal() ? high : (high <= low ? low : Engine::Random::Shared().Range(low, high + 1));
    // With 30 available and an amount of 50, 30 is taken. The floor of 0 keeps a negative bound in
    // the options from raising the count.
    const int64_t taken = std::max<int64_t>(0, std::min(available, amount));
    currentCount -= static_cast<double>(taken);
    DropReward({Item(ItemId(), static_cast<double>(taken))});
    OnWithdrawn.Raise(static_cast<double>(taken));
}

// Returns the collected currency, if asked for, followed by the items of the reached stages, with
// equal ids merged. With 120 of item 5, a stage at 50 giving 10 of item 5 and one at 100 giving 2
// of item 7, the result is 130 of item 5 and 2 of item 7; a stage at 200 is left out.
std::vector<Item> MoneyBox::GetReward(bool includeCurrency) const {
    std::vector<Item> reward;
    if (includeCurrency) reward.emplace_back(ItemId(), currentCount);
    if (!currentVariety) return reward;
    std::vector<const MoneyBoxReward*> stages;
    for (const MoneyBoxReward& stage : currentVariety->rewards)
        if (stage.stageCount <= currentCount) stages.push_back(&stage);
    // Stages may be configured in any order; sorting lists the items of lower stages first, and
    // the stable sort keeps the configured order for equal counts.
    std::stable_sort(stages.begin(), stages.end(),
                     [](const MoneyBoxReward* a, const MoneyBoxReward* b) { return a->stageCount < b->stageCount; });
    for (const MoneyBoxReward* stage : stages)
        for (const Item& item : stage->items) {
            auto same =
                std::find_if(reward.begin(), reward.end(), [&](const Item& each) { return each.id() == item.id(); });
            // The merge changes the copy in the result, not the item in the options.
            if (same != reward.end())
                same->Count(same->Count() + item.Count());
            else
                reward.push_back(item);
        }
    return reward;
}

void MoneyBox::DropReward(const std::vector<Item>& items) {
    if (PlayerItems* playerItems = PlayerItems::Get(Player::Current())) {
        // The flag spans just the AddItems call, whose item updates reach ItemsUpdate. It is
        // cleared before OnRewarded, so gains caused by listeners are treated like any others.
        droppingReward = true;
        playerItems->AddItems(&items, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden);
        droppingReward = false;
    }
    OnRewarded.Raise(items);
}

const MoneyBoxVariety* MoneyBox::GetVariety() const {
    const MoneyBoxOptions* options = Options();
    if (!options || options->varieties.empty()) return nullptr;
    // The last applicable variety wins: if the first two of three accept the player, the second is
    // chosen. If none does, the first is used regardless of its filter.
    for (auto each = options->varieties.rbegin(); each != options->varieties.rend(); ++each)
        if (each->IsApplicable()) return &*each;
    return &options->varieties.front();
}

void MoneyBox::OnActivated() {
    // A variety that is already set comes from Deserialize, so its count and end time are kept.
    // Otherwise the box starts afresh at initCount with no end scheduled.
    if (!currentVariety) {
        currentVariety = GetVariety();
        currentBundle = {};
        endTime = 0;
        currentCount = currentVariety ? currentVariety->initCount : 0;
    }
    // An endTime above 0 means the box was filled earlier. If that time has passed, the box ends
    // before it subscribes or runs the base activation; if not, the end is queued again.
    if (endTime > 0) {
        if (Clocks::time() >= endTime) {
            Deactivate();
            return;
        }
        QueueEnd();
    }
    Subscribe();
    LimitedOffer::OnActivated();
}

// Clearing the variety makes the next activation choose one anew, against the player's profile at
// that time. The formula caches stay, as they depend on the options alone.
void MoneyBox::OnDeactivated() {
    Delay::RemoveQueue(Engine::Key(this));
    currentVariety = nullptr;
    currentBundle = {};
    currentCount = 0;
    endTime = 0;
    Unsubscribe();
    LimitedOffer::OnDeactivated();
}

// Removing the handlers first prevents double subscription and lets AddCurrency call this again on
// a full box to drop the two sources of gains. The purchase handler is added in either case, since
// a box can be sold from minCount on.
void MoneyBox::Subscribe() {
    Unsubscribe();
    if (!IsFilled()) {
        Tasks::OnGlobalQuestComplete.Add(this, &MoneyBox::QuestComplete);
        PlayerItems::OnGlobalItemsUpdate.Add(this, &MoneyBox::ItemsUpdate);
    }
    GoodBundleController::OnBundlePurchased.Add(this, &MoneyBox::BundlePurchased);
}

void MoneyBox::Unsubscribe() {
    Tasks::OnGlobalQuestComplete.Remove(this, &MoneyBox::QuestComplete);
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &MoneyBox::ItemsUpdate);
    GoodBundleController::OnBundlePurchased.Remove(this, &MoneyBox::BundlePurchased);
}

// Turns a finished order into currency through the formula configured for its owner's id or,
// failing that, its category. An order that matches neither adds nothing.
void MoneyBox::QuestComplete(Tasks*, const QuestPtr& order) {
    MoneyBoxOptions* options = Options();
    if (!options || options->tasks.empty()) {
        Tasks::OnGlobalQuestComplete.Remove(this, &MoneyBox::QuestComplete);
        return;
    }
    if (!cachesBuilt) {
        for (MoneyBoxTask& row : options->tasks) {
            // emplace keeps the first row for a repeated id or category, unlike varieties, where
            // the last match wins. A row with both values set is entered in both maps.
            if (row.taskId != -1) cachedTasks.emplace(row.taskId, &row.currencyExpression);
            if (row.taskCategory != -1) cachedCategories.emplace(row.taskCategory, &row.currencyExpression);
        }
        cachesBuilt = true;
    }
    if (!order || IsFilled()) return;
    Expression* formula = nullptr;
    // A row for the exact id takes precedence over one for the category.
    if (auto byId = cachedTasks.find(order->OwnerID); byId != cachedTasks.end()) formula = byId->second;
    if (!formula)
        if (const TaskData* owner = order->Owner())
            if (auto byCategory = cachedCategories.find(owner->Category()); byCategory != cachedCategories.end())
                formula = byCategory->second;
    if (!formula) return;
    // tc and rc add up the counts of the order's tasks and rewards; tp and rp add up count times
    // final price.
    double tc = 0, tp = 0, rc = 0, rp = 0;
    for (const QuestTask& line : order->Tasks) {
        tc += line.Count();
        tp += line.Count() * ExGamePricing::FinalPrice(line.Data());
    }
    for (const std::optional<QuestReward>& line : order->Rewards) {
        if (!line) continue;
        rc += line->Count();
        rp += line->Count() * ExGamePricing::FinalPrice(line->Data());
    }
    const Player* player = Player::Current();
    // With the default formula 10 + TP / 5, an order for 4 items priced at 25 has a TP of 100 and
    // yields 30; AddCurrency then applies the multiplier, so 1.5 makes it 45. A result of zero or
    // less is ignored there.
    const int added = formula->EvaluateToInt({{"TP", tp},
                                              {"TC", tc},
                                              {"RP", rp},
                                              {"RC", rc},
                                              {"L", player ? static_cast<double>(player->level()) : 0.0},
                                              {"R", Engine::Random::Shared().Value()}});
    AddCurrency(added);
}

void MoneyBox::ItemsUpdate(int32_t id, double delta, Engine::Node*) {
    // What the box pays out is not a gain to collect again.
    if (droppingReward || delta <= 0) return;
    // Losses were turned away above, so spending the item does not lower the box. Gains count if
    // the options allow it, the item is the box's own and the box is not full.
    const MoneyBoxOptions* options = Options();
    if (options && options->refillByItemUpdate && CanAddCurrency(id)) AddCurrency(delta);
}

// The event reports every purchased bundle, so others are filtered out by comparing with the box's
// own.
void MoneyBox::BundlePurchased(GoodBundle* bundle) {
    if (!bundle || bundle != Bundle()) return;
    Delay::RemoveQueue(Engine::Key(this));
    // The reward must be worked out before Deactivate: OnDeactivated clears the count and the
    // variety that GetReward reads.
    DropReward(GetReward(true));
    OnPurchased.Raise();
    Deactivate();
}

Engine::JsonObject MoneyBox::Serialize() const {
    Engine::JsonObject saved;
    // The count is written as text, which fmt prints with enough digits for a double to be read
    // back exactly.
    saved.Set("c", fmt::format("{}", currentCount));
    saved.Set("t", endTime);
    if (currentVariety) {
        // The variety is identified by its bundle tag, not by its position, so reordering the
        // varieties does not break a save.
        saved.Set("vn", currentVariety->bundle);
        // Bundle() would store its lookup and cannot be called from a const method, so the kept
        // bundle is used if there is one and the variety is asked otherwise.
        const GoodBundle* bundle = currentBundle ? currentBundle.Get() : currentVariety->Bundle();
        saved.Set("bid", bundle ? bundle->ID() : currentVariety->bundle);
    } else {
        saved.Set("sid", -1);
    }
    return saved;
}

// Must run before activation, since OnActivated keeps the state only if a variety was restored. If
// the saved tag no longer names one, the count and end time read here are replaced by a fresh
// start.
void MoneyBox::Deserialize(const Engine::JsonObject& saved) {
    const Engine::JsonValue* count = saved.Find("c");
    currentCount = 0;
    if (count && count->IsString()) {
        char* end = nullptr;
        const std::string& text = count->AsString();
        const double read = std::strtod(text.c_str(), &end);
        // Text that does not begin with a number, or reads as infinite or not a number, leaves the
        // count at 0.
        if (end != text.c_str() && std::isfinite(read)) currentCount = read;
    } else if (count && count->IsNumber()) {
        currentCount = count->AsNumber();
    }
    const Engine::JsonValue* end = saved.Find("t");
    // A missing or non-numeric time becomes 0, which OnActivated takes as no end scheduled.
    endTime = end && end->IsNumber() ? static_cast<int64_t>(end->AsNumber()) : 0;
    currentVariety = nullptr;
    const Engine::JsonValue* name = saved.Find("vn");
    const MoneyBoxOptions* options = Options();
    if (name && name->IsString() && !name->AsString().empty() && options)
        for (auto each = options->varieties.rbegin(); each != options->varieties.rend(); ++each)
            if (each->bundle == name->AsString()) {
                // The search runs from the end, so of two varieties with the same tag the later
                // one is restored.
                currentVariety = &*each;
                break;
            }
    const Engine::JsonValue* bid = saved.Find("bid");
    // Without a saved bundle id the reference stays empty, and Bundle() looks it up from the
    // variety when first needed.
    currentBundle = {};
    if (bid && bid->IsString() && !bid->AsString().empty())
        currentBundle = Engine::Ref<GoodBundle>(BundlesController::GetBundle(bid->AsString()));
}

}  // namespace Dravik
