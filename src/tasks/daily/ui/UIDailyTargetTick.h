#pragma once
// The notice board's mark on board elements that a daily target asks for.
#include "board/ui/elements/UIElementMarks.h"

namespace Dravik {

class Player;
class Tasks;

/// Mode 1 while the element is unlocked, can move and some unfinished daily target of the current player asks for
/// its item; mode 0 otherwise, and without a notice board or a player. The notice board is looked up at every
/// refresh, so a profile load that replaces it leaves no stale link; the order store's changes and finished loads
/// redraw it.
class UIDailyTargetTick : public UIElementMark {
    DESCRIBED(UIDailyTargetTick, UIElementMark)

protected:
    void Listen() override;
    void StopListening() override;
    bool Wants(const ItemData& item) const override;

private:
    void OrdersChanged(Tasks* store);
    void LoadFinished(Dravik::Player* player, bool firstLoad);
};

}  // namespace Dravik
