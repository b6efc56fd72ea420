/*
 * Shows a long scrolling list with views only for entries near the viewport, reusing views through
 * a pool. `elements` holds the data of all entries; `OnViewMove` turns the scroll position into
 * `bounds`, and `CheckVisibility` turns those into a range, hiding what left it and showing what
 * entered. `Show` binds a pooled or new view to an entry and `Hide` gives it back.
 * `CalculateValues` must run first, since it finds the content and viewport and sets the element
 * size. Sizes and cells have x along the scroll direction and y across it, whatever the screen
 * axis.
 */
#include "gui/lists/PooledScrollPanel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Describe.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Dravik {

using Engine::RectTransform;

DESCRIBE(PooledScrollPanelItem)
DESCRIBE(PooledScrollPanel)
DESCRIBE(RowPooledScrollPanel)
DESCRIBE(PooledScrollGridPanel)
DESCRIBE_ENUM(PooledContentDirection, {"Down", 0}, {"Up", 1}, {"Right", 2}, {"Left", 3})

void PooledScrollPanelItem::Describe(Engine::Type<PooledScrollPanelItem>&) {}

void PooledScrollPanel::Describe(Engine::Type<PooledScrollPanel>& type) {
    type.Field("Scroller", &PooledScrollPanel::Scroller).Required();
    type.Field("ElementPrefab", &PooledScrollPanel::ElementPrefab).Required();
    type.Field("IsAsset", &PooledScrollPanel::IsAsset);
    type.Field("ForcedItems", &PooledScrollPanel::ForcedItems);
    type.Field("Direction", &PooledScrollPanel::Direction);
    type.Field("Align", &PooledScrollPanel::Align);
    type.Field("numColumns", &PooledScrollPanel::numColumns);
    type.Field("ViewSizeOffsets", &PooledScrollPanel::ViewSizeOffsets);
    type.Field("CenterOnSmallContent", &PooledScrollPanel::CenterOnSmallContent);
    type.Field("ShowTimeout", &PooledScrollPanel::ShowTimeout);
}

void RowPooledScrollPanel::Describe(Engine::Type<RowPooledScrollPanel>& type) {
    type.Field("minInRowCnt", &RowPooledScrollPanel::minInRowCnt);
}

void PooledScrollGridPanel::Describe(Engine::Type<PooledScrollGridPanel>&) {}

RectTransform* IPooledScrollPanelItem::ViewTransform() { return ViewObject().GetComponent<RectTransform>(); }

namespace {

Engine::Vec2 AbsoluteOf(Engine::Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }

// Rounds up, so a partly filled row counts: 7 entries in 3 columns take (7 + 2) / 3 = 3 rows.
int RowsOf(int count, int columns) { return columns > 0 ? (count + columns - 1) / columns : 0; }

}  // namespace

// ---- life

void PooledScrollPanel::OnCreate() {
    CalculateValues();
    if (IsAsset) return;
    Engine::Node* prefab = ElementPrefab.Get();
    if (!prefab) return;
    prefab->SetActive(false);
    Engine::Node* holder = contentRectTransform ? &contentRectTransform->GetNode() : nullptr;
    // A template that is no direct child of the panel or its content stays inactive and serves
    // only as the source of copies.
    if (prefab->Parent() != &GetNode() && prefab->Parent() != holder) return;
    // The template serves as the first view, among the others under the content, which the view scrolls.
    if (holder && prefab->Parent() != holder) prefab->SetParent(holder, false);
    if (auto* view = prefab->GetComponent<IPooledScrollPanelItem>()) {
        // `poolLife` runs parallel to `prefabsPool`, so both get each insertion and removal at the
        // same place.
        prefabsPool.insert(prefabsPool.begin(), view);
        poolLife.insert(poolLife.begin(), Engine::Ref<Engine::Component>(&view->ViewComponent()));
    }
}

void PooledScrollPanel::OnEnable() {
    if (Engine::ScrollRect* scroll = Scroller.Get()) scroll->OnValueChanged.Add(this, &PooledScrollPanel::Moved);
}

void PooledScrollPanel::OnDisable() {
    // Disabling drops the entries too, not just their views, so the list has to be filled again
    // afterwards.
    Clear();
    StopRoutine(showRoutine);
    if (Engine::ScrollRect* scroll = Scroller.Get()) scroll->OnValueChanged.Remove(this, &PooledScrollPanel::Moved);
}

void PooledScrollPanel::CalculateValues() {
    Engine::ScrollRect* scroll = Scroller.Get();
    contentRectTransform = Engine::Ref<RectTransform>(scroll ? scroll->Content() : nullptr);
    viewTransform = Engine::Ref<RectTransform>(scroll ? scroll->Viewport() : nullptr);
    const bool rightAligned = Align == Engine::TextAlign::Right, leftAligned = Align == Engine::TextAlign::Left;
    // X points the way positions grow, Y the way columns grow across it: Down with right alignment
    // gives (0, -1) and (-1, 0).
    switch (Direction) {
        case ContentDirection::Down:
        case ContentDirection::Up:
            contentDirectionX = Direction == ContentDirection::Down ? Engine::Vec2(0, -1) : Engine::Vec2(0, 1);
            contentDirectionY = rightAligned ? Engine::Vec2(-1, 0) : Engine::Vec2(1, 0);
            break;
        case ContentDirection::Right:
        case ContentDirection::Left:
            contentDirectionX = Direction == ContentDirection::Right ? Engine::Vec2(1, 0) : Engine::Vec2(-1, 0);
            contentDirectionY = leftAligned ? Engine::Vec2(0, 1) : Engine::Vec2(0, -1);
            break;
        default: break;
    }
    contentDirectionXAbs = AbsoluteOf(contentDirectionX);
    contentDirectionYAbs = AbsoluteOf(contentDirectionY);
    const Engine::Vec2 pivot = contentRectTransform ? contentRectTransform->Pivot() : Engine::Vec2(0.5f);
    // Maps the content's pivot along the scroll axis from 0..1 to -1..1: 1 gives 1, 0.5 gives 0
    // and 0 gives -1. A negative value makes `CheckVisibility` mirror its range.
    localDirectionX = (contentDirectionXAbs.x * pivot.x + contentDirectionXAbs.y * pivot.y - 0.5f) * 2;
    contentSize = CalculateContentSize();
    if (Engine::Node* prefab = ElementPrefab.Get()) {
        if (const auto* rect = prefab->GetComponent<RectTransform>()) {
            const Engine::Vec2 size = rect->Size() == Engine::Vec2(0) ? rect->SizeDelta() : rect->Size();
            // In a vertical list an element 200 wide and 50 high becomes {50, 200}.
            elementSize = {glm::dot(size, contentDirectionXAbs), glm::dot(size, contentDirectionYAbs)};
            const Engine::Vec2 d = rect->AnchorMin() - rect->Pivot();
            // The distance from anchor to pivot as a share of the element: an anchor at 1 with a
            // pivot at 0.5 gives 0.5, which `ResetPosition` adds to the row or column.
            offset = {std::abs(glm::dot(d, contentDirectionXAbs)), std::abs(glm::dot(d, contentDirectionYAbs))};
        }
    }
    // A positive `ShowTimeout` is the wait in seconds before each queued view, zero means one view
    // a frame, and a negative value makes `ShowOrQueue` show views at once.
    timeoutRoutine = ShowTimeout > 0 ? std::optional<float>(ShowTimeout) : std::nullopt;
    bounds = {0, viewSizeX()};
}

float PooledScrollPanel::viewSizeX() const {
    const RectTransform* view = viewTransform.Get();
    return view ? glm::dot(view->Size(), contentDirectionXAbs) : 0;
}

// ---- entries

void PooledScrollPanel::Set(const std::vector<PooledData>& data, bool resetScroll) {
    Clear();
    elements.reserve(elements.size() + data.size());
    // `Clear` has already put in one empty entry per forced item, so with 2 forced items the first
    // of `data` gets position 2.
    for (const PooledData& item : data) elements.push_back(ItemLink{item});
    Filled(resetScroll);
}

void PooledScrollPanel::Filled(bool resetScroll) {
    UpdateContentSize();
    Engine::ScrollRect* scroll = Scroller.Get();
    if (scroll) scroll->SetEnabled(true);
    if (!resetScroll) {
        CheckVisibility();
        return;
    }
    if (CenterOnSmallContent && contentSize.x <= viewSizeX()) {
        if (scroll) scroll->SetEnabled(false);
        // With content 200 long in a view of 500 and the pivot at 1 the shift is 100 - 250 = -150,
        // half of the free 300.
        if (RectTransform* content = contentRectTransform.Get())
            content->SetAnchoredPosition(contentDirectionXAbs *
                                         (localDirectionX * (contentSize.x * 0.5f - viewSizeX() * 0.5f)));
        OnViewMove();
        if (scroll) scroll->StopMovement();
        CheckVisibility();
        return;
    }
    ScrollTo(0);
}

void PooledScrollPanel::Add(PooledData data) {
    AddNoCheck(std::move(data));
    CheckVisibility();
}

void PooledScrollPanel::AddNoCheck(PooledData data) {
    elements.push_back(ItemLink{std::move(data)});
    UpdateContentSize();
}

void PooledScrollPanel::Remove(const PooledData& data) {
    if (!RemoveNoCheck(data)) return;
    UpdateContentSize();
    CheckVisibility();
    // Entries after the removed one have moved down a place, so their views are moved to match.
    ResetPositions();
}

bool PooledScrollPanel::RemoveNoCheck(const PooledData& data) {
    // Searches from the end, so of equal entries the last one goes.
    for (int p = Count() - 1; p >= 0; --p)
        if (elements[static_cast<size_t>(p)].Data == data) return RemoveNoCheck(p);
    return false;
}

bool PooledScrollPanel::RemoveNoCheck(int position) {
    if (position < 0 || position >= Count()) return false;
    // Must come before the erase: it gives the view back to the pool and drops this position from
    // the queue. Later queued positions then move down, so {4, 7} becomes {4, 6} when 5 is
    // removed.
    Hide(position);
    for (int& waiting : showElements)
        if (waiting > position) --waiting;
    elements.erase(elements.begin() + position);
    return true;
}

void PooledScrollPanel::Replace(const std::vector<PooledData>& data) {
    std::vector<ItemLink> kept;
    // Going backwards keeps the positions still to be visited valid while entries are removed.
    for (int p = Count() - 1; p >= 0; --p) {
        const ItemLink& link = elements[static_cast<size_t>(p)];
        if (std::find(data.begin(), data.end(), link.Data) == data.end())
            RemoveNoCheck(p);
        else if (link.View())
            kept.push_back(link);
    }
    elements.clear();
    for (const PooledData& item : data) {
        ItemLink link{item};
        for (const ItemLink& old : kept)
            if (old.Data == item) link = old;
        elements.push_back(link);
    }
    UpdateContentSize();
    ResetPositions();
    // An unset range makes `CheckVisibility` do a full pass over a non-empty list even when the
    // count is unchanged.
    top = bottom = -1;
    CheckVisibility();
}

void PooledScrollPanel::Clear() {
    showElements.clear();
    for (int p = Count() - 1; p >= 0; --p) Hide(p);
    elements.clear();
    top = bottom = -1;
    // The placeholders go in first, so that position i stands for `ForcedItems[i]`.
    for (size_t i = 0; i < ForcedItems.size(); ++i) AddNoCheck(PooledData());
}

std::vector<PooledData> PooledScrollPanel::GetDataList() const {
    std::vector<PooledData> data;
    data.reserve(elements.size());
    for (const ItemLink& link : elements) data.push_back(link.Data);
    return data;
}

// ---- scrolling

void PooledScrollPanel::ScrollTo(int position) {
    RectTransform* content = contentRectTransform.Get();
    Engine::ScrollRect* scroll = Scroller.Get();
    if (!content || !scroll) return;
    // With elements 50 long and two columns, position 5 lies in row 2, so the content is placed at
    // 100.
    const float d = elementSize.x * static_cast<float>(GetElementPosition(position).x);
    content->SetAnchoredPosition(contentDirectionXAbs * d);
    OnViewMove();
    scroll->StopMovement();
    CheckVisibility();
}

void PooledScrollPanel::ScrollTo(const PooledData& element) {
    for (int p = 0; p < Count(); ++p)
        if (elements[static_cast<size_t>(p)].Data == element) return ScrollTo(p);
}

void PooledScrollPanel::ScrollTo(const Match& match) {
    // Empty data, as the forced items have, is not handed to `match`.
    for (int p = 0; p < Count(); ++p)
        if (const PooledData& data = elements[static_cast<size_t>(p)].Data; data && match(data)) return ScrollTo(p);
}

IPooledScrollPanelItem* PooledScrollPanel::Find(const Match& match, bool forced) {
    for (int p = 0; p < Count(); ++p) {
        const ItemLink& link = elements[static_cast<size_t>(p)];
        if (!link.Data || !match(link.Data)) continue;
        // Unforced, a match without a view is passed over, and a later one may be returned.
        if (!link.View() && !forced) continue;
        if (!forced) return link.View();
        ScrollTo(p);
        // Scrolling may only have queued the entry, so it is shown directly; the queue's later
        // turn finds the view and does nothing.
        if (!elements[static_cast<size_t>(p)].View()) Show(p);
        return elements[static_cast<size_t>(p)].View();
    }
    return nullptr;
}

void PooledScrollPanel::OnViewMove() {
    if (Engine::ScrollRect* scroll = Scroller.Get()) OnViewMove(scroll->NormalizedPosition());
}

void PooledScrollPanel::OnViewMove(Engine::Vec2 normalizedPosition) {
    const float view = viewSizeX();
    float start, end;
    if (contentSize.x > view) {
        // Normalised 1 is the start: with content 1000, view 400 and a position of 0.25 the window
        // runs from 0.75 * 600 = 450 to 850.
        start = (1 - glm::dot(normalizedPosition, contentDirectionXAbs)) * (contentSize.x - view);
        end = start + view;
    } else {
        // Cancels the offset that `CheckVisibility` adds, so the range begins at row 0 when
        // everything fits.
        start = -ViewSizeOffsets.x * elementSize.x;
        end = view + ViewSizeOffsets.y * elementSize.x;
    }
    bounds = {start, end};
    CheckVisibility();
}

// ---- visibility

void PooledScrollPanel::CheckVisibility() {
    const int count = Count();
    if (elementSize.x <= 0) return;
    // With elements 50 long, bounds {120, 320}, offsets {-1, 1} and two columns the rows are
    // floor(1.4) = 1 and floor(7.4) = 7, which gives positions 2 to 15, cut to the last entry.
    int first = static_cast<int>(std::floor(bounds.x / elementSize.x + ViewSizeOffsets.x));
    int last = static_cast<int>(std::floor(bounds.y / elementSize.x + ViewSizeOffsets.y));
    if (localDirectionX < 0) {
        const int rows = RowsOf(count, numColumns);
        // Rows are counted from the other end: of 10 rows, 2 to 4 become 5 to 7.
        const int from = first;
        first = rows - 1 - last;
        last = rows - 1 - from;
    }
    // An empty list can yield -1 here, hence the test of `count` before `elements` is read.
    const auto clamp = [count](int value) { return value < 0 ? 0 : std::min(value, count - 1); };
    const int newTop = clamp(first * numColumns), newBottom = clamp((last + 1) * numColumns - 1);
    // An unchanged range still needs a pass when entries came or went: one that moved into it has no view yet.
    if (newTop == top && newBottom == bottom && count == currentCnt) return;
    for (int p = top; p >= 0 && p < newTop; ++p) Hide(p);
    for (int p = bottom; p > newBottom; --p) Hide(p);
    if (count > 0 && newBottom >= newTop)
        for (int p = newTop; p <= newBottom; ++p)
            if (!elements[static_cast<size_t>(p)].View()) ShowOrQueue(p);
    top = newTop;
    bottom = newBottom;
    currentCnt = count;
}

void PooledScrollPanel::ShowOrQueue(int position) {
    if (ShowTimeout < 0) return Show(position);
    // A position waits in the queue once at most, though later checks may ask for it again while
    // it has no view.
    if (std::find(showElements.begin(), showElements.end(), position) != showElements.end()) return;
    showElements.push_back(position);
    if (!showRoutine) showRoutine = StartRoutine(ShowQueued());
}

Engine::Routine PooledScrollPanel::ShowQueued() {
    while (!showElements.empty()) {
        if (timeoutRoutine)
            co_await Engine::Seconds(*timeoutRoutine);
        else
            co_await Engine::NextFrame();
        // `Clear` or `Hide` may have emptied the queue during the wait.
        if (showElements.empty()) break;
        const int position = showElements.front();
        showElements.erase(showElements.begin());
        Show(position);
    }
}

void PooledScrollPanel::Show(int position) {
    // Forced items are fixed nodes for the first positions: they are only switched on, with no
    // pooled view, data or event.
    if (position >= 0 && static_cast<size_t>(position) < ForcedItems.size()) {
        if (Engine::Node* forced = ForcedItems[static_cast<size_t>(position)].Get()) forced->SetActive(true);
        return;
    }
    if (position < 0 || position >= Count()) return;
    if (elements[static_cast<size_t>(position)].View()) return;
    IPooledScrollPanelItem* view = Pull();
    ItemLink& link = elements[static_cast<size_t>(position)];
    link.Visual = view;
    link.visualLife = Engine::Ref<Engine::Component>(&view->ViewComponent());
    // Data and place are set before `OnShow` and the event, so both see a finished view. `link` is
    // not used after them, since a changed list may have moved its storage.
    view->SetData(link.Data);
    ResetPosition(*view, position);
    view->OnShow();
    OnItemShow.Raise(*view);
    // The view may have replaced its entry on showing; a handler may have changed the list.
    if (position < Count() && elements[static_cast<size_t>(position)].Visual == view)
        elements[static_cast<size_t>(position)].Data = view->Data();
}

void PooledScrollPanel::Hide(int position) {
    if (position < 0 || position >= Count()) return;
    // An entry that leaves the range before its turn is taken out of the queue and not shown.
    showElements.erase(std::remove(showElements.begin(), showElements.end(), position), showElements.end());
    if (static_cast<size_t>(position) < ForcedItems.size())
        if (Engine::Node* forced = ForcedItems[static_cast<size_t>(position)].Get()) forced->SetActive(false);
    HideLinked(elements[static_cast<size_t>(position)]);
}

void PooledScrollPanel::HideLinked(ItemLink& link) {
    Push(link.View());
    link.Visual = nullptr;
    link.visualLife = nullptr;
}

IPooledScrollPanelItem* PooledScrollPanel::Pull() {
    while (!prefabsPool.empty()) {
        IPooledScrollPanelItem* view = prefabsPool.back();
        const bool alive = static_cast<bool>(poolLife.back());
        prefabsPool.pop_back();
        poolLife.pop_back();
        // A view destroyed while in the pool is dropped untouched; only its life reference is
        // looked at.
        if (!alive) continue;
        view->ViewObject().SetActive(true);
        return view;
    }
    Engine::Node* prefab = ElementPrefab.Get();
    if (!prefab) throw std::runtime_error("the pooled list " + GetNode().Name() + " has no entry template");
    RectTransform* content = contentRectTransform.Get();
    Engine::Node* copy = Engine::World::Main().Instantiate(*prefab, content ? &content->GetNode() : &GetNode());
    auto* view = copy->GetComponent<IPooledScrollPanelItem>();
    if (!view) {
        copy->Destroy();
        throw std::runtime_error("the entry template of the pooled list " + GetNode().Name() +
                                 " has no pooled list view");
    }
    copy->SetActive(true);
    return view;
}

void PooledScrollPanel::Push(IPooledScrollPanelItem* view) {
    if (!view) return;
    prefabsPool.push_back(view);
    poolLife.emplace_back(&view->ViewComponent());
    // Runs while the view still holds its data, which is emptied only after the hide event.
    view->OnHide();
    OnItemHide.Raise(*view);
    view->SetData(PooledData());
    view->ViewObject().SetActive(false);
}

void PooledScrollPanel::ResetPositions() {
    for (int p = Count() - 1; p >= 0; --p)
        if (IPooledScrollPanelItem* view = elements[static_cast<size_t>(p)].View()) ResetPosition(*view, p);
}

void PooledScrollPanel::ResetPosition(IPooledScrollPanelItem& view, int position) {
    RectTransform* rect = view.ViewTransform();
    if (!rect) return;
    const Engine::IVec2 cell = GetElementPosition(position);
    // Row 2 with offset 0.5 and elements 50 long lies at 2.5 * 50 = 125, which is y = -125 in a
    // Down list.
    rect->SetAnchoredPosition(contentDirectionX * ((offset.x + static_cast<float>(cell.x)) * elementSize.x) +
                              contentDirectionY * ((offset.y + static_cast<float>(cell.y)) * elementSize.y));
}

void PooledScrollPanel::UpdateContentSize() {
    contentSize = CalculateContentSize();
    RectTransform* content = contentRectTransform.Get();
    if (!content) return;
    const bool vertical = contentDirectionXAbs.x < contentDirectionXAbs.y;
    // Axis 0 is the width: 10 rows of 50 with 2 columns of 200 make `contentSize` {500, 400}, so a
    // vertical list is 400 wide and 500 high.
    content->SetSizeWithCurrentAnchors(0, vertical ? contentSize.y : contentSize.x);
    content->SetSizeWithCurrentAnchors(1, vertical ? contentSize.x : contentSize.y);
}

Engine::Vec2 PooledScrollPanel::CalculateContentSize() {
    return {elementSize.x * static_cast<float>(RowsOf(Count(), numColumns)),
            elementSize.y * static_cast<float>(numColumns)};
}

Engine::IVec2 PooledScrollPanel::GetElementPosition(int position) {
    const int columns = std::max(numColumns, 1);
    // x is the row along the scroll direction, y the column: 7 with three columns gives {2, 1}.
    return {position / columns, position % columns};
}

// ---- lines along the scroll direction

void RowPooledScrollPanel::SetColumnsCount(int value) {
    // Here `numColumns` counts the lines that run along the scroll direction, and `inRowCnt` gives
    // their length.
    numColumns = value;
    UpdateContentSize();
    OnViewMove();
}

int RowPooledScrollPanel::inRowCnt() const {
    const int n = std::max(numColumns, 1), c = Count();
    const int base = c > n ? c / n : n;
    int r = std::max(base, minInRowCnt);
    if (r > 0 && (c - 1) / r >= n) ++r;
    return std::max(r, 1);
}

Engine::Vec2 RowPooledScrollPanel::CalculateContentSize() {
    return {elementSize.x * static_cast<float>(inRowCnt()), elementSize.y * static_cast<float>(numColumns)};
}

Engine::IVec2 RowPooledScrollPanel::GetElementPosition(int position) {
    if (numColumns == 1) return {position, 0};
    const int r = inRowCnt();
    // With lines of 4, position 6 is the third place of the second line, {2, 1}.
    return {position % r, position / r};
}

void RowPooledScrollPanel::CheckVisibility() {
    const int count = Count();
    if (elementSize.x <= 0) return;
    int first = static_cast<int>(std::floor(bounds.x / elementSize.x + ViewSizeOffsets.x));
    int last = static_cast<int>(std::floor(bounds.y / elementSize.x + ViewSizeOffsets.y));
    // With one line the range holds positions themselves, and entries are shown at once without
    // the queue.
    if (numColumns == 1) {
        if (localDirectionX < 0) {
            const int from = first;
            first = count - 1 - last;
            last = count - 1 - from;
        }
        const auto clamp = [count](int value) { return value < 0 ? 0 : std::min(value, count - 1); };
        const int newTop = clamp(first), newBottom = clamp(last);
        if (newTop == top && newBottom == bottom && count == currentCnt) return;
        for (int p = top; p >= 0 && p < newTop; ++p) Hide(p);
        for (int p = bottom; p > newBottom; --p) Hide(p);
        if (count > 0 && newBottom >= newTop)
            for (int p = newTop; p <= newBottom; ++p)
                if (!elements[static_cast<size_t>(p)].View()) Show(p);
        top = newTop;
        bottom = newBottom;
        if (count > 0 && bottom > count - 1) bottom = count - 1;
        currentCnt = count;
        return;
    }
    const int r = inRowCnt();
    if (localDirectionX < 0) {
        const int from = first;
        first = r - 1 - last;
        last = r - 1 - from;
    }
    // From here `top` and `bottom` are places along a line, not positions: with 3 lines of 4,
    // place 1 covers positions 1, 5 and 9.
    const int newTop = std::clamp(first, 0, r), newBottom = std::clamp(last, 0, r);
    if (newTop == top && newBottom == bottom && count == currentCnt) return;
    for (int a = top; a >= 0 && a < newTop; ++a)
        for (int l = 0; l < numColumns; ++l) Hide(a + l * r);
    for (int a = bottom; a > newBottom; --a)
        for (int l = 0; l < numColumns; ++l) Hide(a + l * r);
    // The last line may be short, so positions past the end are skipped.
    for (int a = newTop; a <= newBottom; ++a)
        for (int l = 0; l < numColumns; ++l)
            if (const int p = a + l * r; p < count && !elements[static_cast<size_t>(p)].View()) ShowOrQueue(p);
    top = newTop;
    bottom = newBottom;
    currentCnt = count;
}

void RowPooledScrollPanel::Show(int position) {
    // The base would switch on a forced item even past the last entry; here the position must
    // exist first.
    if (position >= 0 && position < Count()) PooledScrollPanel::Show(position);
}

}  // namespace Dravik
