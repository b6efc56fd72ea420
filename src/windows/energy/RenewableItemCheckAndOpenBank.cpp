/*
 * Checks a regenerating item on every clock tick and keeps the counter's look in step with its
 * count. OnStart sets the normal look and schedules the tick subscription, Check does the work
 * from then on, and OnDestroy ends the subscription. The flag `isOpenedInCurrentIteration` limits
 * the message to one per shortage.
 */
#include "windows/energy/RenewableItemCheckAndOpenBank.h"

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/Language.h"
#include "engine/scene/Node.h"
#include "items/payment/Payment.h"
#include "items/renewable/RenewableItemBase.h"
#include "items/renewable/RenewableItemManager.h"
#include "items/values/Item.h"
#include "player/Player.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/soaring/SoaringText.h"

namespace Dravik {

DESCRIBE(RenewableItemCheckAndOpenBank)

void RenewableItemCheckAndOpenBank::Describe(Engine::Type<RenewableItemCheckAndOpenBank>& type) {
    type.Field("CheckItemData", &RenewableItemCheckAndOpenBank::CheckItemData);
    type.Field("indicatorSwitcher", &RenewableItemCheckAndOpenBank::indicatorSwitcher).Required();
    type.Method("OpenWindowDelayed", &RenewableItemCheckAndOpenBank::OpenWindowDelayed);
}

void RenewableItemCheckAndOpenBank::OnStart() {
    if (ModeSwitcher* switcher = indicatorSwitcher.Get()) {
        switcher->ResetMode();
        switcher->Mode(0);
    }
    isOpenedInCurrentIteration = false;
    // May still find nothing this early; Check repeats the lookup.
    renewableId = RenewableItemManager::GetRenewableItem(Item::Get(CheckItemData));
    // A second later, so that the first ticks do not judge a profile that is still loading.
    Engine::Ref<RenewableItemCheckAndOpenBank> self(this);
    // The component can be destroyed within that second, so the callback holds a ref and
    // subscribes only if it is still there.
    Delay::CallIn(
        [self] {
            if (self) Clocks::OnTick.Add(self.Get(), &RenewableItemCheckAndOpenBank::Check);
        },
        1);
}

void RenewableItemCheckAndOpenBank::OnDestroy() { Clocks::OnTick.Remove(this, &RenewableItemCheckAndOpenBank::Check); }

void RenewableItemCheckAndOpenBank::Check() {
    const Player* player = Player::Current();
    if (!player || !player->IsLoaded()) return;
    // Repeated on each tick until an item is found. For one that does not regenerate, Check leaves
    // at the null test below and the look stays as OnStart set it.
    if (!renewableId) renewableId = RenewableItemManager::GetRenewableItem(Item::Get(CheckItemData));
    RenewableItemBase* renewable = renewableId.Get();
    ModeSwitcher* switcher = indicatorSwitcher.Get();
    if (!renewable || !switcher) return;
    if (renewable->CurrentCount() <= 0) {
        // Set only on a change, so ticks that find the same state leave the switcher alone.
        if (switcher->Mode() != 1) switcher->Mode(1);
        if (!isOpenedInCurrentIteration) {
            // Counts of 3, 0, 0, 2, 0 on successive ticks show the message twice: at the first 0
            // and at the last, because the 2 cleared the flag.
            isOpenedInCurrentIteration = true;
            SoaringText::Show(Language::Get("Not_enough_en"), MessageSeconds);
        }
    } else {
        if (switcher->Mode() != 0) switcher->Mode(0);
        isOpenedInCurrentIteration = false;
    }
}

void RenewableItemCheckAndOpenBank::OpenWindowDelayed() { Payment::ShowBank(CheckItemData, 0, &GetNode()); }

}  // namespace Dravik
