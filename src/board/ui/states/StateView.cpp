/*
 * Registers StateView for description, with no fields of its own.
 */
#include "board/ui/states/StateView.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(StateView)
void StateView::Describe(Engine::Type<StateView>&) {}

}  // namespace Dravik
