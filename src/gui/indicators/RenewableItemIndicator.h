#pragma once
// The counter of a regenerating item, such as energy, with the time to its next unit.
#include <string>

#include "core_ext/localization/LanguageCode.h"
#include "gui/indicators/ResourceIndicator.h"
#include "items/payment/PaymentTag.h"
#include "items/renewable/RenewableItemBase.h"
#include "player/Player.h"

namespace Dravik {

/// Shows how much of its item the current player holds, against the maximum on its bar, and the time until the
/// next unit, or "MAX" while full (the text of `maxTag` when content names one, following the language). It is shown
/// only while its item regenerates for the current player. Its buy actions fill the item up: a currency through the
/// bank, anything else as a shortage bought for gems.
class RenewableItemIndicator : public ResourceIndicator {
    DESCRIBED(RenewableItemIndicator, ResourceIndicator)

public:
    RenewableItemBase* Info() const { return info.Get(); }
    void Buy();
    void Buy(const PaymentTag& tag);
    void Buy(double count, const PaymentTag& tag);
    /// Draws count, bar and time from the item's state.
    void UpdateValues(RenewableItemBase* item);

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayerLoadFinished(Dravik::Player* player, bool firstLoad);
    void CheckVisibility(Dravik::Player* player);
    void Tick();
    void UpdateTimeText();
    void LanguageChanged(LanguageCode code);

    int32_t item = -1;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<RenewableItemBase> info;
    bool gotTimeText = false;
    bool allowOverCapPurchase = true;
    std::string buyMethodTag;
    std::string maxTag;
};

}  // namespace Dravik
