/*
 * Passes the name given to MakeEvent on to the listeners of onEvent, and does nothing while there
 * are none.
 */
#include "visuals/anim/AnimatorEventReciever.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(AnimatorEventReciever)

void AnimatorEventReciever::Describe(Engine::Type<AnimatorEventReciever>& type) {
    type.Method("MakeEvent", &AnimatorEventReciever::MakeEvent);
}

void AnimatorEventReciever::MakeEvent(std::string eventName) {
    if (!onEvent.Empty()) onEvent.Raise(eventName);
}

}  // namespace Dravik
