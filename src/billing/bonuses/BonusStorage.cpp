/*
 * Applies two kinds of bonus to a storage of the current player: one lends it a replacement
 * capacity, the other sets its Unlimited flag. Both call the base Bonus before they touch the
 * storage, since the checks that follow read IsActive, and both look the storage up at each use
 * instead of keeping a pointer from one profile to the next.
 */
#include "billing/bonuses/BonusStorage.h"

#include "base/Describe.h"
#include "items/PlayerItems.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(BonusStorageSize)
DESCRIBE(BonusStorageUnlimited)

void BonusStorageSize::Describe(Engine::Type<BonusStorageSize>& type) {
    type.Field("storageTag", &BonusStorageSize::storageTag);
    type.Field("size", &BonusStorageSize::_size).Required();
}

Storage* BonusStorageSize::GetStorage() const {
    PlayerItems* items = PlayerItems::Current();
    return items ? items->GetStorage(std::string_view(storageTag)) : nullptr;
}

double BonusStorageSize::SizePreview() {
    Storage* storage = GetStorage();
    return storage ? _size.SizeAtLevel(storage->StorageLevel()) : 0.0;
}

void BonusStorageSize::Activate(int32_t n) {
    Bonus::Activate(n);
    Storage* storage = GetStorage();
    if (!storage || storage->Unlimited) return;
    storage->Size(&_size);
}

void BonusStorageSize::DeActivate(int32_t n) {
    Bonus::DeActivate(n);
    Storage* storage = GetStorage();
    // With two purchases running, the end of the first leaves the bonus active and the size in
    // place; the end of the last passes null, which brings the storage's own size back.
    if (storage && !storage->Unlimited && !IsActive()) storage->Size(nullptr);
}

void BonusStorageUnlimited::Describe(Engine::Type<BonusStorageUnlimited>& type) {
    type.Field("StorageTag", &BonusStorageUnlimited::StorageTag);
}

Storage* BonusStorageUnlimited::GetStorage() const {
    PlayerItems* items = PlayerItems::Current();
    return items ? items->GetStorage(std::string_view(StorageTag)) : nullptr;
}

void BonusStorageUnlimited::CheckActivation(Player*, bool) {
    // Writes the flag both ways, so a profile loaded while the bonus is inactive has it cleared.
    if (Storage* storage = GetStorage()) storage->Unlimited = IsActive();
}

void BonusStorageUnlimited::Activate(int32_t n) {
    Bonus::Activate(n);
    CheckActivation(Player::Current(), false);
}

void BonusStorageUnlimited::DeActivate(int32_t n) {
    Bonus::DeActivate(n);
    CheckActivation(Player::Current(), false);
}

void BonusStorageUnlimited::Load() {
    // Counts the activation directly, without going through Activate, and then refreshes the flag.
    activationCount += 1;
    CheckActivation(Player::Current(), false);
}

void BonusStorageUnlimited::AfterInit() {
    // Removing first keeps a single subscription when AfterInit runs again on the same object.
    Player::OnLoaded.Remove(this, &BonusStorageUnlimited::CheckActivation);
    Player::OnLoaded.Add(this, &BonusStorageUnlimited::CheckActivation);
}

}  // namespace Dravik
