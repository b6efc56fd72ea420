#pragma once
// The step that waits for the player to select a board element.
#include <memory>

#include "board/model/IBoard.h"
#include "core/types/TypeSerialized.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class ElementData;

/// Completes when the selection on the window's board changes to an element of `targetData`, or, without target
/// data, at any change of the selection (clearing it too). With `useTutorialTarget` the target data is the
/// element of the first UI target, read anew at each change. Without the window or its context it logs an error
/// and completes.
class TutorialConditionElementSelected : public TutorialCondition {
    DESCRIBED(TutorialConditionElementSelected, TutorialCondition)

public:
    static constexpr const char* Name = "Merge/ElementSelected";
    std::string_view EditorPath() const override { return Name; }

    bool useTutorialTarget = false;
    ElementData* targetData = nullptr;
    bool completeIfAlreadySelected = false;
    TypeSerialized WindowType;
    /// The board listened to while the step runs.
    std::shared_ptr<IBoard> board;

protected:
    void Begin() override;
    void End() override;

private:
    void Selected(const ElementPtr& element);
};

}  // namespace Dravik
