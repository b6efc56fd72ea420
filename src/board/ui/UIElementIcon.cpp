/*
 * Shows the picture of the view's element and a look that depends on whether the element is
 * enabled. Binding sets the sprite once and then follows the element's enable event until the view
 * is unbound.
 */
#include "board/ui/UIElementIcon.h"

#include "base/Describe.h"
#include "board/model/AbstractElementDecorator.h"
#include "board/model/ElementData.h"
#include "engine/ui/Image.h"
#include "items/definitions/ItemData.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UIElementIcon)
void UIElementIcon::Describe(Engine::Type<UIElementIcon>& type) {
    type.Field("image", &UIElementIcon::_image);
    type.Field("modeSwitcher", &UIElementIcon::_modeSwitcher);
}

namespace {

// A bubble with a parent element shows the parent's picture instead of its own. The data's own
// icon comes first, then the icon of its item; without either the handle is empty.
Engine::SpriteHandle IconOf(const IElement& element) {
    const IElement* shown = &element;
    if (element.IsBubble())
        if (const auto* decorator = dynamic_cast<const AbstractElementDecorator*>(&element);
            decorator && decorator->ParentElement())
            shown = decorator->ParentElement().get();
    const ElementData* data = shown->Data();
    if (!data) return {};
    if (!data->Icon().Empty()) return data->Icon();
    const ItemData* item = data->Item();
    return item ? item->Icon() : Engine::SpriteHandle();
}

}  // namespace

void UIElementIcon::OnInitialize() {
    bound = Owner()->Element();
    if (!bound) return;
    if (_image) _image->SetSprite(IconOf(*bound));
    // Applied by hand once, since the event only tells of later changes.
    OnEnableChanged(bound->IsEnable());
    bound->OnEnableStateChange().Add(this, &UIElementIcon::OnEnableChanged);
}

void UIElementIcon::OnDeInitialize() {
    // Uses the element remembered at binding, so the handler leaves the same element it was added
    // to.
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
