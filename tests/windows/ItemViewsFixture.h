/*
 * Wraps a component under test in a complete JSON node, instantiates it in the main world and
 * leaves the node in `view` for the helpers that read labels, colours and visibility. Hints raised
 * during a test are collected in `hints` from SetUp to TearDown. Build has to run before the
 * helpers, which use `view` unchecked.
 */
#pragma once
// The shipped item table and a loaded player, with item views built from a short description.
#include <string>
#include <vector>

#include "../items/PlayerItemsFixture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "gui/requests/GUIController.h"

namespace WindowsTesting {

class ItemViewsFixture : public ItemsTesting::PlayerItemsFixture {
protected:
    static constexpr int32_t Bread = 10;

    void SetUp() override {
        PlayerItemsFixture::SetUp();
        // The handler captures this fixture while the event is static, so TearDown removes it
        // under the same key.
        Dravik::GUIController::CallHint.Add(
            Engine::Key("test"), [this](Engine::Node*, const Dravik::HintData& data) { hints.push_back(data); });
    }
    void TearDown() override {
        Dravik::GUIController::CallHint.RemoveAll(Engine::Key("test"));
        PlayerItemsFixture::TearDown();
    }

    /// A view of the class with an icon, a label in a panel, and fields, children and other components of its own.
    template <typename T>
    T* Build(const std::string& kind, const std::string& fields = "", const std::string& children = "",
             const std::string& components = "") {
        // Separating commas are added only for parts that are not empty, so callers pass fragments
        // without a leading or trailing comma. The icon, label and panel fields are bound for each
        // kind.
        const std::string json = R"({ "name": "View", "RectTransform": {}, )" +
                                 (components.empty() ? "" : components + ", ") + "\"" + kind +
                                 R"(": { "Image": "@Icon", "Text": "@Panel/Label", "TextPanel": "@Panel")" +
                                 (fields.empty() ? "" : ", " + fields) + R"( },
            "children": [ { "name": "Icon", "RectTransform": {}, "Image": {} },
                          { "name": "Panel", "RectTransform": {}, "children": [
                              { "name": "Label", "RectTransform": {}, "Text": {} } ] } )" +
                                 (children.empty() ? "" : ", " + children) + "] }";
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        // Stops on a bad description before a half-built template is instantiated.
        context.ThrowIfErrors();
        view = Engine::World::Main().Instantiate(*made);
        return view->GetComponent<T>();
    }
    std::string Label() const { return view->Find("Panel/Label")->GetComponent<Engine::Text>()->GetText(); }
    Engine::Color LabelColor() const { return view->Find("Panel/Label")->GetComponent<Engine::Text>()->Color(); }
    bool Shown(const std::string& path) const { return view->Find(path)->ActiveSelf(); }

    // Replaced by each Build; the earlier node is not destroyed there.
    Engine::Node* view = nullptr;
    std::vector<Dravik::HintData> hints;
};

}  // namespace WindowsTesting
