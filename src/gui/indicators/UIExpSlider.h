#pragma once
// The experience bar of the heads-up display.
#include "base/Event.h"
#include "base/Ref.h"
#include "engine/ui/Text.h"
#include "gui/sliders/UIValueSlider.h"
#include "player/Player.h"

namespace Dravik {

/// Shows the current player's experience against the need of the level it shows. When the player has gained
/// levels it fills through each of them in turn, starting the level-up presentation as it passes one; a full bar
/// of the player's own level swaps the count for the "max" indicator. The last bar created is the registered one.
class UIExpSlider : public UIValueSlider {
    DESCRIBED(UIExpSlider, UIValueSlider)

public:
    static UIExpSlider* Instance() { return instance.Get(); }
    /// Moves the registered bar on to the next level it has to show.
    static void Refresh();
    /// The registered bar's shown value has reached its maximum.
    static bool IsMaxed();
    /// The registered bar is animating.
    static bool IsUpdating();

    void Init(double value) override;
    /// The target is the held experience plus the needs of every level between the shown one and the player's.
    void SetTargetValue(double value) override;
    void SetValue(double value) override;
    int Level() const { return level; }

    static inline Engine::Event<> OnAnimationEnd;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void AnimationFinish() override;

private:
    void LevelUp();
    void RefreshMaxIndicator();
    void PlayerLoaded(Dravik::Player* player, bool firstLoad);
    static int PlayerLevel();

    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> maxText;
    int level = 0;
    int levelLoaded = -1;
    bool maxed = false;
    static inline Engine::Ref<UIExpSlider> instance;
};

}  // namespace Dravik
