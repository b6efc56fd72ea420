/*
 * Swaps a wrapping element on the board for another: a box for its content when a merge lands
 * beside it, a bubble for its content when bought or for a coin element when its time ends. Both
 * wait on events, subscribed on activation and withdrawn on deactivation. A swap notes the cell,
 * holds a reference to the wrapper, empties the cell and then adds the replacement there. A bubble
 * also saves its timer with its record.
 */
#include "board/model/elements/DecoratorElements.h"

#include <cstdlib>

#include "base/Describe.h"
#include "board/model/IBoard.h"
#include "board/model/MergeTools.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "core/json/JSONHelper.h"
#include "core/queue/Delay.h"

namespace Dravik {

DESCRIBE(BoxElement)
void BoxElement::Describe(Engine::Type<BoxElement>&) {}

BoxElement::~BoxElement() { MergeTools::OnMerge.Remove(this, &BoxElement::OnMerge); }

void BoxElement::Activate(IBoard* board, IRecipe* recipe) {
    AbstractElementDecorator::Activate(board, recipe);
    MergeTools::OnMerge.Add(this, &BoxElement::OnMerge);
    // Read once here; OnMerge measures its distance from this cell and also opens the box there.
    _currentPosition = board ? board->GetItemPosition(this) : kNoCell;
}

void BoxElement::DeActivate() {
    AbstractElementDecorator::DeActivate();
    MergeTools::OnMerge.Remove(this, &BoxElement::OnMerge);
}

void BoxElement::OnMerge(IBoard* board, const ElementPtr& result) {
    if (board != Board() || !result || !result->IsEnable() || dynamic_cast<BoxElement*>(result.get())) return;
    const Int2 at = board->GetItemPosition(result.get());
    // Horizontal and vertical steps are summed, so diagonals do not count: for a box at (2,3), a
    // result at (2,4) gives 0 + 1 = 1 and opens it, while (3,4) gives 1 + 1 = 2 and does not.
    if (at == kNoCell || std::abs(at.x - _currentPosition.x) + std::abs(at.y - _currentPosition.y) > 1) return;
    // The board may hold the last reference to this box.
    ElementPtr self = board->GetItem(_currentPosition);
    const Int2 cell = _currentPosition;
    board->Remove(cell);
    if (parentElement) board->Add(parentElement, cell);
    MergeTools::OnMerge.Remove(this, &BoxElement::OnMerge);
}

DESCRIBE(BubbleElement)
void BubbleElement::Describe(Engine::Type<BubbleElement>& type) {
    type.Field("delayTimer", &BubbleElement::delayTimer);
    type.Field("coinData", &BubbleElement::_coinData);
    type.Field("unlockPriceCount", &BubbleElement::unlockPriceCount);
    type.Field("PriceCoef", &BubbleElement::PriceCoef);
    type.Field("bubbleAdTag", &BubbleElement::bubbleAdTag);
}

BubbleElement::BubbleElement(ElementData* data, ElementPtr parent, int64_t delaySeconds)
    : AbstractElementDecorator(data, std::move(parent)), delayTimer(std::make_shared<Timer>(delaySeconds)) {}

Timer& BubbleElement::DelayTimer() {
    if (!delayTimer) delayTimer = std::make_shared<Timer>();
    return *delayTimer;
}

ElementData* BubbleElement::CoinData() const { return ElementDatabase::Named(_coinData, "bubble coinData"); }

// The item id comes from the wrapped element's bubble price and the count from the formula, where
// BP is that price's count and PC is `PriceCoef`. With the default formula "BP", a price of 10
// stays 10 whatever `PriceCoef` is. A bubble without wrapped data has an empty price.
Item BubbleElement::UnlockPrice() {
    const ElementData* wrapped = parentElement ? parentElement->Data() : nullptr;
    if (!wrapped) return Item();
    const Item& bubble = wrapped->BubblePrice();
    return Item(bubble.id(), unlockPriceCount.Evaluate({{"BP", bubble.Count()}, {"PC", PriceCoef}}));
}

void BubbleElement::BuyElement() {
    // Raised before the swap, so listeners still find the bubble on its board.
    OnBubbleBuyed.Raise(this);
    CreateElementInBoard(parentElement);
}

void BubbleElement::CreateElementInBoard(ElementPtr element) {
    IBoard* board = Board();
    if (!board) return;
    const Int2 cell = board->GetItemPosition(this);
    // Keeps the bubble alive to the end of this method, since emptying the cell may drop the
    // board's reference to it.
    ElementPtr self = board->GetItem(cell);
    board->Remove(cell);
    if (element) board->Add(std::move(element), cell);
}

void BubbleElement::Activate(IBoard* board, IRecipe* recipe) {
    AbstractElementDecorator::Activate(board, recipe);
    // Clearing this bubble's handler first keeps one subscription when it is activated again; two
    // would run the swap twice.
    DelayTimer().OnTimerEnd().RemoveAll(Engine::Key(this));
    DelayTimer().OnTimerEnd().Add(this, [this] { OnTimerEnd(); });
    DelayTimer().Start();
}

void BubbleElement::DeActivate() {
    AbstractElementDecorator::DeActivate();
    DelayTimer().Stop();
    DelayTimer().OnTimerEnd().RemoveAll(Engine::Key(this));
}

void BubbleElement::OnTimerEnd() {
    // This runs inside the raise of the bubble's own timer, and the board may hold the last reference: the bubble
    // is kept to the next frame, so that the timer and its event outlive the raise.
    IBoard* board = Board();
    ElementPtr keep = board ? board->GetItem(board->GetItemPosition(this)) : nullptr;
    const ElementData* coin = CoinData();
    // When no coin element is found, the bubble still goes and its cell stays empty.
    CreateElementInBoard(coin ? coin->GetElementCopy() : nullptr);
    if (keep) Delay::Call([keep] {});
}

std::optional<JsonObject> BubbleElement::Serialize() {
    std::optional<JsonObject> out = AbstractElementDecorator::Serialize();
    std::optional<JsonObject> timer = DelayTimer().Serialize();
    out->Set("t", timer ? JsonValue(std::move(*timer)) : JsonValue(JsonObject()));
    return out;
}

void BubbleElement::Deserialize(const JsonObject* data) {
    AbstractElementDecorator::Deserialize(data);
    const JsonValue* timer = data ? data->Find("t") : nullptr;
    DelayTimer().Deserialize(timer ? timer->TryObject() : nullptr);
}

}  // namespace Dravik
