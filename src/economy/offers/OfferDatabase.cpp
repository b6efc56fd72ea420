/*
 * Describes the fields of the offers table, turns the folder formulas into group limits and ranks
 * entries. The limits are evaluated on each call, so they can change with the current player's
 * level.
 */
#include "economy/offers/OfferDatabase.h"

#include <algorithm>
#include <climits>

#include "base/Describe.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(OfferSettings)
DESCRIBE(OfferData)
DESCRIBE(OfferDatabase)

void OfferSettings::Describe(Engine::Type<OfferSettings>& type) {
    type.Field("usePriorityGrouping", &OfferSettings::usePriorityGrouping);
    type.Field("minOfferCount", &OfferSettings::minOfferCount);
    type.Field("maxOfferCount", &OfferSettings::maxOfferCount);
    type.Field("uniqueSequenceCount", &OfferSettings::uniqueSequenceCount);
    type.Field("cooldownTime", &OfferSettings::cooldownTime);
}

void OfferData::Describe(Engine::Type<OfferData>& type) {
    type.Field("title", &OfferData::title);
    type.Field("isActive", &OfferData::isActive);
    type.Field("priority", &OfferData::priority);
    type.Field("autoStart", &OfferData::autoStart);
    type.Field("unlockCondition", &OfferData::unlockCondition);
    type.Field("optionsType", &OfferData::optionsType);
    type.Field("options", &OfferData::options);
}

void OfferDatabase::Describe(Engine::Type<OfferDatabase>&) {}

// Without a current player `L` is 0, so the limits can still be evaluated.
int32_t OfferSettings::Evaluate(Expression& formula) const {
    const Player* player = Player::Current();
    return formula.EvaluateToInt(Expression::Arg{"L", player ? static_cast<double>(player->level()) : 0.0});
}

int32_t OfferSettings::MaxOfferCount() const {
    const int32_t count = Evaluate(maxOfferCount);
    return count > 0 ? count : INT32_MAX;
}

// The maximum caps the minimum, then 1 is the floor: formulas giving 5 and 3 yield 3, 0 and 3
// yield 1, and 5 with a maximum of 0 stays 5, since 0 means no limit.
int32_t OfferSettings::MinOfferCount() const { return std::max(1, std::min(Evaluate(minOfferCount), MaxOfferCount())); }

int32_t OfferSettings::UniqueSequenceCount() const { return Evaluate(uniqueSequenceCount); }

// A strict order, as std::stable_sort requires: an entry does not come before itself, and two
// nulls are equal. Entries with ids 9, 2 and 4 and priorities 5, 5 and 8 sort as 4, 2, 9.
bool OfferData::Before(const OfferData* a, const OfferData* b) {
    if (a == b) return false;
    if (!a || !b) return a != nullptr;
    if (a->priority != b->priority) return a->priority > b->priority;
    return a->ID() < b->ID();
}

void OfferDatabase::CheckReferences(Engine::LoadContext& context) {
    for (const OfferData* entry : TypedEntries()) {
        if (!entry || !entry->Options()) continue;
        Engine::LoadContext::Scope scope(context, entry->Name() + "/options");
        entry->Options()->CheckReferences(context);
    }
}

}  // namespace Dravik
