#pragma once
// Splitting qualified type names.
#include <optional>
#include <string>
#include <string_view>

namespace Dravik {

/// Splits "Namespace.Class" (or "Namespace::Class") at its last separator; never fails.
class CSUtilities {
public:
    /// The class name is the part after the last separator; without one, the whole text, and no namespace.
    static void SeparateFullName(std::string_view fullTypeName, std::string& className,
                                 std::optional<std::string>& nameSpace);
};

}  // namespace Dravik
