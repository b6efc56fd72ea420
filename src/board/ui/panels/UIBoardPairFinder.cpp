/*
 * Finds two elements of the same definition that can still merge and pulses their views at
 * intervals. The board's add and remove events, the view's OnInited and a direct call from OnShow
 * all lead to Refresh. Refresh stops the running routine, picks a pair anew and starts ShowTip,
 * which reads the pair from boardElementA and boardElementB, so these must be set before it
 * starts.
 */
#include "board/ui/panels/UIBoardPairFinder.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/model/IBoard.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/IRecipe.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "board/ui/elements/UIBoardElement.h"
#include "board/ui/elements/UIElementScaleTweener.h"

namespace Dravik {

DESCRIBE(UIBoardPairFinder)
void UIBoardPairFinder::Describe(Engine::Type<UIBoardPairFinder>& type) {
    type.Field("pulseScaleAnim", &UIBoardPairFinder::pulseScaleAnim);
    type.Field("animDuration", &UIBoardPairFinder::animDuration);
    type.Field("tipDelay", &UIBoardPairFinder::tipDelay);
}

void UIBoardPairFinder::OnShow() {
    IBoard* board = Board();
    if (!board) return;
    board->OnElementAdded().Add(this, &UIBoardPairFinder::OnElementUpdate);
    board->OnElementRemoved().Add(this, &UIBoardPairFinder::OnElementUpdate);
    Dravik::UIBoard* view = OwnerWindow() ? OwnerWindow()->UIBoard() : nullptr;
    // ShowTip ends at once without element views, so a view that is not set up yet delays the
    // first search until OnInited.
    if (view && view->IsInited())
        Refresh();
    else if (view)
        view->OnInited.Add(this, &UIBoardPairFinder::OnInited);
}

void UIBoardPairFinder::OnHide() {
    if (IBoard* board = Board()) {
        board->OnElementAdded().Remove(this, &UIBoardPairFinder::OnElementUpdate);
        board->OnElementRemoved().Remove(this, &UIBoardPairFinder::OnElementUpdate);
    }
    // The routine loops for as long as the finder and both views exist, so hiding has to stop it.
    StopRoutine(pulse);
    if (Dravik::UIBoard* view = OwnerWindow() ? OwnerWindow()->UIBoard() : nullptr)
        view->OnInited.Remove(this, &UIBoardPairFinder::OnInited);
}

void UIBoardPairFinder::OnElementUpdate(const ElementPtr&) { Refresh(); }

void UIBoardPairFinder::OnInited() { Refresh(); }

// True when the definition has a successor in its chain: in A, B, C it holds for A and B and fails
// for C. No recipe means no merge.
bool UIBoardPairFinder::CanMerge(const ElementPtr& element) {
    IBoard* board = Board();
    IRecipe* recipe = board && element ? board->GetRecipe(element->Data()) : nullptr;
    if (!recipe) return false;
    const std::vector<ElementData*>& chain = recipe->Elements();
    auto found = std::find(chain.begin(), chain.end(), element->Data());
    // The first test guards the second, since end() must not be advanced.
    return found != chain.end() && found + 1 != chain.end();
}

void UIBoardPairFinder::Refresh() {
    StopRoutine(pulse);
    // Cleared ahead of the returns below, so ElementA and ElementB are null when no pair is found.
    boardElementA.reset();
    boardElementB.reset();
    IBoard* board = Board();
    if (!board) return;
    // Groups by definition, in the order of their first member in column order.
    std::vector<std::vector<ElementPtr>> groups;
    for (const ElementPtr& element : board->Elements()) {
        if (!CanMerge(element)) continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&element](const std::vector<ElementPtr>& members) {
            return members.front()->Data()->ID() == element->Data()->ID();
        });
        if (group == groups.end())
            groups.push_back({element});
        else
            group->push_back(element);
    }
    for (const std::vector<ElementPtr>& members : groups) {
        if (members.size() < 2) continue;
        // One enabled member is enough; a group whose members are all disabled is passed over for
        // the next.
        auto enabled = std::find_if(members.begin(), members.end(), [](const ElementPtr& e) { return e->IsEnable(); });
        if (enabled == members.end()) continue;
        boardElementA = *enabled;
        // The partner is the first member other than the enabled one: of X, Y, Z with only Y
        // enabled the pair is Y and X, and with X enabled it is X and Y.
        boardElementB = *enabled == members.front() ? members[1] : members.front();
        pulse = StartRoutine(ShowTip(Engine::Ref<UIBoardPairFinder>(this)));
        return;
    }
}

// Static, with the finder passed as a Ref by value, so the coroutine holds its own reference and
// can test it after each pause.
Engine::Routine UIBoardPairFinder::ShowTip(Engine::Ref<UIBoardPairFinder> self) {
    if (!self->boardElementA || !self->boardElementB || !self->OwnerWindow()) co_return;
    Dravik::UIBoard* board = self->OwnerWindow()->UIBoard();
    UIBoardElement* a = board ? board->ViewOf(self->boardElementA.get()) : nullptr;
    UIBoardElement* b = board ? board->ViewOf(self->boardElementB.get()) : nullptr;
    if (!a || !b) co_return;
    // Either view may go away during a pause, so references are kept across it and tested again
    // afterwards.
    Engine::Ref<UIBoardElement> viewA(a);
    Engine::Ref<UIBoardElement> viewB(b);
    while (self) {
        // tipDelay is read anew each round, so a changed value counts from the next pause on.
        Engine::Seconds pause(self->tipDelay);
        co_await pause;
        if (!self || !viewA || !viewB) co_return;
        for (UIBoardElement* view : {viewA.Get(), viewB.Get()})
            if (auto* tweener = view->GetViewComponent<UIElementScaleTweener>())
                tweener->TweenScale(self->pulseScaleAnim, self->animDuration);
    }
}

}  // namespace Dravik
