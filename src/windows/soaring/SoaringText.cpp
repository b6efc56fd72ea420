/*
 * Takes one reusable label through showing, waiting, fading and hiding. Init places the label,
 * restores its full look and starts the wait; when that runs out, Fade plays the colour and scale
 * tweens, and the end of the scale tween, or a timer where there is none, calls Deinit. Init, Fade
 * and HideLabel each stop the running routines, so a new message can cut in at any stage. The
 * static calls and the Messages events both end in the virtual Init and Deinit, which a subclass
 * can extend.
 */
#include "windows/soaring/SoaringText.h"

#include "base/Describe.h"
#include "core/helpers/ExRoutine.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/RectTransform.h"
#include "gui/GUIManager.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(SoaringText)

void SoaringText::Describe(Engine::Type<SoaringText>& type) {
    type.Field("text", &SoaringText::text).Required();
    type.Field("colorTweener", &SoaringText::colorTweener);
    type.Field("scaleTweener", &SoaringText::scaleTweener);
    type.Field("fadeTime", &SoaringText::fadeTime);
    type.Field("defaultPosition", &SoaringText::defaultPosition);
    type.Field("defaultWidth", &SoaringText::defaultWidth);
    type.Method("Deinit", &SoaringText::Deinit);
}

void SoaringText::Show(int level, float duration) {
    if (SoaringText* shown = Instance()) shown->Init(level, duration);
}

void SoaringText::Show(const std::string& message, float duration) {
    if (SoaringText* shown = Instance()) shown->Init(message, duration, nullptr);
}

void SoaringText::ShowAnchored(const std::string& message, float duration, Engine::RectTransform* element) {
    if (SoaringText* shown = Instance()) shown->Init(message, duration, element);
}

void SoaringText::Hide() {
    if (SoaringText* shown = Instance()) shown->Deinit();
}

void SoaringText::OnCreate() {
    instance = Engine::Ref<SoaringText>(this);
    if (Engine::Text* label = text.Get()) label->GetNode().SetActive(false);
}

void SoaringText::OnEnable() {
    // The cast picks the overload that takes a text and a time; OnDisable has to name the same one
    // for its removal to match.
    Messages::OnMessageShowRequested.Add(
        this, static_cast<void (SoaringText::*)(const std::string&, float)>(&SoaringText::Init));
    Messages::OnMessageHideRequested.Add(this, &SoaringText::Deinit);
    GUIManager::OnWindowOpened().Add(this, &SoaringText::WindowOpened);
}

void SoaringText::OnDisable() {
    Messages::OnMessageShowRequested.Remove(
        this, static_cast<void (SoaringText::*)(const std::string&, float)>(&SoaringText::Init));
    Messages::OnMessageHideRequested.Remove(this, &SoaringText::Deinit);
    GUIManager::OnWindowOpened().Remove(this, &SoaringText::WindowOpened);
    // Init subscribes this one, not OnEnable, so it is still there if the component is disabled
    // while a message waits.
    GameCamera::OnPreClick.Remove(this, &SoaringText::PressedEarly);
}

void SoaringText::WindowOpened(WindowBase*) { Deinit(); }

void SoaringText::Init(int level, float duration) {
    Init(Language::Get(needLevelKey, std::to_string(level)), duration, nullptr);
}

void SoaringText::InitTag(const std::string& tag) { Init(ExLocalization::Localize(tag), 2.5f, nullptr); }

void SoaringText::Init(const std::string& message, float duration, Engine::RectTransform* element) {
    // Removing before adding keeps a single subscription when a message replaces another that is
    // still waiting.
    GameCamera::OnPreClick.Remove(this, &SoaringText::PressedEarly);
    GameCamera::OnPreClick.Add(this, &SoaringText::PressedEarly);
    Engine::Text* label = text.Get();
    if (!label) return;
    Engine::Node& node = label->GetNode();
    // Only the width changes: the label's own layout gives the height.
    if (auto* rect = node.GetComponent<Engine::RectTransform>()) {
        if (!element) {
            rect->SetSizeWithCurrentAnchors(0, defaultWidth);
            node.SetLocalPosition(defaultPosition);
        } else {
            // An anchored message gets half the usual width, 300 with the default of 600.
            rect->SetSizeWithCurrentAnchors(0, defaultWidth * 0.5f);
            node.SetWorldPosition(element->GetNode().WorldPosition());
            const Engine::Vec2 size = element->Size();
            const Engine::Vec2 pivot = element->Pivot();
            // The label now stands on the element's pivot, and this moves it to the middle of the
            // top edge and 20 higher. For an element of 100 by 40, a pivot of (0.5, 0.5) gives an
            // offset of (0, 40) and a pivot of (0, 0) gives (50, 60).
            node.SetLocalPosition(node.LocalPosition() +
                                  Engine::Vec3(size.x * (0.5f - pivot.x), size.y * (1 - pivot.y) + 20, 0));
        }
    }
    node.SetActive(true);
    // The previous message's fade may have left the label shrunk and transparent.
    node.SetLocalScale(Engine::Vec3(1));
    label->SetColor(Engine::Color{1, 1, 1, 1});
    label->SetText(message);
    for (Engine::Tween* tween :
         {static_cast<Engine::Tween*>(colorTweener.Get()), static_cast<Engine::Tween*>(scaleTweener.Get())}) {
        if (!tween) continue;
        tween->ResetToBeginning();
        // A tween still running from the previous message would fade this one during its wait.
        tween->SetEnabled(false);
    }
    StopAllRoutines();
    // The last quarter of the fade runs past the duration: 2.5 seconds with a fadeTime of 1 waits
    // 1.75 and ends at about 2.75.
    waiting = StartRoutine(WaitThenFade(duration - 0.75f * fadeTime));
}

Engine::Routine SoaringText::WaitThenFade(float seconds) {
    // Seconds waits at least one frame, so a message too short for its fade starts fading on the next one.
    Engine::Seconds wait(seconds);
    co_await wait;
    // Fade stops all routines of this component, this one included, so the call has to stay the
    // last step.
    Fade();
}

void SoaringText::Fade() {
    StopAllRoutines();
    Engine::TweenScale* scale = scaleTweener.Get();
    if (scale) {
        // Both finish lists are emptied, whoever filled them, so that repeated fades do not pile
        // up calls to Deinit.
        scale->onFinished.Clear();
        scale->finishCalls.Clear();
        scale->onFinished.Add(this, &SoaringText::Deinit);
    }
    for (Engine::Tween* tween : {static_cast<Engine::Tween*>(colorTweener.Get()), static_cast<Engine::Tween*>(scale)}) {
        if (!tween) continue;
        tween->duration = fadeTime;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // Without a shrinking tween nothing would end the message.
    if (!scale)
        ExRoutine::CallTimeout(
            this, [this] { Deinit(); }, fadeTime);
    // A press during the fade would start it again from the beginning.
    GameCamera::OnPreClick.Remove(this, &SoaringText::PressedEarly);
}

void SoaringText::PressedEarly(bool) {
    // Only the wait is cut short: the message still fades, 0.1 seconds after the press.
    StopRoutine(waiting);
    ExRoutine::CallTimeout(
        this, [this] { Fade(); }, 0.1f);
}

void SoaringText::Deinit() {
    // Raised before the label goes, and also when no message is showing, since any opened window
    // leads here.
    if (!hideMessage.Empty()) hideMessage.Raise();
    HideLabel();
}

void SoaringText::HideLabel() {
    if (Engine::Text* label = text.Get()) label->GetNode().SetActive(false);
    for (Engine::Tween* tween :
         {static_cast<Engine::Tween*>(colorTweener.Get()), static_cast<Engine::Tween*>(scaleTweener.Get())}) {
        if (tween) tween->SetEnabled(false);
    }
    StopAllRoutines();
    GameCamera::OnPreClick.Remove(this, &SoaringText::PressedEarly);
}

void SoaringText::UpdateText(const std::string& message) {
    if (Engine::Text* label = text.Get()) label->SetText(message);
}

bool SoaringText::IsActive() const {
    const Engine::Text* label = text.Get();
    // Still true during the fade, because the label's node stays active until HideLabel.
    return label && label->GetNode().ActiveSelf();
}

}  // namespace Dravik
