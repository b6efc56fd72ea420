#pragma once
// The ads section of the engine's showcase.
#include <string>

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

class UILocale;

/// A "watch video" button: it asks for a rewarded video for its tag and tells what came of it, a reward or none.
/// While no video is ready it says so and leaves the request alone.
class AdsShowcase : public Engine::Component {
    DESCRIBED(AdsShowcase, Engine::Component)

public:
    void Watch();

    std::string tag = "gallery";
    Engine::Ref<UILocale> result;
    int rewards = 0;

private:
    void Answered(bool rewarded);
};

}  // namespace Dravik
