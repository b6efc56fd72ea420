#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/queue/Delay.h"
#include "engine/anim/Animator.h"
#include "gui/windows/GUIElement.h"
#include "gui/windows/WindowSettings.h"

namespace Dravik {

/// The base of every window: opened and closed in a fixed order of steps and events, with vetoes, a show and hide
/// animation, sounds and requests to hide parts of the heads-up display while open. A refused opening or closing
/// changes nothing; a window destroyed while open leaves the open list quietly.
class WindowBase : public GUIElement<WindowBase> {
    DESCRIBED(WindowBase, GUIElement<WindowBase>)

public:
    /// Asked before an unforced opening of this window; a handler refuses by setting the flag to false.
    Engine::Event<bool&> CanOpen;
    /// Asked before an unforced opening of any window, after the window's own vetoes.
    static inline Engine::Event<WindowBase*, bool&> CanOpenGlobal;

    bool Open(bool forced);
    bool Open() { return Open(false); }
    bool OpenForced() { return Open(true); }
    void Close(bool forced);
    void Close() { Close(false); }
    void CloseAll() { Close(false); }
    /// Closes without waiting for the hide animation.
    void CloseNow();
    /// The end of the hide animation; a late one, after the window was opened again, does nothing.
    void AnimatorFinish();

    bool CheckCanOpen();
    bool CanBeOpened(bool checkTryOpen, bool checkCanOpen);
    bool IsOpened() const;
    bool IsClosing() const { return isClosing; }
    /// The heads-up display stays at least partly visible while this window is open.
    bool IsUIVisible() const;
    void CallShowAnimation() { PlayAnimation("Show"); }
    /// What switch buttons, content and tutorials call: an unforced opening, which a window may widen.
    virtual void _OpenUI() { Open(false); }

    WindowSettings Settings() const { return settings; }
    void SetSettings(WindowSettings value) { settings = value; }
    int32_t WindowIndex() const { return windowIndex; }
    void SetWindowIndex(int32_t value) { windowIndex = value; }
    const std::vector<std::string>& RemainingUIParts() const { return remainingUIParts; }

    /// Queues an unforced opening; a window has at most one entry, the latest call's.
    void OpenWindowQueued(Delay::Priority priority);
    void OpenWindowQueued(std::shared_ptr<Delay::ConditionSet> conditions, Delay::Priority priority);

    /// The first child of the interface root, or the window numbered 0; kept while it exists.
    static Engine::Node* TopTransform();
    /// Numbers windows from 0 again; runs once after the first scene has loaded.
    static void ReInit() { windowIndexCounter = -1; }
    static void ResetStatics();

    void Initialize() override;

    std::string OpenSound;
    std::string CloseSound;

protected:
    virtual bool TryOpen() { return true; }
    virtual bool TryClose() { return true; }
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnAfterClose() {}
    virtual void OnAnimatorFinish() {}

    void OnDisable() override;
    void OnDestroy() override;

    WindowSettings settings = WindowSettings::Normal;
    std::vector<std::string> remainingUIParts;

private:
    bool PlayAnimation(const std::string& name);
    bool HasUIRequest() const;
    void CloseOnAnyOpen(WindowBase* opened);

    Engine::Ref<Engine::Animator> animator;
    bool isClosing = false;
    int32_t windowIndex = -1;

    static inline int32_t windowIndexCounter = -1;
    static inline Engine::Ref<Engine::Node> topTransform;
};

}  // namespace Dravik
