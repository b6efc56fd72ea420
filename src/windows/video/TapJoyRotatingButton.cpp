/*
 * Puts the offer wall into the rotation of a button box: it is ready while offers are cached, and
 * a tap opens the wall before the box hears of it.
 */
#include "windows/video/TapJoyRotatingButton.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"
#include "services/offerwall/TapjoyDravik.h"

namespace Dravik {

DESCRIBE(TapJoyRotatingButton)

void TapJoyRotatingButton::Describe(Engine::Type<TapJoyRotatingButton>& type) {
    type.Method("OnTapInvoke", &TapJoyRotatingButton::OnTapInvoke);
}

bool TapJoyRotatingButton::IsReady() { return TapjoyDravik::OffersCached(); }

void TapJoyRotatingButton::RefreshRotating() {
    // Nothing has to load, so the answer comes inside the call. Clearing the listeners afterwards
    // lets the box add itself again each turn without being called twice.
    onRefreshed.Raise(&GetNode());
    onRefreshed.Clear();
}

void TapJoyRotatingButton::OnTapInvoke() {
    TapjoyDravik::ShowOffers();
    onTap.Raise();
}

}  // namespace Dravik
