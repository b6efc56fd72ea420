/*
 * Shows a subscription as an offer row and keeps its status and remaining time current while the
 * row is enabled. Fill runs the inherited SetOfferInfo without a base, fills the list with bonuses
 * and then shows the status. After that, activation events lead to ShowStatus and clock ticks to
 * RefreshTimer. The methods get the bundle through Subscribtion and accept null, so an unknown tag
 * does not stop them.
 */
#include "economy/bank/SimplifiedUISubscribe.h"

#include <algorithm>

#include "base/Describe.h"
#include "billing/bonuses/Bonus.h"
#include "billing/bonuses/BonusBundle.h"
#include "billing/bonuses/BonusBundleController.h"
#include "billing/bonuses/BonusManagerController.h"
#include "billing/bundles/BundleDataBilling.h"
#include "billing/bundles/GoodBundleController.h"
#include "core/clock/Clocks.h"
#include "core/tools/NativeTools.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/subscription/UISubscribe.h"

namespace Dravik {

DESCRIBE(SimplifiedUISubscribe)

void SimplifiedUISubscribe::Describe(Engine::Type<SimplifiedUISubscribe>& type) {
    type.Field("subscribtion", &SimplifiedUISubscribe::subscribtion).Required();
    type.Field("timer", &SimplifiedUISubscribe::timer);
    type.Field("subscribtionControlButton", &SimplifiedUISubscribe::subscribtionControlButton);
    type.Field("modeSubscribtion", &SimplifiedUISubscribe::modeSubscribtion);
}

BonusBundle* SimplifiedUISubscribe::Subscribtion() {
    // Only a successful lookup is kept. While the tag finds nothing, each call searches again,
    // including the one made on every tick.
    if (!_subscribtion)
        _subscribtion = Engine::Ref<BonusBundle>(BonusManagerController::GetBundleBonusList().Find(subscribtion));
    return _subscribtion.Get();
}

void SimplifiedUISubscribe::OnEnable() {
    OfferItem::OnEnable();
    Fill();
    // These are shared static events, so each Add here needs its Remove in OnDisable; otherwise a
    // disabled row would still be called.
    GoodBundleController::OnActivate.Add(this, &SimplifiedUISubscribe::StatusChanged);
    GoodBundleController::OnDeactivate.Add(this, &SimplifiedUISubscribe::StatusChanged);
    if (Engine::Button* button = subscribtionControlButton.Get())
        button->onClick.Listeners().Add(this, &SimplifiedUISubscribe::OpenStore);
    Clocks::OnTick.Add(this, &SimplifiedUISubscribe::RefreshTimer);
}

void SimplifiedUISubscribe::OnStart() {
    // At the first enabling the row's lists and looks come alive after this component and start empty.
    Fill();
}

void SimplifiedUISubscribe::Fill() {
    // With no base the sale is 0, so the inherited modeSwitcher gets mode 1 and no discount is
    // shown.
    SetOfferInfo(Subscribtion(), nullptr);
    // Called explicitly because SetOfferInfo reaches it only for a bundle with more than one good.
    // The empty argument is fine, as the override ignores it.
    AddRewardsInPanel({});
    ShowStatus();
}

void SimplifiedUISubscribe::OnDisable() {
    OfferItem::OnDisable();
    if (Engine::Button* button = subscribtionControlButton.Get()) button->onClick.Listeners().RemoveAll(this);
    GoodBundleController::OnActivate.Remove(this, &SimplifiedUISubscribe::StatusChanged);
    GoodBundleController::OnDeactivate.Remove(this, &SimplifiedUISubscribe::StatusChanged);
    Clocks::OnTick.Remove(this, &SimplifiedUISubscribe::RefreshTimer);
}

void SimplifiedUISubscribe::AddRewardsInPanel(const std::vector<Item>&) {
    // The subscription grants bonuses, not goods: the list shows those the bundle has a picture and words for.
    GUIList* list = rewards.Get();
    if (!list) return;
    // Clearing first matters because one Fill can come here twice, once from SetOfferInfo and once
    // directly. It also empties the list when no bundle is found.
    list->Clear();
    BonusBundle* bundle = Subscribtion();
    if (!bundle) return;
    const std::vector<Bonus*> bonuses = BonusBundleController::GetDisplayBonuses(*bundle);
    for (size_t i = 0; i < bonuses.size(); ++i)
        if (auto* entry = list->GetItem<UISubscribeItem>(static_cast<int>(i), true)) entry->Init(bonuses[i]);
}

void SimplifiedUISubscribe::StatusChanged(GoodBundle* bundle) {
    // The events report every bundle, so others are filtered out. The null test keeps a null event
    // from matching a tag that found no bundle.
    if (bundle && bundle == Subscribtion()) ShowStatus();
}

void SimplifiedUISubscribe::ShowStatus() {
    BonusBundle* bundle = Subscribtion();
    if (ModeSwitcher* modes = modeSubscribtion.Get()) {
        modes->ResetMode();
        modes->Mode(bundle && bundle->IsActive() ? 1 : 0);
    }
    // Updates the time at once, without waiting for the next tick.
    RefreshTimer();
}

void SimplifiedUISubscribe::RefreshTimer() {
    BonusBundle* bundle = Subscribtion();
    // An inactive subscription leaves the timer text as it was; modeSubscribtion is what tells the
    // two states apart.
    if (!bundle || !bundle->IsActive()) return;
    // A bundle may still be active when its time has run out, so a remainder of -3 is shown as 0.
    if (Engine::Text* text = timer.Get())
        text->SetText(Language::SecToTime(static_cast<float>(std::max<int64_t>(0, bundle->TimeRemain()))));
}

void SimplifiedUISubscribe::OpenStore() { NativeTools::OpenURL(BundleDataBilling::StoreAppLink()); }

}  // namespace Dravik
