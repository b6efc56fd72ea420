#pragma once
// The table of limited offers and the settings of its folders.
#include <memory>
#include <string>

#include "core/conditions/UnlockCondition.h"
#include "core/formula/Expression.h"
#include "core_ext/database/DatabaseSettings.h"
#include "core_ext/database/TypedDatabase.h"
#include "economy/offers/LimitedOffer.h"

namespace Dravik {

class OfferDatabase;

/// The settings of one folder of the offers table, which makes one offer group. The formulas take `L`, the
/// current player's level.
class OfferSettings : public DatabaseSettings {
    DESCRIBED(OfferSettings, DatabaseSettings)

public:
    /// The most offers active at once; no limit (2147483647) when the formula gives 0 or less.
    int32_t MaxOfferCount() const;
    /// How many offers the group tries to keep active: the minimum within the maximum, and at least 1.
    int32_t MinOfferCount() const;
    /// How many recently ended offers random activation passes over; 0 or less for none.
    int32_t UniqueSequenceCount() const;
    bool UsePriorityGrouping() const { return usePriorityGrouping; }
    int32_t CooldownTime() const { return cooldownTime; }

    bool usePriorityGrouping = false;
    mutable Expression minOfferCount{"1"};
    mutable Expression maxOfferCount{"0"};
    mutable Expression uniqueSequenceCount{"0"};
    /// Seconds between an offer's end and the group's next activation.
    int32_t cooldownTime = 86400;

private:
    int32_t Evaluate(Expression& formula) const;
};

/// One entry of the offers table: a title, a rank in its group, when it may appear and the options of its kind.
/// An entry that is not active never becomes an offer.
class OfferData : public TypedDatabaseEntry<OfferDatabase, OfferData, OfferSettings> {
    DESCRIBED(OfferData, DatabaseEntry)

public:
    /// The title key, or the entry's name without one.
    const std::string& Title() const { return title.empty() ? Name() : title; }
    bool IsActive() const { return isActive; }
    int32_t Priority() const { return priority; }
    bool AutoStart() const { return autoStart; }
    const std::shared_ptr<IUnlockCondition>& UnlockCondition() const { return unlockCondition; }
    LimitedOfferOptions* Options() const { return options.get(); }
    /// The order of a group's entries: higher priority first, then the lower id; none comes last.
    static bool Before(const OfferData* a, const OfferData* b);

    std::string title;
    bool isActive = true;
    int32_t priority = 0;
    bool autoStart = false;
    std::shared_ptr<IUnlockCondition> unlockCondition;
    /// The editor's choice of options class; the game reads `options` only.
    std::string optionsType;
    std::shared_ptr<LimitedOfferOptions> options;
};

/// The offers table (tables/Offers.json); each folder with settings of its own is one offer group.
class OfferDatabase : public TypedDatabase<OfferDatabase, OfferData, OfferSettings> {
    DESCRIBED(OfferDatabase, Database)

public:
    /// Each entry's options name bundles and items of the other tables.
    void CheckReferences(Engine::LoadContext& context) override;
};

template <typename T>
int32_t LimitedOffer<T>::ID() const {
    return data ? data->ID() : -1;
}

template <typename T>
T* LimitedOffer<T>::Options() const {
    LimitedOfferOptions* found = data ? data->Options() : nullptr;
    if (!found) return nullptr;
    if (auto* typed = dynamic_cast<T*>(found)) return typed;
    throw std::logic_error("the offer " + data->ToString() +
                           " has options of another kind: " + found->GetType().Name());
}

}  // namespace Dravik
