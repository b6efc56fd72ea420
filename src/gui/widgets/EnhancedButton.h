#pragma once
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/input/PointerHandlers.h"
#include "gui/widgets/EnhancedButtonSettings.h"

namespace Dravik {

/// The press feedback of a button: while held its parts shrink and darken, with a tap sound; released or disabled
/// they return to rest. Missing tweeners are reported (a warning when it wakes, an error at each enabling) and
/// skipped.
class EnhancedButton : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
    DESCRIBED(EnhancedButton, Engine::Component)

public:
    void OnPress(bool isPressed);
    /// Returns every part to rest.
    void UpdateScale();
    std::vector<Engine::Tween*> GetTweenerList() const;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    /// Raised on every press (true) and release (false).
    Engine::Event<bool> OnTap;

    int32_t buttonType = 0;
    std::vector<Engine::Ref<Engine::TweenScale>> scaleTweener;
    std::vector<Engine::Ref<Engine::TweenColor>> colorTweener;
    std::vector<Engine::Vec3> startScale;
    std::vector<Engine::Color> startColor;
    /// Keep the colour tweeners' own colours instead of those of the settings.
    bool isCustom = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ColorReleased(size_t index);

    EnhancedButtonSettings::Settings settings;
};

}  // namespace Dravik
