/*
 * Builds an interface tree around the dialog, waits for it to start and gives tests the means to
 * read and click it as a player would. The helpers find panels, lines and buttons by node name and
 * look at active nodes, since the dialog can hold hidden ones as well. Fixtures that need more
 * content override the prefab list, which setup reads while it builds the tree.
 */
#pragma once
// The game's dialog window from the real content under an interface root, beside a loaded player with items.
#include <string>
#include <vector>

#include "../items/PlayerItemsFixture.h"
#include "core_ext/localization/Language.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextEntry.h"
#include "gui/GUIManager.h"
#include "windows/dialog/UIDialog.h"

namespace DialogTesting {

class DialogFixture : public ItemsTesting::PlayerItemsFixture {
protected:
    void SetUp() override {
        ItemsTesting::PlayerItemsFixture::SetUp();
        Dravik::GUIManager::ResetStatics();
        gui = scene->CreateRoot("GUI");
        // The root stays inactive until it holds the canvas, the manager and the prefabs, so they
        // come alive together in a complete tree.
        gui->SetActive(false);
        gui->AddComponent<Engine::RectTransform>();
        gui->AddComponent<Engine::Canvas>();
        gui->AddComponent<Dravik::GUIManager>();
        for (const std::string& prefab : Prefabs())
            Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab(prefab), gui);
        gui->SetActive(true);
        Frames(3);
        dialog = Dravik::WindowBase::GetElement<Dravik::UIDialog>();
        // A fatal failure during setup makes the test framework skip the test body, so tests can
        // use the pointer without checking it.
        ASSERT_NE(dialog, nullptr);
    }
    // The world is taken down before the manager's statics are reset, the reverse of the order in
    // setup.
    void TearDown() override {
        ItemsTesting::PlayerItemsFixture::TearDown();
        Dravik::GUIManager::ResetStatics();
    }
    /// The prefabs under the interface root.
    virtual std::vector<std::string> Prefabs() const { return {"dialogs/dialog"}; }

    bool IsOpen() const { return dialog->IsOpened(); }
    /// The texts of the shown lines of a panel, in drawing order.
    std::vector<std::string> Lines(const std::string& panel) const {
        // Entries have the form "name:text", with the first text found inside the line. A line
        // without one, such as a plain picture, still counts and gives "name:".
        std::vector<std::string> texts;
        Engine::Node* holder = dialog->GetNode().Find(panel);
        for (size_t i = 0; i < holder->ChildCount(); ++i) {
            Engine::Node* line = holder->Child(i);
            if (!line->ActiveSelf()) continue;
            auto* text = line->GetComponentInChildren<Engine::Text>();
            texts.push_back(line->Name() + ":" + (text ? text->GetText() : ""));
        }
        return texts;
    }
    /// Clicks the shown button whose caption is `text` ("" for the confirm button).
    void Press(const std::string& caption) {
        // The confirm button is known by its hidden label, not by an empty text, because a hidden
        // label may still hold one. Labels are fetched before the button's own state is checked,
        // so hidden buttons need a "Label" child too. The first match is clicked.
        Engine::Node* buttons = dialog->GetNode().Find("Buttons");
        for (size_t i = 0; i < buttons->ChildCount(); ++i) {
            Engine::Node* button = buttons->Child(i);
            auto* label = button->Find("Label")->GetComponent<Engine::Text>();
            if (button->ActiveSelf() &&
                (caption.empty() ? !button->Find("Label")->ActiveSelf() : label->GetText() == caption))
                return button->GetComponent<Engine::Button>()->Click();
        }
        // This ends the helper and marks the test as failed, but the calling test runs on.
        FAIL() << "no button " << caption;
    }
    /// The background's close button.
    void CloseByCross() {
        // The dialog has several backgrounds to choose from; the cross belongs to the first active
        // one.
        Engine::Node* backgrounds = dialog->GetNode().Find("Backgrounds");
        for (size_t i = 0; i < backgrounds->ChildCount(); ++i)
            if (backgrounds->Child(i)->ActiveSelf())
                return backgrounds->Child(i)->Find("Close")->GetComponent<Engine::Button>()->Click();
        FAIL() << "no background";
    }

    // Neither pointer owns its node: both belong to the world and are good until the teardown.
    Engine::Node* gui = nullptr;
    Dravik::UIDialog* dialog = nullptr;
};

}  // namespace DialogTesting
