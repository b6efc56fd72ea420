#pragma once
// A button that shows a price, or that it is free.
#include <cstdint>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

/// Switches its button between the free and the priced look and writes the price in plain digits. Missing parts
/// are skipped.
class PriceButton : public Engine::Component {
    DESCRIBED(PriceButton, Engine::Component)

public:
    enum class Modes : int32_t { Free = 0, Price = 1 };

    Modes Mode() const;
    void Mode(Modes value);
    void SetPrice(int value);
    Engine::Button* Button() const { return button.Get(); }

private:
    Engine::Ref<ModeSwitcher> mode;
    Engine::Ref<Engine::Text> price;
    Engine::Ref<Engine::Button> button;
};

}  // namespace Dravik
