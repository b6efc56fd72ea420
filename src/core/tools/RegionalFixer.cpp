#include "core/tools/RegionalFixer.h"

#include <clocale>
#include <locale>

namespace Dravik {

void RegionalFixer::Init() {
    // The classic locale is the English number format the game's texts, saves and formulas are written in.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace Dravik
