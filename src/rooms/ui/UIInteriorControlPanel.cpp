#include "rooms/ui/UIInteriorControlPanel.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(UIInteriorControlPanel)
void UIInteriorControlPanel::Describe(Engine::Type<UIInteriorControlPanel>&) {}

}  // namespace Dravik
