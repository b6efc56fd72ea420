/*
 * Stands between payments and dialogs: a request for confirmation becomes a dialog with the needed
 * items, perhaps a video offer, and a button to accept. `Init` subscribes both handlers to
 * `Payment`. The caller's `accept` goes to the button and `decline` to the dialog as its close
 * action.
 */
#include "windows/dialog/presets/NeedResourcePreset.h"

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "gui/requests/GUIController.h"
#include "items/definitions/ItemCategorySettings.h"
#include "items/payment/Payment.h"
#include "items/pricing/GamePricing.h"

namespace Dravik {

DESCRIBE(NeedResourcePreset)

void NeedResourcePreset::Describe(Engine::Type<NeedResourcePreset>& type) {
    type.Field("useAdLimitations", &NeedResourcePreset::useAdLimitations);
    type.Field("maxPriceForAd", &NeedResourcePreset::maxPriceForAd);
}

void NeedResourcePreset::Init(UIDialogPresets&) {
    Payment::OnConfirmationRequested.Add(this, &NeedResourcePreset::NeedResources);
    Payment::OnPaymentComplete.Add(this, &NeedResourcePreset::OnPaymentSuccess);
}

void NeedResourcePreset::NeedResources(const std::vector<Item>& items, Callback accept, Callback decline,
                                       const Item& price, const PaymentTag& statTag) {
    // The first item that is no currency and within the price limit gets the video; null means no
    // offer. With a limit of 10, a currency, an item priced 12 and one priced 10 give the third,
    // as only a higher price is refused. Without the limit it would be the second.
    const Item* videoItem = nullptr;
    for (const Item& item : items) {
        if (item.IsCurrency()) continue;
        if (useAdLimitations && GamePricing::ItemPrice(&item) > maxPriceForAd) continue;
        videoItem = &item;
        break;
    }
    const std::string headline = ExLocalization::Localize(titleText);
    auto list = std::make_shared<DialogList>();
    if (useLabel) list->push_back(GUIController::AddTextLabel(headline));
    list->push_back(GUIController::AddItemsList(useLabel ? std::string() : headline, items));
    if (videoItem) {
        // An empty tag leaves the preset's own action id; otherwise the payment's tag builds the
        // placement from it.
        const std::string placement = statTag.tag.empty() ? videoButtonActionID : statTag.GetTag(videoButtonActionID);
        // The offer is for one piece, whatever amount is needed: an entry of 5 still gives a video
        // for 1.
        list->push_back(GUIController::AddVideoButton(placement, Item(videoItem->id(), 1), {}));
    }
    // Only the default button is given the price; the confirm button gets just the action.
    if (useConfirmButton) {
        list->push_back(GUIController::AddButtonConfirm(accept, false));
    } else {
        list->push_back(
            GUIController::AddButtonDefault(ExLocalization::Localize(buttonDefaultText), accept, false, price));
    }
    if (useMob) list->push_back(GUIController::AddMob(ExLocalization::Localize(mobText)));
    GUIController::ShowDialog(ExLocalization::Localize(titleText), list, decline);
}

// The callbacks and the tag are ignored: each completed payment makes the same request, with an
// empty title and no list.
void NeedResourcePreset::OnPaymentSuccess(Callback, Callback, const PaymentTag&) {
    GUIController::ShowDialog("", nullptr);
}

}  // namespace Dravik
