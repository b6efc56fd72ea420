#include "statistics/StatParameter.h"

#include <algorithm>
#include <cctype>

namespace Dravik {

bool StatParameter::IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace Dravik
