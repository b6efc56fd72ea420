#pragma once
// The step that clears a building or plot from the player's town.
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class EntityData;

/// Removes the current player's first entity of `Entity` from the town, so that a building placed in advance
/// under it appears (a plot making way for a shop). The removal is saved with the town: a restart neither brings
/// the entity back nor hides what it revealed. With no such entity (already cleared) it changes nothing; it always
/// completes at once.
class TutorialActionClearEntity : public TutorialAction {
    DESCRIBED(TutorialActionClearEntity, TutorialAction)

public:
    static constexpr const char* Name = "Town/Clear entity";
    std::string_view EditorPath() const override { return Name; }

    EntityData* Entity = nullptr;

protected:
    void Begin() override;
};

}  // namespace Dravik
