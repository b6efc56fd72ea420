/*
 * Mirrors one label's text into another through a mask. Each update compares the master's text
 * with the one copied last and rewrites the slave when they differ. A new mask or multiplicator
 * alone therefore shows nothing until the master's text changes or the copy is called directly.
 */
#include "gui/fonts/TextSlave.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(TextExtended)
void TextExtended::Describe(Engine::Type<TextExtended>&) {}

DESCRIBE(TextSlave)

void TextSlave::Describe(Engine::Type<TextSlave>& type) {
    type.Field("master", &TextSlave::master).Required();
    type.Field("slave", &TextSlave::slave).Required();
    type.Field("mask", &TextSlave::mask);
    type.Field("useMultiplicator", &TextSlave::useMultiplicator);
    type.Field("multiplicator", &TextSlave::multiplicator);
}

void TextSlave::Update() {
    // Without a slave the copy returns before it stores the text, so it is tried again at each
    // update until there is one.
    if (master && master->GetText() != cash) Copy();
}

std::string TextSlave::Formatted(const std::string& text) const {
    std::string value = text;
    if (useMultiplicator) {
        std::string digits;
        for (char c : text)
            if (c >= '0' && c <= '9') digits += c;
        int32_t number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Digits are joined across separators, so "1,250" at 1.5 becomes 1250 and then 1875. A
        // number past the int32_t range, such as 3000000000, counts as 0.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) number = 0;
        const float scaled = static_cast<float>(number) * multiplicator;
        value = std::to_string(static_cast<int64_t>(std::nearbyint(scaled)));
    }
    std::string out = mask;
    // The search goes on behind the inserted value; otherwise a "{0}" in the master's own text
    // would be replaced again without end.
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
        out.replace(at, 3, value);
    return out;
}

void TextSlave::Copy() {
    if (!master || !slave) return;
    const std::string& text = master->GetText();
    slave->SetText(Formatted(text));
    cash = text;
}

}  // namespace Dravik
