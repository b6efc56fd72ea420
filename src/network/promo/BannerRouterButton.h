#pragma once
// A promoted game's icon that pops up on its own now and then and goes away again.
#include <cstdint>
#include <memory>

#include "base/Ref.h"
#include "base/Routine.h"
#include "network/promo/BannerButton.h"

namespace Engine {
class TweenScale;
}

namespace Dravik {

/// Once the router is initialised it waits `firstShowDelay` seconds (and until no window is open and nothing is
/// dragged), pops a random icon up through `scaler` for `rotationPeriod` seconds, and after `delayPeriod` seconds
/// draws the next; while the camera is held (a lesson, a travel) a pop-up waits. Without an icon to show it looks
/// again after at least 10 seconds. A tap goes to the router as on every banner button; destroying the button ends
/// a pop-up quietly.
class BannerRouterButton : public BannerButton {
    DESCRIBED(BannerRouterButton, BannerButton)

public:
    /// Queues the next pop-up that many seconds from now; 0 or less: as soon as the queue's usual conditions allow.
    void StartTimer(int32_t seconds);
    /// Draws an icon and queues its pop-up, or looks again later when none came.
    void ShowIcon();
    /// One pop-up: shows the icon, keeps it for `rotationPeriod` seconds, hides it and queues the next.
    static Engine::Task<void> WaitAndReset(Engine::Ref<BannerRouterButton> self, std::shared_ptr<bool> token);

    int32_t rotationPeriod = 8;
    int32_t firstShowDelay = 15;
    int32_t delayPeriod = 30;
    Engine::Ref<Engine::TweenScale> scaler;
    /// Set when the button is destroyed, which cancels a running pop-up.
    std::shared_ptr<bool> tokens;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnInitialized();
    void ShowScaler(bool visible);
};

}  // namespace Dravik
