#pragma once
// The game's one short floating message.
#include <string>

#include "base/Event.h"
#include "base/Math.h"
#include "base/Routine.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Engine {
class RectTransform;
}

namespace Dravik {

class WindowBase;

/// A line of text in the middle of the screen or just above an interface element, shown for a while, then faded
/// and shrunk away; opening any window hides it and a press on the map makes it leave early. A new message
/// replaces the current one. The static calls act on the one created last and do nothing before one exists.
class SoaringText : public Engine::Component {
    DESCRIBED(SoaringText, Engine::Component)

public:
    using HideMessage = Engine::Event<>;
    static constexpr const char* needLevelKey = "Level_needed";

    static SoaringText* Instance() { return instance.Get(); }
    static void Show(int level, float duration);
    static void Show(const std::string& message, float duration);
    static void ShowAnchored(const std::string& message, float duration, Engine::RectTransform* element);
    static void Hide();

    void Init(int level, float duration);
    void Init(const std::string& message, float duration) { Init(message, duration, nullptr); }
    /// The localized tag for 2.5 seconds.
    void InitTag(const std::string& tag);
    /// Without an element the message is centred; with one it sits 20 units above the element's top edge.
    virtual void Init(const std::string& message, float duration, Engine::RectTransform* element);
    virtual void Deinit();
    /// Replaces the shown text; the message keeps its time.
    void UpdateText(const std::string& message);
    bool IsActive() const;

    HideMessage hideMessage;
    float fadeTime = 1;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Hides the label and ends the fade and the wait.
    void HideLabel();

    Engine::Ref<Engine::Text> text;

private:
    Engine::Routine WaitThenFade(float seconds);
    void Fade();
    void PressedEarly(bool);
    void WindowOpened(WindowBase*);

    Engine::Ref<Engine::TweenColor> colorTweener;
    Engine::Ref<Engine::TweenScale> scaleTweener;
    Engine::Vec3 defaultPosition{0};
    float defaultWidth = 600;
    Engine::RoutineHandle waiting;

    static inline Engine::Ref<SoaringText> instance;
};

}  // namespace Dravik
