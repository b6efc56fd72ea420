#pragma once
// The one place where a merge happens.
#include "base/Event.h"
#include "board/model/IBoard.h"

namespace Dravik {

/// Carries out a merge that an element accepted: both elements leave the board, the result takes the target's
/// cell, `OnMerge` is raised, and the target's extra drops are placed around the result. A full board loses
/// drops, a full storage refuses plain-item drops; neither is an error.
class MergeTools {
public:
    /// (board, result), once per merge, after the result was placed.
    static inline Engine::Event<IBoard*, const ElementPtr&> OnMerge;
    /// (result, drop), once per extra drop element, after its placement was tried.
    static inline Engine::Event<const ElementPtr&, const ElementPtr&> OnDropAdded;

    static void Merge(IBoard* board, IElement* currentElement, IElement* merged, ElementPtr newElement);
    static void AddDrop(IBoard* board, const IElement* currentElement, const ElementPtr& newElement);
};

}  // namespace Dravik
