/*
 * Lists the names and numbers under which the values of DisplayType and ProcessMethod are
 * described.
 */
#include "items/ItemEnums.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE_ENUM(DisplayType, {"Normal", 0}, {"Popup", 1}, {"DoNotShow", 2}, {"Hidden", 3}, {"Drop", 4}, {"Message", 5},
              {"Fountain", 6})
DESCRIBE_ENUM(ProcessMethod, {"Truncate", 0}, {"Reject", 1}, {"NoCheck", 2}, {"FreeUpgrade", 3})

}  // namespace Dravik
