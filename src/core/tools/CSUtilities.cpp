/*
 * Finds the last dot and the last double colon and cuts the name at whichever comes later.
 */
#include "core/tools/CSUtilities.h"

namespace Dravik {

void CSUtilities::SeparateFullName(std::string_view fullTypeName, std::string& className,
                                   std::optional<std::string>& nameSpace) {
    const size_t dot = fullTypeName.rfind('.');
    const size_t colons = fullTypeName.rfind("::");
    size_t at = std::string_view::npos;
    size_t width = 0;
    // For "A.B::C" the colons at 3 beat the dot at 1, so width 2 gives class "C" and namespace
    // "A.B". For "A::B.C" the dot at 4 wins with width 1.
    if (dot != std::string_view::npos && (colons == std::string_view::npos || dot > colons)) {
        at = dot;
        width = 1;
    } else if (colons != std::string_view::npos) {
        at = colons;
        width = 2;
    }
    if (at == std::string_view::npos) {
        className = std::string(fullTypeName);
        nameSpace.reset();
        return;
    }
    className = std::string(fullTypeName.substr(at + width));
    nameSpace = std::string(fullTypeName.substr(0, at));
}

}  // namespace Dravik
