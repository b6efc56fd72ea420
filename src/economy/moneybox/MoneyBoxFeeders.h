#pragma once
// The board's feeders of the money box: merges that reach a chain level and taps on tool boxes.
#include <cstdint>

#include "base/Ref.h"
#include "board/model/elements/IElement.h"
#include "economy/offers/LimitedOfferFilter.h"
#include "engine/scene/Component.h"
#include "items/values/Item.h"

namespace Dravik {

class EntityData;
class IBoard;
class ILimitedOffer;
class MoneyBox;
class Player;

/// What both feeders share: the money box they know, made known by the offer manager's activations that the
/// `filter` matches and forgotten when it ends, and one `reward` added to it per counted event.
class MoneyBoxFeeder : public Engine::Component {
    DESCRIBED(MoneyBoxFeeder, Engine::Component)

public:
    MoneyBox* KnownMoneyBox() const { return isMoneyBoxNull ? nullptr : moneyBox.Get(); }

    Item reward;
    LimitedOfferFilter filter{"MoneyBox", true};

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// Subscribes to what it counts; runs at every load of the current player and must not subscribe twice.
    virtual void AfterLoaded(Player* player, bool firstLoad) = 0;
    virtual void StopCounting() = 0;
    void Feed();

private:
    void OfferActivated(ILimitedOffer* offer);
    void OfferDeactivated(ILimitedOffer* offer);

    Engine::Ref<MoneyBox> moneyBox;
    bool isMoneyBoxNull = true;
};

/// Counts merges on the board of `boardData` whose result is at least `mergeLevel` in its chain.
class MergeMoneyBoxController : public MoneyBoxFeeder {
    DESCRIBED(MergeMoneyBoxController, MoneyBoxFeeder)

public:
    int32_t mergeLevel = 1;
    EntityData* boardData = nullptr;

protected:
    void AfterLoaded(Player* player, bool firstLoad) override;
    void StopCounting() override;

private:
    void Merged(IBoard* mergedOn, const ElementPtr& result);

    IBoard* board = nullptr;
};

/// Counts every accepted tap on a tool box.
class ToolboxMoneyBoxController : public MoneyBoxFeeder {
    DESCRIBED(ToolboxMoneyBoxController, MoneyBoxFeeder)

protected:
    void AfterLoaded(Player* player, bool firstLoad) override;
    void StopCounting() override;

private:
    void Tapped();
};

}  // namespace Dravik
