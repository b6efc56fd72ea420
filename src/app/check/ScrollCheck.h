#pragma once
// The content check's part for scroll views.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Node;
}  // namespace Engine

namespace Dravik {

/// Reports through `report` ("file: field: message") every scroll view in a loaded tree that scrolls neither way. A
/// scroll view scrolls up and down unless told otherwise, so one written with `"vertical": false` alone stands
/// still: the entries past its edge can never be reached.
void CheckScrollAxes(const Engine::Node& root, std::string_view file,
                     const std::function<void(const std::string& message)>& report);

}  // namespace Dravik
