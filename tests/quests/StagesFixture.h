#pragma once
// The shipped player, loaded, with its tutorial registry and without the story's quest chains, a scene for
// sequences, and a recording step.
#include <string>
#include <vector>

#include <memory>

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "platform/Preferences.h"
#include "player/Player.h"
#include "quests/stages/Tutorial.h"
#include "quests/stages/TutorialBase.h"
#include "quests/stages/TutorialLocks.h"
#include "quests/stages/Tutorials.h"

namespace StagesTesting {

/// Writes "<name>+" when it starts and "<name>-" when it ends; completes at once unless told to wait, and can
/// block the camera under its sequence's key while it runs.
class Probe : public Dravik::TutorialAction {
    DESCRIBED(Probe, Dravik::TutorialAction)

public:
    static inline std::vector<std::string>* log = nullptr;
    bool waits = false;
    int32_t blocks = 0;

protected:
    void Begin() override;
    void End() override;
};

class StagesFixture : public CoreTesting::CoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A root of kind R on a new object whose children are the given steps, enabled.
    template <typename R>
    R* MakeRoot(const std::string& name, const std::vector<std::string>& steps) {
        Engine::Node* node = sequences->AddChild(name);
        node->SetActive(false);
        for (const auto& step : steps) node->AddChild(step)->AddComponent<Probe>();
        auto* root = node->AddComponent<R>();
        node->SetActive(true);
        return root;
    }
    Probe* ProbeOf(Dravik::TutorialBase& root, const std::string& name) {
        return root.GetNode().Find(name)->GetComponent<Probe>();
    }
    /// Asks the vetoes as a non-forced save would; the reason, or empty when saving is allowed.
    std::string SaveVeto();

    /// Runs frames until the player's load has ended.
    void LoadToEnd(Dravik::Player& player);

    std::vector<std::string> log;
    Engine::Node* sequences = nullptr;
    Engine::Testing::TempFolder folder;
    std::unique_ptr<Engine::Preferences> store;
    Dravik::Player* owner = nullptr;
};

}  // namespace StagesTesting
