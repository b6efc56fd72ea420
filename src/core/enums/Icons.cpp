/*
 * Defines the icon constants and, during static initialization, declares the same names and
 * numbers to IEnumUtilities. The two lists are written separately, so a new or renumbered icon has
 * to be changed in both.
 */
#include "core/enums/Icons.h"

#include "core/enums/IEnumUtilities.h"

namespace Dravik {

const Icons Icons::ok(1);
const Icons Icons::cancel(2);
const Icons Icons::defaultItem(3);
const Icons Icons::basket_start(4);
const Icons Icons::citizen(14);
const Icons Icons::area(15);
const Icons Icons::people(16);
const Icons Icons::wip(18);
const Icons Icons::flip(19);
const Icons Icons::facebook(20);
const Icons Icons::storage(21);

namespace {
// Exists for its initializer, which runs the declarations once at load; the value itself carries
// nothing.
[[maybe_unused]] const bool kIconNames = [] {
    const std::pair<const char*, int32_t> members[] = {
        {"ok", 1},      {"cancel", 2}, {"defaultItem", 3}, {"basket_start", 4}, {"citizen", 14}, {"area", 15},
        {"people", 16}, {"wip", 18},   {"flip", 19},       {"facebook", 20},    {"storage", 21}};
    for (const auto& [name, value] : members) IEnumUtilities::Declare<Icons, int32_t>(name, value);
    return true;
}();
}  // namespace

}  // namespace Dravik
