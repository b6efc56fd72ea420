/*
 * Puts a localized line into the text box before opening, and exempts the window's own node from
 * the camera's input restrictions from `OnOpen` until it closes or is destroyed.
 */
#include "windows/tutorial/BlackWindowWithTextHandler.h"

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(BlackWindowWithTextHandler)
void BlackWindowWithTextHandler::Describe(Engine::Type<BlackWindowWithTextHandler>& type) {
    type.Field("textBox", &BlackWindowWithTextHandler::textBox).Required();
}

void BlackWindowWithTextHandler::Open(const std::string& text) {
    // An empty key clears the box, so no line from an earlier opening remains.
    textBox->SetText(text.empty() ? std::string() : ExLocalization::Localize(text));
    Open(false);
}

void BlackWindowWithTextHandler::OnOpen() {
    GameCamera::Allow(this, GameCamera::Restrictions::None, {Engine::Ref<Engine::Node>(&GetNode())});
}

void BlackWindowWithTextHandler::OnClose() { GameCamera::Disallow(this); }

void BlackWindowWithTextHandler::OnDestroy() {
    GameCamera::Disallow(this);
    WindowBase::OnDestroy();
}

}  // namespace Dravik
