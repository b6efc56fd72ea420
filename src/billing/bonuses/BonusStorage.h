#pragma once
// The bonuses that change a storage of the player's items.
#include <string>

#include "billing/bonuses/Bonus.h"
#include "items/values/UpgradeableValue.h"

namespace Dravik {

class Player;
class Storage;

/// While active, the storage named by `storageTag` (the player's first storage when none has that name) takes
/// `_size` as its capacity at its current level; when no purchase of it runs any more the storage's own size comes
/// back. An unlimited storage is left alone both ways.
class BonusStorageSize : public Bonus {
    DESCRIBED(BonusStorageSize, Bonus)

public:
    /// Looked up on the current player's items at every call, so a new profile's storages are found; none without
    /// a player.
    Storage* GetStorage() const;
    /// The capacity the bonus gives at the storage's current level; 0 without a storage.
    double SizePreview();

    void Activate(int32_t n) override;
    void DeActivate(int32_t n) override;

    std::string storageTag;
    UpgradeableValue _size;
};

/// Makes the storage named by `StorageTag` unlimited exactly while the bonus is active, checked again at every
/// change and every profile load.
class BonusStorageUnlimited : public Bonus {
    DESCRIBED(BonusStorageUnlimited, Bonus)

public:
    Storage* GetStorage() const;
    void CheckActivation(Player* player, bool firstLoad);

    void Activate(int32_t n) override;
    void DeActivate(int32_t n) override;
    void Load() override;
    void AfterInit() override;

    std::string StorageTag;
};

}  // namespace Dravik
