#pragma once
// The steps that let a tutorial grant video rewards without a video, and wait for a video to be ready.
#include <map>
#include <string>

#include "base/Ref.h"

#include "quests/stages/TutorialStage.h"

namespace Dravik {

/// Lets the rewarded videos of `AllowedTag` (every tag when empty) be skipped, their reward granted at once,
/// until its tutorial stops; with `IsSkipped` false it ends its tutorial's allowance at once. Each tutorial holds
/// one allowance, with the tag it asked first. It completes at once.
class TutorialActionSkipAds : public TutorialAction {
    DESCRIBED(TutorialActionSkipAds, TutorialAction)

public:
    static constexpr const char* Name = "Misc/SkipAds";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    bool IsSkipped = true;
    std::string AllowedTag;

    struct User {
        /// The tutorial's component, to tell a destroyed tutorial from a live one.
        Engine::Ref<Engine::Component> self;
        std::string tag;
    };
    /// The tutorials that allow skipping now, with their tags.
    static inline std::map<ITutorialStageController*, User> users;

    static void Allow(ITutorialStageController* controller, const std::string& tag);
    static void Disallow(ITutorialStageController* controller);
    static void OnRootComplete(ITutorialStageController* controller) { Disallow(controller); }
    /// The skip rule the ad manager asks: allows a tag when some tutorial allows it or every tag.
    static void SkipIt(bool& isAllowed, std::string tag);

protected:
    void Begin() override;
};

/// Completes once a rewarded video of `adTag` can be shown, at once or when one becomes ready; asking may start
/// loading one.
class TutorialConditionVideoLoaded : public TutorialCondition {
    DESCRIBED(TutorialConditionVideoLoaded, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/VideoLoaded";
    std::string_view EditorPath() const override { return Name; }

    std::string adTag;

protected:
    void Begin() override;
    void End() override;

private:
    void CheckState();
};

}  // namespace Dravik
