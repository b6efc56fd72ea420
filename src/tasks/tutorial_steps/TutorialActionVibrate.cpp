/*
 * Asks the current device for one vibration and completes; the step has no settings, so its
 * description stays empty.
 */
#include "tasks/tutorial_steps/TutorialActionVibrate.h"

#include "base/Describe.h"
#include "platform/services/Device.h"

namespace Dravik {

DESCRIBE(TutorialActionVibrate)
void TutorialActionVibrate::Describe(Engine::Type<TutorialActionVibrate>&) {}

void TutorialActionVibrate::Begin() {
    Engine::Device::Current().Vibrate();
    Complete();
}

}  // namespace Dravik
