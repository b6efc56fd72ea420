#pragma once
// An interface root with a few windows, the tutorial panel and the black screen, on the core runtime's stepped
// clock, and sequences built from step components.
#include <functional>
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "entities/windows/EntityWindowBase.h"
#include "gui/GUIManager.h"
#include "quests/stages/TutorialBase.h"
#include "windows/tutorial/BlackWindowWithTextHandler.h"
#include "windows/tutorial/UITutorialParts.h"

namespace TutorialTesting {

class WindowA : public Dravik::WindowBase {
    DESCRIBED(WindowA, Dravik::WindowBase)
};
class WindowB : public Dravik::WindowBase {
    DESCRIBED(WindowB, Dravik::WindowBase)
};
/// Derives from a registered window class.
class WindowC : public WindowA {
    DESCRIBED(WindowC, WindowA)
};

/// A window opened for an entity.
class EntityWindowD : public Dravik::EntityWindowBase {
    DESCRIBED(EntityWindowD, Dravik::EntityWindowBase)
};

class TutorialStepsFixture : public CoreTesting::CoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A sequence whose steps are the components the builders add, one child each, then a step that never ends.
    Dravik::TutorialBase* Sequence(const std::vector<std::function<void(Engine::Node&)>>& steps);
    template <typename T>
    T* StepOf(Dravik::TutorialBase& root, size_t index) {
        return root.GetNode().Child(index)->GetComponent<T>();
    }
    /// The step the sequence runs now, by its position; -1 once it stopped.
    static int Current(const Dravik::TutorialBase& root) { return root.IsPlaying() ? root.StageIndex() : -1; }

    template <typename T>
    T* Window() {
        return root->GetWindow<T>();
    }
    bool Errors(const std::string& part) const;

    Engine::Node* gui = nullptr;
    Dravik::GUIManager* root = nullptr;
    Dravik::UITutorialController* panel = nullptr;
    Dravik::UITutorialText* line = nullptr;
    Dravik::UITutorialSwitcher* badge = nullptr;
    Engine::Node* sequences = nullptr;
};

}  // namespace TutorialTesting
