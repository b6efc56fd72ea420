/*
 * Turns one board element's view into a UI target, so that later steps reading the target list can
 * point at it or act on it. Begin finds the window through BoardStepLookup, then picks the view
 * either by cell or by FindByType, which runs Matches over the board view's entries. It waits for
 * no event, so each path through Begin has to call Complete itself.
 */
#include "tasks/tutorial_steps/board/TutorialActionSelectMergeElement.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Describe.h"
#include "base/Log.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementDataCodec.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "board/ui/elements/UIBoardElement.h"
#include "entities/EntityDataCodec.h"
#include "tasks/tutorial_steps/board/BoardStepLookup.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE_ENUM(BoardSelectMode, {"Position", 0}, {"Type", 1})

DESCRIBE(TutorialActionSelectMergeElement)
void TutorialActionSelectMergeElement::Describe(Engine::Type<TutorialActionSelectMergeElement>& type) {
    type.Field("itemMode", &TutorialActionSelectMergeElement::itemMode);
    type.Field("elementPosition", &TutorialActionSelectMergeElement::elementPosition);
    type.Field("elementData", &TutorialActionSelectMergeElement::elementData);
    type.Field("isEnable", &TutorialActionSelectMergeElement::isEnable);
    type.Field("state", &TutorialActionSelectMergeElement::state);
    type.Field("boardData", &TutorialActionSelectMergeElement::boardData);
}

std::string TutorialActionSelectMergeElement::Autoname() const {
    // Cell (2, 3) reads "Board Select: (2, 3)"; the type mode shows the element's name instead, or
    // NULL while none is set.
    if (PositionMode()) return fmt::format("Board Select: ({}, {})", elementPosition.x, elementPosition.y);
    return fmt::format("Board Select: {}", elementData ? elementData->Name() : std::string("NULL"));
}

bool TutorialActionSelectMergeElement::Matches(const IElement& element) const {
    // Without elementData the element's kind is not checked, and the remaining conditions alone
    // decide.
    if (elementData && element.Data() != elementData) return false;
    // Both flags must equal isEnable, so an element that is enabled but cannot move matches
    // neither setting.
    if (element.IsEnable() != isEnable || element.CanMove() != isEnable) return false;
    // With no state set, elements without a state machine can match too; once one is set, they
    // cannot.
    if (!state.Type()) return true;
    const auto* machineElement = dynamic_cast<const StateMergeElement*>(&element);
    const MergeElementState* current =
        machineElement && machineElement->Machine() ? machineElement->Machine()->CurrentState() : nullptr;
    // The class must be exactly the one set; a state derived from it does not match.
    return current && &current->GetType() == state.Type();
}

UIBoardElement* TutorialActionSelectMergeElement::FindByType(const UIBoard& board) const {
    const TutorialUITargets& targets = UITargets();
    for (const UIBoard::Entry& entry : board.Elements()) {
        if (!entry.view || !entry.element || !Matches(*entry.element)) continue;
        const Engine::Node* node = &entry.view->GetNode();
        // Passing over views that are targets already lets repeated steps collect different
        // elements: with three equal elements on the board, two identical steps in one sequence
        // add the first and then the second.
        if (std::any_of(targets.begin(), targets.end(), [node](const auto& t) { return t.Get() == node; })) continue;
        return entry.view.Get();
    }
    return nullptr;
}

void TutorialActionSelectMergeElement::Begin() {
    UIMerge* window = BoardStepLookup::WindowOf(boardData);
    MergeContext* context = window ? window->Context() : nullptr;
    UIBoard* board = window ? window->UIBoard() : nullptr;
    if (!context || !board) {
        Engine::Log::Error("{}: {}", name(), !window ? "no merge window" : "the merge window shows no board");
        Complete();
        return;
    }
    UIBoardElement* view = nullptr;
    if (PositionMode()) {
        if (const ElementPtr& element = context->Board()->GetItem(elementPosition)) view = board->ViewOf(element.get());
    } else {
        view = FindByType(*board);
    }
    if (view) {
        TutorialUITargets& targets = UITargets();
        Engine::Node* node = &view->GetNode();
        // FindByType has already excluded existing targets, so this check matters for the position
        // mode, where the same cell can be chosen twice.
        if (std::none_of(targets.begin(), targets.end(), [node](const auto& t) { return t.Get() == node; }))
            targets.emplace_back(node);
        // This has to follow the append, so that the refresh for this key can take in the new
        // node. It also runs when the view was a target before.
        GameCamera::UpdateRestrictions(TargetsKey());
    }
    Complete();
}

}  // namespace Dravik
