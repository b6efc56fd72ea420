/*
 * Sends one statistics event whose only parameter is the configured name, and completes right
 * after the call without looking at any result.
 */
#include "tasks/tutorial_steps/TutorialActionSendStatisticEvent.h"

#include "base/Describe.h"
#include "statistics/StatEvent.h"
#include "statistics/Statistics.h"

namespace Dravik {

DESCRIBE(TutorialActionSendStatisticEvent)
void TutorialActionSendStatisticEvent::Describe(Engine::Type<TutorialActionSendStatisticEvent>& type) {
    type.Field("eventName", &TutorialActionSendStatisticEvent::eventName);
}

void TutorialActionSendStatisticEvent::Begin() {
    Statistics::SetEvent(StatEvent::EVENT, std::vector<StatParameter>{StatParameter(eventName)});
    Complete();
}

}  // namespace Dravik
