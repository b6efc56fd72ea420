/*
 * Walks the mode switchers under a root and reports, for each mode that holds older lists, one
 * message naming them all.
 */
#include "app/check/LegacyModeCheck.h"

#include <fmt/format.h>

#include <vector>

#include "engine/scene/Node.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

namespace {

// The older lists a mode holds, each with the item kind that replaces it.
std::vector<std::string> LegacyLists(const ModeSwitcher::ObjectArray& mode) {
    // An empty Objects list counts as absent, while the other three count as soon as they are set,
    // whatever they hold. The order here is the order in the message.
    std::vector<std::string> found;
    if (mode.Objects && !mode.Objects->empty()) found.emplace_back("Objects (SwitchObjects)");
    if (mode.Locale) found.emplace_back("Locale (SwitchLocale)");
    if (mode.Sprites) found.emplace_back("Sprites (SwitchSprite)");
    if (mode.Colors) found.emplace_back("Colors (SwitchColor)");
    return found;
}

}  // namespace

void CheckLegacyModeLists(const Engine::Node& root, std::string_view file,
                          const std::function<void(const std::string& message)>& report) {
    std::vector<ModeSwitcher*> switchers;
    root.GetComponentsInChildren<ModeSwitcher>(switchers, true);
    for (const ModeSwitcher* switcher : switchers) {
        const std::string where = fmt::format("{}.{}", switcher->GetNode().Path(), switcher->GetType().Name());
        const auto check = [&](const ModeSwitcher::ObjectArray& mode, const std::string& field) {
            // A ModeObjects[1] with Objects filled and Locale set gives one message ending
            // "Objects (SwitchObjects), Locale (SwitchLocale) are not applied; write them as items
            // of Data"; with Locale alone it says "is" and "it".
            const std::vector<std::string> lists = LegacyLists(mode);
            if (lists.empty()) return;
            report(fmt::format("{}: {}.{}: {} {} not applied; write {} as items of Data", file, where, field,
                               fmt::join(lists, ", "), lists.size() == 1 ? "is" : "are",
                               lists.size() == 1 ? "it" : "them"));
        };
        check(switcher->DefaultState, "DefaultState");
        for (size_t i = 0; i < switcher->ModeObjects.size(); ++i)
            check(switcher->ModeObjects[i], fmt::format("ModeObjects[{}]", i));
    }
}

}  // namespace Dravik
