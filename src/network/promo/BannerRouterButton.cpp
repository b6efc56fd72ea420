/*
 * Runs the endless cycle of a pop-up icon. A timer in the delay queue leads to the draw of an
 * icon, the draw queues the pop-up, and the finished pop-up starts the next timer. The coroutine
 * and the queued calls may outlive the button, so they hold a reference and a shared cancel flag
 * and check both after each wait before touching it.
 */
#include "network/promo/BannerRouterButton.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/queue/Delay.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "network/promo/BannerRouter.h"
#include "statistics/StatEvent.h"
#include "statistics/Statistics.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(BannerRouterButton)
void BannerRouterButton::Describe(Engine::Type<BannerRouterButton>& type) {
    type.Field("rotationPeriod", &BannerRouterButton::rotationPeriod);
    type.Field("firstShowDelay", &BannerRouterButton::firstShowDelay);
    type.Field("delayPeriod", &BannerRouterButton::delayPeriod);
    type.Field("scaler", &BannerRouterButton::scaler).Required();
}

namespace {

/// The pop-up of a button still runs: the button lives and nobody cancelled it.
bool PopUpGoesOn(const Engine::Ref<BannerRouterButton>& self, const std::shared_ptr<bool>& token) {
    return self && token && !*token;
}

}  // namespace

void BannerRouterButton::OnCreate() {
    tokens = std::make_shared<bool>(false);
    ShowScaler(false);
    // The router may have become ready before this button existed, and the event is not raised a
    // second time for it.
    if (BannerRouter::Initialized())
        OnInitialized();
    else
        BannerRouter::OnInitialized.Add(this, &BannerRouterButton::OnInitialized);
}

void BannerRouterButton::OnDestroy() {
    // Set through the shared pointer, so a suspended pop-up sees it when it resumes and ends
    // without touching the button.
    if (tokens) *tokens = true;
    BannerRouter::OnInitialized.RemoveAll(this);
    Delay::RemoveQueue(Engine::Key(this));
}

void BannerRouterButton::OnInitialized() {
    Engine::Log::Info("initialized");
    // The cycle must be started once; a second timer would run a second cycle beside the first.
    BannerRouter::OnInitialized.RemoveAll(this);
    StartTimer(firstShowDelay);
}

void BannerRouterButton::StartTimer(int32_t seconds) {
    Engine::Ref<BannerRouterButton> self(this);
    Delay::CallInQueueLate(
        [self] {
            if (self) self->ShowIcon();
        },
        Delay::EntryOwner(this), seconds);
}

void BannerRouterButton::ShowIcon() {
    BannerRouter::Pick pick = BannerRouter::GetRandomIcon();
    myGame = std::move(pick.game);
    myPromo = std::move(pick.picture);
    if (!myPromo) {
        // The lower bound keeps a small delay from causing constant draws: 3 becomes 10, 30 stays
        // 30.
        StartTimer(std::max(delayPeriod, 10));
        return;
    }
    Engine::Ref<BannerRouterButton> self(this);
    std::shared_ptr<bool> token = tokens;
    if (Delay* queue = Delay::Queue())
        queue->CallInQueue([self, token] {
            if (PopUpGoesOn(self, token)) [[maybe_unused]]
                auto popUp = WaitAndReset(self, token);
        });
}

Engine::Task<void> BannerRouterButton::WaitAndReset(Engine::Ref<BannerRouterButton> self, std::shared_ptr<bool> token) {
    if (!PopUpGoesOn(self, token)) co_return;
    if (self->myPromo) {
        // The restrictions are asked for again each second, and the icon is drawn into the button
        // only after they are lifted.
        while (GameCamera::GetRestrictions() != 0) {
            co_await Engine::RealSeconds(1);
            if (!PopUpGoesOn(self, token)) co_return;
        }
        self->Init(self->myGame, self->myPromo);
        if (!PopUpGoesOn(self, token)) co_return;
        self->ShowScaler(true);
        if (Engine::TweenScale* tween = self->scaler.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        Statistics::SetEvent(StatEvent::ICON_SHOW.Text(), std::vector<std::string>{self->myPromo->Name});
        co_await Engine::RealSeconds(self->rotationPeriod);
        if (!PopUpGoesOn(self, token)) co_return;
        if (Engine::TweenScale* tween = self->scaler.Get()) {
            tween->PlayReverse();
            // The node stays active until the reverse animation has finished; hiding it earlier
            // would cut the animation off.
            while (tween->Enabled()) {
                co_await Engine::RealSeconds(0.1);
                if (!PopUpGoesOn(self, token)) co_return;
            }
        }
    }
    co_await Engine::RealSeconds(0.1);
    if (!PopUpGoesOn(self, token)) co_return;
    // Queued only now, so the delay counts from the end of this pop-up and not from its start.
    self->StartTimer(self->delayPeriod);
    self->ShowScaler(false);
}

// Does nothing without a scaler or when the node is already in the wanted state.
void BannerRouterButton::ShowScaler(bool visible) {
    Engine::TweenScale* tween = scaler.Get();
    if (!tween) return;
    if (tween->GetNode().ActiveSelf() != visible) tween->GetNode().SetActive(visible);
}

}  // namespace Dravik
