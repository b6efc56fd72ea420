/*
 * Supplies the windows and the fixture with which tests watch GUIManager open and close windows.
 * Each window writes its own callbacks into the fixture's log, and the manager's static opened and
 * closed events go into the same log, so one list shows their order. A test calls MakeRoot, then
 * AddWindow for each window, then Start; Back sends one press of the back button.
 */
#pragma once
// An interface root with a few windows under it, on the core runtime's stepped clock.
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "engine/input/Input.h"
#include "gui/GUIManager.h"

namespace GUITesting {

/// Writes what happens to it into a shared log; its vetoes are plain flags.
class LoggedWindow : public Dravik::WindowBase {
    DESCRIBED(LoggedWindow, Dravik::WindowBase)

public:
    // Not owned. AddWindow points it at the fixture's log; while it is null, Write drops the
    // entry.
    std::vector<std::string>* log = nullptr;
    bool allowOpen = true;
    bool allowClose = true;
    bool animatorFinished = false;

protected:
    bool TryOpen() override { return allowOpen; }
    bool TryClose() override { return allowClose; }
    void OnOpen() override { Write("open"); }
    // Records whether the node was already switched off when the callback came, so a test can tell
    // the two orders apart.
    void OnClose() override { Write(GetNode().ActiveSelf() ? "close" : "close inactive"); }
    void OnAnimatorFinish() override { Write("finish"); }

    void Write(const std::string& what) {
        if (log) log->push_back(GetNode().Name() + " " + what);
    }
};

class WindowA : public LoggedWindow {
    DESCRIBED(WindowA, LoggedWindow)
};
class WindowB : public LoggedWindow {
    DESCRIBED(WindowB, LoggedWindow)
};
/// Derives from a registered window class.
class WindowC : public WindowA {
    DESCRIBED(WindowC, WindowA)
};

class GUIFixture : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // Static state survives from one test to the next, so it is reset before this fixture adds
        // its handlers.
        Dravik::GUIManager::ResetStatics();
        Engine::Input::Main().Reset();
        Dravik::GUIManager::OnWindowOpened().Add(
            Engine::Key("test"), [this](Dravik::WindowBase* w) { log.push_back("opened " + w->GetNode().Name()); });
        Dravik::GUIManager::OnWindowClosed().Add(
            Engine::Key("test"), [this](Dravik::WindowBase* w) { log.push_back("closed " + w->GetNode().Name()); });
    }
    void TearDown() override {
        CoreFixture::TearDown();
        // Resetting after the base teardown also removes whatever the shutdown itself left in the
        // statics.
        Dravik::GUIManager::ResetStatics();
        Engine::Input::Main().Reset();
    }

    // Needs MakeRoot first, as the node goes under gui, and T must derive from LoggedWindow for
    // its log. The node is inactive before the component is added, so the log and settings are in
    // place before the window can wake.
    template <typename T>
    T* AddWindow(const std::string& name, Dravik::WindowSettings settings = Dravik::WindowSettings::Normal) {
        Engine::Node* node = gui->AddChild(name);
        node->SetActive(false);
        T* window = node->AddComponent<T>();
        window->log = &log;
        window->SetSettings(settings);
        return window;
    }

    /// Builds the root (inactive until Start) and lets registration finish.
    void Start() {
        gui->SetActive(true);
        Frames(3);
    }

    // The event is applied after BeginFrame so that the stepped frame sees it; the second
    // BeginFrame ends that input frame, so a later step does not see the same press again.
    void Back() {
        Engine::InputEvent back;
        back.type = Engine::InputEventType::Back;
        Engine::Input::Main().BeginFrame();
        Engine::Input::Main().Apply(back);
        Frame();
        Engine::Input::Main().BeginFrame();
    }

    Engine::Node* MakeRoot() {
        gui = scene->CreateRoot("GUI");
        // Inactive before the manager is added, so it does not start until Start() activates the
        // finished tree.
        gui->SetActive(false);
        root = gui->AddComponent<Dravik::GUIManager>();
        return gui;
    }

    Engine::Node* gui = nullptr;
    Dravik::GUIManager* root = nullptr;
    std::vector<std::string> log;
};

}  // namespace GUITesting
