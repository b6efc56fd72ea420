/*
 * Answers hint requests from GUIController between Initialize and OnDestroy, with TryOpenHint
 * deciding whether a request opens the bubble, closes it or is ignored.
 */
#include "windows/hints/UIBaseHint.h"

#include "base/Describe.h"
#include "gui/requests/GUIController.h"

namespace Dravik {

DESCRIBE(UIBaseHint)

void UIBaseHint::Describe(Engine::Type<UIBaseHint>&) {}

void UIBaseHint::Initialize() {
    UIHint::Initialize();
    GUIController::CallHint.Add(this, &UIBaseHint::Init);
}

void UIBaseHint::OnDestroy() {
    GUIController::CallHint.Remove(this, &UIBaseHint::Init);
    UIHint::OnDestroy();
}

IBindingDataType* UIBaseHint::FindBinding(std::string_view name) { return name == "Rewards" ? &rewards : nullptr; }

// CheckCanOpen is asked only while closed. When already open, a different target passes on to Open
// and takes the bubble over.
bool UIBaseHint::TryOpenHint(const Engine::Object* target, Engine::Node* tapTarget) {
    if (!IsOpened() && !CheckCanOpen()) return false;
    if (IsOpened() && (Engine::Key(target) == previousTarget || tapTarget == previousTapTarget.Get())) {
        Close();
        return false;
    }
    previousTarget = Engine::Key(target);
    previousTapTarget = Engine::Ref<Engine::Node>(tapTarget);
    Open();
    return true;
}

void UIBaseHint::Init(Engine::Node* target, const HintData& data) {
    if (!TryOpenHint(target, target)) return;
    // The items go in before OnInit, so the layout pass that follows placement measures the new
    // content.
    rewards.Replace(data.items);
    OnInit(target);
}

}  // namespace Dravik
