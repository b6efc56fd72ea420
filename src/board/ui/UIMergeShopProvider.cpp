/*
 * Describes the shop window's type, which adds no fields or methods.
 */
#include "board/ui/UIMergeShopProvider.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(UIMergeShopProvider)
void UIMergeShopProvider::Describe(Engine::Type<UIMergeShopProvider>&) {}

}  // namespace Dravik
