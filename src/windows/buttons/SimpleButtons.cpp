/*
 * Gives two kinds of list entry the same life cycle: Init wires the click through Wire, fills in
 * the picture or caption and then runs the base Init, and Deinit drops the click action before the
 * base Deinit.
 */
#include "windows/buttons/SimpleButtons.h"

#include "base/Describe.h"
#include "engine/scene/Node.h"

namespace Dravik {

namespace {
/// The entry's button, its own when none is set, with `onClick` as its only action.
void Wire(Engine::Ref<Engine::Button>& button, Engine::Component& entry, std::function<void()> onClick) {
    // The button is passed by reference, so one found here stays in the entry's field for later
    // Init and Deinit calls.
    if (!button) button = Engine::Ref<Engine::Button>(entry.GetNode().GetComponent<Engine::Button>());
    if (!button) return;
    // An entry initialised twice would otherwise run its old action along with the new one.
    button->onClick.RemoveAllListeners();
    button->onClick.Listeners().Add(&entry, [onClick] {
        // An empty action is allowed; the click then does nothing.
        if (onClick) onClick();
    });
}
}  // namespace

DESCRIBE(SimpleImageButton)

void SimpleImageButton::Describe(Engine::Type<SimpleImageButton>& type) {
    type.Field("button", &SimpleImageButton::button);
    type.Field("image", &SimpleImageButton::image);
}

void SimpleImageButton::Init(std::function<void()> onClick, const Engine::SpriteHandle& sprite) {
    Wire(button, *this, std::move(onClick));
    if (Engine::Ui::Image* picture = image.Get()) picture->SetSprite(sprite);
    GUIItem::Init();
}

void SimpleImageButton::Deinit() {
    // This also clears listeners that other code added to the button's onClick.
    if (button) button->onClick.RemoveAllListeners();
    GUIItem::Deinit();
}

DESCRIBE(SimpleTextButton)

void SimpleTextButton::Describe(Engine::Type<SimpleTextButton>& type) {
    type.Field("button", &SimpleTextButton::button);
    type.Field("text", &SimpleTextButton::text);
}

void SimpleTextButton::Init(std::function<void()> onClick, const std::string& caption) {
    Wire(button, *this, std::move(onClick));
    if (Engine::Text* label = text.Get()) label->SetText(caption);
    GUIItem::Init();
}

void SimpleTextButton::Deinit() {
    if (button) button->onClick.RemoveAllListeners();
    GUIItem::Deinit();
}

}  // namespace Dravik
