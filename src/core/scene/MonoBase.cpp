/*
 * Registers the component with the type description system, with no fields to describe.
 */
#include "core/scene/MonoBase.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(MonoBase)

void MonoBase::Describe(Engine::Type<MonoBase>& /*type*/) {}

}  // namespace Dravik
