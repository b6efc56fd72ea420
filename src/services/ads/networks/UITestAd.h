#pragma once
// The screen of a test ad.
#include <memory>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"
#include "platform/services/AdMediation.h"

namespace Dravik {

class TestAdMediation;
class UILocale;

/// A full-screen test ad over the game: it counts three seconds down and then reports the ad watched; closing it,
/// early or late, reports it hidden. A screen that goes away with its scene counts as closed.
class UITestAd : public Engine::Component {
    DESCRIBED(UITestAd, Engine::Component)

public:
    static constexpr int seconds = 3;

    /// Opens the screen from the prefab "ads/test_ad"; false when it cannot be made.
    static bool Open(TestAdMediation& service, Engine::AdFormat format, const Engine::AdReport& report);
    void Close();

    Engine::Ref<UILocale> timer;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Routine Countdown();

    std::weak_ptr<TestAdMediation> service;
    Engine::AdFormat format = Engine::AdFormat::Rewarded;
    Engine::AdReport report;
    bool closed = false;
};

}  // namespace Dravik
