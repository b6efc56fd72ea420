#include "core/json/JSONHelper.h"

#include "base/Describe.h"

namespace Dravik {

JsonValue JSONHelper::EnumText(std::type_index type, int64_t number) {
    const Engine::EnumDescription* names = Engine::FindEnum(type);
    const std::string_view name = names ? names->NameOf(number) : std::string_view();
    if (name.empty()) return number;
    return std::string(name);
}

}  // namespace Dravik
