#pragma once
// The plain steps every sequence may use: pausing, waiting, jumping, running a callback, saving and marking the
// sequence weak.
#include <functional>

#include "quests/stages/TutorialStage.h"

namespace Dravik {

/// Never completes by itself: holds its branch until a goto leaves it or its owner ends.
class TutorialActionPause : public TutorialAction {
    DESCRIBED(TutorialActionPause, TutorialAction)

public:
    static constexpr const char* Name = "Misc/Pause";
    std::string_view EditorPath() const override { return Name; }
};

/// Completes after `Seconds` of game time (one frame when not positive). With `TemporaryRemoveTargets` the
/// sequence points at nothing while it waits; the targets come back when it ends, however it ends.
class TutorialActionWait : public TutorialAction {
    DESCRIBED(TutorialActionWait, TutorialAction)

public:
    static constexpr const char* Name = "Misc/Wait";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    float Seconds = 1;
    bool TemporaryRemoveTargets = false;

protected:
    void Begin() override;
    void End() override;

private:
    static Engine::Routine CompleteLater(Engine::Ref<TutorialActionWait> step, float seconds);
    TutorialTargets targets;
    TutorialUITargets uiTargets;
};

/// Invokes `Action`, set by whoever builds the step, then completes.
class TutorialActionExecute : public TutorialAction {
    DESCRIBED(TutorialActionExecute, TutorialAction)

public:
    std::function<void()> Action;

protected:
    void Begin() override;
};

/// Saves the own profile at once, asking no vetoes, then completes.
class TutorialActionSave : public TutorialAction {
    DESCRIBED(TutorialActionSave, TutorialAction)

public:
    static constexpr const char* Name = "Misc/SaveGame";
    std::string_view EditorPath() const override { return Name; }

protected:
    void Begin() override;
};

/// Marks its root weak (or not), then completes: a weak root does not block saving.
class TutorialActionSetWeak : public TutorialAction {
    DESCRIBED(TutorialActionSetWeak, TutorialAction)

public:
    static constexpr const char* Name = "Misc/SetWeak";
    std::string_view EditorPath() const override { return Name; }

    bool IsWeak = true;

protected:
    void Begin() override;
};

/// Makes `Target` current in its own controller. Without a target it holds its sequence.
class TutorialActionGoTo : public TutorialAction {
    DESCRIBED(TutorialActionGoTo, TutorialAction)

public:
    static constexpr const char* Name = "Misc/GoTo";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    Engine::Ref<TutorialStage> Target;

protected:
    void Begin() override;
};

}  // namespace Dravik
