/*
 * Keeps a list of element and view pairs in step with the shown board. Showing subscribes to the
 * board's events, sets up the grid and starts a routine that makes the views over several frames;
 * hiding stops the routine, unsubscribes and empties the lists. Board events can arrive while the
 * routine still waits between frames, so the added handler and the filling loop both look for an
 * existing view before making one. Cells and points are converted by arithmetic on the layout's
 * cell size and spacing, without asking any view.
 */
#include "board/ui/UIBoard.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "board/ui/elements/UIBoardElement.h"
#include "board/ui/elements/UIElementMover.h"
#include "board/ui/elements/UIElementSpawner.h"
#include "core/helpers/ExList.h"
#include "core/queue/Delay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Dravik {

DESCRIBE(UIBoard)
void UIBoard::Describe(Engine::Type<UIBoard>& type) {
    type.Field("gridLayout", &UIBoard::_gridLayout);
    type.Field("elementSpawner", &UIBoard::_elementSpawner);
    type.Field("itemSpawnPerFrame", &UIBoard::itemSpawnPerFrame);
}

Engine::Vec2 UIBoard::CellSize() const { return _gridLayout ? _gridLayout->CellSize() : Engine::Vec2(0); }

Engine::Vec2 UIBoard::Spacing() const { return _gridLayout ? _gridLayout->Spacing() : Engine::Vec2(0); }

UIBoardElement* UIBoard::ViewOf(const IElement* element) const {
    for (const Entry& entry : _elements)
        if (entry.element.get() == element) return entry.view.Get();
    return nullptr;
}

// Gives the centre of the cell, not its corner. With cells of 100 and gaps of 10, cell {2, 1} lies
// at x = 50 + 110 * 2 = 270 and y = -(50 + 110 * 1) = -160.
Engine::Vec2 UIBoard::GetPositionFromLayout(Int2 pos) const {
    const Engine::Vec2 cell = CellSize();
    const Engine::Vec2 gap = Spacing();
    return {cell.x / 2 + (cell.x + gap.x) * static_cast<float>(pos.x),
            -(cell.y / 2 + (cell.y + gap.y) * static_cast<float>(pos.y))};
}

Engine::Vec2 UIBoard::GetPositionFromLayout(const IElement* element) {
    IBoard* board = Board();
    return GetPositionFromLayout(board ? board->GetItemPosition(element) : kNoCell);
}

bool UIBoard::TryGetCeilPoint(Engine::Vec2 pos, Int2& ceilPosition) {
    const Engine::Vec2 cell = CellSize();
    const Engine::Vec2 pitch = cell + Spacing();
    if (pitch.x <= 0 || pitch.y <= 0) {
        ceilPosition = kNoCell;
        return false;
    }
    // The inverse of GetPositionFromLayout: with cells of 100 and gaps of 10, x = 300 gives (300 -
    // 50) / 110 = 2.27, which rounds to column 2.
    const double fx = Engine::RoundHalfEven((pos.x - cell.x / 2) / pitch.x);
    const double fy = Engine::RoundHalfEven((-pos.y - cell.y / 2) / pitch.y);
    // Saturating, so that a point far off the grid cannot overflow the cell.
    ceilPosition = {static_cast<int>(std::clamp(fx, -1e6, 1e6)), static_cast<int>(std::clamp(fy, -1e6, 1e6))};
    IBoard* board = Board();
    if (!board) return false;
    const Int2 size = board->Size();
    if (ceilPosition.x < 0 || ceilPosition.y < 0 || ceilPosition.x >= size.x || ceilPosition.y >= size.y) return false;
    const Engine::Vec2 centre = GetPositionFromLayout(ceilPosition);
    // The two distances are added, so the hit area is a diamond around the centre. With square
    // cells of 100, a point 50 right and 50 down sums to 100 and still hits, while one 55 and 55
    // away, in the crossing of the gaps, misses.
    return std::abs(pos.x - centre.x) + std::abs(pos.y - centre.y) <= cell.x;
}

void UIBoard::OnShow() {
    IBoard* board = Board();
    if (!board) return;
    // Subscribed before the filling routine starts, so that changes made while it waits between
    // frames are not missed.
    board->OnElementAdded().Add(this, &UIBoard::OnElementAdded);
    board->OnElementRemoved().Add(this, &UIBoard::OnElementRemoved);
    board->OnElementMoved().Add(this, &UIBoard::OnElementMoved);
    if (_gridLayout) {
        _gridLayout->SetStartCorner(Engine::GridLayoutGroup::Corner::UpperLeft);
        _gridLayout->SetStartAxis(Engine::GridLayoutGroup::Axis::Horizontal);
        _gridLayout->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
        _gridLayout->SetConstraintCount(board->Size().x);
        if (auto* rect = _gridLayout->GetNode().GetComponent<Engine::RectTransform>())
            Engine::LayoutRebuilder::ForceRebuild(*rect);
    }
    initRoutine = Delay::Routine(InitElements(Engine::Ref<UIBoard>(this)));
}

void UIBoard::OnHide() {
    // Stopped before anything is cleared, so that the routine cannot add views to lists that are
    // being emptied.
    Delay::StopRoutineNow(initRoutine);
    if (IBoard* board = Board()) {
        board->OnElementAdded().Remove(this, &UIBoard::OnElementAdded);
        board->OnElementRemoved().Remove(this, &UIBoard::OnElementRemoved);
        board->OnElementMoved().Remove(this, &UIBoard::OnElementMoved);
    }
    for (const Entry& entry : _elements)
        if (entry.view) entry.view->Deinit();
    _elements.clear();
    pending.clear();
    if (_elementSpawner) _elementSpawner->Clear();
    isInited = false;
}

bool UIBoard::AddView(const ElementPtr& element) {
    UIBoardElement* view = _elementSpawner ? _elementSpawner->SpawnElement(element) : nullptr;
    if (!view) return false;
    // Drops any binding that a pooled view may still carry from an earlier element.
    view->Deinit();
    // Listed before Init, so that ViewOf already finds the view while it is being bound.
    _elements.push_back({element, Engine::Ref<UIBoardElement>(view)});
    view->Init(element, this);
    return true;
}

// Static and given a Ref instead of using `this`, because the object may go away between frames;
// each wait is followed by a test of `self`.
Engine::Routine UIBoard::InitElements(Engine::Ref<UIBoard> self) {
    for (const Entry& entry : self->_elements)
        if (entry.view) entry.view->Deinit();
    self->_elements.clear();
    if (self->_elementSpawner) self->_elementSpawner->Clear();
    self->pending.clear();
    IBoard* board = self->Board();
    if (!board) co_return;
    const Int2 size = board->Size();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (const ElementPtr& element = board->GetItem({x, y})) self->pending.push_back(element);
    // The selected element gets its view at once, ahead of the shuffled rest. It also stays in
    // `pending`, where the loop later skips it because it has a view.
    if (const ElementPtr& selected = board->SelectedElement(); selected && board->Contains(selected.get()))
        self->AddView(selected);

    co_await Engine::NextFrame();
    if (!self) co_return;
    ExList::Shuffle(self->pending);
    co_await Engine::NextFrame();
    while (self) {
        int made = 0;
        // Only views really made count towards the frame's share: 12 waiting elements at 5 per
        // frame take three passes of 5, 5 and 2. The share must be above zero for the list to
        // drain.
        while (!self->pending.empty() && made < self->itemSpawnPerFrame) {
            ElementPtr element = self->pending.front();
            self->pending.erase(self->pending.begin());
            // An element may have left the board, or got its view through the added event, since it was listed.
            IBoard* current = self->Board();
            if (!current || !current->Contains(element.get()) || self->ViewOf(element.get())) continue;
            if (self->AddView(element)) ++made;
        }
        if (self->pending.empty()) {
            // Set before the event, so that handlers already see IsInited as true. An empty board
            // gets here too and raises the event.
            self->isInited = true;
            self->OnInited.Raise();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void UIBoard::OnElementAdded(const ElementPtr& element) {
    if (!ViewOf(element.get())) AddView(element);
}

void UIBoard::OnElementRemoved(const ElementPtr& element) {
    auto found = std::find_if(_elements.begin(), _elements.end(),
                              [&element](const Entry& entry) { return entry.element == element; });
    // An element removed while still waiting in `pending` also ends here; the filling loop drops
    // it later, once the board no longer contains it.
    if (found == _elements.end()) {
        Engine::Log::Warning("Trying to delete element that is not present: {}",
                             element ? element->GetType().Name() : std::string("null"));
        return;
    }
    // Copied because the erase invalidates the iterator; the view is off the list before it is
    // unbound and handed back.
    Entry entry = *found;
    _elements.erase(found);
    if (entry.view) {
        entry.view->Deinit();
        if (_elementSpawner) _elementSpawner->DeSpawn(*entry.view);
    }
}

void UIBoard::OnElementMoved(const ElementPtr& element, Int2, Int2 to) {
    UIBoardElement* view = ViewOf(element.get());
    if (!view) return;
    if (auto* mover = view->GetViewComponent<UIElementMover>()) mover->Move(GetPositionFromLayout(to));
}

}  // namespace Dravik
