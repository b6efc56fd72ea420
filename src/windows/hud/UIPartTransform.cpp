/*
 * Decides from a set of part flags whether an element belongs on screen and moves its rectangle
 * between two places. Init captures the laid-out place and registers the parts; the SetVisible
 * overloads and ResetVisible write the flags, then leave the decision to UpdateVisibility. The
 * result is applied at once by Finish, or over time by a Slide routine run on the owner. That
 * routine keeps a plain pointer to the record, so the record must not move in memory while it
 * runs.
 */
#include "windows/hud/UIPartTransform.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "gui/GUIManager.h"

namespace Dravik {

DESCRIBE(UIPartTransform)
using PartMode = UIPartTransform::Mode;
DESCRIBE_ENUM(PartMode, {"Any", 0}, {"All", 1})

void UIPartTransform::Describe(Engine::Type<UIPartTransform>& type) {
    type.Field("Transform", &UIPartTransform::Transform).Required();
    type.Field("ShowIfMode", &UIPartTransform::ShowIfMode);
    type.Field("ShowIf", &UIPartTransform::ShowIf);
    type.Field("HideIfMode", &UIPartTransform::HideIfMode);
    type.Field("HideIf", &UIPartTransform::HideIf);
    type.Field("HiddenPivot", &UIPartTransform::HiddenPivot);
    type.Field("HiddenAnchoredPosition", &UIPartTransform::HiddenAnchoredPosition);
    type.Field("DisableOnHide", &UIPartTransform::DisableOnHide);
}

bool UIPartTransform::Init(Engine::Component* component) {
    if (!Transform || !component) {
        Engine::Log::Error("Tweener in UIMainInterface is referencing to null RectTransform");
        return false;
    }
    owner = component;
    // Must run while the element stands in its laid-out place; after a hide, this would capture
    // the hidden place as the visible one.
    startingAnchoredPosition = Transform->AnchoredPosition();
    startingPivot = Transform->Pivot();
    isVisible = true;
    registeredElements.clear();
    for (const std::string& part : ShowIf) Register(part, true);
    for (const std::string& part : HideIf) Register(part, false);
    return true;
}

// The first entry wins, and ShowIf is registered before HideIf, so a part named in both counts as
// a showing entry. Showing parts start as visible and hiding parts as not visible, which agrees
// with the initial isVisible of true.
void UIPartTransform::Register(const std::string& part, bool showing) {
    if (registeredElements.contains(part)) {
        Engine::Log::Warning("The heads-up element {} lists the part {} twice; the second entry is ignored",
                             Transform->GetNode().Name(), part);
        return;
    }
    registeredElements.emplace(part, PartStatus{part, showing, showing});
}

std::vector<std::string> UIPartTransform::PartNames() const {
    std::vector<std::string> names;
    for (const auto& [name, status] : registeredElements)
        if (status.ShowIfVisible) names.push_back(name);
    for (const auto& [name, status] : registeredElements)
        if (!status.ShowIfVisible) names.push_back(name);
    return names;
}

// Sets the flags that lead to the wanted result: to hide, showing parts become false and hiding
// parts true. The rule still decides, so a record with both lists empty stays visible even when
// asked to hide.
void UIPartTransform::SetVisible(bool visible, bool animated) {
    for (auto& [name, status] : registeredElements) status.IsVisible = status.ShowIfVisible ? visible : !visible;
    UpdateVisibility(animated, true);
}

void UIPartTransform::SetVisible(const std::string& part, bool visible, bool animated) {
    auto found = registeredElements.find(part);
    if (found == registeredElements.end()) {
        Engine::Log::Error("{0} do not control {1}, but SetVisible for it was called.", part,
                           Transform ? Transform->GetNode().Name() : std::string("a missing element"));
        return;
    }
    found->second.IsVisible = visible;
    UpdateVisibility(animated, false);
}

void UIPartTransform::ResetVisible(bool animated) {
    for (auto& [name, status] : registeredElements) status.IsVisible = !GUIManager::IsUIHidden(name);
    UpdateVisibility(animated, true);
}

void UIPartTransform::UpdateVisibility(bool animated, bool forced) {
    size_t shown = 0, hiding = 0;
    for (const auto& [name, status] : registeredElements) {
        if (!status.IsVisible) continue;
        (status.ShowIfVisible ? shown : hiding)++;
    }
    // An empty ShowIf passes, as 0 equals 0. With one of two ShowIf parts visible, Any holds and
    // All fails; with one of two HideIf parts visible, Any hides the element and All does not.
    const bool showHolds = (ShowIfMode == Mode::Any && shown > 0) || shown == ShowIf.size();
    const bool hideHolds = hiding > 0 && (HideIfMode == Mode::Any || hiding == HideIf.size());
    const bool visible = showHolds && !hideHolds;
    // An unforced report that does not change the result leaves a running slide undisturbed.
    if (visible == isVisible && !forced) return;
    isVisible = visible;
    // The old routine has to end first, or two of them would move the same rectangle.
    slide.Stop();
    if (!Transform) return;
    // A node switched off by an earlier hide must be on again to be seen sliding; Finish switches
    // it off once more if the result is hidden.
    if (DisableOnHide) Transform->GetNode().SetActive(true);
    Engine::Component* host = owner.Get();
    if (!animated || !host || !host->GetNode().ActiveInHierarchy()) {
        Finish();
        return;
    }
    slide = host->StartRoutine(Slide(this));
}

void UIPartTransform::Finish() {
    if (!Transform) return;
    Transform->SetPivot(isVisible ? startingPivot : HiddenPivot);
    Transform->SetAnchoredPosition(isVisible ? startingAnchoredPosition : HiddenAnchoredPosition);
    if (DisableOnHide && !isVisible) Transform->GetNode().SetActive(false);
}

// Each frame covers the fraction t of the distance still left, not of the whole distance, so the
// last step at t = 1 lands exactly. With frames of 0.25 seconds, 75%, 37.5%, about 9.4% and then
// 0% of the way remains.
Engine::Routine UIPartTransform::Slide(UIPartTransform* record) {
    co_await Engine::NextFrame();
    double t = 0;
    while (t < 1) {
        Engine::RectTransform* rect = record->Transform.Get();
        if (!rect) co_return;
        const Engine::Vec2 pivot = record->isVisible ? record->startingPivot : record->HiddenPivot;
        const Engine::Vec2 place =
            record->isVisible ? record->startingAnchoredPosition : record->HiddenAnchoredPosition;
        t = std::min(t + Engine::Time::Delta(), 1.0);
        const float step = static_cast<float>(std::clamp(t, 0.0, 1.0));
        rect->SetPivot(rect->Pivot() + (pivot - rect->Pivot()) * step);
        rect->SetAnchoredPosition(rect->AnchoredPosition() + (place - rect->AnchoredPosition()) * step);
        co_await Engine::NextFrame();
    }
    record->Finish();
}

}  // namespace Dravik
