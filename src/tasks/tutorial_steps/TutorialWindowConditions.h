#pragma once
// Scripted steps that wait for windows to open or close, or for none to be open.
#include <string>
#include <string_view>
#include <vector>

#include "base/Routine.h"
#include "core/types/TypeSerialized.h"
#include "core_ext/localization/StringLocale.h"
#include "gui/windows/WindowBase.h"
#include "player/startup/ExQueueConditions.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

/// Waits for a window to open. With a class it completes at once when a window of that class, or derived from it,
/// is open and not closing, and otherwise when a window of exactly that class opens; without one it waits for the
/// next opening of a window it accepts. It listens only while it runs.
class TutorialWindowOpenCondition : public TutorialCondition {
    DESCRIBED(TutorialWindowOpenCondition, TutorialCondition)

protected:
    virtual const Engine::TypeInfo* WindowClass() const = 0;
    /// Whether an opening counts when no class is set.
    virtual bool Accepts(const WindowBase&) const { return true; }
    void Begin() override;
    void End() override;

private:
    void Opened(WindowBase* window);
};

/// Waits for `WindowType` to open, or for any window. Older data names the window object in `Target`; it is read
/// as that object's class.
class TutorialConditionWindowOpened : public TutorialWindowOpenCondition {
    DESCRIBED(TutorialConditionWindowOpened, TutorialWindowOpenCondition)

public:
    static constexpr const char* Name = "Conditions/WindowOpen";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    TypeSerialized WindowType;
    Engine::Ref<WindowBase> Target;

protected:
    void OnCreate() override;
    const Engine::TypeInfo* WindowClass() const override { return WindowType.Type(); }
};

/// Waits for `windowType` to open or, without one, for any window whose exact class is not in `blackList`.
class TutorialConditionWindowOpenedExclude : public TutorialWindowOpenCondition {
    DESCRIBED(TutorialConditionWindowOpenedExclude, TutorialWindowOpenCondition)

public:
    static constexpr const char* Name = "Conditions/WindowOpenWithBlackList";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    TypeSerialized windowType;
    std::vector<TypeSerialized> blackList;

protected:
    const Engine::TypeInfo* WindowClass() const override { return windowType.Type(); }
    bool Accepts(const WindowBase& window) const override;
};

/// Waits until `WindowType` is not open (completing at once when it is not, or is closing) or, without a class,
/// until the call queue finds no window open. A queued check is dropped when the step ends.
class TutorialConditionWindowClosed : public TutorialCondition {
    DESCRIBED(TutorialConditionWindowClosed, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/WindowClosed";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    TypeSerialized WindowType;

protected:
    void Begin() override;
    void End() override;

private:
    void Closed(WindowBase* window);
};

/// Waits until the call queue's conditions hold: no window open unless `IgnoreWindows`, an unrestricted
/// interface unless `IgnoreRestrictions`, and no map drag unless `IgnoreDrag`. It checks when the queue runs its
/// entry and queues itself again on the next frame while they fail; ending the step drops both.
class TutorialConditionNoWindows : public TutorialCondition {
    DESCRIBED(TutorialConditionNoWindows, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/NoWindowsOpened";
    std::string_view EditorPath() const override { return Name; }

    bool IgnoreDrag = true;
    bool IgnoreRestrictions = true;
    bool IgnoreWindows = false;
    QueueConditions mergedCondition{};

protected:
    void Begin() override;
    void End() override;

private:
    void Enqueue();
    void Check();
    static Engine::Routine EnqueueNextFrame(Engine::Ref<TutorialConditionNoWindows> step);
};

/// Holds the registered window of `WindowType` open while it runs: the window's close button hides and the back key
/// shows `reason` instead of closing it (`WindowHold`). It never completes by itself, so it runs beside the steps
/// that wait for what the lesson teaches, in a parallel branch that any of them ends; ending releases the hold.
/// Without a registered window it holds nothing and waits all the same.
class TutorialConditionHoldWindow : public TutorialCondition {
    DESCRIBED(TutorialConditionHoldWindow, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/HoldWindow";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    TypeSerialized WindowType;
    StringLocale reason;

protected:
    void Begin() override;
    void End() override;
};

}  // namespace Dravik
