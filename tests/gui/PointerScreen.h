#pragma once
// A screen canvas with the pointer layer and the "gui" pool of arrow, hand and frame, as the game's interface has,
// for tests of pointers and of the steps that place them.
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace Dravik::Testing {

/// Instantiates the screen with the given children (JSON objects, comma separated) after the pointer layer; a
/// content error fails by exception.
inline Engine::Node* MakePointerScreen(std::string_view children) {
    std::string json = R"({ "name": "Screen",
        "RectTransform": { "sizeDelta": [1080, 1920] }, "Canvas": {}, "children": [
        { "name": "Pointers", "RectTransform": {}, "FloatingGUI": {} },
        { "name": "Pool", "SpawnPool": { "name": "gui", "preload": [ { "object": "@/Screen/Pool/FloatingArrow" },
            { "object": "@/Screen/Pool/FloatingHand" }, { "object": "@/Screen/Pool/FloatingFrame" } ] },
          "children": [
            { "name": "FloatingArrow", "active": false, "RectTransform": {}, "TutorialArrow": {},
              "children": [ { "name": "Picture", "RectTransform": {} } ] },
            { "name": "FloatingHand", "active": false, "RectTransform": {}, "TutorialHand": {} },
            { "name": "FloatingFrame", "active": false, "RectTransform": {},
              "FloatingFrame": { "sizeTransform": "@Outline", "arrowRotation": "@Outline/Arrow" },
              "children": [ { "name": "Outline", "RectTransform": {},
                              "children": [ { "name": "Arrow", "RectTransform": {} } ] } ] } ] },
        )";
    json.append(children);
    json.append(" ] }");
    Engine::LoadContext context("test");
    auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
    context.ThrowIfErrors();
    return Engine::World::Main().Instantiate(*made);
}

}  // namespace Dravik::Testing
