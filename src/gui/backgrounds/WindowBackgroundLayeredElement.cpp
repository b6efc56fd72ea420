/*
 * Runs the life of a per-window background: taken from the pool or copied, shown, faded out,
 * deactivated and pooled again. Show is called on the template but works on another element, while
 * Hide works on the element itself. Deactivation is the point of return, since OnDisable does the
 * pooling and unlinks the window. The pool and the window list are static, so all instances share
 * them.
 */
#include "gui/backgrounds/WindowBackgroundLayeredElement.h"

#include "base/Describe.h"
#include "engine/scene/World.h"
#include "gui/GUIManager.h"
#include "gui/windows/WindowHold.h"

namespace Dravik {

DESCRIBE(WindowBackgroundLayeredElement)

void WindowBackgroundLayeredElement::Describe(Engine::Type<WindowBackgroundLayeredElement>& type) {
    type.Field("solidBackground", &WindowBackgroundLayeredElement::solidBackground);
    type.Field("vignetteBackground", &WindowBackgroundLayeredElement::vignetteBackground);
    type.Field("stripesBackground", &WindowBackgroundLayeredElement::stripesBackground);
    type.Field("clickArea", &WindowBackgroundLayeredElement::clickArea);
    type.Field("speed", &WindowBackgroundLayeredElement::speed);
}

WindowBackgroundLayeredElement* WindowBackgroundLayeredElement::GetElement(const WindowBase* window) {
    for (const auto& [owner, element] : visible)
        if (owner.Raw() == window && element) return element.Get();
    return nullptr;
}

WindowBackgroundLayeredElement* WindowBackgroundLayeredElement::Show(WindowBase* window, Mode mode) {
    // Finds an element that is still fading out too, so reopening its window reverses the fade
    // instead of adding a second background.
    WindowBackgroundLayeredElement* element = GetElement(window);
    // Keeps popping until a live element turns up or the pool is empty.
    while (!element && !pool.empty()) {
        element = pool.back().Get();  // a pooled element destroyed meanwhile is discarded
        pool.pop_back();
    }
    if (!element) {
        GUIManager* root = GUIManager::Instance();
        Engine::Node* copy = Engine::World::Main().Instantiate(GetNode(), root ? &root->GetNode() : GetNode().Parent());
        element = copy->GetComponent<WindowBackgroundLayeredElement>();
        if (!element) return nullptr;
    }
    // A reused element is still listed; adding it again would leave two entries for one window.
    if (!GetElement(window)) visible.emplace_back(window, element);
    element->target = window;
    // Cleared before ShowWith, which places the element only when it is not hiding. Panels that
    // the mode leaves out may also report being hidden during that call, and CheckRemoval must
    // ignore them.
    element->isHiding = false;
    element->ShowWith(mode);
    return element;
}

void WindowBackgroundLayeredElement::Hide() {
    // Set first, so that a panel finishing its fade within ShowWith already counts towards
    // removal.
    isHiding = true;
    ShowWith(Mode::Transparent);
    // Panels without an image raise no OnHidden, and an element may have no panels at all; without
    // this direct check such an element would stay active.
    CheckRemoval();
}

void WindowBackgroundLayeredElement::ShowWith(Mode mode) {
    GetNode().SetActive(true);
    if (solidBackground) solidBackground->SetVisible(WindowBackgroundBase::Has(mode, Mode::Solid), speed);
    if (vignetteBackground) vignetteBackground->SetVisible(WindowBackgroundBase::Has(mode, Mode::Vignette), speed);
    if (stripesBackground) stripesBackground->SetVisible(WindowBackgroundBase::Has(mode, Mode::StripesShadow), speed);
    if (clickArea) clickArea->SetEnabled(WindowBackgroundBase::Has(mode, Mode::Clickable));
    WindowBase* window = target.Get();
    // A hiding element keeps its place while it fades.
    if (!window || isHiding || !window->GetNode().Parent()) return;
    Engine::Node& self = GetNode();
    if (self.Parent() != window->GetNode().Parent()) self.SetParent(window->GetNode().Parent(), false);
    const int index = window->GetNode().SiblingIndex();
    // Moving up from before the window shifts the window down by one, hence the correction: from 2
    // with the window at 5 the target is 4, while from 7 it is 5.
    self.SetSiblingIndex(self.SiblingIndex() < index ? index - 1 : index);
}

void WindowBackgroundLayeredElement::OnCreate() {
    for (const auto& panel : {solidBackground, vignetteBackground, stripesBackground})
        if (panel) panel->OnHidden.Add(this, &WindowBackgroundLayeredElement::CheckRemoval);
}

void WindowBackgroundLayeredElement::CheckRemoval() {
    if (!isHiding) return;
    // The slowest panel decides: one still fading keeps the whole element active, and its own
    // OnHidden brings control back here.
    for (const auto& panel : {solidBackground, vignetteBackground, stripesBackground})
        if (panel && !panel->IsHidden()) return;
    GetNode().SetActive(false);
}

void WindowBackgroundLayeredElement::OnDisable() {
    pool.emplace_back(this);
    // Must come before the reset, since the list entry is found by the target.
    if (target) Forget(target.Get());
    target.Reset();
}

void WindowBackgroundLayeredElement::Forget(const WindowBase* window) {
    // Entries whose window no longer exists are dropped along the way.
    std::erase_if(visible, [window](const auto& entry) { return entry.first.Raw() == window || !entry.first; });
}

void WindowBackgroundLayeredElement::OnPointerClick(Engine::PointerEventData&) {
    WindowBase* window = target.Get();
    // The tap concerns this element's own window alone; if that one is held or does not close on
    // background clicks, no other window is closed instead.
    if (!window || WindowHold::SayWhyHeld(*window)) return;
    if (_WindowssHelper::IsBackgroundClickCloseable(window->Settings())) window->Close(false);
}

// Only empties the lists; elements on screen are neither hidden nor destroyed.
void WindowBackgroundLayeredElement::ResetStatics() {
    pool.clear();
    visible.clear();
}

}  // namespace Dravik
