#pragma once
// The step that waits until the merge window's board view has made its element views.
#include "base/Ref.h"
#include "core/types/TypeSerialized.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class UIBoard;

/// Completes once the board view of the step's window has all its element views: at once when it has them, else
/// when it reports it. Without the window or its board view it logs an error and completes.
class TutorialConditionBoardInited : public TutorialCondition {
    DESCRIBED(TutorialConditionBoardInited, TutorialCondition)

public:
    static constexpr const char* Name = "Merge/BoardInited";
    std::string_view EditorPath() const override { return Name; }

    TypeSerialized WindowType;
    Engine::Ref<Dravik::UIBoard> uiBoard;

protected:
    void Begin() override;
    void End() override;

private:
    void Inited() { Complete(); }
};

}  // namespace Dravik
