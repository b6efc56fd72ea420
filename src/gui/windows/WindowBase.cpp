/*
 * Runs the life of a window from opening to switched-off node. Open asks the vetoes, closes other
 * windows unless the settings forbid it, shows the node, joins the list of open windows and only
 * then raises events; Close mirrors this and leaves the list at once, while the node stays active
 * until AnimatorFinish. So a window can be closed for IsOpened and still be on screen, which
 * isClosing records. The list, shared by the whole family, decides what is open, not the node's
 * active state.
 */
#include "gui/windows/WindowBase.h"

#include "base/Describe.h"
#include "core/requests/AudioController.h"
#include "gui/GUIManager.h"
#include "gui/windows/WindowHold.h"

namespace Dravik {

DESCRIBE(GUIElementBase)

void GUIElementBase::Describe(Engine::Type<GUIElementBase>&) {}

DESCRIBE(WindowBase)

DESCRIBE_ENUM(WindowSettings, {"Normal", 0}, {"ManualCloseOnly", 1}, {"NoCloseallOnOpen", 2}, {"HideDarkBack", 4},
              {"Popup", 7}, {"UseTransparentBack", 8}, {"AllowZoom", 16}, {"UseVignetteBack", 32}, {"HideMainUI", 64},
              {"AllowDrag", 128}, {"Secondary", 256}, {"CloseByAnyOpen", 512}, {"StripesShadow", 1024},
              {"AllowBackgroundClose", 2048})

void WindowBase::Describe(Engine::Type<WindowBase>& type) {
    type.Field("settings", &WindowBase::settings);
    type.Field("remainingUIParts", &WindowBase::remainingUIParts);
    type.Field("OpenSound", &WindowBase::OpenSound);
    type.Field("CloseSound", &WindowBase::CloseSound);
    // The casts pick one overload; a plain member pointer to an overloaded name would be
    // ambiguous.
    type.Method("Open", static_cast<bool (WindowBase::*)()>(&WindowBase::Open));
    type.Method("OpenForced", &WindowBase::OpenForced);
    type.Method("Close", static_cast<void (WindowBase::*)()>(&WindowBase::Close));
    type.Method("CloseAll", &WindowBase::CloseAll);
    type.Method("CloseNow", &WindowBase::CloseNow);
    type.Method("AnimatorFinish", &WindowBase::AnimatorFinish);
    type.Method("CallShowAnimation", &WindowBase::CallShowAnimation);
    type.Method("_OpenUI", &WindowBase::_OpenUI);
    type.Method("OpenWindowQueued", static_cast<void (WindowBase::*)(Delay::Priority)>(&WindowBase::OpenWindowQueued));
}

void WindowBase::Initialize() {
    // The counter starts at -1, so the first window gets 0, the number TopTransform falls back on.
    windowIndex = ++windowIndexCounter;
    animator = GetNode().GetComponent<Engine::Animator>();
}

bool WindowBase::Open(bool forced) {
    if (IsOpened()) return false;
    if (!forced && !CheckCanOpen()) return false;
    // Comes after the vetoes, so a refused opening closes nothing, and before AddOpened, so this
    // window is not yet listed as open while the others close.
    if (!_WindowssHelper::IsNoCloseallOnOpen(settings))
        if (GUIManager* root = GUIManager::Instance()) root->CloseAllWindows(false);
    // When the window is reopened during its hide animation, this makes the late AnimatorFinish
    // return early instead of switching the node off.
    isClosing = false;
    GetNode().SetActive(true);
    PlayAnimation("Show");
    AddOpened();
    if (_WindowssHelper::IsHideMainUI(settings)) {
        GUIManager::UIHideAll(this, remainingUIParts);
    } else if (!remainingUIParts.empty()) {
        GUIManager::UIShow(this, remainingUIParts);
    }
    if (!OpenSound.empty()) AudioController::Play(OpenSound, 1);
    // Subscribed before CallOpened, so this window's own opening reaches the handler too;
    // CloseOnAnyOpen skips it by comparing pointers.
    if (_WindowssHelper::IsCloseByAnyOpen(settings)) OnOpened.Add(this, &WindowBase::CloseOnAnyOpen);
    OnOpen();
    CallOpened();
    return true;
}

void WindowBase::Close(bool forced) {
    // A closed window may still have an active node, for example during its hide animation.
    // Windows on the same node share its active state, so it is switched off only if none of the
    // siblings is open.
    if (!IsOpened()) {
        if (!GetNode().ActiveSelf()) return;
        std::vector<WindowBase*> siblings;
        GetNode().GetComponents(siblings);
        for (WindowBase* other : siblings)
            if (other != this && other->IsOpened()) return;
        GetNode().SetActive(false);
        return;
    }
    if (!forced && !TryClose()) return;
    isClosing = true;
    // With no animation to wait for, closing finishes here, and the node is off before OnClose and
    // the closed events run.
    if (!PlayAnimation("Hide")) AnimatorFinish();
    // Must precede OnClose and CallClosed, so that their code already sees IsOpened return false.
    AddClosed();
    if (HasUIRequest()) GUIManager::UIReset(this);
    if (!CloseSound.empty()) AudioController::Play(CloseSound, 1);
    OnClose();
    CallClosed();
    OnAfterClose();
}

// If TryClose refuses, isClosing stays false and AnimatorFinish does nothing, so the window
// remains open.
void WindowBase::CloseNow() {
    Close(false);
    AnimatorFinish();
}

void WindowBase::AnimatorFinish() {
    if (!isClosing) return;
    // Cleared before the node is switched off, because OnDisable calls this method again while the
    // flag is set.
    isClosing = false;
    OnAnimatorFinish();
    if (GetNode().ActiveSelf()) GetNode().SetActive(false);
}

bool WindowBase::CheckCanOpen() { return CanBeOpened(true, true); }

// Asks from the narrowest to the widest: TryOpen, this window's CanOpen, then CanOpenGlobal,
// stopping at the first refusal. Handlers of one event share the flag, so its value after the last
// of them counts.
bool WindowBase::CanBeOpened(bool checkTryOpen, bool checkCanOpen) {
    if (checkTryOpen && !TryOpen()) return false;
    if (!checkCanOpen) return true;
    bool allowed = true;
    CanOpen.Raise(allowed);
    if (!allowed) return false;
    CanOpenGlobal.Raise(this, allowed);
    return allowed;
}

bool WindowBase::IsOpened() const {
    for (const auto& window : Opened())
        if (window.Raw() == this) return true;
    return false;
}

bool WindowBase::IsUIVisible() const { return !_WindowssHelper::IsHideMainUI(settings) || !remainingUIParts.empty(); }

// The same condition under which Open calls UIHideAll or UIShow, so UIReset is called only for a
// window that made a request.
bool WindowBase::HasUIRequest() const { return _WindowssHelper::IsHideMainUI(settings) || !remainingUIParts.empty(); }

void WindowBase::OpenWindowQueued(Delay::Priority priority) {
    OpenWindowQueued(Delay::Condition::Defaults(), priority);
}

void WindowBase::OpenWindowQueued(std::shared_ptr<Delay::ConditionSet> conditions, Delay::Priority priority) {
    Delay* queue = Delay::Queue();
    if (!queue) {
        Engine::Log::Warning("no call queue: {} is not queued", GetNode().Name());
        return;
    }
    // The entry holds a reference that turns empty if the window is destroyed while waiting; its
    // turn then does nothing. Vetoes are asked when the turn comes, not when queueing.
    Engine::Ref<WindowBase> window(this);
    queue->CallInQueue(
        Delay::EntryOwner(this),
        [window] {
            if (window) window->Open(false);
        },
        std::move(conditions), priority);
}

// The cached node is searched for again once it has been destroyed. The result is nullptr when the
// root has no child and no window is numbered 0.
Engine::Node* WindowBase::TopTransform() {
    if (topTransform) return topTransform.Get();
    Engine::Node* root = GUIManager::RootRect();
    if (root && root->ChildCount() > 0) {
        topTransform = root->Child(0);
    } else {
        for (const auto& window : ExistingOrdered())
            if (window && window->WindowIndex() == 0) topTransform = &window->GetNode();
    }
    return topTransform.Get();
}

void WindowBase::ResetStatics() {
    GUIElement<WindowBase>::ResetStatics();
    CanOpenGlobal.Clear();
    WindowHold::ResetStatics();
    windowIndexCounter = -1;
    topTransform.Reset();
}

// Returns true when an animation is running, so Close leaves the ending to AnimatorFinish, and
// false when there is no animator or controller. A Show interrupted at 0.3 continues as Hide from
// 1 - 0.3 = 0.7, which avoids a visible jump.
bool WindowBase::PlayAnimation(const std::string& name) {
    if (!animator || !animator->controller) return false;
    const Engine::AnimatorStateInfo state = animator->CurrentState();
    const bool showOrHide = state.IsName("Show") || state.IsName("Hide");
    if (state.length <= 0 || state.normalizedTime >= 1 || !showOrHide) {
        animator->Play(name);
    } else if (state.IsName(name)) {
        return true;
    } else {
        // The opposite animation is under way: continue from the mirrored point.
        animator->Play(name, static_cast<float>(1 - state.normalizedTime));
    }
    animator->Advance(0);
    return true;
}

void WindowBase::CloseOnAnyOpen(WindowBase* opened) {
    if (opened == this || _WindowssHelper::IsSecondary(opened->Settings())) return;
    // Open subscribes anew at each opening, so the handler serves one opening only.
    OnOpened.Remove(this, &WindowBase::CloseOnAnyOpen);
    Close(false);
}

void WindowBase::OnDisable() {
    // Switched off while it closes (closed once more, or the interface switched off): its closing is over. Else it
    // would stay closing, and switched on again its animator would start over from the opening, leaving the
    // window on screen, though closed.
    if (isClosing) AnimatorFinish();
}

// AddClosed returns true only if it removed an entry, so it doubles as the test for having been
// open. No closed event is raised here.
void WindowBase::OnDestroy() {
    // A window destroyed while open (a scene reload) leaves quietly, so that it holds back no queued window.
    if (AddClosed() && HasUIRequest()) GUIManager::UIReset(this);
}

}  // namespace Dravik
