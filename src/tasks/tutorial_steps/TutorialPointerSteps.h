#pragma once
// Scripted steps that show the tutorial's pointers on the sequence's interface targets.
#include <cstdint>
#include <string_view>

#include "base/Key.h"
#include "base/Math.h"
#include "base/Routine.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

/// Hides the pointer of its sequence's root, then shows one on the interface targets: an arrow or a frame on the
/// first present target, or a hand that goes from the first of exactly two targets to the second. Empty entries
/// are skipped; a hand with the wrong number of targets shows nothing. Completes at once.
class TutorialActionArrow : public TutorialAction {
    DESCRIBED(TutorialActionArrow, TutorialAction)

public:
    enum class Mode : uint8_t { FirstUI = 0, Hide = 1, SwapClear = 2, FrameUI = 3, HandUI = 4 };

    static constexpr const char* Name = "Misc/Arrow";
    std::string_view EditorPath() const override { return Name; }

    /// For code that builds arrow steps.
    TutorialActionArrow* Set(Mode mode, Engine::Vec3 side, float rotation);

    Mode ArrowMode = Mode::FirstUI;
    /// The arrow's offset from its target; for the swap hand, the radii of its circling.
    Engine::Vec3 Side{0};
    Engine::Vec4 Padding{0};
    /// Degrees.
    float ArrowRotation = 0;

protected:
    void Begin() override;
};

/// Frames the interface targets one after another, `seconds` of game time each, leaving the last one framed. The
/// walk runs on by itself after the step completes; there is one walk at a time, and the next list step (either
/// mode) stops it. It walks the targets as they were when it started, skips those destroyed since, hides its
/// frame when it ends after its root has stopped, and stops, hiding the frame, when the root is destroyed.
class TutorialActionAnimatedListArrow : public TutorialAction {
    DESCRIBED(TutorialActionAnimatedListArrow, TutorialAction)

public:
    enum class Mode : uint8_t { Animation = 0, Hide = 1 };

    static constexpr const char* Name = "Misc/AnimatedListArrow";
    std::string_view EditorPath() const override { return Name; }

    /// Stops the running walk, if any.
    static void StopAnimation();
    static bool IsAnimating() { return static_cast<bool>(animation); }

    Mode ArrowMode = Mode::Animation;
    Engine::Vec3 Side{0};
    Engine::Vec4 Padding{0};
    /// Degrees.
    float ArrowRotation = 0;
    float seconds = 2;

protected:
    void Begin() override;

private:
    /// What a walk needs once its step has gone: the root's key and life, a copy of the targets, the settings.
    struct Walk {
        Engine::Key owner;
        Engine::Ref<Engine::Component> root;
        TutorialUITargets targets;
        Engine::Vec3 side{0};
        Engine::Vec4 padding{0};
        float rotation = 0;
        float seconds = 0;
    };
    static Engine::Routine Animate(Walk walk);
    static bool RootRuns(const Engine::Ref<Engine::Component>& root);

    static inline Engine::RoutineHandle animation;
};

/// Shows or hides the pointers of its sequence's root, also those it shows later, then completes.
class QuestActionsArrowsEnable : public TutorialAction {
    DESCRIBED(QuestActionsArrowsEnable, TutorialAction)

public:
    static constexpr const char* Name = "Misc/ArrowsEnable";
    std::string_view EditorPath() const override { return Name; }

    bool IsVisible = true;

protected:
    void Begin() override;
};

}  // namespace Dravik
