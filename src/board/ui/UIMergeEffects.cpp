/*
 * Two window parts that listen to events of the board's states while they are shown. One puts a
 * copy of its effect on the view of the element that was sped up; the other moves its own node to
 * the cell of the removed element and plays there. The events belong to the state classes and not
 * to one board, so each part finds its place through its window's board.
 */
#include "board/ui/UIMergeEffects.h"

#include <string>

#include "base/Describe.h"
#include "board/model/states/DelayStates.h"
#include "board/model/states/MorphStates.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "board/ui/elements/UIBoardElement.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Dravik {

DESCRIBE(UISpeedUpToolbox)
DESCRIBE(UIRemoveToolboxEffect)
void UISpeedUpToolbox::Describe(Engine::Type<UISpeedUpToolbox>& type) {
    type.Field("speedUpEffect", &UISpeedUpToolbox::speedUpEffect);
}
void UIRemoveToolboxEffect::Describe(Engine::Type<UIRemoveToolboxEffect>& type) {
    type.Field("removeEffect", &UIRemoveToolboxEffect::removeEffect);
}

void UISpeedUpToolbox::OnShow() { DelayState::OnSpeedUp.Add(this, &UISpeedUpToolbox::OnSpeedUp); }

void UISpeedUpToolbox::OnHide() { DelayState::OnSpeedUp.Remove(this, &UISpeedUpToolbox::OnSpeedUp); }

void UISpeedUpToolbox::OnSpeedUp(IElement* element, int32_t seconds) {
    UIMerge* window = OwnerWindow();
    UIBoard* board = window ? window->UIBoard() : nullptr;
    UIBoardElement* view = board ? board->ViewOf(element) : nullptr;
    // An element without a view here, such as one on another board, gets no effect.
    if (!view || !speedUpEffect) return;
    // Made as a child of the view's node, so the copy moves along with the view.
    Engine::Node* copy = Engine::World::Main().Instantiate(*speedUpEffect, &view->GetNode());
    if (!copy) return;
    copy->SetActive(true);
    if (auto* text = copy->GetComponentInChildren<Engine::Text>(true)) text->SetText("-" + std::to_string(seconds));
}

void UIRemoveToolboxEffect::OnShow() { RemoveFromBoardState::OnRemove.Add(this, &UIRemoveToolboxEffect::OnRemove); }

void UIRemoveToolboxEffect::OnHide() {
    RemoveFromBoardState::OnRemove.Remove(this, &UIRemoveToolboxEffect::OnRemove);
    if (removeEffect) removeEffect->Clear();
}

void UIRemoveToolboxEffect::OnRemove(IElement* element) {
    UIMerge* window = OwnerWindow();
    UIBoard* board = window ? window->UIBoard() : nullptr;
    if (!board) return;
    // The place comes from the board and not from a view, so the element needs no view, but it
    // must still have its cell when the event is raised.
    const Engine::Vec2 cell = board->GetPositionFromLayout(element);
    if (auto* rect = GetNode().GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition(cell);
    else
        GetNode().SetLocalPosition({cell, 0});
    if (removeEffect) removeEffect->Play();
}

}  // namespace Dravik
