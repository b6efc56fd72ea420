/*
 * Finds the text and icon that describe an item for a given description type. An entry's own tag
 * and icon come first, then those of the item's category, and the icon can fall back further to
 * the parent entry or the item itself. The resolved key and icon are cached in the description,
 * which is why it is passed as non-const. The text is fetched from Language on each call, so only
 * the key is fixed.
 */
#include "items/definitions/ItemDescription.h"

#include <array>

#include "base/Describe.h"
#include "core_ext/database/DatabaseEntry.h"
#include "core_ext/localization/Language.h"
#include "items/definitions/ItemCategorySettings.h"
#include "items/definitions/ItemData.h"

namespace Dravik {

DESCRIBE(ItemDescription)

namespace {
[[maybe_unused]] const bool kDescriptionTypes =
    (Engine::RegisterEnum(typeid(ItemDescription::Type), Engine::EnumDescription{{{"info", 0}, {"info_use", 1}}}),
     true);

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // The search resumes after the inserted text, so a replacement that contains the pattern
    // cannot loop forever. The pattern must not be empty.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

/// The category's default description of a type, or null.
const ItemDescription* CategoryDefault(const ItemData& item, ItemDescription::Type type) {
    const ItemCategorySettings* settings = item.Settings();
    if (!settings) return nullptr;
    for (const ItemDescription& description : settings->DefaultDescriptions) {
        if (description.TagType == type) return &description;
    }
    return nullptr;
}

// The entry's own tag wins over the category's; with neither, the pattern is empty.
std::string KeyPattern(const ItemData& item, const ItemDescription& description) {
    if (!description.Tag.empty()) return description.Tag;
    const ItemDescription* fallback = CategoryDefault(item, description.TagType);
    return fallback ? fallback->Tag : std::string();
}

// The hook is optional; while it is unset, items have no parent.
DatabaseEntry* ParentOf(const ItemData& item) {
    return ItemDescription::GetParentEntry ? ItemDescription::GetParentEntry(item.ID()) : nullptr;
}

// Returns a reference into the item's own list, so what GetDecription caches stays with the item.
ItemDescription* Find(ItemData& item, ItemDescription::Type type) {
    for (ItemDescription& description : item.ItemDescriptions) {
        if (description.TagType == type) return &description;
    }
    return nullptr;
}
}  // namespace

void ItemDescription::Describe(Engine::Type<ItemDescription>& type) {
    type.Field("TagType", &ItemDescription::TagType);
    type.Field("Tag", &ItemDescription::Tag);
    type.Field("Icon", &ItemDescription::Icon);
}

std::string ItemDescription::TypeName(Type type) { return type == Type::info ? "info" : "info_use"; }

const std::string& ItemDescription::Defaults(Type type) {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The order must follow the index chosen below.
    static const std::array<std::string, TypeCount> defaults{"{0}_info", "{0}_info_use"};
    return defaults[type == Type::info ? 0 : 1];
}

void ItemDescription::GetDecription(const ItemData& item, ItemDescription& description, std::string& text,
                                    Engine::SpriteHandle& icon) {
    DatabaseEntry* parent = ParentOf(item);
    // For an item named "wheat", the pattern "{0}_info" becomes "wheat_info". Once a key is
    // cached, later changes to the tag, the category default or the parent do not alter it.
    if (description.cachedTag.empty()) {
        std::string key = ReplaceAll(KeyPattern(item, description), "{0}", item.Name());
        if (parent) key = ReplaceAll(std::move(key), "{1}", parent->Name());
        description.cachedTag = std::move(key);
    }
    // The item's localized name comes first and the parent's second, present only when there is a
    // parent.
    std::vector<std::string> parameters{Language::Get(item.Name())};
    if (parent) parameters.push_back(Language::Get(parent->Name()));
    text = Language::Get(description.cachedTag, parameters);

    if (description.cachedIcon.Empty()) {
        const ItemDescription* fallback = CategoryDefault(item, description.TagType);
        if (!description.Icon.Empty()) {
            description.cachedIcon = description.Icon;
        } else if (fallback && !fallback->Icon.Empty()) {
            description.cachedIcon = fallback->Icon;
        } else {
            // With no icon given by the entry or category, a parent's icon is preferred over the
            // item's own.
            description.cachedIcon = parent ? parent->Icon() : item.Icon();
        }
    }
    icon = description.cachedIcon;
}

std::string ItemDescription::GetDecription(const ItemData& item, ItemDescription& description) {
    std::string text;
    Engine::SpriteHandle icon;
    // The icon is resolved and cached here too, then dropped.
    GetDecription(item, description, text, icon);
    return text;
}

void ExItemDescription::GetDecription(ItemData& item, ItemDescription::Type type, std::string& text,
                                      Engine::SpriteHandle& icon) {
    ItemDescription* description = Find(item, type);
    // An item without an entry of this type gets an empty text and its own icon; the category
    // default is not consulted.
    if (!description) {
        text.clear();
        icon = item.Icon();
        return;
    }
    ItemDescription::GetDecription(item, *description, text, icon);
}

std::string ExItemDescription::GetDecription(ItemData& item, ItemDescription::Type type) {
    std::string text;
    Engine::SpriteHandle icon;
    GetDecription(item, type, text, icon);
    return text;
}

// Computes the key anew and leaves the cache alone, so it works on a const item. Only "{0}" is
// replaced; a "{1}" in the pattern stays in the result.
std::string ExItemDescription::GetDescriptionTag(const ItemData& item, ItemDescription::Type type) {
    for (const ItemDescription& description : item.ItemDescriptions) {
        if (description.TagType == type) return ReplaceAll(KeyPattern(item, description), "{0}", item.Name());
    }
    // A temporary description sends a missing type through the same KeyPattern lookup.
    ItemDescription empty(type, "");
    return ReplaceAll(KeyPattern(item, empty), "{0}", item.Name());
}

}  // namespace Dravik
