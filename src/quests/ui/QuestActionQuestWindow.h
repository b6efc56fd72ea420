#pragma once
// The step that opens the single-quest window.
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class QuestsInterface;

/// Opens the single-quest window on its act's quest and completes when the window closes. The window may be
/// tapped while the step's sequence holds the rest of the interface. Outside a quest act it warns and completes.
class QuestActionQuestWindow : public TutorialAction {
    DESCRIBED(QuestActionQuestWindow, TutorialAction)

public:
    static constexpr const char* Name = "Windows/ShowQuestWindow";
    std::string_view EditorPath() const override { return Name; }

    Engine::Ref<QuestsInterface> UI;

protected:
    void Begin() override;
    void End() override;

private:
    void Closed() { Complete(); }
};

}  // namespace Dravik
