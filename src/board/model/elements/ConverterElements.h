#pragma once
// Elements that turn into an item of the player and leave the board.
#include "board/model/elements/SimpleMergeElement.h"

namespace Dravik {

/// Turns into `ConvertData` by itself `delay` seconds after it is placed, if it is still unlocked and on its board
/// then. It leaves the board only when the player's storage took the item.
class AutoConverterElement : public SimpleMergeElement {
    DESCRIBED(AutoConverterElement, SimpleMergeElement)

public:
    AutoConverterElement() = default;
    AutoConverterElement(ElementData* data, Item item) : SimpleMergeElement(data), _convertData(std::move(item)) {}

    const Item& ConvertData() const { return _convertData; }
    void ConvertData(Item value) { _convertData = std::move(value); }
    void Activate(IBoard* board, IRecipe* recipe) override;

    Item _convertData;
    float delay = 0.3f;
};

/// Turns into `ConvertData` when tapped while unlocked; it stays when the player's storage refuses the item.
class TapConverterElement : public SimpleMergeElement {
    DESCRIBED(TapConverterElement, SimpleMergeElement)

public:
    TapConverterElement() = default;
    TapConverterElement(ElementData* data, Item item) : SimpleMergeElement(data), _convertData(std::move(item)) {}

    const Item& ConvertData() const { return _convertData; }
    void ConvertData(Item value) { _convertData = std::move(value); }
    void Tap() override;

    Item _convertData;
};

/// Adds the item to the current player's items and, when it was taken, removes the element from its board.
bool ConvertElementToItem(IElement& element, const Item& item);

}  // namespace Dravik
