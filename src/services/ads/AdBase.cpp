/*
 * Ties an ad source to its network and brings the ad service's reports onto the main thread. Init
 * stores the placement, finds or starts the network and then runs the source's own Init, at once
 * or when the network raises OnInit. Reports from other threads gather in a locked list, which one
 * deferred call empties in order.
 */
#include "services/ads/AdBase.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"
#include "services/ads/AdLoadingQueue.h"
#include "services/ads/networks/AdNetwork.h"
#include "services/ads/networks/AdNetworkManager.h"

namespace Dravik {

DESCRIBE(AdBase)
DESCRIBE(VideoAdsWrapper)
DESCRIBE(InterstitialsWrapper)
DESCRIBE(BannersWrapper)

void AdBase::Describe(Engine::Type<AdBase>& type) { type.Field("data", &AdBase::data); }
void VideoAdsWrapper::Describe(Engine::Type<VideoAdsWrapper>&) {}
void InterstitialsWrapper::Describe(Engine::Type<InterstitialsWrapper>&) {}
void BannersWrapper::Describe(Engine::Type<BannersWrapper>&) {}

// OnMain's deferred call holds a copy of this reference and tests it, so it never runs on a
// destroyed source.
void AdBase::OnCreate() { self = this; }

bool AdBase::RequestedWithin(double seconds) const {
    const int64_t now = Clocks::time();
    // With lastRequest 100 and seconds 30, a clock at 120 gives true, at 130 false, and at 90
    // false.
    return lastRequest <= now && static_cast<double>(now - lastRequest) < seconds;
}

AdNetwork* AdBase::Network() const { return AdNetworkManager::GetNetwork(data.wrapperType.Type()); }

void AdBase::Init(const AdPlacementData& placementData) {
    data = placementData;
    AdNetwork* network = Network();
    if (!network) network = AdNetworkManager::InitNetwork(NetworkType(), data.companyID);
    // Without a network the source's own Init never runs.
    if (!network) return;
    if (network->Initiated()) {
        Init();
    } else {
        network->OnInit.Add(this, &AdBase::StartOnNetwork);
    }
}

void AdBase::StartOnNetwork() {
    // Unhooks first, so that a later OnInit cannot initialise the source twice.
    if (AdNetwork* network = Network()) network->OnInit.Remove(this, &AdBase::StartOnNetwork);
    Init();
}

void AdBase::EnqueueLoad() { AdLoadingQueue::Enqueue(this); }

void AdBase::Show(std::string placementName) {
    placement = std::move(placementName);
    Show();
}

bool AdBase::LaunchPadTest() {
    Engine::Log::Info("{} have no any test.", ProviderName());
    return true;
}

void AdBase::OnMain(std::function<void()> action) {
    if (Delay::OnMainThread()) {
        action();
        return;
    }
    bool first = false;
    {
        std::lock_guard guard(pendingLock);
        first = pending.empty();
        pending.push_back(std::move(action));
    }
    // Only the report that finds the list empty schedules a call; later ones join it.
    if (!first) return;
    Delay::Call([source = self] {
        if (source) source->RunPending();
    });
}

void AdBase::RunPending() {
    std::vector<std::function<void()>> taken;
    {
        std::lock_guard guard(pendingLock);
        // Swapping lets the actions run without the lock, so new reports can be queued meanwhile.
        taken.swap(pending);
    }
    for (auto& action : taken) {
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Log::Error("{}: {}", ProviderName(), e.what());
        }
    }
}

}  // namespace Dravik
