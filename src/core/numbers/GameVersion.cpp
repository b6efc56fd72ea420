/*
 * Reads versions strictly: each part that is read must be a whole number with nothing left over,
 * and `Current` keeps the first result whose parts add up to more than 0.
 */
#include "core/numbers/GameVersion.h"

#include <charconv>
#include <stdexcept>

#include "core/config/CurrentBundle.h"

namespace Dravik {

namespace {
int32_t ParsePart(std::string_view part, std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // `from_chars` stops at the first foreign character without an error, so `end` is what exposes
    // "12b".
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
        throw std::invalid_argument("not a version: \"" + std::string(text) + "\"");
    }
    return value;
}
}  // namespace

GameVersion::GameVersion(std::string_view text) {
    // "1.25.3" gives major 1 and, from the rest "25.3", minor 25; "1." throws because its minor
    // part is empty.
    const size_t first = text.find_first_of(".,");
    Major = ParsePart(text.substr(0, first), text);
    if (first == std::string_view::npos) return;
    const std::string_view rest = text.substr(first + 1);
    Minor = ParsePart(rest.substr(0, rest.find_first_of(".,")), text);
}

GameVersion GameVersion::Current() {
    static GameVersion current;
    if (current.Major + current.Minor > 0) return current;
    try {
        current = GameVersion(CurrentBundle::version());
    } catch (const std::invalid_argument&) {
        // No version is known yet (tools and tests run without one): undefined, and asked again next time.
    }
    return current;
}

}  // namespace Dravik
