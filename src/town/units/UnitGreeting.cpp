/*
 * Translates the current phrase, puts it into a line with the speaker's name and shows it, moving
 * on to the next phrase only when that line is not empty.
 */
#include "town/units/UnitGreeting.h"

#include "base/Describe.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"

namespace Dravik {

DESCRIBE(UnitGreeting)

void UnitGreeting::Describe(Engine::Type<UnitGreeting>& type) {
    type.Field("Name", &UnitGreeting::Name);
    type.Field("Phrases", &UnitGreeting::Phrases);
    type.Field("Duration", &UnitGreeting::Duration);
    type.Method("Greet", &UnitGreeting::Greet);
}

std::string UnitGreeting::NextLine() const {
    if (Phrases.empty()) return {};
    // The modulo keeps the index in range even if Phrases was shortened after the last greeting.
    return Language::Get(LineKey, Language::Get(Name), Language::Get(Phrases[next % Phrases.size()]));
}

void UnitGreeting::Greet() {
    const std::string line = NextLine();
    if (line.empty()) return;
    next = (next + 1) % Phrases.size();
    Messages::Show(line, Duration);
}

}  // namespace Dravik
