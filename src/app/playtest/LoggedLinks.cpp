/*
 * Launch passes the URL to the info log, nothing more.
 */
#include "app/playtest/LoggedLinks.h"

#include "base/Log.h"

namespace Dravik {

void LoggedLinks::Launch(std::string_view url) { Engine::Log::Info("link: {}", url); }

}  // namespace Dravik
