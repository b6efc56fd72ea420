/*
 * Keeps a single background in step with the list of open windows. The window events lead to
 * Refresh, which unites the modes of the relevant windows and picks an anchor, and ShowUnder then
 * applies both to the panels, the click area and the sibling order. Direct DoShow and DoHide calls
 * skip the uniting, so the next window event replaces their result. Taps take a separate path that
 * chooses the window to close afresh, independent of the anchor.
 */
#include "gui/backgrounds/WindowBackground.h"

#include <limits>

#include "base/Describe.h"
#include "engine/input/PointerEventData.h"
#include "gui/GUIManager.h"
#include "gui/windows/WindowHold.h"

namespace Dravik {

DESCRIBE(WindowBackground)

void WindowBackground::Describe(Engine::Type<WindowBackground>& type) {
    type.Field("targetWhenUIVisible", &WindowBackground::targetWhenUIVisible);
    type.Field("solidBackground", &WindowBackground::solidBackground);
    type.Field("vignetteBackground", &WindowBackground::vignetteBackground);
    type.Field("stripesBackground", &WindowBackground::stripesBackground);
    type.Field("clickArea", &WindowBackground::clickArea);
    type.Field("speed", &WindowBackground::speed);
}

void WindowBackground::OnCreate() {
    WindowBackgroundBase::OnCreate();
    GUIManager::OnWindowOpened().Add(this, &WindowBackground::Refresh);
    GUIManager::OnWindowClosed().Add(this, &WindowBackground::Refresh);
}

// The panels below come alive after this component; by the first frame they can be faded.
void WindowBackground::OnStart() {
    // Windows may already be open by now, and their events could have come before the panels were
    // ready, so the state is computed from the list.
    if (!WindowBase::Opened().empty()) return Refresh(nullptr);
    // Speed 0 makes the panels start hidden instead of visibly fading out.
    for (const auto& panel : {solidBackground, vignetteBackground, stripesBackground})
        if (panel) panel->SetVisible(false, 0);
    if (clickArea) clickArea->SetEnabled(false);
}

void WindowBackground::OnDestroy() {
    GUIManager::OnWindowOpened().Remove(this, &WindowBackground::Refresh);
    GUIManager::OnWindowClosed().Remove(this, &WindowBackground::Refresh);
}

void WindowBackground::Refresh(WindowBase*) {
    Mode mode = Mode::Transparent;
    Engine::Node* anchor = nullptr;
    int32_t anchorIndex = std::numeric_limits<int32_t>::max();
    for (const auto& ref : WindowBase::Opened()) {
        WindowBase* window = ref.Get();
        if (!window) continue;
        const WindowSettings s = window->Settings();
        if (_WindowssHelper::IsSecondary(s)) continue;
        // A window that wants neither darkening, vignette nor stripes must not become the anchor
        // either, or the background would move under it for nothing.
        if (_WindowssHelper::IsHideDarkBack(s) && !_WindowssHelper::IsVignetteBack(s) &&
            !_WindowssHelper::IsStripesShadow(s))
            continue;
        mode = AddWishes(mode, s);
        // The highest index normally wins, but a transparent-back window also takes the anchor
        // from a higher one. With indices 2, 5 and a transparent 3, in that order, the anchor goes
        // 2, 5, 3. The result therefore depends on the list order.
        const bool takes = !anchor || window->WindowIndex() > anchorIndex ||
                           (_WindowssHelper::IsTransparentBack(s) && window->WindowIndex() < anchorIndex);
        if (!takes) continue;
        if (window->IsUIVisible() && targetWhenUIVisible) {
            anchor = targetWhenUIVisible.Get();
            // With -1, a window examined later takes the anchor as soon as its own index is 0 or
            // more.
            anchorIndex = -1;
        } else {
            anchor = &window->GetNode();
            anchorIndex = window->WindowIndex();
        }
    }
    if (!anchor) {
        DoHide(nullptr);
    } else {
        ShowUnder(mode, anchor);
    }
}

void WindowBackground::DoShow(WindowBase* window, Mode mode) { ShowUnder(mode, window ? &window->GetNode() : nullptr); }

// The window is ignored: a direct hide clears the whole background, even if other windows are
// open.
void WindowBackground::DoHide(WindowBase*) { ShowUnder(Mode::Transparent, nullptr); }

void WindowBackground::ShowUnder(Mode mode, Engine::Node* anchor) {
    if (solidBackground) solidBackground->SetVisible(Has(mode, Mode::Solid), speed);
    if (vignetteBackground) vignetteBackground->SetVisible(Has(mode, Mode::Vignette), speed);
    if (stripesBackground) stripesBackground->SetVisible(Has(mode, Mode::StripesShadow), speed);
    if (clickArea) clickArea->SetEnabled(Has(mode, Mode::Clickable));
    // Without an anchor the panels still fade, but the background keeps its place in the
    // hierarchy.
    if (!anchor || !anchor->Parent()) return;
    Engine::Node& self = GetNode();
    const bool sameParent = self.Parent() == anchor->Parent();
    // Must be read before reparenting, because it compares places under the old parent.
    const bool wasBefore = sameParent && self.SiblingIndex() < anchor->SiblingIndex();
    if (!sameParent) self.SetParent(anchor->Parent(), false);
    const int index = anchor->SiblingIndex();
    // Leaving a place before the anchor shifts the anchor down by one. From 1 with the anchor at
    // 4, the target is 3 and the anchor ends at 4 again; from 6 the target is 4 and the anchor
    // moves to 5.
    self.SetSiblingIndex(wasBefore ? index - 1 : index);
}

// OnClick is raised even when the tap closed nothing, and its listeners run after the close
// request.
void WindowBackground::OnPointerClick(Engine::PointerEventData& data) {
    CloseTopWindow();
    OnClick.Raise(data.position);
}

void WindowBackground::CloseTopWindow() {
    GUIManager* root = GUIManager::Instance();
    if (!root || !root->AnyWindowsOpened(true)) return;
    WindowBase* top = nullptr;
    const auto& open = WindowBase::Opened();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        WindowBase* window = it->Get();
        if (!window) continue;
        const WindowSettings s = window->Settings();
        if (_WindowssHelper::IsSecondary(s) || _WindowssHelper::IsHideDarkBack(s)) continue;
        // Sibling indices of windows under different parents can be equal; walking backwards with
        // a strict comparison then keeps the one later in the list.
        if (!top || window->GetNode().SiblingIndex() > top->GetNode().SiblingIndex()) top = window;
    }
    // A held top window ends the tap here, so the fallback below cannot close the others either.
    if (top && WindowHold::SayWhyHeld(*top)) return;
    if (top && _WindowssHelper::IsBackgroundClickCloseable(top->Settings())) {
        top->Close(false);
    } else {
        // Reached when no window qualified or when the top one does not close on background
        // clicks; the next window down is not tried.
        root->CloseAllWindows(false);
    }
}

}  // namespace Dravik
