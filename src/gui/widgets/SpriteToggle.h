#pragma once
#include "engine/ui/Image.h"

namespace Dravik {

/// A picture with two states: the active sprite or the passive one, or, without a passive sprite, the active one
/// dimmed to half. Nothing is drawn differently until the state is first set.
class SpriteToggle : public Engine::Component {
    DESCRIBED(SpriteToggle, Engine::Component)

public:
    bool Active() const { return _isCheced; }
    void Active(bool value);

    Engine::SpriteHandle activeSprite;
    Engine::SpriteHandle passiveSprite;
    Engine::Ref<Engine::Ui::Image> image;

private:
    bool _isCheced = true;
};

}  // namespace Dravik
