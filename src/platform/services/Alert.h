#pragma once
// Tells the player about a failure that the game cannot show itself.
#include <string_view>

namespace Engine {

/// Writes the message to stderr and, when a display is in use, shows it in a system message box (never a window of
/// the game). Without a display, or when the box cannot be shown, stderr alone carries it.
class Alert {
public:
    static void Show(std::string_view title, std::string_view message);
};

}  // namespace Engine
