#pragma once
// Where the board steps find their merge window, its board view and the player's board entities.
#include <string_view>

#include "core/types/TypeSerialized.h"

namespace Dravik {

class EntityData;
class MergeContext;
class UIMerge;

/// Lookups shared by the board steps; each answers null when the thing is not there and leaves the reaction to
/// the step.
struct BoardStepLookup {
    /// The registered window of exactly `windowType` when it is set, else the registered merge window; null when
    /// that window is missing or is no merge window. The window need not be open.
    static UIMerge* Window(const TypeSerialized& windowType);
    /// The board entity that the window of `windowType` (as for Window) shows; null, with an error naming `step`,
    /// when that window is missing or shows no board.
    static MergeContext* ShownBoard(const TypeSerialized& windowType, std::string_view step);
    /// The registered merge window when `boardData` is null, else the first registered merge window whose
    /// context is an entity of that definition.
    static UIMerge* WindowOf(const EntityData* boardData);
    /// The current player's entity of that definition, when it is a board entity.
    static MergeContext* Board(const EntityData* boardData);
    /// The current player's first board entity.
    static MergeContext* FirstBoard();
};

}  // namespace Dravik
