/*
 * Turns the loaded item table into something that can be queried: special items become pointers,
 * tags become bits, and tag queries return cached lists. OnAssetEnabled does the preparation and
 * must finish before the currency or tag methods give useful answers. The tag count fixes a mask
 * of valid bits, which GetByTag applies to its arguments before using them as a cache key.
 */
#include "items/definitions/ItemDatabase.h"

#include <stdexcept>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(ItemDatabase)

void ItemDatabase::Describe(Engine::Type<ItemDatabase>& type) {
    type.Field("basicCurrency", &ItemDatabase::basicCurrencyName);
    type.Field("bankCurrency", &ItemDatabase::bankCurrencyName);
    type.Field("exp", &ItemDatabase::expName);
    type.Field("secondaryCurrency", &ItemDatabase::secondaryCurrencyName);
    type.Field("Tags", &ItemDatabase::Tags);
    type.Field("RarityTags", &ItemDatabase::RarityTags);
    type.Field("Presets", &ItemDatabase::Presets);
}

void ItemDatabase::OnAssetEnabled() {
    Database::OnAssetEnabled();
    Engine::LoadContext context(Path() + ".json");
    // An empty name leaves the special item null without an error. An unknown name is recorded
    // under its field, and loading goes on, so that ThrowIfErrors can report several mistakes
    // together.
    const auto resolve = [&](const char* field, const std::string& name) -> ItemData* {
        if (name.empty()) return nullptr;
        ItemData* item = (*this)[std::string_view(name)];
        if (!item) {
            Engine::LoadContext::Scope scope(context, field);
            context.Error("no item named \"" + name + "\"");
        }
        return item;
    };
    basicCurrency = resolve("basicCurrency", basicCurrencyName);
    bankCurrency = resolve("bankCurrency", bankCurrencyName);
    exp = resolve("exp", expName);
    secondaryCurrency = resolve("secondaryCurrency", secondaryCurrencyName);
    if (Tags.size() > 31) {
        Engine::LoadContext::Scope scope(context, "Tags");
        context.Error("at most 31 tags");
    }
    context.ThrowIfErrors();
    CalculateEraser();
    for (DatabaseSettings* group : Database::GetSettings()) {
        if (auto* settings = dynamic_cast<ItemCategorySettings*>(group)) settings->CompleteDescriptions();
    }
    // Lists cached earlier may hold items or masks from before this load.
    tag2Items.clear();
}

void ItemDatabase::CalculateEraser() {
    const int32_t bits = static_cast<int32_t>(Tags.size() % 32);
    // Sets one bit per defined tag: 3 tags give 7. The unsigned shift keeps the result in range up
    // to 31 tags, where it is the largest int32_t.
    eraser = bits == 0 ? 0 : static_cast<int32_t>((1u << bits) - 1u);
}

double ItemDatabase::SoftToHard() const { return 1 / HardToSoft(); }

double ItemDatabase::HardToSoft() const {
    if (!bankCurrency || bankCurrency->BasicPrice == 0) {
        throw std::runtime_error("the item table has no gem item with a price");
    }
    // With a gem priced at 100, this gives 100 coins per gem and SoftToHard gives 0.01. The zero
    // check above also protects that division.
    return bankCurrency->BasicPrice;
}

int32_t ItemDatabase::TagIndex(std::string_view tag) const {
    // If a tag is listed twice, the last index wins. The decrement inside the test lets the
    // unsigned counter stop cleanly at 0.
    for (size_t i = Tags.size(); i-- > 0;) {
        if (Tags[i] == tag) return static_cast<int32_t>(i);
    }
    return -1;
}

const std::vector<ItemData*>& ItemDatabase::GetByTag(int32_t tagMask, int32_t exclusiveTagMask) {
    // An inclusive mask of 0 would match every item that is not excluded, so it is answered before
    // the search.
    if (tagMask == 0) return nullResult;
    const TagPair key(ValidateTagMask(tagMask), ValidateTagMask(exclusiveTagMask));
    if (auto it = tag2Items.find(key); it != tag2Items.end()) return it->second;
    std::vector<ItemData*> found;
    for (ItemData* item : TypedEntries()) {
        // With inclusive 3 and exclusive 4, a TagMask of 3 matches, 1 lacks a bit, and 7 carries
        // the excluded one.
        if ((item->TagMask & key.InclusiveTag) == key.InclusiveTag && (item->TagMask & key.ExclusiveTag) == 0) {
            found.push_back(item);
        }
    }
    // References into a std::map survive later insertions, so returned lists stay valid until the
    // cache is cleared. A TagMask changed after the first query is not noticed.
    return tag2Items.emplace(key, std::move(found)).first->second;
}

const std::vector<ItemData*>& ItemDatabase::GetByTag(const std::string* tag) {
    return tag ? GetByTag(std::string_view(*tag)) : nullResult;
}

const std::vector<ItemData*>& ItemDatabase::GetByTag(std::string_view tag) {
    // A tag the table does not define matches nothing.
    const int32_t index = TagIndex(tag);
    // Bits 0 to 30 match the 31-tag limit and keep the shift away from the sign bit.
    if (index < 0 || index >= 31) return nullResult;
    return GetByTag(1 << index, 0);
}

}  // namespace Dravik
