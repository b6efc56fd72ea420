/*
 * Fades one image between its authored alpha and 0 by driving a TweenAlpha on the same node.
 * OnCreate must have found both before SetVisible has any effect. A finished fade-out switches the
 * image off and then raises OnHidden, so listeners already see IsHidden return true.
 */
#include "gui/backgrounds/ShowHidePanel.h"

#include <cmath>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(ShowHidePanel)

void ShowHidePanel::Describe(Engine::Type<ShowHidePanel>&) {}

void ShowHidePanel::OnCreate() {
    image = GetComponent<Engine::Ui::Image>();
    if (!image) return;
    // Read before the colour is zeroed below; otherwise an image that starts disabled would later
    // fade in to 0.
    visibleAlpha = image->Color().a;
    if (!image->Enabled()) {
        Engine::Color faded = image->Color();
        faded.a = 0;
        image->SetColor(faded);
    }
    alpha = GetComponent<Engine::TweenAlpha>();
    if (!alpha) {
        alpha = GetNode().AddComponent<Engine::TweenAlpha>();
        alpha->SetEnabled(false);
    }
    alpha->from = image->Color().a;
    alpha->to = image->Color().a;
}

void ShowHidePanel::SetVisible(bool isVisible, float speed) {
    if (!image || !alpha) return;
    // Drops the callback of an unfinished fade-out, which would otherwise switch the image off at
    // the end of a fade-in.
    alpha->onFinished.RemoveAll(this);
    if (isVisible) {
        Fade(visibleAlpha, speed);
    } else {
        alpha->onFinished.Add(this, &ShowHidePanel::FadedOut);
        Fade(0, speed);
    }
}

void ShowHidePanel::Fade(float to, float speed) {
    image->SetEnabled(true);
    // Starting at the current alpha lets a fade reverse without a jump: from 0.5 to 0 at speed 4
    // takes 0.125 s.
    const float from = image->Color().a;
    alpha->from = from;
    alpha->to = to;
    // A speed of 0 or less jumps to the end.
    alpha->duration = speed > 0 ? std::abs(to - from) / speed : 0;
    alpha->ResetToBeginning();
    alpha->PlayForward();
    if (alpha->duration <= 0) alpha->Finish();
}

void ShowHidePanel::FadedOut() {
    image->SetEnabled(false);
    OnHidden.Raise();
}

bool ShowHidePanel::IsHidden() const {
    if (!image || !image->Enabled()) return true;
    if (!alpha || alpha->to != 0) return false;
    return !alpha->Enabled();
}

}  // namespace Dravik
