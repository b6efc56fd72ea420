/*
 * Exposes the listener's wired tap action to content as "OnTap".
 */
#include "town/map/OnTapListener.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(OnTapListener)

void OnTapListener::Describe(Engine::Type<OnTapListener>& type) { type.Field("OnTap", &OnTapListener::onTap); }

}  // namespace Dravik
