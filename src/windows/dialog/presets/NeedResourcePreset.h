#pragma once
// The dialog that offers a shortage for gems.
#include <vector>

#include "items/payment/PaymentTag.h"
#include "items/values/Item.h"
#include "windows/dialog/presets/UIDialogPresets.h"

namespace Dravik {

/// Answers the payment service's request to buy what is missing: the missing items, a button with the gem price
/// that accepts, and a video for one unit of the first missing item that is no currency. Closing the dialog
/// declines; any completed payment closes it.
class NeedResourcePreset : public UIDialogPresets::Preset {
    DESCRIBED(NeedResourcePreset, UIDialogPresets::Preset)

public:
    using Callback = std::function<void()>;

    void Init(UIDialogPresets& owner) override;
    void NeedResources(const std::vector<Item>& items, Callback accept, Callback decline, const Item& price,
                       const PaymentTag& statTag);
    void OnPaymentSuccess(Callback accept, Callback decline, const PaymentTag& tag);

    /// Offer the video only for items whose gem price is at most `maxPriceForAd`.
    bool useAdLimitations = false;
    int32_t maxPriceForAd = 0;
};

}  // namespace Dravik
