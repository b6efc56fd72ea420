#pragma once
#include "engine/scene/Component.h"

namespace Dravik {

/// Keeps a scale of one whatever parent it is moved under.
class CheckScale : public Engine::Component {
    DESCRIBED(CheckScale, Engine::Component)

protected:
    void OnParentChanged() override;
};

}  // namespace Dravik
