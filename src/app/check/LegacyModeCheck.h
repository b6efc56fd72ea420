#pragma once
// The content check's part for mode switchers written in the older layout.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Node;
}  // namespace Engine

namespace Dravik {

/// Reports through `report` ("file: field: message") every mode of a mode switcher in a loaded tree that still
/// holds the older per-mode lists (`Objects`, `Locale`, `Sprites`, `Colors`). The game applies only `Data`, so such
/// a mode would silently keep its look; the message names the item kinds to write instead.
void CheckLegacyModeLists(const Engine::Node& root, std::string_view file,
                          const std::function<void(const std::string& message)>& report);

}  // namespace Dravik
