/*
 * Keeps no look of its own: Mode reads and writes the switcher, and SetPrice changes the text
 * alone.
 */
#include "windows/buttons/PriceButton.h"

#include <string>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(PriceButton)

using PriceButtonModes = PriceButton::Modes;
DESCRIBE_ENUM(PriceButtonModes, {"Free", 0}, {"Price", 1})

void PriceButton::Describe(Engine::Type<PriceButton>& type) {
    type.Field("mode", &PriceButton::mode);
    type.Field("price", &PriceButton::price);
    type.Field("button", &PriceButton::button);
    type.Method("SetPrice", &PriceButton::SetPrice);
}

PriceButton::Modes PriceButton::Mode() const {
    // A missing switcher or a mode other than 1 reads as Free, so without a switcher setting Price
    // has no effect.
    return mode && mode->Mode() == static_cast<int>(Modes::Price) ? Modes::Price : Modes::Free;
}

void PriceButton::Mode(Modes value) {
    if (ModeSwitcher* switcher = mode.Get()) switcher->Mode(static_cast<int>(value));
}

void PriceButton::SetPrice(int value) {
    if (price) price->SetText(std::to_string(value));
}

}  // namespace Dravik
