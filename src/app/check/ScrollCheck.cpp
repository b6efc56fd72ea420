/*
 * Gathers the scroll views under a root and hands the report one message for each whose horizontal
 * and vertical flags are both off.
 */
#include "app/check/ScrollCheck.h"

#include <fmt/format.h>

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Dravik {

void CheckScrollAxes(const Engine::Node& root, std::string_view file,
                     const std::function<void(const std::string& message)>& report) {
    std::vector<Engine::ScrollRect*> views;
    root.GetComponentsInChildren<Engine::ScrollRect>(views, true);
    // One flag is enough to pass: horizontal false with vertical true gives no message.
    for (const Engine::ScrollRect* view : views)
        if (!view->horizontal && !view->vertical)
            report(fmt::format("{}: {}.ScrollRect: scrolls neither way; a sideways list needs \"horizontal\": true",
                               file, view->GetNode().Path()));
}

}  // namespace Dravik
