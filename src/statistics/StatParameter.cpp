/*
 * Tests whether a parameter's name or value holds anything but white space.
 */
#include "statistics/StatParameter.h"

#include "core/tools/StringUtils.h"

namespace Dravik {

bool StatParameter::HasName() const { return !StringUtils::IsBlank(Name); }
bool StatParameter::HasValue() const { return !StringUtils::IsBlank(Value); }

}  // namespace Dravik
