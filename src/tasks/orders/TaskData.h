#pragma once
// An order generator: what its orders may request and pay, and how it makes them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "core/formula/Expression.h"
#include "core_ext/database/TypedDatabase.h"
#include "tasks/orders/QuestInfo.h"

namespace Dravik {

class TaskDatabase;
class TaskCategorySettings;

/// One entry of the order table. `Generate` prices an order from its category's formulas and draws what it asks
/// for and pays from two weighted lists; the hand-made orders are handed out by the order store before generated
/// ones. A generator with nothing to request makes an order without lines; a formula that fails counts as 0.
class TaskData : public TypedDatabaseEntry<TaskDatabase, TaskData, TaskCategorySettings> {
    DESCRIBED(TaskData, DatabaseEntry)

public:
    using ProcessArgumentsDelegate = Engine::Event<ItemData*, Expression::Arguments&>;

    /// A drawable thing: a group of items in content, or one parsed entry of a list.
    class WeightedItemBase {
    public:
        virtual ~WeightedItemBase() = default;
        virtual std::vector<ItemData*> GetItems() const = 0;

        double Weight = 1;
        int16_t MaxCount = 1;
        Expression::Arguments Arguments;
        double WeightLeft = 0;
        double WeightRight = 0;
    };

    /// One item, or every item carrying all bits of `TagMask` and none of `TagMaskNegate`.
    class TagItem {
    public:
        DESCRIBED_STRUCT(TagItem)
        ItemData* Item = nullptr;
        int32_t TagMask = -1;
        int32_t TagMaskNegate = 0;
    };

    /// A group of a list: its items share a weight, a size in an order's budget, a lowest player level and how
    /// many positions it may supply to one order.
    class WeightedItems : public WeightedItemBase {
    public:
        DESCRIBED_STRUCT(WeightedItems)
        /// The items of the tag items in order, duplicates kept.
        std::vector<ItemData*> GetItems() const override;

        int32_t minLevel = 1;
        float Size = 1;
        QuestRewardVisibility Visibility = QuestRewardVisibility::Normal;
        bool AllowDuplicates = false;
        std::vector<TagItem> Items;
    };

    /// One entry of a parsed list: an item of a group, its weight and its half-open interval on the weight line.
    class WeightedItem : public WeightedItemBase {
    public:
        std::vector<ItemData*> GetItems() const override { return {Item}; }

        const WeightedItems* SourceList = nullptr;
        ItemData* Item = nullptr;
    };

    /// Groups of items to draw from, with caps shared across groups. Parsing is cached for three game-clock
    /// seconds, whatever formula or arguments are given meanwhile; every generation draws from a private copy.
    class WeightedList {
    public:
        DESCRIBED_STRUCT(WeightedList)

        /// Caps how many positions one order may take from the items of a tag, across groups.
        class Limitation {
        public:
            DESCRIBED_STRUCT(Limitation)
            const std::vector<ItemData*>& GetItems() const;
            ExpressionSavedArgs MaxCount{"1"};
            int32_t TagMask = -1;
            int32_t TagMaskNegate = 0;
        };
        struct LimitationParsed {
            const Limitation* Owner = nullptr;
            std::vector<ItemData*> Items;
            double MaxCount = 0;
        };
        struct ParsedList {
            /// Consumes one draw: the caps and counts it touches go down, and entries that may no longer be drawn
            /// leave, keeping the intervals contiguous.
            void Use(const WeightedItem& entry);

            std::vector<WeightedItem> List;
            double MaxWeight = 0;
            std::vector<LimitationParsed> Limitations;
            bool AllowDuplicates = false;
        };

        WeightedList() = default;
        explicit WeightedList(bool checkItemLevels) : CheckItemLevels(checkItemLevels) {}
        /// A copy has the content only; its cache starts empty.
        WeightedList(const WeightedList& other);
        WeightedList& operator=(const WeightedList& other);

        ParsedList ParseList(ExpressionSavedArgs* weightFormula, const Expression::Arguments* custom);
        const ParsedList& ParseListCached(ExpressionSavedArgs* weightFormula, const Expression::Arguments* custom);
        /// None for an empty list. A draw of exactly 1 lands on the last entry.
        static const WeightedItem* FindRandom(const ParsedList& list);
        /// A draw from the cached list, without custom arguments; nothing is consumed.
        ItemData* FindRandom(ExpressionSavedArgs* weightFormula);
        const WeightedItem* Find(const ItemData* item, ExpressionSavedArgs* weightFormula);
        static const WeightedItem* Find(const ParsedList& list, const ItemData* item);
        double GetTotalWeight(ExpressionSavedArgs* weightFormula, const Expression::Arguments* custom);
        /// The items of every group whatever its level, less those the player cannot produce yet when
        /// `CheckItemLevels` is set.
        std::vector<ItemData*> GetItems() const;
        static bool CanBeProduced(ItemData* item);

        bool CheckItemLevels = true;
        std::vector<WeightedItems> SourceList;
        std::vector<Limitation> Limitations;
        int64_t lastCalculation = -1;
        std::optional<ParsedList> lastList;
    };

    /// A chosen position while an order is built.
    struct TempItem {
        TempItem() = default;
        TempItem(const WeightedItem& entry, TaskCategorySettings& settings);
        explicit TempItem(const WeightedItem& entry) : Source(entry) {}

        Dravik::Item Item;
        WeightedItem Source;
        double CalculatedPriceTask = 0;
        double CalculatedPriceReward = 0;
    };

    TaskData() : RewardList(false) {}

    QuestPtr Generate(const Expression::Arguments* custom = nullptr) { return Generate(nullptr, false, custom); }
    /// An order whose only line is the target; none when the target is not among the request entries now.
    QuestPtr Generate(const ItemData* target, const Expression::Arguments* custom) {
        return target ? Generate(target, false, custom) : nullptr;
    }
    QuestPtr Generate(const ItemData* target, bool separateTasks, const Expression::Arguments* custom);
    /// One order of one line per requested line of a separate-task generation, each with its own rewards.
    std::vector<QuestPtr> GenerateMulti(const ItemData* target, const Expression::Arguments* custom);
    PremadeQuest& NewPremade();

    /// The category's settings, or the defaults when the table gives none.
    TaskCategorySettings& CategorySettings() const;

    static std::vector<Expression::Arg> GetItemInfo(ItemData* item);
    static std::vector<Expression::Arg> GetItemInfo(const Dravik::Item& item);
    static double Calculate(Expression* formula, std::initializer_list<const Expression::Arguments*> lists);
    static double Calculate(Expression* formula, const WeightedItems* group,
                            std::initializer_list<const Expression::Arguments*> lists);
    static double CalculateForItem(Expression* formula, ItemData* item, const WeightedItems* group,
                                   std::initializer_list<const Expression::Arguments*> lists);
    static double CalculateForItem(Expression* formula, const Dravik::Item& item, const WeightedItems* group,
                                   std::initializer_list<const Expression::Arguments*> lists);
    static double CalculateWeight(ExpressionSavedArgs* weightFormula, ItemData* item, const WeightedItems* group);
    static double CalculateWeightWithArguments(ExpressionSavedArgs* weightFormula, ItemData* item,
                                               const WeightedItems* group, const Expression::Arguments* custom);
    /// The level of the device owner's player, 1 without one; every level gate of the orders reads it.
    static int32_t ReferenceLevel();
    /// Forgets the weight cache (between content loads).
    static void ResetStatics() { weightCaches.clear(); }

    static inline ProcessArgumentsDelegate ProcessArguments;
    /// Weights by formula and item id; -1 where not computed since the item's count last changed.
    static inline std::map<const Expression*, std::vector<double>> weightCaches;

    WeightedList RequestList;
    WeightedList RewardList;
    Expression::Arguments Arguments;
    std::vector<PremadeQuest> PremadeQuests;
    int32_t premadeQuestMaxID = -1;

private:
    /// Draws positions within a size budget into `chosen`; answers the size taken.
    static float ChoosePositions(WeightedList::ParsedList& entries, float budget, int positions,
                                 TaskCategorySettings& settings, std::vector<TempItem>& chosen);
};

}  // namespace Dravik
