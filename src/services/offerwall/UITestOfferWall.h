#pragma once
// The screen of the test offer wall.
#include <memory>

#include "engine/scene/Component.h"

namespace Dravik {

class TestOfferWall;

/// A full-screen test wall over the game: it says plainly that it is a test and offers one pretend offer, which
/// earns the test wall's reward at once. A wall that has gone away earns nothing.
class UITestOfferWall : public Engine::Component {
    DESCRIBED(UITestOfferWall, Engine::Component)

public:
    /// Opens the screen from the prefab "services/test_offer_wall"; false when it cannot be made.
    static bool Open(TestOfferWall& wall);
    void CompleteOffer();
    void Close();

private:
    std::weak_ptr<TestOfferWall> wall;
    bool completed = false;
};

}  // namespace Dravik
