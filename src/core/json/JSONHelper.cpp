/*
 * Holds the parts of the JSON helper that need no template: enumeration values as text, and the
 * out-of-range warning.
 */
#include "core/json/JSONHelper.h"

#include "base/Describe.h"
#include "base/Log.h"

namespace Dravik {

JsonValue JSONHelper::EnumText(std::type_index type, int64_t number) {
    const Engine::EnumDescription* names = Engine::FindEnum(type);
    const std::string_view name = names ? names->NameOf(number) : std::string_view();
    // An enumeration without a description, or a value without a name, is stored as its number.
    if (name.empty()) return number;
    return std::string(name);
}

void JSONHelper::WarnOutOfRange(std::string_view key, double value) {
    Engine::Log::Warning("The saved \"{}\" of {} is out of range; the default is used", key, value);
}

}  // namespace Dravik
