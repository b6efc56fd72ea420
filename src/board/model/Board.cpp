/*
 * Holds the merge grid as one flat array of element pointers and raises an event as elements are
 * added, removed, moved, enabled or selected. Initialization sizes the array and has to run before
 * anything is placed; SetPresetData then maps each definition to its chain and places the presets.
 * Presets, loaded cells and automatic placement all go through the positional Add, which keeps the
 * count, the known ids and activation in step. Deserialize clears the grid first, so a save
 * replaces the presets, and it relies on the chain map already being built.
 */
#include "board/model/Board.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "board/model/SerializeTools.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/definitions/MergeRecipeData.h"
#include "board/model/elements/AbstractElementDecorator.h"
#include "core/json/JSONHelper.h"

namespace Dravik {

namespace {

// GetItem returns a reference, so a position outside the grid needs an empty pointer that outlives
// the call.
const ElementPtr kNone;

}  // namespace

DESCRIBE(PresetElement)
void PresetElement::Describe(Engine::Type<PresetElement>& type) {
    type.Field("position", &PresetElement::position);
    type.Field("element", &PresetElement::elementData);
    type.Field("enable", &PresetElement::enable);
    type.Field("decorator", &PresetElement::_decorator);
}

PresetElement::PresetElement(Int2 position, ElementData* elementData, ElementData* decorator, bool enable)
    : position(position), enable(enable), data(elementData), decorator(decorator) {}

// A definition passed to the constructor wins; otherwise the name from content is looked up on
// each call.
ElementData* PresetElement::GetElementData() const {
    return data ? data : ElementDatabase::Named(elementData, "board preset");
}

ElementData* PresetElement::Decorator() const {
    return decorator ? decorator : ElementDatabase::Named(_decorator, "board preset decorator");
}

DESCRIBE(Board)
void Board::Describe(Engine::Type<Board>& type) {
    type.Field("size", &Board::size).Required();
    type.Field("recipes", &Board::_recipes);
    type.Field("presetElements", &Board::presetElements);
}

Board::Board(Int2 size, std::vector<MergeRecipeData*> recipes, std::vector<PresetElement> presets)
    : size(size), presetElements(std::move(presets)), recipes(std::move(recipes)) {}

void Board::Initialization() {
    // A negative side would turn into an enormous number when cast to size_t, so it becomes 0 and
    // the board has no cells.
    size = glm::max(size, Int2(0, 0));
    // A bare reset: the old elements go without events or DeActivate, which Clear does provide
    // through Remove.
    _elements.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), nullptr);
    count = 0;
}

void Board::SetPresetData() {
    // Names are resolved only while the list is empty, so chains given to the constructor take
    // precedence and a repeated call does not append the same chains twice.
    if (recipes.empty() && !_recipes.empty()) {
        const MergeRecipeDatabase* table = MergeRecipeDatabase::Instance();
        for (const std::string& name : _recipes) {
            MergeRecipeData* recipe = table ? (*table)[name] : nullptr;
            if (recipe) {
                recipes.push_back(recipe);
            } else {
                Engine::Log::Error("board: no merge chain \"{}\"", name);
            }
        }
    }
    // The map must be complete before the presets are placed, because Add hands each element the
    // chain found here.
    _recipesCash.clear();
    for (const MergeRecipeData* recipe : recipes) {
        if (!recipe || !recipe->Recipe()) continue;
        // try_emplace keeps the first entry, so a definition that appears in two chains belongs to
        // the one listed earlier.
        for (const ElementData* link : recipe->Recipe()->Elements()) _recipesCash.try_emplace(link, recipe->Recipe());
    }
    for (const PresetElement& preset : presetElements) {
        ElementPtr inner;
        if (ElementData* data = preset.GetElementData()) {
            inner = data->GetElementCopy();
            if (inner) inner->IsEnable(preset.Enable());
        }
        ElementPtr result = inner;
        if (ElementData* decoratorData = preset.Decorator()) {
            result = decoratorData->GetElementCopy();
            if (auto* decorator = dynamic_cast<AbstractElementDecorator*>(result.get())) {
                decorator->ParentElement(inner);
            } else {
                Engine::Log::Error("board preset: \"{}\" is not a box or a bubble", decoratorData->Name());
                // The plain element is placed without a wrapper, so a wrong decorator name does
                // not cost the board its element.
                result = inner;
            }
        }
        // Add refuses a taken cell, so of two presets at the same position the first one stays.
        if (result) Add(std::move(result), preset.Position());
    }
}

IRecipe* Board::GetRecipe(const ElementData* data) const {
    auto it = _recipesCash.find(data);
    return it == _recipesCash.end() ? nullptr : it->second;
}

bool Board::IsInside(Int2 position) const {
    // The last test covers a board that has its size from content but no cells yet, as before
    // Initialization.
    return position.x >= 0 && position.y >= 0 && position.x < size.x && position.y < size.y && !_elements.empty();
}

// Cells are stored column by column: on a board 4 wide and 5 high, (2, 3) is index 2 * 5 + 3 = 13.
// There is no bounds check, so callers must test IsInside first or loop within the size of an
// initialized board.
const ElementPtr& Board::Cell(Int2 position) const {
    return _elements[static_cast<size_t>(position.x) * static_cast<size_t>(size.y) + static_cast<size_t>(position.y)];
}

ElementPtr& Board::Cell(Int2 position) {
    return _elements[static_cast<size_t>(position.x) * static_cast<size_t>(size.y) + static_cast<size_t>(position.y)];
}

const ElementPtr& Board::GetItem(Int2 position) const { return IsInside(position) ? Cell(position) : kNone; }

bool Board::IsFreeCell(Int2 position) const { return IsInside(position) && !Cell(position); }

void Board::Add(ElementPtr element, Int2 position) {
    // A null element, a taken cell or a position outside the grid changes nothing and raises no
    // event.
    if (!element || !IsFreeCell(position)) return;
    Cell(position) = element;
    ++count;
    // The cell and the count are set before activation, and the event comes last, so listeners
    // find the element in place, active and among the known ids.
    element->Activate(this, GetRecipe(element->Data()));
    if (element->Data()) knowElements.insert(element->Data()->ID());
    onElementAdded.Raise(element);
}

void Board::Add(ElementPtr element) {
    Int2 cell;
    // On a full board the element is not placed and no event tells of it; CanAdd answers that
    // beforehand.
    if (TryFindFreeCell(cell)) Add(std::move(element), cell);
}

void Board::AddFromPoint(ElementPtr element, const IElement* parent) {
    const Int2 from = GetItemPosition(parent);
    // A parent that is null or not on the board gives no point to search around, so the plain row
    // scan chooses the cell.
    if (!parent || from == kNoCell) {
        Add(std::move(element));
        return;
    }
    Int2 cell;
    if (TryFindFreeCellNearPoint(cell, from)) Add(std::move(element), cell);
}

bool Board::Remove(Int2 position) {
    if (!IsInside(position) || !Cell(position)) return false;
    // Held here: the cell lets go of it before the listeners hear of the removal.
    ElementPtr element = Cell(position);
    // The selection is dropped while the element is still in its cell, so a removed element does
    // not stay selected.
    if (_selected == element) SelectedElement(nullptr);
    Cell(position) = nullptr;
    // Listeners hear of the removal with the cell already empty but the element still active; the
    // count drops last.
    onElementRemoved.Raise(element);
    element->DeActivate();
    --count;
    return true;
}

bool Board::Remove(const IElement* element) { return Remove(GetItemPosition(element)); }

void Board::Clear() {
    for (int32_t x = 0; x < size.x; ++x) {
        // Going through Remove gives each element its event and its DeActivate. The known ids are
        // kept.
        for (int32_t y = 0; y < size.y; ++y) Remove(Int2(x, y));
    }
    count = 0;
}

bool Board::Move(const IElement* element, Int2 to) {
    if (!element || !element->CanMove()) return false;
    const Int2 from = GetItemPosition(element);
    // The target must be empty, so a move onto the element's own cell is refused too.
    if (!IsInside(from) || !IsFreeCell(to)) return false;
    ElementPtr moving = std::move(Cell(from));
    Cell(from) = nullptr;
    Cell(to) = moving;
    // Both cells are already updated, so a listener that reads the board sees the finished move.
    onElementMoved.Raise(moving, from, to);
    return true;
}

bool Board::Swap(const IElement* element1, const IElement* element2) {
    if (!element1 || !element2 || !element1->CanMove() || !element2->CanMove()) return false;
    const Int2 first = GetItemPosition(element1);
    const Int2 second = GetItemPosition(element2);
    if (first == kNoCell || second == kNoCell) return false;
    ElementPtr a = Cell(first);
    ElementPtr b = Cell(second);
    Cell(first) = b;
    Cell(second) = a;
    // Both cells are written before either event. With element1 at (0, 0) and element2 at (1, 2),
    // the first event reports element2 going from (1, 2) to (0, 0), and the second reports
    // element1 going the other way.
    onElementMoved.Raise(b, second, first);
    onElementMoved.Raise(a, first, second);
    return true;
}

void Board::EnableElement(const IElement* element) {
    if (!element || element->IsEnable()) return;
    const Int2 at = GetItemPosition(element);
    if (at == kNoCell) return;
    // The event needs the owning pointer, and this copy keeps the element alive even if a listener
    // removes it from the board.
    ElementPtr held = Cell(at);
    held->IsEnable(true);
    onElementEnabled.Raise(held);
}

void Board::SelectedElement(ElementPtr value) {
    // Selecting the same element again is silent. Clearing a selection does raise the event, with
    // an empty pointer, so listeners must accept one.
    if (value == _selected) return;
    _selected = std::move(value);
    onElementSelected.Raise(_selected);
}

// Scans the whole grid for this very object, not for its definition. An element inside a decorator
// is not found by its own pointer, because the cell holds the wrapper.
Int2 Board::GetItemPosition(const IElement* element) const {
    if (!element || _elements.empty()) return kNoCell;
    for (int32_t x = 0; x < size.x; ++x) {
        for (int32_t y = 0; y < size.y; ++y) {
            if (Cell({x, y}).get() == element) return {x, y};
        }
    }
    return kNoCell;
}

bool Board::TryFindFreeCell(Int2& position) const {
    // Rows are the outer loop here, unlike in ForEach and the save, so automatic placement fills
    // (0, 0), (1, 0) and on along the row before it starts the next one.
    for (int32_t y = 0; y < size.y; ++y) {
        for (int32_t x = 0; x < size.x; ++x) {
            if (IsFreeCell({x, y})) {
                position = {x, y};
                return true;
            }
        }
    }
    position = kNoCell;
    return false;
}

bool Board::TryFindFreeCellNearPoint(Int2& position, Int2 magnetPoint) const {
    if (IsFreeCell(magnetPoint)) {
        position = magnetPoint;
        return true;
    }
    // Single precision throughout, as the ring's cells depend on the rounding of each angle.
    const float limit = static_cast<float>(std::max(size.x, size.y)) * 1.5f;
    constexpr float kTwoPi = 6.2831855f;
    // The limit reaches past the farthest corner: on a 7 by 7 board it is 10.5, so r goes up to
    // 10, while opposite corners are about 8.5 apart.
    for (int32_t r = 1; static_cast<float>(r) <= limit; ++r) {
        const float radius = static_cast<float>(r);
        // The number of steps grows with the ring, 16 at radius 1 and 32 at radius 2, which keeps
        // neighbouring samples about 0.39 of a cell apart at any radius.
        const float step = kTwoPi / (16.0f * radius);
        // Around (3, 3) the first ring starts at (3, 4) and a quarter turn later tests (2, 3).
        // Several angles round to the same cell, which is merely tested again, and samples outside
        // the grid are refused by IsFreeCell.
        for (float angle = 0; angle < kTwoPi; angle += step) {
            const Int2 cell(
                static_cast<int32_t>(std::nearbyint(static_cast<float>(magnetPoint.x) - radius * std::sin(angle))),
                static_cast<int32_t>(std::nearbyint(static_cast<float>(magnetPoint.y) + radius * std::cos(angle))));
            if (IsFreeCell(cell)) {
                position = cell;
                return true;
            }
        }
    }
    position = kNoCell;
    return false;
}

bool Board::ElementWasCreated(const ElementData* data) const { return data && knowElements.contains(data->ID()); }

int32_t Board::GetAvailiableCount(const ElementData* data) const {
    int32_t found = 0;
    ForEach([&](const ElementPtr& element) {
        if (element->Data() == data && element->CanMove() && element->IsEnable()) ++found;
    });
    return found;
}

// Returns a separate list, so a caller can add or remove elements while walking it.
std::vector<ElementPtr> Board::Elements() const {
    std::vector<ElementPtr> out;
    out.reserve(static_cast<size_t>(count));
    ForEach([&](const ElementPtr& element) { out.push_back(element); });
    return out;
}

std::optional<JsonObject> Board::Serialize() {
    JsonArray cells;
    for (int32_t x = 0; x < size.x; ++x) {
        for (int32_t y = 0; y < size.y; ++y) {
            const ElementPtr& element = Cell({x, y});
            if (!element) continue;
            std::optional<JsonObject> record = SerializeTools::SerializeIElement(element.get());
            // Set, not a braced list: a list's entries are copied, with everything nested in them.
            JsonObject cell;
            cell.Set("posX", static_cast<int64_t>(x));
            cell.Set("posY", static_cast<int64_t>(y));
            cell.Set("elem", record ? JsonValue(std::move(*record)) : JsonValue());
            cells.Add(std::move(cell));
        }
    }
    JsonArray known;
    for (int32_t id : knowElements) known.Add(static_cast<int64_t>(id));
    JsonObject out;
    out.Set("board", std::move(cells));
    out.Set("ke", std::move(known));
    return out;
}

void Board::Deserialize(const JsonObject* data) {
    // Runs even without data, so a missing save leaves an empty board. The known ids survive
    // unless the data has its own list of them.
    Clear();
    if (!data) return;
    if (const JsonValue* known = data->Find("ke"); known && known->TryArray()) {
        knowElements.clear();
        const ElementDatabase* table = ElementDatabase::Instance();
        for (const JsonValue& id : *known->TryArray()) {
            if (!id.IsInt()) continue;
            const int64_t number = id.AsInt();
            // The number is checked in 64 bits before it is narrowed, as a larger one could
            // otherwise turn into the id of another definition.
            if (number < 0 || number > INT32_MAX) continue;
            // Ids that no longer have a definition are dropped.
            if (table && (*table)[static_cast<int32_t>(number)]) knowElements.insert(static_cast<int32_t>(number));
        }
    }
    // Cells are read after the known ids, because Add records the id of each loaded element and
    // the clearing above would wipe it.
    if (const JsonValue* cells = data->Find("board"); cells && cells->TryArray()) {
        for (const JsonValue& entry : *cells->TryArray()) {
            const JsonObject* cell = entry.TryObject();
            if (!cell) continue;
            const Int2 at(JSONHelper::Get(cell, "posX", 0), JSONHelper::Get(cell, "posY", 0));
            const JsonValue* elem = cell->Find("elem");
            if (ElementPtr element = SerializeTools::DeserializeIElement(elem ? elem->TryObject() : nullptr)) {
                // Add applies its usual checks, so a saved cell beyond the edge of a smaller board
                // is skipped, and of two entries for one cell the first is kept.
                Add(std::move(element), at);
            }
        }
    }
}

}  // namespace Dravik
