#pragma once
// The steps that end the quest act they run in, always or on some platforms.
#include <vector>

#include "core/config/PlatformType.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

/// In a quest act: marks the act's quest complete and stops it, then stops the act; elsewhere it only
/// completes.
class TutorialActionAbandon : public TutorialAction {
    DESCRIBED(TutorialActionAbandon, TutorialAction)

public:
    static constexpr const char* Name = "Quests/Abandon";
    std::string_view EditorPath() const override { return Name; }

    /// Ends the quest and the act whose root is `root`, when that root is a quest act.
    static void AbandonRoot(ITutorialStageController* root);

protected:
    void Begin() override;
};

/// Abandons its quest act as `TutorialActionAbandon` does when the game runs on one of `platforms`, then
/// completes.
class TutrorialActionSkipOnPlatform : public TutorialAction {
    DESCRIBED(TutrorialActionSkipOnPlatform, TutorialAction)

public:
    static constexpr const char* Name = "Quests/SkipOnPlatforms";
    std::string_view EditorPath() const override { return Name; }

    std::vector<PlatformType> platforms;

protected:
    void Begin() override;
};

}  // namespace Dravik
