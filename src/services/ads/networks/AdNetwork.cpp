/*
 * Describes the abstract network component, which exposes no fields here.
 */
#include "services/ads/networks/AdNetwork.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(AdNetwork)

void AdNetwork::Describe(Engine::Type<AdNetwork>&) {}

}  // namespace Dravik
