/*
 * Builds the interface the tutorial step tests share and takes it down again. SetUp resets the
 * static state, creates the windows and panel parts under an inactive root, then activates that
 * root so everything starts with its fields filled. Sequence turns a list of builder functions
 * into a tutorial with one child node per step. TearDown clears the statics that would otherwise
 * carry over into the next test.
 */
#include "TutorialStepsFixture.h"

#include "base/Describe.h"
#include "quests/stages/TutorialSteps.h"
#include "town/GameCamera.h"

namespace TutorialTesting {

DESCRIBE(WindowA)
void WindowA::Describe(Engine::Type<WindowA>&) {}
DESCRIBE(WindowB)
void WindowB::Describe(Engine::Type<WindowB>&) {}
DESCRIBE(WindowC)
void WindowC::Describe(Engine::Type<WindowC>&) {}
DESCRIBE(EntityWindowD)
void EntityWindowD::Describe(Engine::Type<EntityWindowD>&) {}

namespace {
template <typename T>
T* AddWindow(Engine::Node& parent, const std::string& name) {
    Engine::Node* node = parent.AddChild(name);
    // Deactivated before the component is added, so the window starts out closed and does not
    // start up on creation.
    node->SetActive(false);
    T* window = node->AddComponent<T>();
    // Windows that share a screen with the board must not close it.
    window->SetSettings(Dravik::WindowSettings::NoCloseallOnOpen);
    return window;
}
}  // namespace

void TutorialStepsFixture::SetUp() {
    CoreFixture::SetUp();
    Dravik::GUIManager::ResetStatics();
    Dravik::GameCamera::ResetStatics();
    Dravik::TutorialBase::Active.clear();
    gui = scene->CreateRoot("GUI");
    // Parts register under their key when they are created, so the tree stays inactive until the
    // keys below are set.
    gui->SetActive(false);
    root = gui->AddComponent<Dravik::GUIManager>();
    AddWindow<WindowA>(*gui, "A");
    AddWindow<WindowB>(*gui, "B");
    AddWindow<WindowC>(*gui, "C");
    AddWindow<EntityWindowD>(*gui, "D");
    auto* black = AddWindow<Dravik::BlackWindowWithTextHandler>(*gui, "Black");
    black->textBox = black->GetNode().AddComponent<Engine::Text>();
    panel = AddWindow<Dravik::UITutorialController>(*gui, "Tutorial");
    Engine::Node& box = panel->GetNode();
    line = box.AddChild("Line")->AddComponent<Dravik::UITutorialText>();
    line->key = "line";
    line->text = line->GetNode().AddComponent<Engine::Text>();
    badge = box.AddChild("Badge")->AddComponent<Dravik::UITutorialSwitcher>();
    badge->key = "badge";
    box.AddChild("Instant")->AddComponent<Dravik::UITutorialInstantComplete>()->key = "instant";
    gui->SetActive(true);
    Frames(3);
    sequences = scene->CreateRoot("Sequences");
}

void TutorialStepsFixture::TearDown() {
    Dravik::TutorialBase::Active.clear();
    CoreFixture::TearDown();
    Dravik::GUIManager::ResetStatics();
    Dravik::GameCamera::ResetStatics();
    // The index of parts is static and is emptied after the scene is gone.
    Dravik::UITutorialController::index.clear();
}

Dravik::TutorialBase* TutorialStepsFixture::Sequence(const std::vector<std::function<void(Engine::Node&)>>& steps) {
    Engine::Node* node = sequences->AddChild("Sequence");
    node->SetActive(false);
    int number = 0;
    for (const auto& build : steps) build(*node->AddChild("Step " + std::to_string(number++)));
    // The pause never completes by itself, so a finished sequence rests at index steps.size() and
    // does not stop.
    node->AddChild("Hold")->AddComponent<Dravik::TutorialActionPause>();
    // Added after the children and before activation, so the root finds its whole list of steps
    // when it starts.
    auto* sequence = node->AddComponent<Dravik::TutorialBase>();
    node->SetActive(true);
    return sequence;
}

// Matches on a fragment, so a test need not repeat the full wording of a logged error.
bool TutorialStepsFixture::Errors(const std::string& part) const {
    for (const auto& error : errors)
        if (error.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace TutorialTesting
