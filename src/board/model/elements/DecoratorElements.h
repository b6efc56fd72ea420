#pragma once
// Boxes and bubbles: elements that wrap another.
#include <memory>
#include <string>

#include "board/model/IBoard.h"
#include "board/model/elements/AbstractElementDecorator.h"
#include "board/model/states/Timer.h"
#include "core/formula/Expression.h"

namespace Dravik {

/// Stands still and takes no drops; a merge in one of the four cells beside it opens it, putting the wrapped
/// element in its place.
class BoxElement : public AbstractElementDecorator {
    DESCRIBED(BoxElement, AbstractElementDecorator)

public:
    using AbstractElementDecorator::AbstractElementDecorator;
    ~BoxElement() override;

    bool CanMove() const override { return false; }
    bool CanDrop(IElement*) override { return false; }
    void OnDrop(IElement*) override {}
    void Activate(IBoard* board, IRecipe* recipe) override;
    void DeActivate() override;

private:
    void OnMerge(IBoard* board, const ElementPtr& result);

    Int2 _currentPosition{0, 0};
};

/// Holds a copy of a merge result until the player pops it (pays its price or watches a video) or its time runs
/// out, when it turns into a coin element. Taken off the board, it starts its time again when put back.
class BubbleElement : public AbstractElementDecorator {
    DESCRIBED(BubbleElement, AbstractElementDecorator)

public:
    /// Any bubble, before it opens by a purchase or a video.
    static inline Engine::Event<BubbleElement*> OnBubbleBuyed;

    BubbleElement() = default;
    BubbleElement(ElementData* data, ElementPtr parent, int64_t delaySeconds);

    Timer& DelayTimer();
    Item UnlockPrice();
    const std::string& BubbleAdTag() const { return bubbleAdTag; }
    ElementData* CoinData() const;
    void BuyElement();
    void CreateElementInBoard(ElementPtr element);

    bool CanMove() const override { return true; }
    bool CanDrop(IElement*) override { return false; }
    void OnDrop(IElement*) override {}
    void Activate(IBoard* board, IRecipe* recipe) override;
    void DeActivate() override;
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

    std::shared_ptr<Timer> delayTimer;
    std::string _coinData;
    Expression unlockPriceCount{"BP"};
    double PriceCoef = 1;
    std::string bubbleAdTag = "bubble_ad";

private:
    void OnTimerEnd();
};

}  // namespace Dravik
