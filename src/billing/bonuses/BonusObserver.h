#pragma once
// Shows a widget by a bonus's state.
#include <string>

#include "base/Ref.h"
#include "billing/bonuses/Bonus.h"
#include "engine/scene/Component.h"

namespace Dravik {

class GoodBundle;
class Player;

/// Shows its object exactly while the bonus is active (or, `inverted`, while it is not) and hides it for good
/// when the bonus is not offered on this platform or the id names no bonus. While a friend's town is shown the
/// object shows only when inverted.
class BonusObserver : public Engine::Component {
    DESCRIBED(BonusObserver, Engine::Component)

public:
    void OnStateChange();

    std::string _bonus;
    bool inverted = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnBundleChanged(GoodBundle* bundle);
    void OnPlayerLoaded(Dravik::Player* player, bool firstLoad);

    Engine::Ref<Bonus> bonus;
};

}  // namespace Dravik
