/*
 * Describes the room content types to the engine's type system, answers lookups on a room's
 * content and checks that content for broken references. The room data ties its records together
 * by plain strings: parts name slots, groups and stages name items, and the lookups resolve those
 * names by linear search when asked, with no index to keep up to date. Most lookups return
 * pointers into the room's own vectors, so changing those vectors can leave such a pointer
 * dangling. CheckReferences walks the table, takes the rule texts from RuleProblems for each room
 * and adds the checks that need other rooms or the sprite atlases.
 */
#include "rooms/model/RoomData.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/Describe.h"
#include "base/Log.h"
#include "items/values/ItemCodec.h"

namespace Dravik {

// In this and the following Describe methods the quoted name is separate from the member it is
// paired with. Renaming a member leaves its described name as it was, and a new member stays
// undescribed until it gets its own line here.
DESCRIBE(ItemPart)
void ItemPart::Describe(Engine::Type<ItemPart>& type) {
    type.Field("item", &ItemPart::item);
    type.Field("slot", &ItemPart::slot);
    type.Field("image", &ItemPart::image);
    type.Field("position", &ItemPart::position);
    type.Field("size", &ItemPart::size);
}

DESCRIBE(ItemVariant)
void ItemVariant::Describe(Engine::Type<ItemVariant>& type) {
    type.Field("name", &ItemVariant::name);
    type.Field("parts", &ItemVariant::parts);
    type.Field("icon", &ItemVariant::icon);
}

DESCRIBE(RoomItem)
void RoomItem::Describe(Engine::Type<RoomItem>& type) {
    type.Field("name", &RoomItem::name);
    type.Field("variants", &RoomItem::variants);
    type.Field("appearEffect", &RoomItem::appearEffect);
}

DESCRIBE(RoomStageSimple)
void RoomStageSimple::Describe(Engine::Type<RoomStageSimple>& type) {
    type.Field("name", &RoomStageSimple::name);
    type.Field("level", &RoomStageSimple::level);
}

using ItemState = RoomItemGroup::ItemState;
using LockType = RoomItemGroup::LockType;
// The names and numbers repeat the enum in the header by hand, so a new or renumbered state has to
// be changed in both places. The aliases above let these macros, and the switch in RuleProblems,
// use the short enum names.
DESCRIBE_ENUM(ItemState, {"Broken", 0}, {"Empty", 1}, {"Repaired", 2}, {"Upgraded", 3}, {"ForcedVariant", 4})
DESCRIBE_ENUM(LockType, {"price", 0}, {"video", 1})

DESCRIBE_NESTED(RoomItemGroup::ItemUpgrade, RoomItemUpgrade)
void RoomItemGroup::ItemUpgrade::Describe(Engine::Type<ItemUpgrade>& type) {
    type.Field("item", &ItemUpgrade::item);
    type.Field("change", &ItemUpgrade::change);
    // RuleProblems reads this only when `change` is ForcedVariant; with the other states its
    // content goes unchecked there.
    type.Field("forcedVariant", &ItemUpgrade::forcedVariant);
}

DESCRIBE_NESTED(RoomItemGroup::ItemLevel, RoomItemLevel)
void RoomItemGroup::ItemLevel::Describe(Engine::Type<ItemLevel>& type) {
    type.Field("itemStates", &ItemLevel::itemStates);
    type.Field("prerequisites", &ItemLevel::prerequisites);
    type.Field("icon", &ItemLevel::icon);
}

DESCRIBE_NESTED(RoomItemGroup::LockedStepVariant, RoomLockedStepVariant)
void RoomItemGroup::LockedStepVariant::Describe(Engine::Type<LockedStepVariant>& type) {
    type.Field("variant", &LockedStepVariant::variant);
    type.Field("lockType", &LockedStepVariant::lockType);
    type.Field("price", &LockedStepVariant::price);
}

DESCRIBE(RoomItemGroup)
void RoomItemGroup::Describe(Engine::Type<RoomItemGroup>& type) {
    type.Field("name", &RoomItemGroup::name);
    type.Field("itemList", &RoomItemGroup::itemList);
    type.Field("levels", &RoomItemGroup::levels);
    type.Field("lockedVariants", &RoomItemGroup::lockedVariants);
    type.Field("bubbleNode", &RoomItemGroup::bubbleNode);
    type.Field("cameraNode", &RoomItemGroup::cameraNode);
    type.Field("mainBubbleIndex", &RoomItemGroup::mainBubbleIndex);
}

DESCRIBE(RoomStage)
void RoomStage::Describe(Engine::Type<RoomStage>& type) {
    type.Field("name", &RoomStage::name);
    type.Field("level", &RoomStage::level);
    type.Field("nameTag", &RoomStage::nameTag);
    type.Field("useSounds", &RoomStage::useSounds);
    type.Field("soundOnStageCompleteTag", &RoomStage::soundOnStageCompleteTag);
    type.Field("useDelayOnStageComplete", &RoomStage::useDelayOnStageComplete);
    type.Field("delayOnComplete", &RoomStage::delayOnComplete);
    type.Field("skippableStage", &RoomStage::skippableStage);
    // Names a stage without a level. RuleProblems looks it up only when `skippableStage` is set.
    type.Field("completedStagePrerequisite", &RoomStage::completedStagePrerequisite);
    type.Field("price", &RoomStage::price);
    type.Field("stepReward", &RoomStage::stepReward);
}

DESCRIBE(RoomReward)
void RoomReward::Describe(Engine::Type<RoomReward>& type) {
    type.Field("stepCount", &RoomReward::stepCount);
    type.Field("items", &RoomReward::items);
}

DESCRIBE_NESTED(SlotEffects::Settings, SlotEffectSettings)
void SlotEffects::Settings::Describe(Engine::Type<Settings>& type) {
    type.Field("duration", &Settings::duration);
    type.Field("cycleDelay", &Settings::cycleDelay);
    type.Field("useColors", &Settings::useColors);
    type.Field("startColor", &Settings::startColor);
    type.Field("endColor", &Settings::endColor);
    type.Field("mode", &Settings::mode);
    type.Field("useSize", &Settings::useSize);
    type.Field("size", &Settings::size);
    type.Field("useSlide", &Settings::useSlide);
    type.Field("slide", &Settings::slide);
}

DESCRIBE_NESTED(SlotEffects::AppearEffect, SlotAppearEffect)
void SlotEffects::AppearEffect::Describe(Engine::Type<AppearEffect>& type) {
    type.Field("name", &AppearEffect::name);
    type.Field("effectOrder", &AppearEffect::effectOrder);
}

DESCRIBE(SlotEffects)
void SlotEffects::Describe(Engine::Type<SlotEffects>& type) {
    type.Field("cleanPreview", &SlotEffects::cleanPreview);
    type.Field("buildPreview", &SlotEffects::buildPreview);
    type.Field("appearEffects", &SlotEffects::appearEffects);
}

DESCRIBE(RoomSlot)
void RoomSlot::Describe(Engine::Type<RoomSlot>& type) {
    type.Field("part", &RoomSlot::part);
    type.Field("item", &RoomSlot::item);
}

DESCRIBE(RoomCategorySettings)
void RoomCategorySettings::Describe(Engine::Type<RoomCategorySettings>& type) {
    type.Field("effects", &RoomCategorySettings::effects);
    type.Field("useScrollerMode", &RoomCategorySettings::useScrollerMode);
}

DESCRIBE(RoomData)
void RoomData::Describe(Engine::Type<RoomData>& type) {
    type.Field("LockedIcon", &RoomData::LockedIcon);
    type.Field("FinishIcon", &RoomData::FinishIcon);
    type.Field("atlases", &RoomData::atlases);
    type.Field("jsonPath", &RoomData::jsonPath);
    type.Field("importOffset", &RoomData::importOffset);
    type.Field("defaultUnlock", &RoomData::defaultUnlock);
    type.Field("is3DRoom", &RoomData::is3DRoom);
    type.Field("slots", &RoomData::slots);
    type.Field("items", &RoomData::items);
    type.Field("defaultVariant", &RoomData::defaultVariant);
    type.Field("itemGroups", &RoomData::itemGroups);
    type.Field("stepChoice", &RoomData::stepChoice);
    type.Field("stages", &RoomData::stages);
    type.Field("rewards", &RoomData::rewards);
}

// The table itself describes no fields; the settings that effects() reads are described by
// RoomCategorySettings.
DESCRIBE(RoomDatabase)
void RoomDatabase::Describe(Engine::Type<RoomDatabase>&) {}

// The comparison is exact, including case, and an item without variants answers false.
bool RoomItem::GotVariant(const std::string& variant) const {
    return std::any_of(variants.begin(), variants.end(), [&](const ItemVariant& v) { return v.name == variant; });
}

std::string RoomStageSimple::displayName() const { return fmt::format("{} to level {}", name, level); }

// A null result means the variant has no lock entry, which RuleProblems takes as free to choose.
// If a variant is listed twice, its first lock counts.
const RoomItemGroup::LockedStepVariant* RoomItemGroup::ItemVariantUnlock(const std::string& variant) const {
    for (const LockedStepVariant& lock : lockedVariants)
        if (lock.variant == variant) return &lock;
    return nullptr;
}

// Out-of-range indices are clamped instead of rejected. With three levels, index 2 gives
// levels[1], index 9 gives levels[2], and 0 or a negative index gives levels[0].
Engine::SpriteHandle RoomItemGroup::mainIcon() const {
    if (levels.empty()) return {};
    // Must come before the cast below: 0 would wrap around when 1 is subtracted, and a negative
    // index would turn into a huge size_t and pick the last level.
    if (mainBubbleIndex < 1) return levels[0].icon;
    const size_t index = std::min(static_cast<size_t>(mainBubbleIndex), levels.size()) - 1;
    return levels[index].icon;
}

// Three steps of 0.1 give 0.33 seconds, and an effect without steps gives 0. Only `duration` is
// counted; `cycleDelay` does not enter the sum.
float SlotEffects::AppearEffect::duration() const {
    float total = 0;
    for (const Settings& step : effectOrder) total += step.duration + 0.01f;
    return total;
}

const SlotEffects::AppearEffect* SlotEffects::GetAppearEffect(const std::string& name) const {
    for (const AppearEffect& effect : appearEffects)
        if (effect.name == name) return &effect;
    return nullptr;
}

// For callers that need only the slot: the variant is parsed into a local and dropped, but a name
// without a variant token is still logged.
RoomSlot::RoomSlot(const std::string& spriteName) {
    std::string variant;
    ParceSlot(spriteName, variant);
}

// Overwrites the caller's `variant` in either case, with the token found or with "error".
RoomSlot::RoomSlot(const std::string& spriteName, std::string& variant) { ParceSlot(spriteName, variant); }

// The pattern is compiled on the first call and shared afterwards, since building a regex is
// costly. It accepts "p1" and "part12" but not "part" or "P1"; ParceSlot tests the token before
// lowering its case, so an upper-case suffix is not taken as a part.
const std::regex& RoomSlot::partChecker() {
    static const std::regex pattern("^p(art)?\\d+$");
    return pattern;
}

// Maps one character to one character, so "Big  Sofa" with two blanks becomes "big__sofa".
// Cleaning a clean name changes nothing, which lets RuleProblems test a room name by comparing it
// with its cleaned form.
std::string RoomSlot::CleanName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        // The cast to unsigned char is required: the character functions are undefined for
        // negative values, which bytes outside ASCII have where char is signed.
        if (std::isspace(static_cast<unsigned char>(c)))
            out += '_';
        else
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Splits the name at underscores and takes it apart from the end: first the part suffix, then the
// variant, and what remains is the item. "Old Chair_v1_p2" splits into "Old Chair", "v1" and "p2",
// giving suffix "_p2", variant "v1", item "old_chair" and part "old_chair_p2".
void RoomSlot::ParceSlot(const std::string& spriteName, std::string& variant) {
    std::vector<std::string> tokens;
    size_t start = 0;
    // Yields at least one token, even for an empty name. Doubled or trailing underscores yield
    // empty tokens, which keeps them in place when the item name is joined again.
    for (;;) {
        const size_t cut = spriteName.find('_', start);
        tokens.push_back(spriteName.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    std::string suffix;
    // The suffix has to go first, because the variant is expected in the last remaining token.
    if (!tokens.empty() && std::regex_match(tokens.back(), partChecker())) {
        suffix = "_" + CleanName(tokens.back());
        tokens.pop_back();
    }
    // Both guards are needed: a name such as "p1" has no token left after the suffix is removed,
    // and a name ending in an underscore leaves an empty last token.
    if (!tokens.empty() && !tokens.back().empty() && tokens.back()[0] == 'v') {
        variant = tokens.back();
        tokens.pop_back();
    } else {
        // The last token is not removed here, so it stays in the item name: "sofa_part1" still
        // gives item "sofa" and part "sofa_part1", with variant "error".
        variant = "error";
        Engine::Log::Error("Wrong name structure! {}", spriteName);
    }
    std::string joined;
    for (size_t i = 0; i < tokens.size(); ++i) joined += (i ? "_" : "") + tokens[i];
    item = CleanName(joined);
    // Without a suffix the part key equals the item name, so "Lamp_v0" gives "lamp" for both.
    part = item + suffix;
}

const RoomItem* RoomData::GetItem(const std::string& name) const {
    for (const RoomItem& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

const RoomItemGroup* RoomData::GetGroup(const std::string& name) const {
    for (const RoomItemGroup& group : itemGroups)
        if (group.name == name) return &group;
    return nullptr;
}

// Compares the name only. Stages of one group share its name and differ by level, so this answers
// the first one declared, whatever its level.
const RoomStage* RoomData::GetStage(const std::string& name) const {
    for (const RoomStage& stage : stages)
        if (stage.name == name) return &stage;
    return nullptr;
}

const ItemVariant* RoomData::GetItemVariant(const std::string& item, const std::string& variant) const {
    // Turned away before the search, so a variant whose own name is empty cannot be found this
    // way.
    if (variant.empty()) return nullptr;
    const RoomItem* found = GetItem(item);
    if (!found) return nullptr;
    for (const ItemVariant& look : found->variants)
        if (look.name == variant) return &look;
    return nullptr;
}

// Returns a reference and so has no way to answer "none"; an unknown item throws
// std::runtime_error, where GetItem would return null.
const std::vector<ItemVariant>& RoomData::GetVariants(const std::string& item) const {
    const RoomItem* found = GetItem(item);
    if (!found) throw std::runtime_error(fmt::format("Room {} has no item {}", Name(), item));
    return found->variants;
}

// With variants v0, v1 and v2 and the default v0 the answer is v1; with the default v1 it is v0.
// An unknown item also yields the default, so the result does not tell whether the item exists.
std::string RoomData::GetMinorUpgrade(const std::string& item) const {
    const RoomItem* found = GetItem(item);
    if (!found) return defaultVariant;
    for (const ItemVariant& look : found->variants)
        if (look.name != defaultVariant) return look.name;
    return defaultVariant;
}

std::vector<std::string> RoomData::GetFullPartList(const std::string& item) const {
    std::vector<std::string> parts;
    for (const RoomSlot& slot : slots)
        if (slot.item == item) parts.push_back(slot.part);
    return parts;
}

// Needs the exact step count. The argument type picks the overload: an int32_t comes here, a float
// is compared as a share of the stages, and a double is ambiguous and does not compile.
const std::vector<Item>* RoomData::GetReward(int32_t stepCount) const {
    for (const RoomReward& reward : rewards)
        if (reward.stepCount == stepCount) return &reward.items;
    return nullptr;
}

// With 10 stages, a reward at 5 has the share 0.5, so 0.45 finds it and 0.62 does not. Where
// several rewards lie within the tolerance, the first declared one wins, not the nearest.
const std::vector<Item>* RoomData::GetReward(float stepValue) const {
    const float count = static_cast<float>(stages.size());
    for (const RoomReward& reward : rewards) {
        // A room without stages divides by zero in floating point, giving infinity or NaN. Neither
        // passes the comparison below, so the result is null.
        const float share = static_cast<float>(reward.stepCount) / count;
        if (std::fabs(share - stepValue) < 0.1f) return &reward.items;
    }
    return nullptr;
}

std::vector<Item> RoomData::GetRemainingReward(int32_t stepCount, bool skipDuplicates) const {
    std::vector<Item> out;
    for (const RoomReward& reward : rewards) {
        // A reward exactly at `stepCount` counts as already passed: with rewards at 3, 5 and 8 and
        // a count of 3, those at 5 and 8 are collected.
        if (reward.stepCount <= stepCount) continue;
        if (skipDuplicates)
            Item::AddItemsToListWithoutDuplicates(reward.items, out);
        else
            out.insert(out.end(), reward.items.begin(), reward.items.end());
    }
    return out;
}

RoomData* RoomDatabase::GetByName(const std::string& name) const {
    // Entries of the table may be null and are skipped, as in CheckReferences.
    for (RoomData* room : TypedEntries())
        if (room && room->Name() == name) return room;
    return nullptr;
}

// The static defaults outlive the call, so a reference to them can be returned. The table is
// looked up on each call, so settings that become available later are used from then on.
const SlotEffects& RoomDatabase::effects() {
    static const SlotEffects defaults;
    RoomDatabase* table = Instance();
    RoomCategorySettings* settings = table ? table->DefaultSettings() : nullptr;
    return settings ? settings->effects : defaults;
}

// Collects problems instead of stopping at the first, so one run shows all that it finds. It reads
// only the given room; checks across rooms or against atlases belong to CheckReferences.
std::vector<std::string> RoomDatabase::RuleProblems(const RoomData& room) {
    std::vector<std::string> problems;
    auto report = [&problems](std::string text) { problems.push_back(std::move(text)); };
    const std::string& standard = room.defaultVariant;

    if (room.Name() != RoomSlot::CleanName(room.Name()))
        report(fmt::format("the room's name \"{}\" is its save key and text key: lower case, without blanks",
                           room.Name()));
    // Parts refer to a slot by its `part` key, not by its item, so those keys are gathered once
    // for the lookups below.
    std::set<std::string> slotKeys;
    for (const RoomSlot& slot : room.slots) slotKeys.insert(slot.part);
    for (const RoomItem& item : room.items)
        for (const ItemVariant& look : item.variants)
            for (const ItemPart& part : look.parts)
                if (!slotKeys.contains(part.slot))
                    report(fmt::format("items/{}/{}: the part {} names the slot \"{}\" that the room lacks", item.name,
                                       look.name, part.image, part.slot));

    for (const RoomItemGroup& group : room.itemGroups) {
        const std::string where = "itemGroups/" + group.name;
        // May be null. The checks below that need the main item test for this, so the walk
        // continues through the rest of the group.
        const RoomItem* main = room.GetItem(group.name);
        if (!main) report(fmt::format("{}: no item is named like the group", where));
        if (std::find(group.itemList.begin(), group.itemList.end(), group.name) == group.itemList.end())
            report(fmt::format("{}: itemList does not hold the group's own item", where));
        for (const std::string& name : group.itemList)
            if (!room.GetItem(name)) report(fmt::format("{}: itemList names \"{}\", which is no item", where, name));
        for (const auto& lock : group.lockedVariants)
            if (main && !main->GotVariant(lock.variant))
                report(fmt::format("{}: the locked variant \"{}\" is no variant of its item", where, lock.variant));
        for (size_t level = 0; level < group.levels.size(); ++level) {
            // Levels are numbered from 1 in messages, as in RoomStage::level, while the vector
            // starts at 0.
            const std::string at = fmt::format("{}/level {}", where, level + 1);
            // Becomes true once some item of this level is Upgraded, and is evaluated after the
            // item loop.
            bool chooser = false;
            for (const RoomItemGroup::ItemUpgrade& upgrade : group.levels[level].itemStates) {
                const RoomItem* item = room.GetItem(upgrade.item);
                if (!item) {
                    report(fmt::format("{}: changes \"{}\", which is no item", at, upgrade.item));
                    // The checks below dereference `item`, so an unknown one has to be left here.
                    continue;
                }
                // True when the item has at least one look besides the default; false also for an
                // item without variants.
                const bool other = std::any_of(item->variants.begin(), item->variants.end(),
                                               [&](const ItemVariant& v) { return v.name != standard; });
                switch (upgrade.change) {
                    case ItemState::Repaired:
                    case ItemState::Upgraded:
                        if (!other)
                            report(
                                fmt::format("{}: \"{}\" has no variant but the default, so the stage can never "
                                            "complete",
                                            at, upgrade.item));
                        // Only Upgraded offers a choice of looks; Repaired shares the check above
                        // but does not demand a free variant. The `||` keeps a true value set by
                        // an earlier item.
                        chooser = chooser || upgrade.change == ItemState::Upgraded;
                        break;
                    case ItemState::ForcedVariant:
                        // With the default v0 and variants v0 and v1, forcing v1 passes, while v0
                        // and an unknown v7 are both reported.
                        if (upgrade.forcedVariant == standard || !item->GotVariant(upgrade.forcedVariant))
                            report(
                                fmt::format("{}: \"{}\" is forced to \"{}\", which must be a variant of it other "
                                            "than the default",
                                            at, upgrade.item, upgrade.forcedVariant));
                        break;
                    case ItemState::Empty:
                        if (!item->GotVariant(standard))
                            report(fmt::format("{}: \"{}\" is emptied but has no default variant \"{}\" to start in",
                                               at, upgrade.item, standard));
                        break;
                    // Asks nothing beyond the item's existence, which was checked above.
                    case ItemState::Broken: break;
                }
            }
            // Tests the looks of the group's main item, even when another item of the level is the
            // one marked Upgraded. With v0 as default and v1 and v2 both in `lockedVariants` the
            // level is reported; removing either lock satisfies it.
            if (chooser && main) {
                const bool free = std::any_of(main->variants.begin(), main->variants.end(), [&](const ItemVariant& v) {
                    return v.name != standard && !group.ItemVariantUnlock(v.name);
                });
                if (!free) report(fmt::format("{}: a choice of looks without a free variant", at));
            }
        }
    }
    for (const RoomStage& stage : room.stages) {
        const std::string where = fmt::format("stages/{} {}", stage.name, stage.level);
        // The null test has to stay ahead of the level test, which reads the group's levels. For a
        // group with three levels, stage levels 1 to 3 pass and 0 and 4 are reported; the separate
        // test for values below 1 is what catches 0.
        const RoomItemGroup* group = room.GetGroup(stage.name);
        if (!group)
            report(fmt::format("{}: no group is named like the stage", where));
        else if (stage.level < 1 || static_cast<size_t>(stage.level) > group->levels.size())
            report(fmt::format("{}: the group has {} levels", where, group->levels.size()));
        // Tested apart from the group, so a stage that lacks both gets two messages.
        if (!room.GetItem(stage.name)) report(fmt::format("{}: no item is named like the stage", where));
        if (stage.skippableStage && !room.GetStage(stage.completedStagePrerequisite))
            report(
                fmt::format("{}: skippable after \"{}\", which is no stage", where, stage.completedStagePrerequisite));
    }
    // With 8 stages, counts 1 to 8 pass and 0 or 9 is reported. In a room without stages every
    // reward is reported.
    for (const RoomReward& reward : room.rewards)
        if (reward.stepCount < 1 || static_cast<size_t>(reward.stepCount) > room.stages.size())
            report(fmt::format("rewards: a reward at {} finished stages of {}", reward.stepCount, room.stages.size()));
    return problems;
}

// Runs over the whole table because duplicate names show only across rooms; the rule and sprite
// checks are then made room by room.
void RoomDatabase::CheckReferences(Engine::LoadContext& context) {
    std::set<std::string> names;
    for (RoomData* room : TypedEntries()) {
        if (!room) continue;
        // Has to be a named local declared before the first Error of the iteration: it lives until
        // the loop body ends, whereas an unnamed temporary would be destroyed at once.
        Engine::LoadContext::Scope scope(context, room->Name());
        // insert() reports false in `second` when the name is already held, so the first room of a
        // name passes and each later one gets the error.
        if (!names.insert(room->Name()).second) context.Error("a second room of this name: names are save keys");
        for (const std::string& problem : RuleProblems(*room)) context.Error(problem);
        // Parts and choice buttons name sprites of the room's own atlases, without the atlas.
        std::vector<std::string> paths = room->atlases.empty() ? std::vector<std::string>{room->Name()} : room->atlases;
        // One atlas that has the sprite is enough. `paths` is never empty, as the room's own name
        // stands in for an empty atlas list; none_of over an empty list would be true and report
        // each image as missing.
        auto missing = [&paths](const std::string& image) {
            return std::none_of(paths.begin(), paths.end(), [&image](const std::string& atlas) {
                return !Engine::SpriteHandle::Problem(atlas + "/" + image);
            });
        };
        // Shared by parts and icons but new for each room, so a missing sprite used by five looks
        // gives one error, placed at its first use. `missing` is tested before the insert so that
        // only missing names enter the set.
        std::set<std::string> reported;
        for (const RoomItem& item : room->items)
            for (const ItemVariant& look : item.variants) {
                for (const ItemPart& part : look.parts)
                    if (missing(part.image) && reported.insert(part.image).second)
                        context.Error(fmt::format("items/{}/{}: no atlas of the room has the sprite \"{}\"", item.name,
                                                  look.name, part.image));
                // A look may go without an icon, so an empty name is passed over before the atlas
                // lookup.
                if (!look.icon.empty() && missing(look.icon) && reported.insert(look.icon).second)
                    context.Error(fmt::format("items/{}/{}: no atlas of the room has the icon \"{}\"", item.name,
                                              look.name, look.icon));
            }
    }
}

}  // namespace Dravik
