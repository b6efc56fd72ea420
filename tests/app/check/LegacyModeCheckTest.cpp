/*
 * Builds a small window with a ModeSwitcher from JSON and checks that each mode still using the
 * older lists gets one message with its path, its index and the lists to rewrite.
 */
#include "app/check/LegacyModeCheck.h"

#include <gtest/gtest.h>

#include "base/Describe.h"
#include "base/Json.h"
#include "engine/scene/SceneLoader.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {
namespace {

// A switcher as content writes it: the older lists are read from the file, but only Data is ever applied, so the
// check must name each mode that still uses them.
TEST(LegacyModeCheck, NamesEveryModeThatStillHoldsTheOlderLists) {
    Engine::LoadContext context("test");
    const std::unique_ptr<Engine::Node> root = Engine::SceneLoader::BuildTemplate(*Engine::JsonObject::FromJson(R"({
        "name": "Window", "children": [ { "name": "Lamp" } ],
        "ModeSwitcher": {
          "DefaultState": { "Data": [ { "class": "SwitchObjects", "Objects": ["@Lamp"] } ] },
          "ModeObjects": [
            { "ModeName": "on", "Data": [ { "class": "SwitchObjects", "Objects": ["@Lamp"] } ], "Objects": [] },
            { "ModeName": "old", "Objects": ["@Lamp"] },
            { "ModeName": "older", "Sprites": [], "Colors": [ { "Color": "#ff0000" } ] } ] } })"),
                                                                                  context);
    // The JSON has to load without errors, or the messages below would say nothing about the
    // lists.
    context.ThrowIfErrors();
    // Shows that the list reaches the mode, so the message is about a list that was really read.
    ASSERT_TRUE(root->GetComponent<ModeSwitcher>()->ModeObjects[1].Objects) << "the older list is read from the file";

    std::vector<std::string> messages;
    // Mode 0 has Data beside an empty Objects list and must not be named. Mode 2, which has no
    // Data, is named for its empty Sprites as well as its Colors, both in one message.
    CheckLegacyModeLists(*root, "prefabs/window.json", [&](const std::string& m) { messages.push_back(m); });
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "prefabs/window.json: Window.ModeSwitcher.ModeObjects[1]: Objects (SwitchObjects) is not "
                            "applied; write it as items of Data",
                            "prefabs/window.json: Window.ModeSwitcher.ModeObjects[2]: Sprites (SwitchSprite), Colors "
                            "(SwitchColor) are not applied; write them as items of Data",
                        }));
}

}  // namespace
}  // namespace Dravik
