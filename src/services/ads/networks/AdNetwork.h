#pragma once
// One advertising network, started once with its key.
#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// A network's scene component: it starts the network's service and names the source classes that serve each ad
/// kind on it. Sources wait on `OnInit` until the service has started; a network that never starts serves nothing.
class AdNetwork : public Engine::Component {
    DESCRIBED(AdNetwork, Engine::Component)

public:
    /// Raised on the main thread once the service has started.
    Engine::Event<> OnInit;
    Engine::Event<bool> OnTrack;

    virtual void SetTracking() {}
    virtual void Init(std::string key) = 0;
    virtual bool Initiated() const = 0;
    virtual const Engine::TypeInfo* VideoType() const = 0;
    virtual const Engine::TypeInfo* InterstitialType() const = 0;
    virtual const Engine::TypeInfo* BannerType() const = 0;
};

}  // namespace Dravik
