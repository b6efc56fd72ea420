/*
 * Puts the element's picture into the image and keeps the mode switcher in step with the element's
 * unlocking.
 */
#include "board/ui/elements/UIElementIcon.h"

#include "base/Describe.h"
#include "board/model/elements/IElement.h"
#include "board/ui/elements/ElementIcons.h"
#include "engine/ui/Image.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UIElementIcon)
void UIElementIcon::Describe(Engine::Type<UIElementIcon>& type) {
    type.Field("image", &UIElementIcon::_image);
    type.Field("modeSwitcher", &UIElementIcon::_modeSwitcher);
}

void UIElementIcon::OnInitialize() {
    bound = Owner()->Element();
    if (!bound) return;
    if (_image) _image->SetSprite(IconOf(*bound));
    // Applies the state the element already has; the subscription below only brings later changes.
    OnEnableChanged(bound->IsEnable());
    bound->OnEnableStateChange().Add(this, &UIElementIcon::OnEnableChanged);
}

void UIElementIcon::OnDeInitialize() {
    // Uses the stored element, so the listener is taken off the same element it was added to.
    if (Owner() && bound) bound->OnEnableStateChange().Remove(this, &UIElementIcon::OnEnableChanged);
    bound.reset();
}

void UIElementIcon::OnEnableChanged(bool enabled) {
    if (!_modeSwitcher) return;
    // A pooled view may already stand in the mode, with another element's look applied.
    _modeSwitcher->ResetMode();
    _modeSwitcher->Mode(enabled ? 1 : 0);
}

}  // namespace Dravik
