#pragma once
// The merge grid as its elements and listeners see it.
#include "base/Math.h"
#include "board/model/IMergeCollection.h"

namespace Dravik {

class ElementData;
class IRecipe;

/// A cell position: x the column from the left, y the row from the top; (-1, -1) for none.
using Int2 = Engine::IVec2;
inline constexpr Int2 kNoCell{-1, -1};

/// A rectangle of cells, each empty or holding one element, with its selection and change events.
class IBoard : public IMergeCollection {
public:
    virtual Engine::Event<const ElementPtr&>& OnElementEnabled() = 0;
    virtual Engine::Event<const ElementPtr&, Int2, Int2>& OnElementMoved() = 0;
    /// Raised with the new selection, null when it was cleared.
    virtual Engine::Event<const ElementPtr&>& OnElementSelected() = 0;
    virtual Int2 Size() const = 0;
    virtual const ElementPtr& SelectedElement() const = 0;
    virtual void SelectedElement(ElementPtr value) = 0;
    virtual IRecipe* GetRecipe(const ElementData* data) const = 0;
    using IMergeCollection::Add;
    virtual void Add(ElementPtr element, Int2 position) = 0;
    virtual void EnableElement(const IElement* element) = 0;
    using IMergeCollection::Remove;
    virtual bool Remove(Int2 position) = 0;
    virtual bool Move(const IElement* element, Int2 to) = 0;
    virtual bool Swap(const IElement* element1, const IElement* element2) = 0;
    virtual bool TryFindFreeCell(Int2& position) const = 0;
    virtual bool IsFreeCell(Int2 position) const = 0;
    virtual Int2 GetItemPosition(const IElement* element) const = 0;
    /// The element in the cell; null for an empty cell or a position outside the grid.
    virtual const ElementPtr& GetItem(Int2 position) const = 0;
};

}  // namespace Dravik
