/*
 * Renders packed entity ids as text, either split into their fields or as binary digits.
 */
#include "entities/EntityID.h"

#include <fmt/format.h>

namespace Dravik {

std::string EntityID::AsText(uint16_t packed) {
    return fmt::format("Packed ID: {}. ID: {}. IsDefault: {}. IsGlobal: {}", packed, GetID(packed), GetDefault(packed),
                       GetGlobal(packed));
}

std::string EntityID::AsBinary(uint16_t packed) {
    std::string digits;
    // Tests for the end after writing a digit, so 0 gives "0" and 20 gives "10100".
    for (uint32_t value = packed;; value >>= 1) {
        digits.insert(digits.begin(), (value & 1) ? '1' : '0');
        if (value < 2) break;
    }
    return digits;
}

}  // namespace Dravik
