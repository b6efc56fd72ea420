#pragma once
// The playtest driver's view of the open merge board: where a cell is on screen and what stands in it.
#include <optional>
#include <string>

#include "base/Math.h"
#include "board/model/elements/IElement.h"

namespace Dravik {

class IBoard;
class MergeContext;
class UIBoard;

/// Finds the open merge window's board. Every query answers with a reason for the script when the board is not
/// open or the cell lies outside it.
class BoardCells {
public:
    explicit BoardCells(Engine::IVec2 screenPixels);

    /// Null when no merge window is open.
    const std::string* Missing() const { return board ? nullptr : &missing; }
    /// The shown board's model; null when Missing().
    IBoard* Board() const;
    /// The cell's centre in screenshot pixels (from the top left), or none outside the board.
    std::optional<Engine::Vec2> Centre(Engine::IVec2 cell) const;
    /// The name of the element in the cell, "empty" for none; none outside the board.
    std::optional<std::string> Content(Engine::IVec2 cell) const;
    /// The element in the cell; null for an empty cell or one outside the board.
    ElementPtr Element(Engine::IVec2 cell) const;
    /// The shown board's owner; null when no merge window is open.
    MergeContext* Context() const;
    /// One line per row, the cells' contents from left to right; a locked element is marked "(locked)".
    std::string Describe() const;

private:
    bool Inside(Engine::IVec2 cell) const;

    Dravik::UIBoard* board = nullptr;
    Engine::IVec2 screen;
    std::string missing = "the merge board is not open";
};

}  // namespace Dravik
