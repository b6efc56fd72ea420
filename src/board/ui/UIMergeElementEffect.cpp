/*
 * Follows the selected element's drag and the merge events, and drives one effect node that is
 * moved from cell to cell. Selecting an element binds its view and drag source; each drag step
 * asks CanMerge and shows or hides the glow. A merge sets `success`, which keeps the effect up for
 * the rest of the drag, and a delayed routine hides it later. `mergedCell` is the cell where the
 * effect stands, or kNoCell when it is hidden, and it tells the delayed routine whether the effect
 * is still its own.
 */
#include "board/ui/UIMergeElementEffect.h"

#include <algorithm>
#include "base/Describe.h"

#include "board/model/MergeTools.h"
#include "board/model/definitions/IRecipe.h"
#include "board/model/elements/IElement.h"
#include "board/ui/DraggableUIObject.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "board/ui/elements/UIBoardElement.h"
#include "board/ui/elements/UIElementMover.h"
#include "effects/distortion/RenderOverride.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "visuals/sound/Sound.h"

namespace Dravik {

DESCRIBE(UIMergeElementEffect)
void UIMergeElementEffect::Describe(Engine::Type<UIMergeElementEffect>& type) {
    type.Field("mergeEffect", &UIMergeElementEffect::mergeEffect);
    type.Field("hideDelay", &UIMergeElementEffect::hideDelay);
    type.Field("mergeSound", &UIMergeElementEffect::mergeSound);
    type.Field("rippleLink", &UIMergeElementEffect::rippleLink);
    type.Field("ripplePower", &UIMergeElementEffect::ripplePower);
    type.Field("rippleRadius", &UIMergeElementEffect::rippleRadius);
}

int UIMergeElementEffect::ChainLink(const IElement& element) {
    const IRecipe* recipe = element.Recipe();
    const ElementData* data = element.Data();
    if (!recipe || !data) return 0;
    const auto& links = recipe->Elements();
    const auto at = std::find(links.begin(), links.end(), data);
    // The fifth entry has index 4 and gives 5, which is just enough for the default `rippleLink`.
    return at == links.end() ? 0 : static_cast<int>(at - links.begin()) + 1;
}

namespace {
// Keeps the cell of its own merge by value, since `mergedCell` may change during the wait. The
// hiding step comes in as a function pointer, because a lambda written inside the class can reach
// the private members and this free function cannot.
Engine::Routine HideLater(Engine::Ref<UIMergeElementEffect> self, float seconds, Int2 cell,
                          void (*hide)(UIMergeElementEffect&, Int2)) {
    Engine::Seconds wait(seconds);
    co_await wait;
    if (self) hide(*self, cell);
}
}  // namespace

void UIMergeElementEffect::OnShow() {
    HideEffect();
    IBoard* board = Board();
    // A selection made before the window was shown raises no event for this part, so it is taken
    // over by hand.
    if (board && board->SelectedElement()) OnElementSelected(board->SelectedElement());
    if (board) board->OnElementSelected().Add(this, &UIMergeElementEffect::OnElementSelected);
    MergeTools::OnMerge.Add(this, &UIMergeElementEffect::OnMerge);
    MergeTools::OnDropAdded.Add(this, &UIMergeElementEffect::OnDropAdded);
}

void UIMergeElementEffect::OnHide() {
    Forget();
    if (IBoard* board = Board()) board->OnElementSelected().Remove(this, &UIMergeElementEffect::OnElementSelected);
    MergeTools::OnMerge.Remove(this, &UIMergeElementEffect::OnMerge);
    MergeTools::OnDropAdded.Remove(this, &UIMergeElementEffect::OnDropAdded);
    HideEffect();
}

// The handlers must go before the references are reset, since the source is reached only through
// them.
void UIMergeElementEffect::Forget() {
    if (DraggableUIObject* source = _draggableUIObject.Get()) {
        source->OnDragInProcess.Remove(this, &UIMergeElementEffect::OnDrag);
        source->OnDragEnd.Remove(this, &UIMergeElementEffect::OnDragEnd);
    }
    uiElement.Reset();
    _draggableUIObject.Reset();
}

void UIMergeElementEffect::OnElementSelected(const ElementPtr& element) {
    if (uiElement) {
        // A merge takes the dragged element off the board and clears the selection before the drag ends: the
        // drag source stays remembered, so that its end still reaches this part.
        uiElement.Reset();
        if (!element) return;
        Forget();
    }
    UIMerge* window = OwnerWindow();
    Dravik::UIBoard* board = window ? window->UIBoard() : nullptr;
    UIBoardElement* view = element && board ? board->ViewOf(element.get()) : nullptr;
    UIElementMover* mover = view ? view->GetViewComponent<UIElementMover>() : nullptr;
    DraggableUIObject* source = mover ? mover->DraggableObject() : nullptr;
    if (!source) return;
    // After a merge the old source may still be remembered without a view; it is let go before a
    // different one is taken.
    if (_draggableUIObject.Get() != source) Forget();
    uiElement = Engine::Ref<UIBoardElement>(view);
    _draggableUIObject = Engine::Ref<DraggableUIObject>(source);
    // Removed first because the same source may still be subscribed, and a second handler would
    // run each drag step twice.
    source->OnDragInProcess.Remove(this, &UIMergeElementEffect::OnDrag);
    source->OnDragInProcess.Add(this, &UIMergeElementEffect::OnDrag);
    source->OnDragEnd.Remove(this, &UIMergeElementEffect::OnDragEnd);
    source->OnDragEnd.Add(this, &UIMergeElementEffect::OnDragEnd);
}

ElementPtr UIMergeElementEffect::CanMerge() const {
    const UIBoardElement* view = uiElement.Get();
    const ElementPtr dragged = view ? view->Element() : nullptr;
    Dravik::UIBoard* board = view ? view->UIBoard() : nullptr;
    IBoard* model = dragged ? dragged->Board() : nullptr;
    if (!board || !model) return nullptr;
    Int2 cell;
    // The view's local position serves as a point of the grid's space, so the view's node must be
    // placed in that space.
    if (!board->TryGetCeilPoint(Engine::Vec2(view->GetNode().LocalPosition()), cell)) return nullptr;
    const ElementPtr& holder = model->GetItem(cell);
    // Over an empty cell, or over the dragged element's own cell as at the start of a drag, there
    // is nothing to merge with.
    if (!holder || holder == dragged) return nullptr;
    // Both ways: the glow promises a merge, not a swap that one side would refuse.
    if (!holder->CanDrop(dragged.get()) || !dragged->CanDrop(holder.get())) return nullptr;
    return holder;
}

void UIMergeElementEffect::OnDrag() {
    // A merge empties `uiElement` while the drag may go on; the remaining steps must not touch the
    // merge's effect.
    if (!uiElement) return;
    if (const ElementPtr holder = CanMerge())
        ShowAt(holder.get());
    else if (!success)
        HideEffect();
}

// Lets go of a source whose element was deselected during the drag. `success` is read before it is
// cleared: after a merge the hiding is left to the delayed routine, and the next drag starts
// afresh.
void UIMergeElementEffect::OnDragEnd() {
    if (!uiElement) Forget();
    if (!success) HideEffect();
    success = false;
}

void UIMergeElementEffect::OnMerge(IBoard*, const ElementPtr& element) {
    if (!element) return;
    // Comes first because it activates the node that the trigger is meant for and sets the
    // `mergedCell` that the routine below takes along.
    ShowAt(element.get());
    if (Engine::Animator* animator = mergeEffect.Get()) animator->SetTrigger("merge");
    if (!mergeSound.empty()) Sound::Play(mergeSound, 1, 0, 0);
    // As `rippleLink` must be above zero, an element outside its chain, with link 0, never passes.
    // With a value of 5, link 4 stays quiet and link 5 ripples.
    if (RenderOverride* ripple = RenderOverride::Instance();
        ripple && rippleLink > 0 && ChainLink(*element) >= rippleLink) {
        UIMerge* window = OwnerWindow();
        Dravik::UIBoard* board = window ? window->UIBoard() : nullptr;
        if (const UIBoardElement* view = board ? board->ViewOf(element.get()) : nullptr)
            ripple->SampleExplosion(view->GetNode(), ripplePower, rippleRadius);
    }
    success = true;
    // If a merge in {1, 1} is followed 0.4 seconds later by one in {3, 2}, the first routine
    // wakes, finds {3, 2} in `mergedCell` and does nothing; the second one hides the effect.
    StartRoutine(HideLater(Engine::Ref<UIMergeElementEffect>(this), hideDelay, mergedCell,
                           [](UIMergeElementEffect& self, Int2 cell) {
                               // A later merge elsewhere keeps its own second.
                               if (self.mergedCell == cell) self.HideAfterMerge();
                           }));
}

void UIMergeElementEffect::HideAfterMerge() {
    // By now a new drag may be over a possible merge; the effect then stays on as its glow.
    if (!CanMerge()) HideEffect();
}

void UIMergeElementEffect::OnDropAdded(const ElementPtr& parent, const ElementPtr& drop) {
    UIMerge* window = OwnerWindow();
    Dravik::UIBoard* board = window ? window->UIBoard() : nullptr;
    UIBoardElement* view = board && drop ? board->ViewOf(drop.get()) : nullptr;
    IBoard* model = Board();
    // The drop must already have its view, and the parent must still be on the board, as its cell
    // is where the flight starts.
    if (!view || !parent || !model || model->GetItemPosition(parent.get()) == kNoCell) return;
    if (UIElementMover* mover = view->GetViewComponent<UIElementMover>())
        mover->MoveFrom(board->GetPositionFromLayout(parent.get()));
}

bool UIMergeElementEffect::IsShown() const {
    const Engine::Animator* animator = mergeEffect.Get();
    // Reads the flag that ShowAt and HideEffect set on the node, so there is no second state to
    // keep in step.
    return animator && animator->GetNode().ActiveSelf();
}

void UIMergeElementEffect::ShowAt(const IElement* holder) {
    Engine::Animator* animator = mergeEffect.Get();
    UIMerge* window = OwnerWindow();
    Dravik::UIBoard* board = window ? window->UIBoard() : nullptr;
    IBoard* model = Board();
    if (!animator || !board || !model) return;
    mergedCell = model->GetItemPosition(holder);
    const Engine::Vec2 at = board->GetPositionFromLayout(mergedCell);
    if (auto* rect = animator->GetNode().GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition(at);
    else
        animator->GetNode().SetLocalPosition({at, 0});
    // Activated only after it is placed, so that the effect does not appear in its previous cell.
    animator->GetNode().SetActive(true);
}

void UIMergeElementEffect::HideEffect() {
    // Also disarms delayed routines still waiting with a real cell, as their comparison no longer
    // matches.
    mergedCell = kNoCell;
    if (Engine::Animator* animator = mergeEffect.Get()) animator->GetNode().SetActive(false);
}

}  // namespace Dravik
