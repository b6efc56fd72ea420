/*
 * Keeps a bar, a mode switch and a counter in step with one storage. `Load` binds the storage,
 * either when the player finishes loading or at once if that has already happened, and storage and
 * booster events then lead to `Refresh`. The animation overrides swap the incoming amount for the
 * storage's own and steer visibility through `IconEnable`.
 */
#include "effects/flights/StorageIndicator.h"

#include "base/Describe.h"
#include "core/helpers/ExRoutine.h"
#include "items/PlayerItems.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(StorageIndicator)

void StorageIndicator::Describe(Engine::Type<StorageIndicator>& type) {
    type.Field("isEnableIfFull", &StorageIndicator::isEnableIfFull);
    type.Field("StorageTag", &StorageIndicator::StorageTag);
    type.Field("modeSwitcher", &StorageIndicator::_modeSwitcher);
    type.Field("textModeSwitcher", &StorageIndicator::textModeSwitcher);
}

void StorageIndicator::OnCreate() {
    ResourceIndicator::OnCreate();
    OnVIPBoosterActiveChanged.Add(this, &StorageIndicator::BoosterChanged);
    Storage::OnStorageUpdate.Add(this, &StorageIndicator::OnStorageUpdate);
    Player::OnAfterLoaded.Add(this, &StorageIndicator::Load);
    if (Player* player = Player::Current(); player && player->IsLoaded()) Load(player, false);
    if (UIValueSlider* bar = slider.Get()) bar->Set(0, 0, false);
}

// The three events are static and outlive this component, so each subscription made in `OnCreate`
// is taken back here.
void StorageIndicator::OnDestroy() {
    OnVIPBoosterActiveChanged.Remove(this, &StorageIndicator::BoosterChanged);
    Storage::OnStorageUpdate.Remove(this, &StorageIndicator::OnStorageUpdate);
    Player::OnAfterLoaded.Remove(this, &StorageIndicator::Load);
}

void StorageIndicator::Init(const std::string& tag) {
    StorageTag = tag;
    if (Player* player = Player::Current(); player && player->IsLoaded()) Load(player, false);
}

void StorageIndicator::Load(Dravik::Player* player, bool) {
    // Another player's load is ignored, so the binding stays with the current player.
    if (!player || !player->IsCurrent()) return;
    PlayerItems* items = PlayerItems::Get(player);
    targetStorage = items ? items->GetStorage(std::string_view(StorageTag)) : nullptr;
    if (!targetStorage) return;
    if (Engine::Ui::Image* image = icon.Get()) image->SetSprite(targetStorage->StorageIcon);
    Refresh(*targetStorage);
    if (isEnableIfFull) IconEnable(IsFull());
}

void StorageIndicator::OnStorageUpdate(Storage* storage, Engine::Object*) {
    // The event reports updates of other storages too; only the bound one may move this bar.
    if (storage && storage == targetStorage) Refresh(*storage);
}

void StorageIndicator::BoosterChanged(int32_t, bool) {
    if (targetStorage) Refresh(*targetStorage);
}

void StorageIndicator::Refresh(Storage& storage) {
    if (UIValueSlider* bar = slider.Get()) {
        // An unlimited storage has no useful ratio, so its bar is drawn full as 1 of 1. Otherwise
        // a load of 30 in a size of 50 is passed on as 30 and 50.
        if (storage.Unlimited)
            bar->Set(1, 1, true);
        else
            bar->Set(storage.currentAmount, storage.Size().Value(), false);
    }
    mode(storage.Unlimited ? StorageMode::Unlimited : StorageMode::Normal);
}

bool StorageIndicator::IsFull() {
    // Reaching the size already counts: 50 of 50 and 60 of 50 are full, 49 of 50 is not. With
    // nothing bound the answer is false.
    return targetStorage && targetStorage->currentAmount >= targetStorage->Size().Value();
}

StorageIndicator::StorageMode StorageIndicator::mode() const {
    const ModeSwitcher* switcher = _modeSwitcher.Get();
    return switcher ? static_cast<StorageMode>(switcher->Mode()) : StorageMode::Normal;
}

void StorageIndicator::mode(StorageMode value) {
    if (ModeSwitcher* switcher = _modeSwitcher.Get()) switcher->Mode(static_cast<int>(value));
}

void StorageIndicator::SetValue(double) {
    if (targetStorage) ResourceIndicator::SetValue(targetStorage->currentAmount);
}

// If 5 items fly in while the storage holds 120, the counter aims at 120, not at 5.
void StorageIndicator::AnimationStart(Engine::Key key, double, int stepCount) {
    if (targetStorage) ResourceIndicator::AnimationStart(key, targetStorage->currentAmount, stepCount);
}

void StorageIndicator::OnAnimationStart() {
    // A hide still pending from an earlier arrival would otherwise fire in the middle of this
    // animation.
    StopRoutine(closeTimeoutRoutine);
    IconEnable(true);
}

void StorageIndicator::OnAnimationEnd() {
    ResourceIndicator::OnAnimationEnd();
    StopRoutine(closeTimeoutRoutine);
    Engine::Ref<StorageIndicator> self(this);
    closeTimeoutRoutine = ExRoutine::CallTimeout(
        this,
        [self] {
            // Fullness is tested when the timeout fires, not when it is set, so a storage that
            // filled up in between stays visible.
            if (self) self->IconEnable(self->VisibleAtRest());
        },
        2.5f);
}

void StorageIndicator::Pulse() {
    IconEnable(true);
    ResourceIndicator::Pulse();
}

void StorageIndicator::FinalPulse(float) {
    IconEnable(true);
    // The caller's duration is ignored; the base always gets 0.8.
    ResourceIndicator::FinalPulse(0.8f);
}

void StorageIndicator::ColorTweenerOnFinished() {
    ResourceIndicator::ColorTweenerOnFinished();
    IconEnable(VisibleAtRest());
}

void StorageIndicator::IconEnable(bool enable) {
    ResourceIndicator::IconEnable(enable);
    if (UIValueSlider* bar = slider.Get()) bar->GetNode().SetActive(enable);
    if (ModeSwitcher* switcher = textModeSwitcher.Get(); switcher && isEnableIfFull) switcher->Mode(IsFull() ? 1 : 0);
}

}  // namespace Dravik
