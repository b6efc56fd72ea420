/*
 * Passes static show and hide requests to one shared vignette, whose fading is inherited from
 * ShowHidePanel.
 */
#include "gui/backgrounds/GUIVignette.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(GUIVignette)

void GUIVignette::Describe(Engine::Type<GUIVignette>&) {}

void GUIVignette::OnCreate() {
    ShowHidePanel::OnCreate();
    // A later vignette does not take over while the first is still referenced.
    if (!main) main = this;
}

void GUIVignette::Show(float speed) {
    if (GUIVignette* vignette = Main()) vignette->SetVisible(true, speed);
}

void GUIVignette::Hide(float speed) {
    if (GUIVignette* vignette = Main()) vignette->SetVisible(false, speed);
}

}  // namespace Dravik
