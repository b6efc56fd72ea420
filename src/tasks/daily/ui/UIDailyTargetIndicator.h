#pragma once
// The mark on the board's button that lights up while a daily target can be paid from the board.
#include <memory>

#include "base/Ref.h"
#include "board/model/elements/IElement.h"
#include "engine/scene/Component.h"

namespace Dravik {

class Board;
class EntityDailyTargets;
class Player;

/// Shows its object while some unfinished daily target's element is on the current player's merge board in the
/// count asked for, else hides it. Both the notice board and the merge board are looked up again after every
/// finished profile load, since a load replaces them; with either missing the mark stays hidden.
class UIDailyTargetIndicator : public Engine::Component {
    DESCRIBED(UIDailyTargetIndicator, Engine::Component)

public:
    void RefreshIndicator();
    EntityDailyTargets* Targets() const { return _entityDailyTargets.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void PlayerLoadFinished(Dravik::Player* player, bool firstLoad);
    void BoardChanged(const ElementPtr& element);
    void Leave();

    Engine::Ref<EntityDailyTargets> _entityDailyTargets;
    std::weak_ptr<Dravik::Board> _board;
};

}  // namespace Dravik
