#pragma once
// The registry of started ad networks.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

class AdNetwork;

/// Holds every started network on its own scene object, so that two placements of one network share one start.
/// A class that is not a network gives no network, and the caller skips its placement.
class AdNetworkManager : public Engine::Component {
    DESCRIBED(AdNetworkManager, Engine::Component)

public:
    static AdNetworkManager* Instance() { return instance.Get(); }
    /// The started network of exactly that class; else a new one, started with the key; null for a class that is
    /// not a network.
    static AdNetwork* InitNetwork(const Engine::TypeInfo* networkType, const std::string& key);
    static AdNetwork* GetNetwork(const Engine::TypeInfo* type);
    static void Create();
    /// Forgets the networks (tests, restarts).
    static void ResetStatics();

    static constexpr bool useTracking = true;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static inline Engine::Ref<AdNetworkManager> instance;
    static inline std::vector<Engine::Ref<AdNetwork>> networks;
};

}  // namespace Dravik
