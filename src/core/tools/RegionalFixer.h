#pragma once
// Fixes the number culture before anything else runs.

namespace Dravik {

/// Makes numbers format and parse with "." as the decimal and "," as the group separator, whatever the user's
/// locale, for the whole process. Runs once at start-up; it cannot fail.
class RegionalFixer {
public:
    static void Init();
};

}  // namespace Dravik
