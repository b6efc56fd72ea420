#pragma once
// What the board, the inventory and the funnel have in common.
#include <vector>

#include "base/Event.h"
#include "board/model/elements/IElement.h"

namespace Dravik {

/// A place that holds board elements and announces each one that enters or leaves.
class IMergeCollection {
public:
    virtual ~IMergeCollection() = default;
    virtual Engine::Event<const ElementPtr&>& OnElementAdded() = 0;
    virtual Engine::Event<const ElementPtr&>& OnElementRemoved() = 0;
    virtual int32_t Count() const = 0;
    virtual void Initialization() = 0;
    virtual void Add(ElementPtr element) = 0;
    /// Adds next to `parent` where the collection has places; elsewhere as `Add`.
    virtual void AddFromPoint(ElementPtr element, const IElement* parent) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const IElement* element) const = 0;
    virtual bool CanAdd(const IElement* element) const = 0;
    virtual bool IsFull() const = 0;
    virtual bool Remove(const IElement* element) = 0;
    /// The elements held, in the collection's own order (for the board: column by column).
    virtual std::vector<ElementPtr> Elements() const = 0;
};

}  // namespace Dravik
