#pragma once
// The language the user set for the device.
#include <string>

namespace Engine {

/// The device's language as its English name ("Russian", "Portuguese"), from the locale environment on the
/// desktop; "Unknown" when it is not one the device can report.
std::string SystemLanguageName();
/// The two-letter ISO 639-1 code of the process's culture ("ru"); "iv" for the invariant culture (no locale, "C"
/// or "POSIX").
std::string CultureLanguageCode();

}  // namespace Engine
