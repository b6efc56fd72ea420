// The weighted lists of the order generators, and the arguments their formulas are evaluated with.
#include <algorithm>

#include "base/Describe.h"
#include "base/Random.h"
#include "core/clock/Clocks.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDataCodec.h"
#include "items/definitions/ItemDatabase.h"
#include "items/pricing/GamePricing.h"
#include "player/Player.h"
#include "tasks/orders/ArgCodec.h"
#include "tasks/orders/TaskData.h"

namespace Dravik {

DESCRIBE_NESTED(TaskData::TagItem, TaskDataTagItem)
void TaskData::TagItem::Describe(Engine::Type<TagItem>& type) {
    type.Field("Item", &TagItem::Item);
    type.Field("TagMask", &TagItem::TagMask);
    type.Field("TagMaskNegate", &TagItem::TagMaskNegate);
}

// The interval bounds inherited from the base are not bound here, because parsing computes them
// anew.
DESCRIBE_NESTED(TaskData::WeightedItems, TaskDataWeightedItems)
void TaskData::WeightedItems::Describe(Engine::Type<WeightedItems>& type) {
    type.Field("Weight", &WeightedItems::Weight);
    type.Field("MaxCount", &WeightedItems::MaxCount);
    type.Field("Arguments", &WeightedItems::Arguments);
    type.Field("minLevel", &WeightedItems::minLevel);
    type.Field("Size", &WeightedItems::Size);
    type.Field("Visibility", &WeightedItems::Visibility);
    type.Field("AllowDuplicates", &WeightedItems::AllowDuplicates);
    type.Field("Items", &WeightedItems::Items);
}

DESCRIBE_NESTED(TaskData::WeightedList::Limitation, TaskDataLimitation)
void TaskData::WeightedList::Limitation::Describe(Engine::Type<Limitation>& type) {
    type.Field("MaxCount", &Limitation::MaxCount);
    type.Field("TagMask", &Limitation::TagMask);
    type.Field("TagMaskNegate", &Limitation::TagMaskNegate);
}

// `lastCalculation` and `lastList` are left out: they are a runtime cache, not content.
DESCRIBE_NESTED(TaskData::WeightedList, TaskDataWeightedList)
void TaskData::WeightedList::Describe(Engine::Type<WeightedList>& type) {
    type.Field("CheckItemLevels", &WeightedList::CheckItemLevels);
    type.Field("SourceList", &WeightedList::SourceList);
    type.Field("Limitations", &WeightedList::Limitations);
}

namespace {

const std::vector<ItemData*> kNoItems;

// Returns a reference, so the case without an item table needs the lasting empty vector above
// rather than a temporary.
const std::vector<ItemData*>& ItemsByTag(int32_t mask, int32_t negate) {
    ItemDatabase* table = ItemDatabase::Instance();
    return table ? table->GetByTag(mask, negate) : kNoItems;
}

// Every change of an item's count makes its cached weights stale.
void ForgetItemWeights(Player*, int32_t id, double) {
    for (auto& [formula, weights] : TaskData::weightCaches)
        if (id >= 0 && static_cast<size_t>(id) < weights.size()) weights[static_cast<size_t>(id)] = -1;
}

// Called from the first cached weight onward; the static flag keeps the handler registered once.
// `ResetStatics` clears the weights but not this registration, so it goes on serving caches filled
// later.
void WatchItemCounts() {
    static bool watching = false;
    if (watching) return;
    watching = true;
    PlayerItems::ItemsUpdatedEventGlobal.Add(Engine::Key("TaskData.weightCaches"), &ForgetItemWeights);
}

// Evaluated from the player's level alone, without item or group arguments. The result may be
// fractional: `Use` subtracts 1 per draw and blocks at 0 or below, so a cap of 2.5 runs 1.5, 0.5,
// -0.5 and lets three positions through.
double LimitationCap(const TaskData::WeightedList::Limitation& limitation) {
    auto& formula = const_cast<ExpressionSavedArgs&>(limitation.MaxCount);
    return formula.Evaluate(Expression::Arg{"L", static_cast<double>(TaskData::ReferenceLevel())});
}

// The group's arguments, the item's, then the lists: a later argument of the same name wins.
double EvaluateInOrder(Expression& formula, const TaskData::WeightedItems* group, const Expression::Arguments* item,
                       std::initializer_list<const Expression::Arguments*> lists) {
    // Collects into a copy, so neither the group's arguments nor the caller's lists change. Null
    // lists are skipped, which lets callers pass an optional `custom` straight through.
    Expression::Arguments all = group ? group->Arguments : Expression::Arguments();
    if (item) all.insert(all.end(), item->begin(), item->end());
    for (const Expression::Arguments* list : lists)
        if (list) all.insert(all.end(), list->begin(), list->end());
    return formula.Evaluate(all);
}

bool Covers(const std::vector<ItemData*>& items, const ItemData* item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

std::vector<ItemData*> TaskData::WeightedItems::GetItems() const {
    std::vector<ItemData*> found;
    for (const TagItem& tagItem : Items) {
        // A named item takes precedence and its masks are ignored; the masks count only when
        // `Item` is null. An item that is both named and tagged appears twice.
        if (tagItem.Item) {
            found.push_back(tagItem.Item);
            continue;
        }
        const auto& tagged = ItemsByTag(tagItem.TagMask, tagItem.TagMaskNegate);
        found.insert(found.end(), tagged.begin(), tagged.end());
    }
    return found;
}

const std::vector<ItemData*>& TaskData::WeightedList::Limitation::GetItems() const {
    return ItemsByTag(TagMask, TagMaskNegate);
}

// The cache must not be copied: its entries and limitations hold pointers into the source object's
// vectors, and would go on pointing there instead of into this copy.
TaskData::WeightedList::WeightedList(const WeightedList& other)
    : CheckItemLevels(other.CheckItemLevels), SourceList(other.SourceList), Limitations(other.Limitations) {}

TaskData::WeightedList& TaskData::WeightedList::operator=(const WeightedList& other) {
    if (this == &other) return *this;
    CheckItemLevels = other.CheckItemLevels;
    SourceList = other.SourceList;
    Limitations = other.Limitations;
    // The assignments above replaced the groups and limitations that the cached list points to, so
    // the old parse is dropped and the next request builds a new one.
    lastCalculation = -1;
    lastList.reset();
    return *this;
}

int32_t TaskData::ReferenceLevel() {
    const Player* player = Player::Current();
    return player ? player->level() : 1;
}

// A null item gives no arguments at all. Without a player's items, `C` and `A` are 0 rather than
// absent, so formulas can still name them.
std::vector<Expression::Arg> TaskData::GetItemInfo(ItemData* item) {
    std::vector<Expression::Arg> arguments;
    if (!item) return arguments;
    PlayerItems* items = PlayerItems::Current();
    arguments.push_back({"C", items ? items->ItemCount(item->ID()) : 0.0});
    arguments.push_back({"l", static_cast<double>(item->Level)});
    arguments.push_back({"L", static_cast<double>(ReferenceLevel())});
    arguments.push_back({"P", ExGamePricing::FinalPrice(item)});
    arguments.push_back({"E", ExGamePricing::FinalExp(item)});
    arguments.push_back({"A", items ? items->GetItemRequested(item->ID()) : 0.0});
    arguments.push_back({"RA", static_cast<double>(item->Rarity())});
    // Raised last and by reference, so a handler sees the standard arguments and can change them
    // or append its own, which win over earlier ones of the same name.
    if (!ProcessArguments.Empty()) ProcessArguments.Raise(item, arguments);
    return arguments;
}

// Replaces the held count with the count of this stack: if the player holds 20 and the stack has
// 5, `C` becomes 5. The other arguments still describe the item itself.
std::vector<Expression::Arg> TaskData::GetItemInfo(const Dravik::Item& item) {
    std::vector<Expression::Arg> arguments = GetItemInfo(item.Data());
    for (Expression::Arg& argument : arguments) {
        if (argument.Key != "C") continue;
        argument.Value = item.Count();
        break;
    }
    return arguments;
}

double TaskData::Calculate(Expression* formula, std::initializer_list<const Expression::Arguments*> lists) {
    return Calculate(formula, nullptr, lists);
}

double TaskData::Calculate(Expression* formula, const WeightedItems* group,
                           std::initializer_list<const Expression::Arguments*> lists) {
    if (!formula || !formula->IsDefined()) return 0;
    return EvaluateInOrder(*formula, group, nullptr, lists);
}

double TaskData::CalculateForItem(Expression* formula, ItemData* item, const WeightedItems* group,
                                  std::initializer_list<const Expression::Arguments*> lists) {
    // Tested before the arguments are gathered, so an undefined formula costs no price lookups and
    // raises no `ProcessArguments`.
    if (!formula || !formula->IsDefined()) return 0;
    const Expression::Arguments info = GetItemInfo(item);
    return EvaluateInOrder(*formula, group, &info, lists);
}

double TaskData::CalculateForItem(Expression* formula, const Dravik::Item& item, const WeightedItems* group,
                                  std::initializer_list<const Expression::Arguments*> lists) {
    if (!formula || !formula->IsDefined()) return 0;
    const Expression::Arguments info = GetItemInfo(item);
    return EvaluateInOrder(*formula, group, &info, lists);
}

double TaskData::CalculateWeightWithArguments(ExpressionSavedArgs* weightFormula, ItemData* item,
                                              const WeightedItems* group, const Expression::Arguments* custom) {
    // `W` comes after the group's and the item's arguments but before `custom`, so the group's
    // weight replaces an earlier `W` while a custom one replaces it in turn. Without a group it is
    // 1.
    const Expression::Arguments weight{{"W", group ? group->Weight : 1.0}};
    return CalculateForItem(weightFormula, item, group, {&weight, custom});
}

double TaskData::CalculateWeight(ExpressionSavedArgs* weightFormula, ItemData* item, const WeightedItems* group) {
    if (!item) return 0;
    WatchItemCounts();
    auto found = weightCaches.find(weightFormula);
    if (found == weightCaches.end()) {
        const ItemDatabase* table = ItemDatabase::Instance();
        const size_t count = table ? static_cast<size_t>(table->MaxID()) + 1 : 0;
        // Item ids index the vector directly, hence one slot more than the highest id: a `MaxID`
        // of 120 gives 121 slots. Without an item table the vector is empty, and weights are
        // computed on each call.
        found = weightCaches.emplace(weightFormula, std::vector<double>(count, -1.0)).first;
    }
    std::vector<double>& weights = found->second;
    const auto id = static_cast<size_t>(item->ID());
    // A cached 0 is a valid result and is returned. A negative weight cannot be told from the -1
    // marker, so it is computed again each time. An id outside the vector is neither read nor
    // stored.
    if (id < weights.size() && weights[id] >= 0) return weights[id];
    const double weight = CalculateWeightWithArguments(weightFormula, item, group, nullptr);
    if (id < weights.size()) weights[id] = weight;
    return weight;
}

bool TaskData::WeightedList::CanBeProduced(ItemData* item) {
    const Player* player = Player::Current();
    return item && item->CanBeProduced(player ? player->level() : 1);
}

// Lays the drawable items end to end on a weight line, one interval per entry. The returned
// reference, and pointers to its entries, hold only until a later call rebuilds the list; callers
// that consume entries need `ParseList` instead.
const TaskData::WeightedList::ParsedList& TaskData::WeightedList::ParseListCached(ExpressionSavedArgs* weightFormula,
                                                                                  const Expression::Arguments* custom) {
    // A list parsed at time 100 is served up to and including 103 and rebuilt from 104 on.
    if (lastList && Clocks::time() <= lastCalculation + 3) return *lastList;
    lastCalculation = Clocks::time();
    const bool weighted = weightFormula && weightFormula->IsDefined();
    const int32_t level = ReferenceLevel();
    ParsedList parsed;
    double sum = 0;
    for (WeightedItems& group : SourceList) {
        if (level < group.minLevel) continue;
        group.WeightLeft = sum;
        for (ItemData* item : group.GetItems()) {
            if (!item || (CheckItemLevels && !CanBeProduced(item))) continue;
            double weight = group.Weight;
            if (weighted) {
                // Custom arguments bypass the weight cache, because a weight stored under formula
                // and item id would then be handed to callers without those arguments.
                weight = custom ? CalculateWeightWithArguments(weightFormula, item, &group, custom)
                                : CalculateWeight(weightFormula, item, &group);
            }
            // Drops zero, negative and not-a-number weights alike. Each entry thus has an interval
            // of positive width, which the search in `FindRandom` and the left-bound comparison in
            // `Use` rely on.
            if (!(weight > 0)) continue;
            WeightedItem& entry = parsed.List.emplace_back();
            // Points into `SourceList`, so adding or removing groups while a parsed list is in use
            // would leave this pointer dangling.
            entry.SourceList = &group;
            entry.Item = item;
            entry.Weight = weight;
            entry.Arguments = group.Arguments;
            entry.MaxCount = group.MaxCount;
            // Weights 2, 3 and 5 give the intervals [0, 2), [2, 5) and [5, 10), and a `MaxWeight`
            // of 10.
            entry.WeightLeft = sum;
            entry.WeightRight = sum + weight;
            sum += weight;
        }
        group.WeightRight = sum;
    }
    parsed.MaxWeight = sum;
    for (const Limitation& limitation : Limitations)
        parsed.Limitations.push_back({&limitation, limitation.GetItems(), LimitationCap(limitation)});
    lastList = std::move(parsed);
    return *lastList;
}

TaskData::WeightedList::ParsedList TaskData::WeightedList::ParseList(ExpressionSavedArgs* weightFormula,
                                                                     const Expression::Arguments* custom) {
    // Copied so that `Use` can shrink the result without touching the cache. The copy still points
    // to this list's groups and limitations and must not outlive them.
    ParsedList copy = ParseListCached(weightFormula, custom);
    // The caps start afresh for every private copy.
    for (LimitationParsed& limitation : copy.Limitations) limitation.MaxCount = LimitationCap(*limitation.Owner);
    return copy;
}

// The result points into the given list, and `Use` on that list can move or erase the entry, so
// whatever is needed from it has to be copied first.
const TaskData::WeightedItem* TaskData::WeightedList::FindRandom(const ParsedList& list) {
    if (list.List.empty()) return nullptr;
    const double target = list.MaxWeight * static_cast<double>(Engine::Random::Shared().Value());
    size_t low = 0;
    size_t high = list.List.size() - 1;
    // Binary search over intervals sorted from left to right. With [0, 2), [2, 5), [5, 10), a draw
    // of 0.45 gives target 4.5 and hits the middle entry at once; a draw of 0.1 gives 1, which
    // lies left of the middle, so the range narrows to the first two and then finds [0, 2).
    while (low < high) {
        const size_t middle = (low + high) / 2;
        const WeightedItem& entry = list.List[middle];
        if (entry.WeightLeft <= target && target < entry.WeightRight) return &entry;
        if (target >= entry.WeightRight) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // One entry left: it holds the target, or the target is the very end of the line (a draw of 1), which no
    // half-open interval holds; the last entry takes it.
    return &list.List[low];
}

ItemData* TaskData::WeightedList::FindRandom(ExpressionSavedArgs* weightFormula) {
    const WeightedItem* found = FindRandom(ParseListCached(weightFormula, nullptr));
    return found ? found->Item : nullptr;
}

// An item supplied by several groups has several entries; the first in list order is returned, and
// null when there is none.
const TaskData::WeightedItem* TaskData::WeightedList::Find(const ParsedList& list, const ItemData* item) {
    for (const WeightedItem& entry : list.List)
        if (entry.Item == item) return &entry;
    return nullptr;
}

// The pointer refers to the cached list, so it becomes invalid when that list is next rebuilt.
const TaskData::WeightedItem* TaskData::WeightedList::Find(const ItemData* item, ExpressionSavedArgs* weightFormula) {
    return Find(ParseListCached(weightFormula, nullptr), item);
}

double TaskData::WeightedList::GetTotalWeight(ExpressionSavedArgs* weightFormula, const Expression::Arguments* custom) {
    return ParseListCached(weightFormula, custom).MaxWeight;
}

// Reads the groups directly, without weights or the cache, so items whose weight would be 0 are
// included and duplicates stay.
std::vector<ItemData*> TaskData::WeightedList::GetItems() const {
    std::vector<ItemData*> found;
    for (const WeightedItems& group : SourceList)
        for (ItemData* item : group.GetItems())
            if (item && (!CheckItemLevels || CanBeProduced(item))) found.push_back(item);
    return found;
}

void TaskData::WeightedList::ParsedList::Use(const WeightedItem& entry) {
    // `entry` may refer to an element of `List`, which the loop below shifts and erases, so its
    // identity is copied out before anything changes.
    const WeightedItems* group = entry.SourceList;
    const ItemData* item = entry.Item;
    const double drawnLeft = entry.WeightLeft;
    // One item can fall under several limitations, and a draw counts against all of them.
    for (LimitationParsed& limitation : Limitations)
        if (Covers(limitation.Items, item)) limitation.MaxCount -= 1;
    // Runs from back to front: an erasure moves only entries already visited, so each candidate is
    // still compared with its original left bound and no index is skipped.
    for (size_t x = List.size(); x-- > 0;) {
        WeightedItem& candidate = List[x];
        // Each entry carries its own copy of the group's count, so all entries of the group are
        // lowered together. With a `MaxCount` of 2, the second draw takes them all to 0 and the
        // whole group leaves.
        if (candidate.SourceList == group) candidate.MaxCount = static_cast<int16_t>(candidate.MaxCount - 1);
        bool blocked = false;
        for (size_t l = Limitations.size(); l-- > 0 && !blocked;)
            blocked = Limitations[l].MaxCount <= 0 && Covers(Limitations[l].Items, candidate.Item);
        // The left bound separates two entries for the same item in the same group, so only the
        // one actually drawn counts as used up.
        const bool isDrawn =
            candidate.SourceList == group && candidate.Item == item && candidate.WeightLeft == drawnLeft;
        const bool duplicatesAllowed = group && group->AllowDuplicates;
        // The drawn entry leaves after one draw unless its group allows duplicates, in which case
        // it stays until the group's count or a cap runs out.
        if (!blocked && !(isDrawn && !duplicatesAllowed) && candidate.MaxCount >= 1) continue;
        const double weight = candidate.Weight;
        MaxWeight -= weight;
        // Closes the gap: removing [2, 5) from [0, 2), [2, 5), [5, 10) moves the last interval to
        // [2, 7) and lowers `MaxWeight` to 7, so a later draw cannot land in a hole.
        for (size_t after = x + 1; after < List.size(); ++after) {
            List[after].WeightLeft -= weight;
            List[after].WeightRight -= weight;
        }
        List.erase(List.begin() + static_cast<std::ptrdiff_t>(x));
    }
    // Spent caps can go only after the loop, which needed them to remove the entries they cover;
    // with those entries gone, the caps have nothing left to block.
    std::erase_if(Limitations, [](const LimitationParsed& limitation) { return limitation.MaxCount <= 0; });
}

}  // namespace Dravik
