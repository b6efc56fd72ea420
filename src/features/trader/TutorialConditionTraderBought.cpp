/*
 * Subscribes to the target trader's purchase event when the step begins and finishes the step when
 * it fires; ending the step unsubscribes again.
 */
#include "features/trader/TutorialConditionTraderBought.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "features/trader/EntityTrader.h"

namespace Dravik {

DESCRIBE(TutorialConditionTraderBought)
void TutorialConditionTraderBought::Describe(Engine::Type<TutorialConditionTraderBought>&) {}

void TutorialConditionTraderBought::Begin() {
    auto* trader = GetTarget<EntityTrader>();
    if (!trader) {
        Engine::Log::Error("No Traders selected");
        return;
    }
    target = Engine::Ref<EntityBase>(trader);
    trader->OnBought.Add(this, &TutorialConditionTraderBought::Complete);
}

void TutorialConditionTraderBought::Complete(const ItemFlaggedPtr& /*entry*/) { TutorialStage::Complete(); }

void TutorialConditionTraderBought::End() {
    // The trader may have gone by now, or none was found in Begin; the cast then yields null and
    // there is nothing to unhook.
    if (auto* trader = dynamic_cast<EntityTrader*>(target.Get()))
        trader->OnBought.Remove(this, &TutorialConditionTraderBought::Complete);
    target = {};
}

}  // namespace Dravik
