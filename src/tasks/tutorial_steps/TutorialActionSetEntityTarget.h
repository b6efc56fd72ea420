#pragma once
// A lesson step that names the town's buildings its later steps are about.
#include <vector>

#include "quests/stages/TutorialStage.h"

namespace Dravik {

class EntityData;

/// Puts the current player's entities of the listed definitions into the owner's entity targets, after emptying
/// them when `clearTargets`; a definition the town lacks adds nothing. Completes at once.
class TutorialActionSetEntityTarget : public TutorialAction {
    DESCRIBED(TutorialActionSetEntityTarget, TutorialAction)

public:
    static constexpr const char* Name = "Targets/EntitySelect";
    std::string_view EditorPath() const override { return Name; }

    std::vector<EntityData*> entities;
    bool clearTargets = true;

protected:
    void Begin() override;
};

}  // namespace Dravik
