#pragma once
// The merge board as a place items come from.
namespace Dravik {

/// Tells the item source finder where the player's board is when it works with an item, so that "show" can fly
/// there. Without a board, or for an item the board does not use, it names no place.
class BoardItemSource {
public:
    /// Fills the finder's board slot; once, before the first scene.
    static void Install();
};

}  // namespace Dravik
