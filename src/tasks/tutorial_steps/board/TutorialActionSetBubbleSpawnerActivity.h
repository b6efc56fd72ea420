#pragma once
// The step that switches a board's bubble spawner.
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class EntityData;

/// Switches the bubble spawner of the board shown for `boardData` on or off, then completes. A spawner that was
/// off when its board was set up stays off. Without that window or its context it logs an error.
class TutorialActionSetBubbleSpawnerActivity : public TutorialAction {
    DESCRIBED(TutorialActionSetBubbleSpawnerActivity, TutorialAction)

public:
    static constexpr const char* Name = "Merge/SetBubbleSpawnActivity";
    std::string_view EditorPath() const override { return Name; }

    bool isActive = false;
    EntityData* boardData = nullptr;

protected:
    void Begin() override;
};

}  // namespace Dravik
