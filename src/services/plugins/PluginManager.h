#pragma once
// Keeping the outside services' integrations off until the owner's profile has loaded, and off builds they are not
// made for.
#include <functional>
#include <vector>

#include "core/config/PlatformType.h"
#include "engine/scene/Component.h"

namespace Dravik {

class Player;

/// Switches every child object off when it is created and on again the first time any player has loaded, so no
/// integration under it begins its work before the profile is there. A load before it existed does not count.
class PluginManager : public Engine::Component {
    DESCRIBED(PluginManager, Engine::Component)

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SwitchChildren(bool active);
    void AfterLoaded(Player* player, bool firstLoad);
};

/// Removes its object on every build whose platform is not listed; an empty list removes it everywhere.
class Plugin : public Engine::Component {
    DESCRIBED(Plugin, Engine::Component)

public:
    std::vector<PlatformType> platforms;

protected:
    void OnCreate() override;
};

/// The platform's request for an in-app review. This one shows none and answers false at once.
class IAPReview : public Engine::Component {
    DESCRIBED(IAPReview, Engine::Component)

public:
    virtual void Review(std::function<void(bool)> done) {
        if (done) done(false);
    }

    static inline IAPReview* Instance = nullptr;
};

}  // namespace Dravik
