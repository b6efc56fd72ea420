#pragma once
// A button that acts on the first tap and clears the floating message.
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/controls/Button.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

/// A click acts at once (unless `lockMinTime` holds it), hides the floating message and brings the normal look
/// back, as every enabling does. The confirm-by-second-press fields stay for content; the game keeps that mode off.
class ConfirmButton : public Engine::Button {
    DESCRIBED(ConfirmButton, Engine::Button)

public:
    enum class Modes : int32_t { Normal = 0, Wait = 1 };

    /// Always off: a second press is never asked for.
    static constexpr bool NeedConfirmGlobal = false;

    Modes Mode() const { return mode; }
    void Mode(Modes value);
    void Reset();
    void OnPointerClick(Engine::PointerEventData& data) override;

    bool lockMinTime = false;

protected:
    void OnEnable() override;

private:
    std::string RemoteKey;
    float minTime = 0;
    float maxTime = 0;
    Engine::Ref<ModeSwitcher> modeSwitcher;
    Engine::Ref<Engine::Animator> animator;
    Modes mode = Modes::Normal;
    bool hasFirstPress = false;
    std::string text = "confirm_click";
    bool NeedConfirm = true;
    int64_t pointFirstClick = 0;
};

}  // namespace Dravik
