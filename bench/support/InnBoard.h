#pragma once
// The board the board benchmarks play on: the inn's, every free cell filled, open in the merge window.
#include <memory>

namespace Dravik {
class MergeContext;
class UIMerge;
}  // namespace Dravik

namespace Engine::Bench {

/// A copy of the inn's board with plain elements of every chain, in turn, in each free cell; null when the content
/// has no inn with a board.
std::shared_ptr<Dravik::MergeContext> FullInnBoard();

/// Opens `board` in the game's merge window; null, with the reason printed as "<program>: ...", when it does not.
Dravik::UIMerge* OpenBoard(const char* program, Dravik::MergeContext& board);

}  // namespace Engine::Bench
