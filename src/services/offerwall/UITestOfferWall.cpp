/*
 * Shows the test wall's screen from a prefab and turns its one offer into a call to the wall's
 * Earn. Open hands the new screen a weak reference to the wall, and completing the offer closes
 * the screen.
 */
#include "services/offerwall/UITestOfferWall.h"

#include <stdexcept>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "services/offerwall/TestOfferWall.h"

namespace Dravik {

DESCRIBE(UITestOfferWall)

void UITestOfferWall::Describe(Engine::Type<UITestOfferWall>& type) {
    type.Method("CompleteOffer", &UITestOfferWall::CompleteOffer);
    type.Method("Close", &UITestOfferWall::Close);
}

bool UITestOfferWall::Open(TestOfferWall& wall) {
    try {
        Engine::Node* screen =
            Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("services/test_offer_wall"));
        auto* view = screen ? screen->GetComponent<UITestOfferWall>() : nullptr;
        // A null screen and a prefab without the component both end up here; the catch below turns
        // either into a log entry and false.
        if (!view) throw std::runtime_error("prefabs/services/test_offer_wall.json: UITestOfferWall is missing");
        view->wall = wall.weak_from_this();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("The test offer wall cannot open: {}", e.what());
        return false;
    }
}

void UITestOfferWall::CompleteOffer() {
    // One pretend offer per opening, like a real offer that is done once.
    if (completed) return;
    // Set before Earn and Close, so another call on the same screen earns nothing more.
    completed = true;
    if (auto owner = wall.lock()) owner->Earn(TestOfferWall::offerReward);
    Close();
}

void UITestOfferWall::Close() { GetNode().Destroy(); }

}  // namespace Dravik
