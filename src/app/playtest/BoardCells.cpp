/*
 * Turns cells of the open merge board into screen positions and into names for scripts. The
 * constructor looks the board up once and keeps a plain pointer, which the queries then use
 * without looking again. An object is therefore meant for brief use: build a new one after windows
 * may have opened, closed or been rebuilt. Cell queries pass through Inside first, which also
 * covers the case of no board.
 */
#include "app/playtest/BoardCells.h"

#include <fmt/format.h>

#include "app/playtest/ScreenObjects.h"
#include "board/model/IBoard.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/elements/IElement.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "engine/scene/Node.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "gui/GUIManager.h"

namespace Dravik {

BoardCells::BoardCells(Engine::IVec2 screenPixels) : screen(screenPixels) {
    // Shown is what counts: a window under another that opened over it is still the board the finger reaches.
    GUIManager* root = GUIManager::Instance();
    UIMerge* window = root ? root->GetWindow<UIMerge>() : nullptr;
    if (window && !window->GetNode().ActiveInHierarchy()) window = nullptr;
    Dravik::UIBoard* shown = window ? window->UIBoard() : nullptr;
    // Kept only when it has a model, which is why the other methods check the board pointer alone
    // before reading the model's size or items.
    if (shown && shown->Board()) board = shown;
}

IBoard* BoardCells::Board() const { return board ? board->Board() : nullptr; }

bool BoardCells::Inside(Engine::IVec2 cell) const {
    if (!board) return false;
    const Engine::IVec2 size = board->Board()->Size();
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
}

std::optional<Engine::Vec2> BoardCells::Centre(Engine::IVec2 cell) const {
    if (!Inside(cell)) return std::nullopt;
    // The grid's wells are laid out row by row from the top left, as the board numbers its cells.
    const Engine::GridLayoutGroup* grid = board->_gridLayout.Get();
    // On a board 7 cells wide, cell (2, 3) is child 3 * 7 + 2 = 23. Inside has ruled out negative
    // coordinates, which the casts would turn into huge indices.
    const size_t index =
        static_cast<size_t>(cell.y) * static_cast<size_t>(board->Board()->Size().x) + static_cast<size_t>(cell.x);
    if (!grid || index >= grid->GetNode().ChildCount()) return std::nullopt;
    const auto rect = ScreenObjects::InterfaceRectOf(*grid->GetNode().Child(index), screen);
    if (!rect) return std::nullopt;
    return Engine::Vec2{rect->x + rect->width / 2, rect->y + rect->height / 2};
}

std::optional<std::string> BoardCells::Content(Engine::IVec2 cell) const {
    if (!Inside(cell)) return std::nullopt;
    const ElementPtr& element = board->Board()->GetItem(cell);
    // An element without data also reads as "empty", though Element still returns it.
    if (!element || !element->Data()) return std::string("empty");
    return element->Data()->Name();
}

ElementPtr BoardCells::Element(Engine::IVec2 cell) const {
    return Inside(cell) ? board->Board()->GetItem(cell) : nullptr;
}

MergeContext* BoardCells::Context() const { return board ? board->Context() : nullptr; }

std::string BoardCells::Describe() const {
    if (!board) return {};
    std::string lines = "board:\n";
    const Engine::IVec2 size = board->Board()->Size();
    for (int y = 0; y < size.y; ++y) {
        lines += " ";
        for (int x = 0; x < size.x; ++x) {
            const ElementPtr& element = board->Board()->GetItem({x, y});
            // The lock mark follows the element itself, not its name, so a row may read "empty a
            // b(locked)".
            lines += " " + Content({x, y}).value_or("?") + (element && !element->IsEnable() ? "(locked)" : "");
        }
        lines += "\n";
    }
    return lines;
}

}  // namespace Dravik
