/*
 * Registers the component with an empty description: no fields, no methods.
 */
#include "visuals/anim/MonoBase.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(MonoBase)

void MonoBase::Describe(Engine::Type<MonoBase>&) {}

}  // namespace Dravik
