/*
 * Turns a board element into an item for the current player, either some time after it is placed
 * or on a tap. Both paths end in ConvertElementToItem, which offers the item to the player first
 * and touches the board only once the item is accepted.
 */
#include "board/model/elements/ConverterElements.h"

#include "base/Describe.h"
#include "board/model/IBoard.h"
#include "core/queue/Delay.h"
#include "items/PlayerItems.h"
#include "items/values/ItemCodec.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(AutoConverterElement)
void AutoConverterElement::Describe(Engine::Type<AutoConverterElement>& type) {
    type.Field("convertData", &AutoConverterElement::_convertData);
    type.Field("delay", &AutoConverterElement::delay);
}

DESCRIBE(TapConverterElement)
void TapConverterElement::Describe(Engine::Type<TapConverterElement>& type) {
    type.Field("convertData", &TapConverterElement::_convertData);
}

bool ConvertElementToItem(IElement& element, const Item& item) {
    PlayerItems* items = PlayerItems::Get(Player::Current());
    if (!items || !items->AddItem(&item, nullptr, ProcessMethod::Reject, DisplayType::Normal)) return false;
    // Removal comes last: the board may hold the last reference to the element, and both callers
    // pass the element's own `_convertData` as `item`.
    if (element.Board()) element.Board()->Remove(&element);
    return true;
}

void AutoConverterElement::Activate(IBoard* board, IRecipe* recipe) {
    SimpleMergeElement::Activate(board, recipe);
    // The call holds a weak handle: an element merged, removed or cleared by a load meanwhile pays nothing.
    std::weak_ptr<Engine::LifeToken> life = Life();
    Delay::CallIn(
        [this, life] {
            auto alive = life.lock();
            // The token is tested first because the other checks read the element through `this`.
            if (!alive || !alive->alive || !IsEnable() || !IsActivate() || !Board() || !Board()->Contains(this)) return;
            ConvertElementToItem(*this, _convertData);
        },
        delay);
}

void TapConverterElement::Tap() {
    if (IsEnable()) ConvertElementToItem(*this, _convertData);
}

}  // namespace Dravik
