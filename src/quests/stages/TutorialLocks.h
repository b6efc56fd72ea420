#pragma once
// The steps that hold off saves, run a tutorial when their root stops, and serialise sequences by named locks.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/numbers/StringHashed.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class Tutorial;

/// Locks saving for its root (or, with `IsAllowed`, unlocks it), then completes. A root leaves the lock by such
/// a step or by stopping; while any root holds it, non-forced saves are refused.
class TutorialActionSaveAllow : public TutorialAction {
    DESCRIBED(TutorialActionSaveAllow, TutorialAction)

public:
    static constexpr const char* Name = "Misc/SaveAllow";
    std::string_view EditorPath() const override { return Name; }

    bool IsAllowed = false;

    static void Lock(ITutorialStageController& root);
    static void Unlock(ITutorialStageController& root);
    static std::optional<std::string> BlockSave(bool& canSave);
    static const std::optional<std::string>& BlockTag() { return blockTag; }

protected:
    void Begin() override;

private:
    static void Rebuild();
    static inline std::vector<Engine::Ref<Engine::Component>> users;
    static inline std::optional<std::string> blockTag;
};

/// Registers `Actions` to run when its root stops, replacing what an earlier such step of that root set, then
/// completes. A stop made while a profile loads runs nothing.
class TutorialActionExecuteOnEnd : public TutorialAction {
    DESCRIBED(TutorialActionExecuteOnEnd, TutorialAction)

public:
    static constexpr const char* Name = "Misc/ExecuteOnEnd";
    std::string_view EditorPath() const override { return Name; }

    Engine::Ref<Tutorial> Actions;

protected:
    void Begin() override;

private:
    static void RootStopped(ITutorialStageController* root);
    static inline std::map<Engine::Key, Engine::Ref<Tutorial>> Registered;
};

/// A named lock shared by every step with the same `lockTag`: a lock step completes once it holds the lock and
/// waits in arrival order otherwise; a release step frees it and hands it to the next waiter as it ends. A
/// waiter or holder whose root stops leaves the queue. Every load but the own first one empties all locks.
class TutorialActionInterlock : public TutorialAction {
    DESCRIBED(TutorialActionInterlock, TutorialAction)

public:
    static constexpr const char* Name = "Misc/Interlock";
    std::string_view EditorPath() const override { return Name; }

    StringHashed lockTag = StringHashed("lock");
    bool isRelease = false;

    /// Empties every lock (the start of a profile load).
    static void Reset();
    static TutorialActionInterlock* Holder(uint32_t hash);

protected:
    void OnCreate() override;
    void Begin() override;
    void End() override;

private:
    static void HandOn(uint32_t hash);
    void RootStopped(ITutorialStageController* root);

    uint32_t hash = 0;
    static inline std::map<uint32_t, std::deque<Engine::Ref<TutorialActionInterlock>>> lockers;
    static inline std::map<uint32_t, Engine::Ref<TutorialActionInterlock>> currentLockers;
};

}  // namespace Dravik
