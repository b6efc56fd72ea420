/*
 * Describes two components without fields; one only writes a log line when it starts, the other
 * adds no behaviour.
 */
#include "player/startup/StartupComponents.h"

#include "base/Describe.h"
#include "base/Log.h"

namespace Dravik {

DESCRIBE(FBConnector)
DESCRIBE(DebugHotkeys)

void FBConnector::Describe(Engine::Type<FBConnector>&) {}
void DebugHotkeys::Describe(Engine::Type<DebugHotkeys>&) {}

void FBConnector::OnStart() { Engine::Log::Info("FB Initialisation complete"); }

}  // namespace Dravik
