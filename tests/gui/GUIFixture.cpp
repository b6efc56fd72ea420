/*
 * Gives the four test window classes their type descriptions, all empty because none of them
 * describes a field.
 */
#include "GUIFixture.h"

#include "base/Describe.h"

namespace GUITesting {

DESCRIBE(LoggedWindow)
void LoggedWindow::Describe(Engine::Type<LoggedWindow>&) {}
DESCRIBE(WindowA)
void WindowA::Describe(Engine::Type<WindowA>&) {}
DESCRIBE(WindowB)
void WindowB::Describe(Engine::Type<WindowB>&) {}
DESCRIBE(WindowC)
void WindowC::Describe(Engine::Type<WindowC>&) {}

}  // namespace GUITesting
