#pragma once
// The localized texts and icons that describe an item.
#include <cstdint>
#include <functional>
#include <string>

#include "base/Type.h"
#include "engine/render/sprites/SpriteHandle.h"

namespace Dravik {

class DatabaseEntry;
class ItemData;

/// One description of an item: a text key pattern ("{0}" the item's name, "{1}" its producer's) and an icon. An
/// empty key or icon falls back to the category's default description of the same type. Text and icon are
/// resolved once and cached, so descriptions are expected not to change after first use.
struct ItemDescription {
    DESCRIBED_STRUCT(ItemDescription)

    enum class Type : uint8_t { info = 0, info_use = 1 };
    static constexpr int TypeCount = 2;

    ItemDescription() = default;
    ItemDescription(Type type, std::string tag) : TagType(type), Tag(std::move(tag)) {}

    /// "{0}_" followed by the type's name, per type.
    static const std::string& Defaults(Type type);
    static std::string TypeName(Type type);
    /// The entry that produces an item (by item id); the production code installs it.
    static inline std::function<DatabaseEntry*(int32_t)> GetParentEntry;

    /// The text and icon of `description` for `item`.
    static void GetDecription(const ItemData& item, ItemDescription& description, std::string& text,
                              Engine::SpriteHandle& icon);
    static std::string GetDecription(const ItemData& item, ItemDescription& description);

    Type TagType = Type::info;
    std::string Tag;
    Engine::SpriteHandle Icon;
    Engine::SpriteHandle cachedIcon;
    std::string cachedTag;
};

/// Picks an item's description of a type.
class ExItemDescription {
public:
    static void GetDecription(ItemData& item, ItemDescription::Type type, std::string& text,
                              Engine::SpriteHandle& icon);
    static std::string GetDecription(ItemData& item, ItemDescription::Type type);
    /// The key pattern with "{0}" replaced by the item's name; no producer, no cache.
    static std::string GetDescriptionTag(const ItemData& item, ItemDescription::Type type);
};

}  // namespace Dravik
