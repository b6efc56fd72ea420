/*
 * Builds one small window from JSON, runs CheckScrollAxes over the node tree and compares the
 * collected messages with the exact list expected.
 */
#include "app/check/ScrollCheck.h"

#include <gtest/gtest.h>

#include "base/Describe.h"
#include "base/Json.h"
#include "engine/scene/SceneLoader.h"

namespace Dravik {
namespace {

// Scroll views as content writes them: only the one told to scroll neither way is named, with where it stands.
TEST(ScrollCheck, NamesTheScrollViewThatScrollsNeitherWay) {
    Engine::LoadContext context("test");
    const std::unique_ptr<Engine::Node> root = Engine::SceneLoader::BuildTemplate(*Engine::JsonObject::FromJson(R"({
        "name": "Window", "RectTransform": {}, "children": [
          { "name": "Cards", "RectTransform": {}, "ScrollRect": { "content": "@" } },
          { "name": "Row", "RectTransform": {}, "ScrollRect": { "content": "@", "horizontal": true, "vertical": false } },
          { "name": "Both", "RectTransform": {}, "ScrollRect": { "content": "@", "horizontal": true } },
          { "name": "Errands", "RectTransform": {}, "ScrollRect": { "content": "@", "vertical": false } } ] })"),
                                                                                  context);
    // Ends the test here if the template did not load, so the message list below is known to come
    // from a whole tree.
    context.ThrowIfErrors();

    std::vector<std::string> messages;
    // An axis left out takes its default, vertical on and horizontal off. Cards therefore scrolls
    // up and down with no flag set, while Errands, with vertical off and horizontal left out, has
    // no axis left.
    CheckScrollAxes(*root, "prefabs/window.json", [&](const std::string& m) { messages.push_back(m); });
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "prefabs/window.json: Window/Errands.ScrollRect: scrolls neither way; a sideways list "
                            "needs \"horizontal\": true",
                        }));
}

}  // namespace
}  // namespace Dravik
