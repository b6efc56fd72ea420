#pragma once
// The purchasable bundle that grants bonuses.
#include <cstdint>
#include <string>
#include <vector>

#include "billing/bundles/GoodBundle.h"
#include "core/config/PlatformType.h"
#include "core/json/ISerializable.h"

namespace Dravik {

/// A bundle whose grant is a list of bonuses of the registry, named by id; ids that name no bonus are skipped.
/// Its running state (active flag and period end) goes into the save.
class BonusBundle : public GoodBundle {
    DESCRIBED(BonusBundle, GoodBundle)

public:
    const std::string& Page() const { return page; }
    const std::string& Image() const { return image; }
    /// The display name as written (the tag when there is none); it is no text key.
    const std::string& localisedName() const { return _localisedName.empty() ? _tag : _localisedName; }
    const std::string& localisedDescription() const { return _localisedDescription; }
    /// Seconds left of the subscription period; negative once it has passed.
    int64_t TimeRemain() const;
    bool isAvailable() const;

    std::vector<Item> GetItems() override;
    std::vector<ItemRange> ExtendedGetItems() override;
    JsonObject Serialize() const;
    /// Restores the running state; a running bundle activates each of its bonuses once more.
    void Deserialize(const JsonObject& data);

    std::vector<std::string> bonusList;
    /// The bank page that shows the bundle.
    std::string page;
    /// The prefab of the bundle's picture in the bank.
    std::string image;
    std::string _localisedName;
    std::string _localisedDescription;
    std::vector<PlatformType> disableOnPlatforms;
};

}  // namespace Dravik
