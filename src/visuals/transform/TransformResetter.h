#pragma once
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Records its local placement when it comes alive and restores the flagged parts at every enabling.
class TransformResetter : public Engine::Component {
    DESCRIBED(TransformResetter, Engine::Component)

public:
    bool ResetPosition = false;
    bool ResetRotation = false;
    bool ResetScale = false;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Vec3 startPosition{0};
    Engine::Vec3 startScale{1};
    Engine::Quat startRotation{1, 0, 0, 0};
};

}  // namespace Dravik
