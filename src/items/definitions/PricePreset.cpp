/*
 * Registers the preset's four fields for the type description and formats a one-line label with
 * the price shortened and the time written as a clock value; the experience is left out of that
 * label.
 */
#include "items/definitions/PricePreset.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/numbers/DoubleShortened.h"

namespace Dravik {

DESCRIBE(PricePreset)

void PricePreset::Describe(Engine::Type<PricePreset>& type) {
    type.Field("Name", &PricePreset::Name);
    type.Field("Price", &PricePreset::Price);
    type.Field("Time", &PricePreset::Time);
    type.Field("ExpOnUse", &PricePreset::ExpOnUse);
}

std::string PricePreset::ToString() const {
    return fmt::format("{} [ Price: {} | Time: {} ]", Name, DoubleShortenedAttribute::ShortenNumber(Price),
                       Clocks::SecToTimeWithoutLetters(static_cast<float>(Time)));
}

}  // namespace Dravik
