/*
 * Binds a pooled element view to one element and passes the binding on to its parts. Init stores
 * the element and the board before any part runs, and Deinit releases the parts before it clears
 * them, so both hooks of a part can read them through Owner(). Each part is guarded on its own,
 * and empty list slots are skipped.
 */
#include "board/ui/elements/UIBoardElement.h"

#include <exception>

#include "base/Describe.h"
#include "base/Log.h"
#include "board/ui/UIBoard.h"

namespace Dravik {

DESCRIBE(UIBoardElementComponent)
DESCRIBE(UIBoardElement)
void UIBoardElementComponent::Describe(Engine::Type<UIBoardElementComponent>&) {}
void UIBoardElement::Describe(Engine::Type<UIBoardElement>& type) {
    type.Field("viewComponents", &UIBoardElement::_viewComponents);
}

void UIBoardElementComponent::Initialize(UIBoardElement* _element) {
    _owner = Engine::Ref<UIBoardElement>(_element);
    OnInitialize();
}

void UIBoardElementComponent::DeInitialize() {
    // The hook runs first because it may still need Owner(), for example to remove its
    // subscriptions.
    OnDeInitialize();
    _owner = {};
}

void UIBoardElement::Init(ElementPtr value, Dravik::UIBoard* owner) {
    element = std::move(value);
    board = Engine::Ref<Dravik::UIBoard>(owner);
    for (const auto& part : _viewComponents) {
        if (!part) continue;
        try {
            part->Initialize(this);
        } catch (const std::exception& failure) {
            Engine::Log::Error("{}: a view part failed to bind: {}", GetNode().Path(), failure.what());
        }
    }
}

void UIBoardElement::Deinit() {
    for (const auto& part : _viewComponents) {
        if (!part) continue;
        try {
            part->DeInitialize();
        } catch (const std::exception& failure) {
            Engine::Log::Error("{}: a view part failed to release: {}", GetNode().Path(), failure.what());
        }
    }
    element.reset();
    board = {};
}

}  // namespace Dravik
