#pragma once
// The gallery's demonstration of the tutorial pointers.
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Points at its targets in turn, as a tutorial step would: an arrow on a moving target, a hand dragging from one
/// target to another, then a padded frame. Each `Next` goes on to the next pointer; disabling hides it.
class PointerShowcase : public Engine::Component {
    DESCRIBED(PointerShowcase, Engine::Component)

public:
    void Next();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCurrent();

    Engine::Ref<Engine::Node> arrowTarget;
    Engine::Ref<Engine::Node> handFrom;
    Engine::Ref<Engine::Node> handTo;
    Engine::Ref<Engine::Node> frameTarget;
    int step = 0;
};

}  // namespace Dravik
